#include "platform/windows/frame_wnd.h"

#include <algorithm>
#include <vector>

#include "platform/core/messages.h"
#include "platform/core/window_placement.h"
#include "platform/win32/dispatch.h"
#include "platform/win32/frame_layout.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"

namespace {

constexpr int STATUS_SPACING = 2;
// The sunken edge and a little room around the text.
constexpr int STATUS_TEXT_MARGIN = 6;

// Parts by rows: a part of weight 0 fills a row of its own, one of weight -w
// begins a row that the parts after it share.
std::vector<std::vector<std::size_t>> StatusRows(const std::vector<CStatusPart>& parts) {
  std::vector<std::vector<std::size_t>> rows;
  bool bRowClosed = true;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].weight <= 0 || bRowClosed) rows.emplace_back();
    rows.back().push_back(i);
    bRowClosed = parts[i].weight == 0;
  }
  return rows;
}

std::vector<int> RowWidths(const std::vector<CStatusPart>& parts, const std::vector<std::size_t>& row, int nWidth) {
  std::vector<int> weights;
  for (std::size_t i : row) weights.push_back(parts[i].weight < 0 ? -parts[i].weight : parts[i].weight);
  return ShareRowByWeights(nWidth, STATUS_SPACING, weights);
}

int RowHeight(const std::vector<CStatusPart>& parts, const std::vector<std::size_t>& row, const std::vector<int>& widths) {
  int nHeight = 0;
  for (std::size_t k = 0; k < row.size(); ++k) {
    const CStatusPart& part = parts[row[k]];
    nHeight = std::max(nHeight, native::WrappedTextHeight(part.window, part.text, widths[k] - STATUS_TEXT_MARGIN) +
                                    STATUS_TEXT_MARGIN);
  }
  return nHeight;
}

CStatusPart* PartOf(const CFrameWnd& frame, int nPart) {
  CWndPeer* peer = CWndPeer::Of(&frame);
  if (peer == nullptr || nPart < 0 || static_cast<std::size_t>(nPart) >= peer->m_statusParts.size()) return nullptr;
  return &peer->m_statusParts[static_cast<std::size_t>(nPart)];
}

}  // namespace

CSize ViewSizeOf(const CWndPeer& frame) {
  if (frame.m_view == nullptr) return {};
  const native::Rect r = native::WindowRect(frame.m_view);
  return {r.right - r.left, r.bottom - r.top};
}

int StatusAreaHeight(const CWndPeer& frame, int nWidth) {
  int nHeight = 0;
  for (const auto& row : StatusRows(frame.m_statusParts)) {
    nHeight += RowHeight(frame.m_statusParts, row, RowWidths(frame.m_statusParts, row, nWidth)) + STATUS_SPACING;
  }
  return nHeight;
}

void LayOutFrame(CWndPeer& frame) {
  const native::Rect client = native::ClientRect(frame.m_hWnd);
  const int nWidth = client.right - client.left;
  const CSize view = ViewSizeOf(frame);
  if (frame.m_view != nullptr) native::SetBounds(frame.m_view, {0, 0, view.cx, view.cy});
  int y = view.cy + STATUS_SPACING;
  for (const auto& row : StatusRows(frame.m_statusParts)) {
    const std::vector<int> widths = RowWidths(frame.m_statusParts, row, nWidth);
    const int nHeight = RowHeight(frame.m_statusParts, row, widths);
    int x = 0;
    for (std::size_t k = 0; k < row.size(); ++k) {
      native::SetBounds(frame.m_statusParts[row[k]].window, {x, y, x + widths[k], y + nHeight});
      x += widths[k] + STATUS_SPACING;
    }
    y += nHeight + STATUS_SPACING;
  }
}

