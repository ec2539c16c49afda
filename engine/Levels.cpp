#include "Levels.h"

#include <iterator>

namespace {

const LevelSpec kLevels[] = {
    {"Easy", false, 0},
    {"Normal", false, 0},
    {"Hard", false, 0},
    {"Master", true, 0},
};

} // namespace

int LevelCount() {
    return int(std::size(kLevels));
}

const LevelSpec* FindLevel(int level) {
    return level >= 0 && level < LevelCount() ? &kLevels[level] : nullptr;
}

const char* LevelName(int level) {
    const LevelSpec* spec = FindLevel(level);
    return spec ? spec->name : "";
}

int MasterLevel() {
    return LevelCount() - 1;
}
