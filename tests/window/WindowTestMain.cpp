// Headless entry point: the game window runs offscreen, its registry file in a temporary folder.
#include "CWinApp.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// GetGameWindow() asks the application object for its main window. Built without a name, so the
// result messages carry this program's file name as their caption.
CWinApp theTestApp;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    theTestApp.InitAppName();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
