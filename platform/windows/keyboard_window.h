#pragma once
// Which top-level window has the keyboard. The window system answers a
// request for the keyboard later, through its event queue; until it has, the
// window asked for counts as the one that has it, so that a window shown in
// the meantime (a progress window, a message box) stands over the right one
// and gives the keyboard back to it.

class QWidget;

// Asks the window system to give the window the keyboard.
void ActivateWindow(QWidget* window);
// The active window of the application; while none is active, the window
// last asked for if it still shows; else nullptr.
QWidget* KeyboardWindow();
