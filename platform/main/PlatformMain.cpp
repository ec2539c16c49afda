// The program's entry point: its command line, the Qt application, then the application
// object's start hook.
#include "AfterFirstFrame.h"
#include "CWinApp.h"
#include "CommandLineReader.h"
#include "DialogWindow.h"
#include "Gdi.h"
#include "GdiPrivate.h"
#include "PlatformFile.h"
#include "Sound.h"

#include <QApplication>

namespace {

const CommandLineOptions kNoOptions = {"", "", nullptr, 0};

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeLimitSignal(); // a save past the limit fails as on a full disk, the game goes on
    // The picture is small and the clock's updates smaller: plain image requests cost less than
    // X shared memory, before whose reuse Qt waits for the server at every paint (a round trip
    // that wakes two threads once more each second).
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->InitAppName();
    int exitCode = 0;
    const CommandLineOptions& options = app->m_pCommandLine ? *app->m_pCommandLine : kNoOptions;
    if (!ReadCommandLine(argc, argv, options, app->m_pszAppName, &exitCode)) return exitCode;
    QApplication qtApp(argc, argv);
    // The first frame draws no text; the first tap does, in the fonts the program has made and
    // in the window's own, so those start before it. Menus and dialogs load their own font when
    // first opened.
    CallAfterFirstFrame(&WarmLiveFonts);
    CallAfterFirstFrame(&DialogWindow::WarmOpenWindowFonts);
    CallAfterFirstFrame(&PrepareSoundOutput); // so the first move's sound is not late
    if (!app->InitInstance()) {
        FinishPlayingSounds(kLastSoundMilliseconds); // a goodbye sound, if any
        return 0;
    }
    return qtApp.exec();
}
