#include <windows.h>

#include <cstring>

#include "platform/win32/native_text.h"
#include "platform/windows/clipboard.h"

namespace {

// Each program's own form is registered by its name; Windows gives every
// program that registers the same name the same format number.
UINT FormatOf(const std::string& mimeType) { return RegisterClipboardFormatW(native::WideOf(mimeType).c_str()); }

// A movable global block holding the bytes, as SetClipboardData takes them.
HGLOBAL BlockOf(const void* pBytes, std::size_t nCount) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, nCount == 0 ? 1 : nCount);
  if (block == nullptr) return nullptr;
  if (void* pTarget = GlobalLock(block)) {
    if (nCount > 0) std::memcpy(pTarget, pBytes, nCount);
    GlobalUnlock(block);
    return block;
  }
  GlobalFree(block);
  return nullptr;
}

// The clipboard is opened for no window of ours: it is then owned by nobody in
// particular, which is all a put from the keyboard needs.
class CClipboardOpen {
public:
  CClipboardOpen() : m_bOpen(OpenClipboard(nullptr) != FALSE) {}
  ~CClipboardOpen() {
    if (m_bOpen) CloseClipboard();
  }
  CClipboardOpen(const CClipboardOpen&) = delete;
  CClipboardOpen& operator=(const CClipboardOpen&) = delete;
  bool IsOpen() const { return m_bOpen; }

private:
  bool m_bOpen;
};

void PutBlock(UINT format, HGLOBAL block) {
  if (block != nullptr && SetClipboardData(format, block) == nullptr) GlobalFree(block);
}

}  // namespace

void CClipboard::Put(const std::string& mimeType, std::span<const std::uint8_t> data, const std::string& text) {
  CClipboardOpen clipboard;
  if (!clipboard.IsOpen() || !EmptyClipboard()) return;
  PutBlock(FormatOf(mimeType), BlockOf(data.data(), data.size()));
  const std::wstring wide = native::WideOf(text);
  PutBlock(CF_UNICODETEXT, BlockOf(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)));
}

std::optional<std::vector<std::uint8_t>> CClipboard::Get(const std::string& mimeType) {
  CClipboardOpen clipboard;
  if (!clipboard.IsOpen()) return std::nullopt;
  HANDLE block = GetClipboardData(FormatOf(mimeType));
  if (block == nullptr) return std::nullopt;
  const auto* pBytes = static_cast<const std::uint8_t*>(GlobalLock(block));
  if (pBytes == nullptr) return std::nullopt;
  std::vector<std::uint8_t> data(pBytes, pBytes + GlobalSize(block));
  GlobalUnlock(block);
  return data;
}

std::string CClipboard::GetText() {
  CClipboardOpen clipboard;
  if (!clipboard.IsOpen()) return {};
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (block == nullptr) return {};
  const auto* pWide = static_cast<const wchar_t*>(GlobalLock(block));
  if (pWide == nullptr) return {};
  const std::string text = native::TextOf(std::wstring_view(pWide, wcsnlen(pWide, GlobalSize(block) / sizeof(wchar_t))));
  GlobalUnlock(block);
  return text;
}
