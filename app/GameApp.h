#pragma once
// The application: one global object whose start hook runs the game window to its end.
#include "CWinApp.h"
#include "MessageMap.h"

class CGameApp : public CWinApp {
  public:
    CGameApp();
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
