#pragma once
// Base of everything that has a message map: windows and the application.

#include "platform/core/message_map.h"

class CCmdTarget {
public:
  virtual ~CCmdTarget() = default;
  // The class's own map, whose base is its base class's; the default map is empty.
  virtual const CMessageMap* GetMessageMap() const;
};
