#pragma once
// Lets a long piece of work on the user-interface thread keep the windows
// alive: it handles the events that are waiting (painting, input to a window
// that blocks the others) and returns at once.

void AfxPumpWaitingMessages();
