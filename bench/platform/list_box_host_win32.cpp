// The benchmark on the Win32 list, which needs a display: under Wine, an X server.
#include "list_box_host.h"
#include "platform/windows/event_pump.h"

// LB_SETCOUNT and LB_SETCURSEL leave the list's view invalid; the waiting
// messages end with its WM_PAINT, which the system sends once the queue is empty.
void PaintListNow(CListBox&) { AfxPumpWaitingMessages(); }

int main(int argc, char** argv) { return RunListBoxBenchmarks(argc, argv); }
