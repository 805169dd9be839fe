#pragma once
// The application object: it hands Quorvel's resources to the window layer,
// runs the main dialog as the main window and ends the program when the
// dialog closes. F1 reaches the layer's default help.

#include "platform/windows/win_app.h"

class CQuorvelApp : public CWinApp {
public:
  CQuorvelApp() = default;
  ~CQuorvelApp() override = default;
  const CMessageMap* GetMessageMap() const override;

  BOOL InitInstance() override;
};
