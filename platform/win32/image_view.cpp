#include "platform/windows/image_view.h"

#include <algorithm>

#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/frame_wnd.h"

namespace {

constexpr int SW_HIDE_WINDOW = 0;

}  // namespace

CImageView::CImageView() = default;

CImageView::~CImageView() {
  if (CWndPeer* peer = CWndPeer::Of(this)) native::Destroy(peer->m_hWnd);
}

BOOL CImageView::Create(CFrameWnd& frame) {
  CWndPeer* framePeer = CWndPeer::Of(&frame);
  if (IsAttached() || framePeer == nullptr) return FALSE;
  auto* peer = new CWndPeer(native::Kind::ImageView);
  peer->Attach(*this);
  framePeer->m_view = native::CreateImageView(framePeer->m_hWnd, peer);
  Repaint();
  return TRUE;
}

BOOL CImageView::Create(CWnd& dialog, int nIDC) {
  native::Window dialogWindow = CWndPeer::WindowOf(&dialog);
  native::Window place = dialogWindow == nullptr ? nullptr : native::ControlOf(dialogWindow, nIDC);
  if (IsAttached() || place == nullptr) return FALSE;
  auto* peer = new CWndPeer(native::Kind::ImageView);
  peer->Attach(*this);
  native::Window view = native::CreateImageView(dialogWindow, peer);
  const native::Rect where = native::PlaceInParent(place);
  native::SetBounds(view, {where.left, where.top, where.left + 1, where.top + 1});
  native::Show(place, SW_HIDE_WINDOW);
  Repaint();
  return TRUE;
}

void CImageView::SetImage(IndexedImage image, std::span<const std::uint32_t> palette) {
  m_image = std::move(image);
  m_palette.assign(palette.begin(), palette.end());
  Repaint();
}

void CImageView::SetScale(ImageScale scale) {
  m_scale = scale;
  Repaint();
}

void CImageView::SetMarks(ImageMarks marks) {
  m_marks = std::move(marks);
  Repaint();
}

void CImageView::ShowMarks(bool bShow) {
  if (m_bShowMarks == bShow) return;
  m_bShowMarks = bShow;
  Repaint();
}

void CImageView::SetNotice(std::string notice) {
  if (m_notice == notice) return;
  m_notice = std::move(notice);
  Repaint();
}

// The picture is composed here, once a change; painting only copies it.
void CImageView::Repaint() {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return;
  const ImageScale scale{std::max(m_scale.x, 1), std::max(m_scale.y, 1)};
  peer->m_nPixelWidth = m_image.nWidth * scale.x;
  peer->m_nPixelHeight = m_image.nHeight * scale.y;
  peer->m_pixels.assign(static_cast<std::size_t>(peer->m_nPixelWidth) * static_cast<std::size_t>(peer->m_nPixelHeight), 0);
  if (!peer->m_pixels.empty()) ComposeScaledImage(m_image, m_palette, m_marks, m_bShowMarks, scale, peer->m_pixels);
  peer->m_notice = m_notice;
  const native::Rect where = native::PlaceInParent(peer->m_hWnd);
  native::SetBounds(peer->m_hWnd, {where.left, where.top, where.left + std::max(peer->m_nPixelWidth, 1),
                                   where.top + std::max(peer->m_nPixelHeight, 1)});
  native::Invalidate(peer->m_hWnd);
}
