// The entry point of the platform's tests: the headless run with the tests' own resources.
#include "HeadlessTestRun.h"
#include "TestResources.h"

int main(int argc, char** argv) {
    return RunHeadlessTests(argc, argv, TestResources());
}
