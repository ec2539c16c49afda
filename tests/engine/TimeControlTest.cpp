// A move's limits from the clocks a manager sets. They must leave the limit a turn and the game
// clock room for the line I/O and the search's stop, scale that room with the clock, share a
// game clock so that a long game's last moves still get time, and never give nothing.
#include "TimeControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct Clocks {
    std::optional<int64_t> turn;
    std::optional<int64_t> match;
    std::optional<int64_t> left;
};

CTimeControl Control(const Clocks& clocks) {
    CTimeControl control;
    if (clocks.turn) control.SetTurnTimeout(*clocks.turn);
    if (clocks.match) control.SetMatchTimeout(*clocks.match);
    if (clocks.left) control.SetTimeLeft(*clocks.left);
    return control;
}

struct LimitsCase {
    const char* name;
    Clocks clocks;
    int ownStones;
    bool forced;
    int64_t hard;
    int64_t soft;
};

void PrintTo(const LimitsCase& c, std::ostream* os) {
    *os << c.name;
}

class TimeControlTest : public testing::TestWithParam<LimitsCase> {};

TEST_P(TimeControlTest, GivesTheMoveItsShare) {
    const LimitsCase& c = GetParam();
    const SearchLimits limits = Control(c.clocks).MoveLimits(c.ownStones, c.forced);
    EXPECT_EQ(limits.milliseconds, c.hard);
    EXPECT_EQ(limits.softMilliseconds, c.soft);
    // A millisecond is as fast as it can: a few positions, whatever the machine.
    EXPECT_EQ(limits.nodes != 0, c.hard == 1);
    EXPECT_EQ(limits.depth, 0);
}

constexpr int64_t kUnlimited = CTimeControl::UNLIMITED_MS;

INSTANTIATE_TEST_SUITE_P(
    Clocks, TimeControlTest,
    testing::Values(
        // A limit a turn alone: all of it to the search but a tenth and up to 30 ms more.
        LimitsCase{"NothingSaidIsASecondAMove", {}, 0, false, 870, 0},
        LimitsCase{"OneSecondAMove", {1000, {}, {}}, 0, false, 870, 0},
        LimitsCase{"FiveSecondsAMove", {5000, {}, {}}, 0, false, 4470, 0},
        LimitsCase{"FiftyMillisecondsKeepAFifth", {50, {}, {}}, 0, false, 40, 0},
        LimitsCase{"TenMilliseconds", {10, {}, {}}, 0, false, 8, 0},
        LimitsCase{"OneMillisecond", {1, {}, {}}, 0, false, 1, 0},
        LimitsCase{"ZeroIsAsFastAsPossible", {0, {}, {}}, 0, false, 1, 0},
        LimitsCase{"NegativeIsAsFastAsPossible", {-5, {}, {}}, 0, false, 1, 0},
        LimitsCase{"UnlimitedTurn", {kUnlimited, {}, {}}, 0, false, 870, 0},
        LimitsCase{"OlderManagersUnlimited", {4611686018427387903, {}, {}}, 0, false, 870, 0},
        // No game clock, whatever time_left says.
        LimitsCase{"MatchZeroWithNothingLeft", {1000, 0, 0}, 10, false, 870, 0},
        LimitsCase{"MatchZeroAlone", {{}, 0, 0}, 10, false, 870, 0},
        LimitsCase{"MatchNegative", {1000, -1, 50}, 10, false, 870, 0},
        LimitsCase{"UnlimitedMatch", {1000, kUnlimited, 100}, 10, false, 870, 0},
        LimitsCase{"UnlimitedTimeLeft", {1000, 60000, kUnlimited}, 10, false, 870, 0},
        // A 1 s game: a millisecond is kept back for each move the side may have left (112),
        // and a share of the rest (888) is an 11th at the first stone: no iteration starts past
        // it, and one running may go on to three shares, never past a sixth of the 888.
        LimitsCase{"OneSecondGame", {{}, 1000, 1000}, 1, false, 148, 80},
        // Later, a 30th of the 207 ms that can be spent.
        LimitsCase{"OneSecondGameLater", {{}, 1000, 300}, 20, false, 18, 6},
        // 10 s a game: 3 ms kept back a move, (10000 - 336) / 11 = 878 a share.
        LimitsCase{"TenSecondGame", {{}, 10000, 10000}, 1, false, 1610, 878},
        // 30 s a game, 5 s a move: the turn's limit binds the running iteration.
        LimitsCase{"ThirtySecondGame", {5000, 30000, 30000}, 2, false, 4470, 2472},
        LimitsCase{"ThirtySecondGameLater", {5000, 30000, 15000}, 10, false, 2202, 734},
        // Late in a long game the clock is still shared over 30 moves to come:
        // (3000 - 3 * 33) / 30 = 96 a share.
        LimitsCase{"LongGamesLastMoves", {5000, 30000, 3000}, 80, false, 288, 96},
        LimitsCase{"ThreeShares", {5000, 120000, 40000}, 30, false, 3975, 1325},
        LimitsCase{"TurnBindsEverything", {200, 60000, 60000}, 0, false, 160, 160},
        // Without the match, the reserve follows what is left: 3 ms a move, 59661 / 10 a share.
        LimitsCase{"TimeLeftAlone", {{}, {}, 60000}, 0, false, 9943, 5966},
        LimitsCase{"ClockNearlyOut", {5000, 60000, 300}, 10, false, 1, 0},
        LimitsCase{"ClockOut", {5000, {}, 0}, 10, false, 1, 0},
        LimitsCase{"ClockOverdrawn", {5000, {}, -15}, 10, false, 1, 0},
        LimitsCase{"ClockOverdrawnPastAnyRange", {5000, {}, INT64_MIN}, 10, false, 1, 0},
        // Without time_left, a share of the match that no game can overrun: 113 moves a side.
        LimitsCase{"MatchWithoutTimeLeft", {5000, 113000, {}}, 0, false, 870, 0},
        // A forced reply gets an eighth of everything.
        LimitsCase{"ForcedMove", {1000, {}, {}}, 0, true, 108, 0},
        LimitsCase{"ForcedOnAGameClock", {5000, 30000, 30000}, 1, true, 558, 337},
        LimitsCase{"ForcedAndFastest", {0, {}, {}}, 0, true, 1, 0},
        LimitsCase{"ForcedOnATinyClock", {1000, {}, 100}, 0, true, 1, 0}),
    [](const testing::TestParamInfo<LimitsCase>& param) { return std::string(param.param.name); });

