#pragma once
// The binding between a window object (CWnd) and the Qt widget it stands for.
// The widget owns its peer; a CWnd points at the peer while it is attached,
// and whichever of the two goes first unhooks itself from the other.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/windows/wnd.h"

class CPeerWidget;

struct CWndPeer {
  CWndPeer(QWidget* widget, CPeerWidget* owner, int id);
  ~CWndPeer();
  CWndPeer(const CWndPeer&) = delete;
  CWndPeer& operator=(const CWndPeer&) = delete;

  static CWndPeer* Of(const CWnd* pWnd) { return pWnd == nullptr ? nullptr : pWnd->m_pPeer; }
  static CWndPeer* OfWidget(const QWidget* widget);

  // Messages go to the attached object; a control without one gets a plain
  // CWnd of the layer's own, as GetDlgItem gives it.
  CWnd* Target();
  void Attach(CWnd& wnd);
  void Detach(CWnd& wnd);

  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  QWidget* const m_pWidget;
  CPeerWidget* const m_pOwner;
  const int m_nId;
  CWnd* m_pAttached = nullptr;
  std::unique_ptr<CWnd> m_pStandIn;
  // The messages being dispatched to this window, innermost last, for Default.
  std::vector<Message> m_messages;
};
