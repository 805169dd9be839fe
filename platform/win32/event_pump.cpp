#include "platform/windows/event_pump.h"

#include "platform/win32/native.h"

void AfxPumpWaitingMessages() { native::PumpWaitingMessages(); }
