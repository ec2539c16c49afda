/*
 * Keeps the current application object for AfxGetApp and supplies the program's name, worked out
 * from the executable's file name when none was given.
 */
#include "CWinApp.h"

#include "PlatformFile.h"

namespace {

CWinApp* g_app = nullptr;

// "...\Fivora.exe" gives "Fivora"; a name without a dot is kept whole.
std::u16string ProgramTitle() {
    WCHAR path[MAX_PATH] = {};
    GetModuleFileName(path, MAX_PATH);
    std::u16string name(path);
    const size_t slash = name.find_last_of(u"\\/");
    if (slash != std::u16string::npos) name.erase(0, slash + 1);
    const size_t dot = name.find_last_of(u'.');
    // A leading dot is not taken for an extension, so ".exe" stays whole instead of becoming
    // empty.
    if (dot != std::u16string::npos && dot > 0) name.erase(dot);
    return name;
}

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(const WCHAR* appName) {
    if (appName) {
        m_appName = appName;
        m_pszAppName = m_appName.c_str();
    }
    g_app = this;
}

CWinApp::~CWinApp() {
    // An object constructed later has taken the place, and stays registered when an earlier one
    // goes.
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

void CWinApp::InitAppName() {
    if (m_pszAppName) return;
    m_appName = ProgramTitle();
    m_pszAppName = m_appName.c_str();
}

CWinApp* AfxGetApp() {
    return g_app;
}

const WCHAR* AfxGetAppName() {
    if (g_app) {
        g_app->InitAppName();
        return g_app->m_pszAppName;
    }
    // Static, so the returned pointer outlives the call; the next call without an application
    // object rewrites it.
    static std::u16string title;
    title = ProgramTitle();
    return title.c_str();
}
