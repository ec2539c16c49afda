#include "HeadlessTestRun.h"

#include "CWinApp.h"
#include "HeadlessEnvironment.h"
#include "ResourceTable.h"

#include <QApplication>
#include <gtest/gtest.h>

int RunHeadlessTests(int argc, char** argv, const ResourceTable& resources) {
    HeadlessEnvironment headless;
    QApplication app(argc, argv);
    SetResourceTable(&resources);
    if (CWinApp* winApp = AfxGetApp()) winApp->InitAppName();
    testing::InitGoogleTest(&argc, argv);
    // Qt runs threads of its own: a death test starts the program afresh rather than fork it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
