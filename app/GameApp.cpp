#include "GameApp.h"

#include "FivoraVersion.h"
#include "GameDlg.h"
#include "GameResources.h"

#include <iterator>

namespace {

const CommandLineOption kOptions[] = {
    {"h", "help", "Show this help and exit.", CommandLineAction::Help},
    {"v", "version", "Show the version and exit.", CommandLineAction::Version},
};

const CommandLineOptions kCommandLine = {FIVORA_VERSION, "Five in a row against the computer.",
                                         kOptions, int(std::size(kOptions))};

} // namespace

CGameApp theApp;

// It handles no messages of its own.
BEGIN_MESSAGE_MAP(CGameApp, CWinApp)
END_MESSAGE_MAP()

// Named here, not by the program file: the command is "fivora", the title stays "Fivora".
CGameApp::CGameApp() : CWinApp(u"Fivora") {
    m_pCommandLine = &kCommandLine;
}

BOOL CGameApp::InitInstance() {
    SetResourceTable(&GameResources()); // before the window loads its pictures
    CGameDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr; // the window is gone with this scope
    return FALSE;         // no message loop of our own: the process ends
}
