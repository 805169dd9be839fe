#include "platform/core/message_box.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxPresenter& InstalledPresenter() {
  static MessageBoxPresenter presenter;
  return presenter;
}

}  // namespace

int AfxMessageBox(const char* text, UINT nType, UINT /*nIDHelp*/) {
  const std::string message = text ? text : "";
  // Copied so that a presenter that installs another one while it runs stays alive.
  const MessageBoxPresenter presenter = InstalledPresenter();
  if (presenter) return presenter(message, nType);
  std::fprintf(stderr, "%s\n", message.c_str());
  return IDOK;
}

MessageBoxPresenter AfxSetMessageBoxPresenter(MessageBoxPresenter presenter) {
  return std::exchange(InstalledPresenter(), std::move(presenter));
}
