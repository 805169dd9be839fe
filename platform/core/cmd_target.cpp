#include "platform/core/cmd_target.h"

const CMessageMap* CCmdTarget::GetMessageMap() const {
  static const CMessageMap map(nullptr, {});
  return &map;
}
