// The one application object; the window layer's main runs its InitInstance.
// It lives apart from CQuorvelApp so that window tests can link the dialogs
// without starting the program.

#include "ui/quorvel_app.h"

CQuorvelApp theApp;
