#include "platform/win32/wnd_peer.h"

CWndPeer::~CWndPeer() {
  *m_pAlive = false;
  if (m_pAttached != nullptr) m_pAttached->m_pPeer = nullptr;
  if (m_pStandIn != nullptr) m_pStandIn->m_pPeer = nullptr;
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

std::vector<native::MenuItem> NativeItemsOf(const CMenu& menu) {
  std::vector<native::MenuItem> items;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    native::MenuItem item{menu.GetMenuState(i), menu.GetMenuItemID(i), menu.GetMenuItemText(i), {}};
    if (const CMenu* popup = menu.GetSubMenu(i)) item.popup = NativeItemsOf(*popup);
    items.push_back(std::move(item));
  }
  return items;
}
