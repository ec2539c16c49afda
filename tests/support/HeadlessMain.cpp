// The entry point of the game's Qt test programs: the headless run with the game's resources.
#include "GameResources.h"
#include "HeadlessTestRun.h"

int main(int argc, char** argv) {
    return RunHeadlessTests(argc, argv, GameResources());
}
