#pragma once
// The binding between a window object (CWnd) and the Windows window it stands
// for, with what the layer keeps beside a window: the messages being
// dispatched (for Default), a list box's lines, a dialog's result and system
// menu, a frame's status parts, an image view's pixels. The window owns its
// peer, which goes when the window is destroyed; a CWnd points at the peer
// while it is attached, and whichever of the two goes first unhooks itself.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/list_line_source.h"
#include "platform/core/menu.h"
#include "platform/win32/native.h"
#include "platform/windows/wnd.h"

struct CStatusPart {
  native::Window window = nullptr;
  int weight = 1;
  std::string text;
  bool bWarning = false;
};

struct CWndPeer {
  explicit CWndPeer(native::Kind kind) : m_kind(kind) { m_messages.reserve(8); }
  ~CWndPeer();
  CWndPeer(const CWndPeer&) = delete;
  CWndPeer& operator=(const CWndPeer&) = delete;

  static CWndPeer* Of(const CWnd* pWnd) { return pWnd == nullptr ? nullptr : pWnd->m_pPeer; }
  static CWndPeer* OfWindow(native::Window window) { return static_cast<CWndPeer*>(native::PeerOf(window)); }
  static native::Window WindowOf(const CWnd* pWnd) {
    const CWndPeer* peer = Of(pWnd);
    return peer == nullptr ? nullptr : peer->m_hWnd;
  }

  // Messages go to the attached object; a window without one gets a plain
  // CWnd of the layer's own, as GetDlgItem gives it.
  CWnd* Target();
  void Attach(CWnd& wnd);
  void Detach(CWnd& wnd);

  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  native::Window m_hWnd = nullptr;
  const native::Kind m_kind;
  CWnd* m_pAttached = nullptr;
  std::unique_ptr<CWnd> m_pStandIn;
  std::vector<Message> m_messages;
  // Cleared when the peer goes, so that a dispatch outliving its window knows.
  std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);

  // List boxes: the owner's line source, or the lines added one by one.
  const CListLineSource* m_pLineSource = nullptr;
  std::vector<std::string> m_lines;
  // Dialogs.
  std::optional<int> m_result;
  CMenu m_systemMenu;
  std::vector<native::Window> m_disabledOthers;
  // Frames.
  std::vector<CStatusPart> m_statusParts;
  native::Window m_view = nullptr;
  // Image views: the composed picture.
  std::vector<std::uint32_t> m_pixels;
  int m_nPixelWidth = 0;
  int m_nPixelHeight = 0;
  std::string m_notice;
};

// The menu as the native side's items.
std::vector<native::MenuItem> NativeItemsOf(const CMenu& menu);
