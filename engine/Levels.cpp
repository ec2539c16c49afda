#include "Levels.h"

#include <iterator>

namespace {

const LevelSpec kLevels[] = {
    {"Easy", false, {}},
    {"Normal", false, {}},
    {"Hard", false, {}},
    {"Master", true, {}},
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
