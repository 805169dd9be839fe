#pragma once
// Message, notification and command numbers that the dialogs send and handle.

#include "platform/core/types.h"

constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
// A menu item is highlighted: wParam's low word its command id, the high word
// MENU_CLOSED_FLAGS when the menu closed and nothing is highlighted.
constexpr UINT WM_MENUSELECT = 0x011F;
// A menu is about to open: its items' states may be brought up to date.
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr WORD MENU_CLOSED_FLAGS = 0xFFFF;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;

// The key and button state that mouse messages carry in wParam.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

constexpr UINT EM_GETSEL = 0x00B0;

// List box messages. Line numbers travel in wParam (and lParam) as they are,
// up to MAX_LIST_LINES; LB_ERR answers a line that is not there.
constexpr UINT LB_ADDSTRING = 0x0180;       // lParam: the text; gives the new line; not with a line source
constexpr UINT LB_SELITEMRANGEEX = 0x0183;  // extended: selects wParam to lParam, or deselects lParam to wParam
constexpr UINT LB_SETCURSEL = 0x0186;       // wParam: the only line selected; -1 for none
constexpr UINT LB_GETCURSEL = 0x0188;       // extended: the caret line, or the first selected
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_SETANCHORINDEX = 0x019C;
constexpr UINT LB_GETANCHORINDEX = 0x019D;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_SETCOUNT = 0x01A7;        // with a line source: wParam lines, none selected
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;  // no room for another line

// Notification codes, carried by WM_COMMAND with the control's id.
constexpr UINT BN_CLICKED = 0;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;  // a double click on a line of the list
constexpr UINT EN_CHANGE = 0x0300;  // the text of an edit control changed, by typing or by program

// System commands; the low four bits are the window system's own.
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_CLOSE = 0xF060;

constexpr UINT ID_HELP = 0xE146;

// WM_COMMAND carries the control id in the low word and the notification code in the high word.
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16); }
constexpr WORD LOWORD(std::uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
// Mouse messages carry the client x in the low word and y in the high word of lParam, both signed.
constexpr LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(low) & 0xFFFF) | ((static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(value))); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(value))); }
