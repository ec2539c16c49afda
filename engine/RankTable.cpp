#include "RankTable.h"
#include "Board.h"

#include <algorithm>
#include <cstdint>

namespace {

static_assert(CRankTable::CLASSES == PC_NONE + 1, "one row per point class");

// Per class: own and other rank for Easy, Normal and Hard in turn.
constexpr int8_t kRanks[CRankTable::CLASSES][2 * CRankTable::LEVELS] = {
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

struct ScoreTable {
    CRankTable::ScoreRows levels[CRankTable::LEVELS];
};

// The more urgent of the two ranks counts first, the other one breaks ties.
constexpr ScoreTable MakeScores() {
    ScoreTable table{};
    for (int level = 0; level < CRankTable::LEVELS; ++level)
        for (int own = 0; own < CRankTable::CLASSES; ++own)
            for (int other = 0; other < CRankTable::CLASSES; ++other) {
                const int a = kRanks[own][level * 2], b = kRanks[other][level * 2 + 1];
                table.levels[level][own][other] =
                    int16_t(std::min(a, b) * CRankTable::RANK_BASE + std::max(a, b));
            }
    return table;
}

constexpr ScoreTable kScores = MakeScores();

int Row(int cls) {
    return std::clamp(cls, 0, CRankTable::CLASSES - 1);
}

} // namespace

int CRankTable::OwnRank(int level, int cls) {
    return kRanks[Row(cls)][level * 2];
}

int CRankTable::OtherRank(int level, int cls) {
    return kRanks[Row(cls)][level * 2 + 1];
}

int CRankTable::Score(int level, int ownClass, int otherClass) {
    return kScores.levels[level][Row(ownClass)][Row(otherClass)];
}

const CRankTable::ScoreRows& CRankTable::ScoresOf(int level) {
    return kScores.levels[level];
}
