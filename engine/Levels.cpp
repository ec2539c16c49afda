#include "Levels.h"

#include <iterator>

namespace {

const LevelSpec kLevels[] = {
    {"Easy", false, {}},
    {"Normal", false, {}},
    {"Hard", false, {}},
    // Each step about 200 Elo above the one below (docs/strength.md); the lower two misjudge,
    // choose among the near-best and see forced wins only a few moves deep, as a club player does.
    {"Skilled", true, {1000, 700, 500, 1}},
    {"Strong", true, {2000, 200, 150, 2}},
    {"Expert", true, {20000, 0, 0, 0}},
    {"Elite", true, {200000, 0, 0, 0}},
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
    const LevelSpec* row = FindLevel(level);
    return row ? row->name : "";
}

int MasterLevel() {
    return LevelCount() - 1;
}