TEST(TimeControlTest, TheWindowThinksASecond) {
    const SearchLimits limits = CTimeControl::WindowMove();
    EXPECT_EQ(limits.milliseconds, 1000);
    EXPECT_EQ(limits.softMilliseconds, 0);
    EXPECT_EQ(limits.nodes, 0u);
}

// Over a grid of clocks, stone counts and forced moves: never the whole turn, never more than a
// sixth of the game clock, never nothing, and the soft limit within the hard one.
TEST(TimeControlTest, StaysInsideEveryLimit) {
    const int64_t turns[] = {1, 2, 20, 50, 100, 333, 1000, 5000, 30000, kUnlimited - 1};
    const int64_t lefts[] = {1, 7, 100, 1000, 60000, kUnlimited - 1};
    for (int64_t turn : turns) {
        for (int64_t left : lefts) {
            const CTimeControl control = Control({turn, {}, left});
            for (int own : {0, 20, 39, 112}) {
                for (bool forced : {false, true}) {
                    const SearchLimits limits = control.MoveLimits(own, forced);
                    SCOPED_TRACE("turn " + std::to_string(turn) + ", left " + std::to_string(left) +
                                 ", own " + std::to_string(own));
                    EXPECT_GE(limits.milliseconds, 1);
                    EXPECT_TRUE(turn == 1 || limits.milliseconds < turn) << limits.milliseconds;
                    EXPECT_TRUE(left < 6 || limits.milliseconds <= left / 6) << limits.milliseconds;
                    EXPECT_LE(limits.softMilliseconds, limits.milliseconds);
                }
            }
        }
    }
}

// A whole game of the most moves a side can make, each move costing the manager's clock what
// spend gives it and half a millisecond of line I/O; a move held to a few positions spends
// next to nothing. Gives the last move the clock lasts to and the average spending
// of the moves past the 40th.
struct LongGame {
    int lastMove = 0;
    int64_t late = 0;
};

template <typename Spend> LongGame PlayLongGame(int64_t clock, Spend spend) {
    constexpr int64_t kIoMicros = 500;
    LongGame game;
    int64_t leftMicros = clock * 1000;
    for (int own = 1; own <= 113; ++own) {
        const SearchLimits limits = Control({{}, clock, leftMicros / 1000}).MoveLimits(own, false);
        const int64_t spent = limits.nodes != 0 ? 0 : spend(limits);
        leftMicros -= spent * 1000 + kIoMicros;
        if (leftMicros <= 0) return game;
        game.lastMove = own;
        if (own > 40) game.late += spent;
    }
    game.late /= 73;
    return game;
}

const int64_t kGameClocks[] = {300, 1000, 10000, 30000, 120000, 180000};

// Even when every move runs to its hard limit.
TEST(TimeControlTest, ALongGameNeverRunsOutOfTime) {
    for (int64_t clock : kGameClocks) {
        const LongGame game =
            PlayLongGame(clock, [](const SearchLimits& l) { return l.milliseconds; });
        EXPECT_EQ(game.lastMove, 113) << "a game clock of " << clock << " ms";
    }
}

// A move stops soon after its soft limit, as most do, when the iteration running then ends:
// the moves past the 40th of a long game still get a thousandth of the clock each on average.
TEST(TimeControlTest, ALongGamesLastMovesGetTime) {
    for (int64_t clock : kGameClocks) {
        const LongGame game =
            PlayLongGame(clock, [](const SearchLimits& l) { return l.softMilliseconds * 4 / 3; });
        EXPECT_EQ(game.lastMove, 113) << "a game clock of " << clock << " ms";
        if (clock >= 10000) {
            EXPECT_GE(game.late, clock / 1000) << "a game clock of " << clock << " ms";
        }
    }
}

} // namespace
