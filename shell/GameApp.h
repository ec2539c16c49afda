#pragma once
// The application: one global object whose start hook runs the game window to its end.
#include "CWinApp.h"

class CGameApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
