#include "ui/dialog_rules.h"

bool IsAboutBoxCommand(UINT nID) {
  return (nID & 0xFFF0) == IDM_ABOUTBOX;
}

IconPosition GetMinimizedIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
  // Integer division truncates toward zero, so a client area one narrower than
  // the icon still gives 0, not -1.
  return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}
