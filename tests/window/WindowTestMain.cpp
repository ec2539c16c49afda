// Headless entry point: the game window runs offscreen, its registry file in a temporary folder.
#include "CWinApp.h"

#include "HeadlessEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

// GetGameWindow() asks the application object for its main window. Built without a name, so the
// result messages carry this program's file name as their caption.
CWinApp theTestApp;

int main(int argc, char** argv) {
    HeadlessEnvironment headless;
    QApplication app(argc, argv);
    theTestApp.InitAppName();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
