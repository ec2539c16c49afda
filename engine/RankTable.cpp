#include "RankTable.h"
#include "Board.h"

#include <algorithm>
#include <cstdint>

namespace {

// Per class: own and other rank for Easy, Normal and Hard in turn.
constexpr int8_t kRanks[PC_NONE + 1][2 * CRankTable::LEVELS] = {
    {0, 1, 0, 1, 0, 1},       //  0 five
    {2, 3, 2, 3, 2, 3},       //  1 open four
    {4, 6, 4, 6, 4, 6},       //  2 double four
    {5, 7, 5, 7, 5, 7},       //  3 four-three
    {8, 9, 8, 9, 8, 9},       //  4 double three
    {10, 12, 10, 15, 10, 21}, //  5
    {10, 12, 10, 15, 11, 22}, //  6
    {10, 12, 10, 15, 12, 23}, //  7
    {10, 12, 11, 16, 13, 24}, //  8
    {10, 12, 11, 16, 14, 25}, //  9 closed four
    {10, 12, 11, 16, 15, 26}, // 10
    {11, 13, 12, 17, 16, 27}, // 11
    {11, 13, 13, 18, 17, 28}, // 12
    {11, 13, 14, 19, 18, 29}, // 13
    {11, 13, 14, 19, 19, 30}, // 14 open three
    {11, 13, 14, 19, 20, 31}, // 15 triangle
    {14, 15, 20, 21, 32, 33}, // 16 open two
    {16, 17, 22, 23, 34, 35}, // 17 closed three
    {18, 19, 24, 25, 36, 37}, // 18 closed two
    {20, 21, 26, 27, 38, 39}, // 19 open one
    {22, 23, 28, 29, 40, 41}, // 20 nothing
};

int Lookup(int level, int cls, int column) {
    return kRanks[std::clamp(cls, 0, int(PC_NONE))][level * 2 + column];
}

} // namespace

int CRankTable::OwnRank(int level, int cls) {
    return Lookup(level, cls, 0);
}

int CRankTable::OtherRank(int level, int cls) {
    return Lookup(level, cls, 1);
}

int CRankTable::Score(int level, int ownClass, int otherClass) {
    const int own = OwnRank(level, ownClass);
    const int other = OtherRank(level, otherClass);
    return std::min(own, other) * RANK_BASE + std::max(own, other);
}
