#include "platform/windows/list_box.h"

#include "platform/core/messages.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"

namespace {

constexpr unsigned LB_GETSELCOUNT_MESSAGE = 0x0190;
constexpr unsigned LB_GETSELITEMS_MESSAGE = 0x0191;

}  // namespace

BOOL CListBox::SetLineSource(const CListLineSource* pSource) {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr || peer->m_kind != native::Kind::ListBox) return FALSE;
  peer->m_pLineSource = pSource;
  peer->m_lines.clear();
  native::DefaultProc(peer->m_hWnd, LB_SETCOUNT, 0, 0);
  return TRUE;
}

std::vector<ListLineRange> CListBox::GetSelectedRanges() const {
  std::vector<ListLineRange> ranges;
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return ranges;
  const native::Long nCount = native::DefaultProc(peer->m_hWnd, LB_GETSELCOUNT_MESSAGE, 0, 0);
  if (nCount <= 0) return ranges;
  std::vector<int> lines(static_cast<std::size_t>(nCount));
  const native::Long nGot = native::DefaultProc(peer->m_hWnd, LB_GETSELITEMS_MESSAGE, lines.size(),
                                                reinterpret_cast<native::Long>(lines.data()));
  lines.resize(nGot < 0 ? 0 : static_cast<std::size_t>(nGot));
  for (int nLine : lines) {
    if (!ranges.empty() && ranges.back().nLast + 1 == nLine) {
      ranges.back().nLast = nLine;
    } else {
      ranges.push_back({nLine, nLine});
    }
  }
  return ranges;
}
