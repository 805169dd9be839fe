#include "platform/windows/accelerator_keys.h"

namespace {

WORD KeyCodeOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<WORD>('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<WORD>('0' + (qtKey - Qt::Key_0));
  switch (qtKey) {
    case Qt::Key_F1:
      return VK_F1;
    case Qt::Key_F2:
      return VK_F2;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Tab with Shift, which the modifiers carry
      return VK_TAB;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // the unshifted key that carries + on most layouts
      return VK_OEM_PLUS;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VK_OEM_MINUS;
    default:
      return 0;
  }
}

}  // namespace

AcceleratorKey AcceleratorKeyOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers qtModifiers = event.modifiers();
  WORD key = KeyCodeOf(event.key());
  // The keypad's + and - are keys of their own.
  if (qtModifiers & Qt::KeypadModifier) {
    // Replaces the VK_OEM_ code chosen above, so a table can tell the keypad's keys from the main
    // ones.
    if (event.key() == Qt::Key_Plus) key = VK_ADD;
    if (event.key() == Qt::Key_Minus) key = VK_SUBTRACT;
  }
  // Shift is reported even where it only produced the character, so Shift with = gives VK_OEM_PLUS
  // and FSHIFT.
  BYTE modifiers = 0;
  if (qtModifiers & Qt::ShiftModifier) modifiers |= FSHIFT;
  if (qtModifiers & Qt::ControlModifier) modifiers |= FCONTROL;
  if (qtModifiers & Qt::AltModifier) modifiers |= FALT;
  return {key, modifiers};
}
