#include "platform/windows/event_pump.h"

#include <QCoreApplication>

void AfxPumpWaitingMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
