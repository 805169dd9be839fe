#include "platform/windows/wnd_peer.h"

#include "platform/windows/peer_widget.h"

CWndPeer::CWndPeer(QWidget* widget, CPeerWidget* owner, int id) : m_pWidget(widget), m_pOwner(owner), m_nId(id) {
  // Room for a few nested messages up front, so that dispatching allocates nothing later.
  m_messages.reserve(8);
}

CWndPeer::~CWndPeer() {
  if (m_pAttached != nullptr) m_pAttached->m_pPeer = nullptr;
  if (m_pStandIn != nullptr) m_pStandIn->m_pPeer = nullptr;
}

CWndPeer* CWndPeer::OfWidget(const QWidget* widget) {
  auto* owner = dynamic_cast<CPeerWidget*>(const_cast<QWidget*>(widget));
  return owner == nullptr ? nullptr : &owner->Peer();
}

CWnd* CWndPeer::Target() {
  if (m_pAttached != nullptr) return m_pAttached;
  if (m_pStandIn == nullptr) {
    m_pStandIn = std::make_unique<CWnd>();
    m_pStandIn->m_pPeer = this;
  }
  return m_pStandIn.get();
}

void CWndPeer::Attach(CWnd& wnd) {
  if (m_pAttached == &wnd) return;
  if (m_pAttached != nullptr) m_pAttached->m_pPeer = nullptr;
  if (CWndPeer* previous = wnd.m_pPeer) previous->Detach(wnd);
  m_pAttached = &wnd;
  wnd.m_pPeer = this;
}

void CWndPeer::Detach(CWnd& wnd) {
  if (m_pAttached == &wnd) m_pAttached = nullptr;
  wnd.m_pPeer = nullptr;
}
