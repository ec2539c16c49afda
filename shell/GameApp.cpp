#include "GameApp.h"

#include "GameDlg.h"
#include "GameResources.h"

CGameApp theApp;

// It handles no messages of its own.
BEGIN_MESSAGE_MAP(CGameApp, CWinApp)
END_MESSAGE_MAP()

BOOL CGameApp::InitInstance() {
    SetResourceTable(&GameResources()); // before the window loads its pictures
    CGameDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr; // the window is gone with this scope
    return FALSE;         // no message loop of our own: the process ends
}
