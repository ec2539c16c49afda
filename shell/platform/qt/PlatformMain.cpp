// The program's entry point: its command line, the Qt application, then the application
// object's start hook.
#include "CWinApp.h"
#include "CommandLineReader.h"
#include "Sound.h"

#include <QApplication>

namespace {

const CommandLineOptions kNoOptions = {"", "", nullptr, 0};

} // namespace

int main(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->InitAppName();
    int exitCode = 0;
    const CommandLineOptions& options = app->m_pCommandLine ? *app->m_pCommandLine : kNoOptions;
    if (!ReadCommandLine(argc, argv, options, app->m_pszAppName, &exitCode)) return exitCode;
    QApplication qtApp(argc, argv);
    if (!app->InitInstance()) {
        FinishPlayingSounds(1500); // the goodbye sound, if any, is heard to its end
        return 0;
    }
    return qtApp.exec();
}
