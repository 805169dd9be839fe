#include "platform/core/dialog_navigation.h"

#include <cctype>

namespace {

bool IsPushButton(ControlRole role) { return role == ControlRole::PushButton || role == ControlRole::DefaultPushButton; }

char LowerCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsTabStop(const DialogControlState& control) { return control.tabStop && CanTakeFocus(control); }

}  // namespace

bool CanTakeFocus(const DialogControlState& control) {
  return control.enabled && control.visible && control.role != ControlRole::Label && control.role != ControlRole::Icon;
}

int FindNextTabStop(std::span<const DialogControlState> controls, int current, bool backward) {
  const int count = static_cast<int>(controls.size());
  if (count == 0) return -1;
  int start = current;
  if (start < 0 || start >= count) start = backward ? 0 : count - 1;
  const int step = backward ? count - 1 : 1;
  for (int n = 1; n <= count; ++n) {
    const int index = (start + step * n) % count;
    if (IsTabStop(controls[index])) return index;
  }
  return -1;
}

int FindFirstTabStop(std::span<const DialogControlState> controls) {
  return FindNextTabStop(controls, -1, false);
}

char MnemonicOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return LowerCase(text[i + 1]);
    ++i;
  }
  return 0;
}

MnemonicTarget FindMnemonicTarget(std::span<const DialogControlState> controls, int focused, char key) {
  const int count = static_cast<int>(controls.size());
  const char wanted = LowerCase(key);
  if (count == 0 || wanted == 0) return {MnemonicAction::None, -1};
  const int start = focused >= 0 && focused < count ? focused : count - 1;
  for (int n = 1; n <= count; ++n) {
    const int index = (start + n) % count;
    const DialogControlState& control = controls[index];
    if (control.mnemonic != wanted || !control.enabled || !control.visible) continue;
    if (IsPushButton(control.role)) return {MnemonicAction::Press, index};
    if (control.role != ControlRole::Label) {
      if (CanTakeFocus(control)) return {MnemonicAction::Focus, index};
      continue;
    }
    for (int next = index + 1; next < count; ++next) {
      if (CanTakeFocus(controls[next])) return {MnemonicAction::Focus, next};
    }
  }
  return {MnemonicAction::None, -1};
}

int ResolveEnterCommand(std::span<const DialogControlState> controls, int focused) {
  if (focused >= 0 && focused < static_cast<int>(controls.size()) && IsPushButton(controls[focused].role)) {
    return controls[focused].id;
  }
  for (const DialogControlState& control : controls) {
    if (control.role == ControlRole::DefaultPushButton) return control.enabled ? control.id : IDOK;
  }
  return IDOK;
}

int FindNextGroupItem(std::span<const DialogControlState> controls, int current, bool backward) {
  const int count = static_cast<int>(controls.size());
  if (current < 0 || current >= count) return -1;
  int first = current;
  while (first > 0 && !controls[first].group) --first;
  int end = current + 1;
  while (end < count && !controls[end].group) ++end;
  const int size = end - first;
  for (int n = 1; n < size; ++n) {
    const int offset = backward ? (current - first - n + size * 2) % size : (current - first + n) % size;
    if (CanTakeFocus(controls[first + offset])) return first + offset;
  }
  return -1;
}
