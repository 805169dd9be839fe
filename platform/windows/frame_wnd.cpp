#include "platform/windows/frame_wnd.h"

#include <QLayout>
#include <vector>

#include "platform/windows/frame_widget.h"
#include "platform/windows/keyboard_window.h"
#include "platform/windows/status_part_widget.h"
#include "platform/core/messages.h"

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
  auto* window = new CFrameWidget();
  if (CWndPeer* owner = CWndPeer::Of(pOwner)) window->setParent(owner->m_pWidget->window(), window->windowFlags());
  window->Peer().Attach(*this);
  SetWindowText(lpszTitle);
  return TRUE;
}

void CFrameWnd::DestroyWindow() {
  if (CFrameWidget* window = FrameWidgetOf(this)) delete window;
}

void CFrameWnd::OnClose() { Default(); }

void CFrameWnd::SetMenu(CMenu* pMenu) {
  m_pMenu = pMenu;
  if (CFrameWidget* window = FrameWidgetOf(this)) window->SetMenu(pMenu);
}

void CFrameWnd::DrawMenuBar() {
  if (CFrameWidget* window = FrameWidgetOf(this)) window->SyncMenuStates();
}

BOOL CFrameWnd::CreateStatusBar(std::span<const int> partWeights) {
  CFrameWidget* window = FrameWidgetOf(this);
  if (window == nullptr) return FALSE;
  window->CreateStatusParts(std::vector<int>(partWeights.begin(), partWeights.end()));
  return TRUE;
}

void CFrameWnd::SetStatusText(int nPart, const char* lpszText) {
  CFrameWidget* window = FrameWidgetOf(this);
  if (CStatusPartWidget* part = window == nullptr ? nullptr : window->StatusPart(nPart)) {
    part->SetText(QString::fromUtf8(lpszText == nullptr ? "" : lpszText));
  }
}

CString CFrameWnd::GetStatusText(int nPart) const {
  CFrameWidget* window = FrameWidgetOf(this);
  CStatusPartWidget* part = window == nullptr ? nullptr : window->StatusPart(nPart);
  return part == nullptr ? CString() : part->Text().toStdString();
}

void CFrameWnd::SetStatusWarning(int nPart, bool bWarning) {
  CFrameWidget* window = FrameWidgetOf(this);
  if (CStatusPartWidget* part = window == nullptr ? nullptr : window->StatusPart(nPart)) part->SetWarning(bWarning);
}

bool CFrameWnd::IsStatusWarning(int nPart) const {
  CFrameWidget* window = FrameWidgetOf(this);
  CStatusPartWidget* part = window == nullptr ? nullptr : window->StatusPart(nPart);
  return part != nullptr && part->IsWarning();
}

BOOL CFrameWnd::ShowWindow(int nCmdShow) {
  CFrameWidget* window = FrameWidgetOf(this);
  if (window == nullptr) return FALSE;
  const BOOL bWasVisible = window->isVisible() ? TRUE : FALSE;
  switch (nCmdShow) {
    case SW_HIDE:
      window->hide();
      break;
    case SW_SHOWNOACTIVATE:
      window->ShowWithoutActivation();
      break;
    default:
      window->setAttribute(Qt::WA_ShowWithoutActivating, false);
      window->show();
      window->raise();
      ActivateWindow(window);
      window->setAttribute(Qt::WA_ShowWithoutActivating, true);
      break;
  }
  return bWasVisible;
}

BOOL CFrameWnd::IsWindowVisible() const {
  CFrameWidget* window = FrameWidgetOf(this);
  return window != nullptr && window->isVisible() ? TRUE : FALSE;
}

void CFrameWnd::RecalcLayout() {
  if (CFrameWidget* window = FrameWidgetOf(this)) {
    window->layout()->activate();
    window->adjustSize();
    // The status parts fit their heights to the widths the new size gives
    // them, which a wrapped text may lower: the size once more with those.
    window->layout()->setGeometry(window->rect());
    window->adjustSize();
  }
}

CSize CFrameWnd::CalcWindowSize(CSize viewSize) const {
  CFrameWidget* window = FrameWidgetOf(this);
  if (window == nullptr) return viewSize;
  const QSize outer = window->OuterSizeForView(QSize(viewSize.cx, viewSize.cy));
  return {outer.width(), outer.height()};
}

UINT_PTR CFrameWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  CFrameWidget* window = FrameWidgetOf(this);
  if (window == nullptr || nIDEvent == 0) return 0;
  window->StartTimer(nIDEvent, static_cast<int>(nElapse));
  return nIDEvent;
}

BOOL CFrameWnd::KillTimer(UINT_PTR nIDEvent) {
  CFrameWidget* window = FrameWidgetOf(this);
  return window != nullptr && window->StopTimer(nIDEvent) ? TRUE : FALSE;
}
