// The Master's time for a move and its table's size, from the INFO lines a manager sends. The
// budget must leave the manager's per-move limit and the game clock room for the line I/O and
// the search's stop; whatever the values, it is a positive number of milliseconds.
#include "SearchBudget.h"
#include "MatchInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using InfoLines = std::vector<std::pair<std::string, std::string>>;

CMatchInfo Info(const InfoLines& lines) {
    CMatchInfo info;
    for (const auto& [key, value] : lines)
        info.Set(key, value);
    return info;
}

struct BudgetCase {
    const char* name;
    InfoLines info;
    int ownStones;
    bool forced;
    int64_t milliseconds;
};

void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchBudgetTest : public testing::TestWithParam<BudgetCase> {};

TEST_P(SearchBudgetTest, GivesTheMoveItsShare) {
    const BudgetCase& c = GetParam();
    EXPECT_EQ(CSearchBudget::MoveMilliseconds(Info(c.info), c.ownStones, c.forced), c.milliseconds);
}

const char kUnlimited[] = "2147483647";

INSTANTIATE_TEST_SUITE_P(
    Info, SearchBudgetTest,
    testing::Values(
        BudgetCase{"NothingSaidIsASecondAMove", {}, 0, false, 870},
        BudgetCase{"OneSecondAMove", {{"timeout_turn", "1000"}}, 0, false, 870},
        BudgetCase{"FiveSecondsAMove", {{"timeout_turn", "5000"}}, 0, false, 4470},
        BudgetCase{"FiftyMilliseconds", {{"timeout_turn", "50"}}, 0, false, 15},
        // The fixed margin would take it all: a quarter is left to the search.
        BudgetCase{"TenMilliseconds", {{"timeout_turn", "10"}}, 0, false, 2},
        BudgetCase{"ZeroIsAsFastAsPossible", {{"timeout_turn", "0"}}, 0, false, 1},
        BudgetCase{"NegativeIsAsFastAsPossible", {{"timeout_turn", "-5"}}, 0, false, 1},
        BudgetCase{"UnlimitedTurn", {{"timeout_turn", kUnlimited}}, 0, false, 870},
        BudgetCase{
            "OlderManagersUnlimited", {{"timeout_turn", "4611686018427387903"}}, 0, false, 870},
        BudgetCase{
            "DigitsBeyondAnyRange", {{"timeout_turn", "99999999999999999999999"}}, 0, false, 870},
        BudgetCase{
            "NotANumberIsIgnored", {{"timeout_turn", "50"}, {"timeout_turn", "5x"}}, 0, false, 15},
        BudgetCase{"NoGameClock",
                   {{"timeout_turn", "1000"}, {"timeout_match", "0"}, {"time_left", kUnlimited}},
                   10,
                   false,
                   870},
        // 60 s, less 4 ms for each of the 113 moves a side may have, over the 40 moves a game
        // is taken to last.
        BudgetCase{"ClockSharedOverTheGame",
                   {{"timeout_turn", "5000"}, {"timeout_match", "60000"}, {"time_left", "60000"}},
                   0,
                   false,
                   1310},
        // Late in a long game the clock is still shared over twelve moves to come.
        BudgetCase{"ClockLateInTheGame",
                   {{"timeout_turn", "5000"}, {"timeout_match", "60000"}, {"time_left", "30000"}},
                   35,
                   false,
                   2197},
        BudgetCase{"ClockNearlyOut",
                   {{"timeout_turn", "5000"}, {"timeout_match", "60000"}, {"time_left", "1000"}},
                   10,
                   false,
                   4},
        BudgetCase{"ClockOut", {{"timeout_turn", "5000"}, {"time_left", "0"}}, 10, false, 1},
        BudgetCase{
            "ClockOverdrawn", {{"timeout_turn", "5000"}, {"time_left", "-15"}}, 10, false, 1},
        BudgetCase{"TurnLimitBindsFirst",
                   {{"timeout_turn", "1000"}, {"time_left", "600000"}},
                   0,
                   false,
                   870},
        BudgetCase{"ClockAlone", {{"time_left", "60000"}}, 0, false, 1310},
        // Without time_left, a share of the match that no game can overrun: 113 moves a side.
        BudgetCase{"MatchWithoutTimeLeft",
                   {{"timeout_turn", "5000"}, {"timeout_match", "113000"}},
                   0,
                   false,
                   870},
        BudgetCase{"ForcedMove", {{"timeout_turn", "1000"}}, 0, true, 108},
        BudgetCase{"ForcedAndFastest", {{"timeout_turn", "0"}}, 0, true, 1},
        BudgetCase{
            "ForcedOnATinyClock", {{"timeout_turn", "1000"}, {"time_left", "100"}}, 0, true, 1}),
    [](const testing::TestParamInfo<BudgetCase>& param) { return std::string(param.param.name); });

