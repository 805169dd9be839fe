#pragma once
// Where the window layer's Win32 set meets Windows itself. The layer's classes
// speak in names of their own (BOOL, DWORD, HICON, WM_*, IDOK, VK_*) that
// <windows.h> defines as macros or other types, so the two never share a file:
// the native_*.cpp files include <windows.h> and this header alone, the rest
// include the layer's headers and this one, and they pass plain C++ types.
// Message numbers and their parameters are the system's own on both sides.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace native {

using Window = void*;  // an HWND
using Word = std::uintptr_t;
using Long = std::intptr_t;

enum class Kind { Dialog, Control, ListBox, Frame, ImageView, StatusPart };

// Implemented by the layer's side: a message for the window of a peer goes
// through the message map of the object attached to it, or to DefaultProc.
Long LayerWindowProc(void* peer, Window window, unsigned message, Word wParam, Long lParam);
// The text of a line of an owner-data list box.
std::string LayerListLineText(void* peer, std::int32_t nLine);
// The window of the peer is being destroyed; the peer goes with it.
void LayerWindowGone(void* peer);
// What an image view paints: 0xRRGGBB pixels row by row, or the notice instead.
struct ViewPicture {
  std::span<const std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  std::string notice;
};
ViewPicture LayerViewPicture(void* peer);

// Hooks the window's procedure so that its messages reach LayerWindowProc,
// and remembers its own for DefaultProc.
void Hook(Window window, void* peer, Kind kind);
void* PeerOf(Window window);
// The window's own processing of a message, as if the layer were not there.
Long DefaultProc(Window window, unsigned message, Word wParam, Long lParam);

// A dialog from an in-memory DLGTEMPLATEEX, created hidden (its WS_VISIBLE
// taken out); every control is hooked, the list boxes as owner-data lists.
Window CreateDialogFromTemplate(const std::vector<std::uint16_t>& image, Window owner,
                                void* (*makePeer)(Window window, Kind kind));
std::vector<Window> ChildrenOf(Window window);
int ControlId(Window window);
std::uint32_t StyleOf(Window window);
Window ControlOf(Window dialog, int id);
Window RootOf(Window window);
bool IsDialogWindow(Window window);
bool IsEditControl(Window window);
// The keyboard to the dialog's first tab stop, as the dialog manager gives it.
void FocusFirstTabStop(Window dialog);
Window OwnerOf(Window window);

std::string GetText(Window window);
void SetText(Window window, const std::string& text);
bool Enable(Window window, bool enable);  // gives whether it was disabled
bool IsEnabled(Window window);
bool IsVisible(Window window);
void Show(Window window, int command);
void Activate(Window window);
Window SetFocus(Window window);
Window GetFocus();
// The top-level window of this program that has the keyboard, or none.
Window GetActive();
void Destroy(Window window);
Long Send(Window window, unsigned message, Word wParam, Long lParam);
bool Post(Window window, unsigned message, Word wParam, Long lParam);
bool IsIconic(Window window);
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
Rect ClientRect(Window window);
Rect WindowRect(Window window);
Rect WorkArea(Window window);
void MoveTo(Window window, int x, int y);
void SetBounds(Window window, const Rect& rect);
void Invalidate(Window window);
// Centres the window over its owner's, or on the work area without one.
void CenterOverOwner(Window window);

// The system menu as the layer's items: rebuilt from them whenever it opens.
struct MenuItem {
  unsigned flags;  // MF_STRING, MF_SEPARATOR, MF_POPUP with MF_GRAYED and MF_CHECKED
  unsigned id;
  std::string text;
  std::vector<MenuItem> popup;
};
void SetSystemMenuItems(Window window, const std::vector<MenuItem>& items);
void SetMenuBar(Window window, const std::vector<MenuItem>& items);
// The bar's items take the grey and check states and texts of the items, in the same places.
void SyncMenuBar(Window window, const std::vector<MenuItem>& items);
// The outer rectangle of a top-level window around a client area of this size.
Rect OuterForClient(Window window, int width, int height);
// A child's rectangle in its parent's client area.
Rect PlaceInParent(Window window);

// Message loops. One message, with the accelerators and the dialog keys, is
// handled; false when WM_QUIT came.
bool PumpOneMessage();
void PumpWaitingMessages();
// Every other enabled top-level window of the program disabled, until EnableOthers.
std::vector<Window> DisableOthers(Window keep);
void EnableAgain(const std::vector<Window>& windows);
// Asked of the layer before a key goes to its window: the command of the
// key on the top-level window, 0 for none.
using AcceleratorLookup = unsigned (*)(Window topLevel, unsigned key, unsigned modifiers, bool editHasFocus);
void SetAcceleratorLookup(AcceleratorLookup lookup);

// Frames: a top-level window (owned by owner when given) with a client view
// and a status area of parts, laid out by the layer.
Window CreateFrame(Window owner, void* peer);
Window CreateImageView(Window parent, void* peer);
Window CreateStatusPart(Window frame, void* peer);
void SetWarning(Window part, bool warning);
int MenuBarHeight(Window frame);
// The height of text wrapped at width in the window's font.
int WrappedTextHeight(Window window, const std::string& text, int width);
unsigned SetTimer(Window window, std::uintptr_t id, unsigned milliseconds);
bool KillTimer(Window window, std::uintptr_t id);

// The shell.
int ShowMessageBox(Window owner, const std::string& text, const std::string& title, unsigned type);
struct FileChoice {
  bool open = true;
  std::vector<std::pair<std::string, std::string>> filters;
  std::string defaultExtension;
  std::string initialName;
  std::string initialFolder;  // empty for the chooser's own choice
  std::size_t nFilterIndex = 0;
  bool mustExist = false;
};
struct FileChosen {
  std::string path;  // empty for a cancelled chooser
  std::size_t nFilterIndex = 0;
};
FileChosen ChooseFile(Window owner, const FileChoice& choice);
// An icon of width × height 0xAARRGGBB pixels; several sizes may be given.
void* MakeIcon(int width, int height, std::span<const std::uint32_t> argb);
void SetIcon(Window window, bool big, void* icon);
// A paint of the window begun and ended around the layer's drawing.
void* BeginPaint(Window window);
void EndPaint(Window window, void* context);
void* DeviceOf(void* context);  // the paint's HDC
void DrawIcon(void* context, int x, int y, void* icon);
int IconSize();
void RunConsoleSetup();
[[noreturn]] void Exit(int status);

}  // namespace native
