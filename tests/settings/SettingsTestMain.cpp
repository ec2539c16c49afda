// Headless entry point: the dialogs run offscreen, the registry file lives in a temporary folder.
#include "CWinApp.h"

#include "HeadlessEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

// The dialogs find the game window through the application object's main window.
CWinApp theTestApp;

int main(int argc, char** argv) {
    HeadlessEnvironment headless;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