// Over a grid of limits, stone counts and forced moves: never the whole turn, never more than
// the clock's share, never nothing.
TEST(SearchBudgetLimitsTest, StaysInsideEveryLimit) {
    const int64_t turns[] = {1, 2, 20, 50, 100, 333, 1000, 5000, 30000, 2147483646};
    const int64_t lefts[] = {1, 7, 100, 1000, 60000, 2147483646};
    for (int64_t turn : turns) {
        for (int64_t left : lefts) {
            const CMatchInfo info =
                Info({{"timeout_turn", std::to_string(turn)}, {"time_left", std::to_string(left)}});
            for (int own : {0, 20, 39, 112}) {
                for (bool forced : {false, true}) {
                    const int64_t ms = CSearchBudget::MoveMilliseconds(info, own, forced);
                    SCOPED_TRACE("turn " + std::to_string(turn) + ", left " + std::to_string(left) +
                                 ", own " + std::to_string(own));
                    EXPECT_GE(ms, 1);
                    EXPECT_TRUE(turn == 1 || ms < turn) << ms << " ms";
                    EXPECT_TRUE(left <= 12 || ms <= left / 12) << ms << " ms";
                }
            }
        }
    }
}

// A whole game of the most moves a side can make, each costing its budget and a few
// milliseconds of line I/O: the clock never runs out.
TEST(SearchBudgetLimitsTest, ALongGameNeverRunsOutOfTime) {
    constexpr int64_t kOverheadMs = 3;
    for (int64_t clock : {500, 1000, 10000, 60000, 180000}) {
        int64_t left = clock;
        for (int own = 0; own < 113 && left > 0; ++own) {
            CMatchInfo info =
                Info({{"timeout_turn", "5000"}, {"timeout_match", std::to_string(clock)}});
            info.Set("time_left", std::to_string(left));
            left -= CSearchBudget::MoveMilliseconds(info, own, false) + kOverheadMs;
        }
        EXPECT_GT(left, 0) << "a game clock of " << clock << " ms";
    }
}

struct TableCase {
    int64_t maxMemory;
    size_t bytes;
};

TEST(SearchBudgetTableTest, KeepsToHalfTheMemoryLimit) {
    constexpr size_t kMiB = size_t(1) << 20;
    const TableCase cases[] = {
        {0, 64 * kMiB},         // no limit
        {-1, 64 * kMiB},        // nonsense is no limit
        {367001600, 64 * kMiB}, // what c-gomoku-cli sends
        {4611686018427387903, 64 * kMiB},
        {128 * kMiB, 64 * kMiB},
        {80 * kMiB, 32 * kMiB},
        {128 * kMiB - 1, 32 * kMiB}, // half of it is just under 64 MiB
        {kMiB, kMiB / 2},
        {1000, 256 * 1024}, // below the smallest table there is no smaller one
    };
    for (const TableCase& c : cases)
        EXPECT_EQ(CSearchBudget::TableBytes(c.maxMemory), c.bytes) << c.maxMemory << " bytes";
}

} // namespace
