#pragma once
// The application object. Exactly one exists, as a global of the game; the layer's main()
// calls its start hook once and ends the process when the hook returns false.
#include "CCmdTarget.h"
#include "CommandLineOptions.h"
#include <string>

class CWnd;

class CWinApp : public CCmdTarget {
  public:
    // Without a name the application title is the program file's name without its extension.
    explicit CWinApp(const WCHAR* appName = nullptr);
    ~CWinApp() override;

    // The start hook. FALSE: no message loop runs and the process ends.
    virtual BOOL InitInstance();

    // Gives m_pszAppName its value when the object was built without a name; main() calls it
    // before the start hook.
    void InitAppName();

    CWnd* m_pMainWnd = nullptr;
    const WCHAR* m_pszAppName = nullptr;
    // The options the program answers before it starts; none: every argument is refused.
    const CommandLineOptions* m_pCommandLine = nullptr;

  private:
    std::u16string m_appName;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
// The application title: the application object's name, or the program file's name without
// its extension when there is no application object.
const WCHAR* AfxGetAppName();