void SyncFrameMenu(CWndPeer& frame) {
  const auto* pFrame = dynamic_cast<const CFrameWnd*>(frame.m_pAttached);
  if (pFrame != nullptr && pFrame->GetMenu() != nullptr) native::SyncMenuBar(frame.m_hWnd, NativeItemsOf(*pFrame->GetMenu()));
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() { DestroyWindow(); }

const CMessageMap* CFrameWnd::GetMessageMap() const {
  static const CMessageMap map(CWnd::GetMessageMap(), {
                                                          OnMessage<CFrameWnd>(WM_CLOSE, &CFrameWnd::OnClose),
                                                      });
  return &map;
}

BOOL CFrameWnd::Create(const char* lpszTitle, CWnd* pOwner) {
  if (IsAttached()) return FALSE;
  auto* peer = new CWndPeer(native::Kind::Frame);
  peer->Attach(*this);
  native::Window owner = CWndPeer::WindowOf(pOwner);
  if (native::CreateFrame(owner == nullptr ? nullptr : native::RootOf(owner), peer) == nullptr) {
    peer->Detach(*this);
    delete peer;
    return FALSE;
  }
  SetWindowText(lpszTitle);
  if (m_pMenu != nullptr) SetMenu(m_pMenu);
  return TRUE;
}

void CFrameWnd::DestroyWindow() {
  if (CWndPeer* peer = CWndPeer::Of(this)) native::Destroy(peer->m_hWnd);
}

void CFrameWnd::OnClose() { Default(); }

void CFrameWnd::SetMenu(CMenu* pMenu) {
  m_pMenu = pMenu;
  if (CWndPeer* peer = CWndPeer::Of(this)) native::SetMenuBar(peer->m_hWnd, pMenu == nullptr ? std::vector<native::MenuItem>() : NativeItemsOf(*pMenu));
}

void CFrameWnd::DrawMenuBar() {
  if (CWndPeer* peer = CWndPeer::Of(this)) SyncFrameMenu(*peer);
}

BOOL CFrameWnd::CreateStatusBar(std::span<const int> partWeights) {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return FALSE;
  for (const CStatusPart& part : peer->m_statusParts) native::Destroy(part.window);
  peer->m_statusParts.clear();
  for (int nWeight : partWeights) {
    CStatusPart part;
    part.weight = nWeight;
    part.window = native::CreateStatusPart(peer->m_hWnd, new CWndPeer(native::Kind::StatusPart));
    peer->m_statusParts.push_back(part);
  }
  LayOutFrame(*peer);
  return TRUE;
}

void CFrameWnd::SetStatusText(int nPart, const char* lpszText) {
  CStatusPart* part = PartOf(*this, nPart);
  if (part == nullptr) return;
  const std::string text = lpszText == nullptr ? "" : lpszText;
  if (part->text == text) return;
  part->text = text;
  native::SetText(part->window, text);
  // A text that wraps onto another line makes the bar and the window taller.
  RecalcLayout();
}

CString CFrameWnd::GetStatusText(int nPart) const {
  const CStatusPart* part = PartOf(*this, nPart);
  return part == nullptr ? CString() : part->text;
}

void CFrameWnd::SetStatusWarning(int nPart, bool bWarning) {
  CStatusPart* part = PartOf(*this, nPart);
  if (part == nullptr || part->bWarning == bWarning) return;
  part->bWarning = bWarning;
  native::SetWarning(part->window, bWarning);
}

bool CFrameWnd::IsStatusWarning(int nPart) const {
  const CStatusPart* part = PartOf(*this, nPart);
  return part != nullptr && part->bWarning;
}

BOOL CFrameWnd::ShowWindow(int nCmdShow) {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return FALSE;
  const bool bWasVisible = native::IsVisible(peer->m_hWnd);
  native::Show(peer->m_hWnd, nCmdShow);
  return bWasVisible ? TRUE : FALSE;
}

BOOL CFrameWnd::IsWindowVisible() const {
  CWndPeer* peer = CWndPeer::Of(this);
  return peer != nullptr && native::IsVisible(peer->m_hWnd) ? TRUE : FALSE;
}

void CFrameWnd::RecalcLayout() {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return;
  const CSize outer = CalcWindowSize(ViewSizeOf(*peer));
  const native::Rect now = native::WindowRect(peer->m_hWnd);
  native::SetBounds(peer->m_hWnd, {now.left, now.top, now.left + outer.cx, now.top + outer.cy});
  LayOutFrame(*peer);
}

CSize CFrameWnd::CalcWindowSize(CSize viewSize) const {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return viewSize;
  const native::Rect outer =
      native::OuterForClient(peer->m_hWnd, viewSize.cx, viewSize.cy + STATUS_SPACING + StatusAreaHeight(*peer, viewSize.cx));
  return {outer.right - outer.left, outer.bottom - outer.top};
}

UINT_PTR CFrameWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  CWndPeer* peer = CWndPeer::Of(this);
  return peer == nullptr ? 0 : native::SetTimer(peer->m_hWnd, nIDEvent, nElapse);
}

BOOL CFrameWnd::KillTimer(UINT_PTR nIDEvent) {
  CWndPeer* peer = CWndPeer::Of(this);
  return peer != nullptr && native::KillTimer(peer->m_hWnd, nIDEvent) ? TRUE : FALSE;
}
