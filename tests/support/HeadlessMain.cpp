// The entry point of every Qt test program: offscreen, in a temporary home, with the game's
// resources installed. A program that defines an application object gets its name set as the
// game's is.
#include "CWinApp.h"
#include "GameResources.h"
#include "HeadlessEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    HeadlessEnvironment headless;
    QApplication app(argc, argv);
    SetResourceTable(&GameResources());
    if (CWinApp* winApp = AfxGetApp()) winApp->InitAppName();
    testing::InitGoogleTest(&argc, argv);
    // Qt runs threads of its own: a death test starts the program afresh rather than fork it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
