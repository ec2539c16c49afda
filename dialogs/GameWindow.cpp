#include "GameWindow.h"

#include "CWinApp.h"

CGameWindow* GetGameWindow() {
    const CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CGameWindow*>(app->m_pMainWnd) : nullptr;
}
