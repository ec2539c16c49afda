#include "Board.h"
#include "PlatformClock.h"
#include "PlatformRandom.h"
#include "RankTable.h"
#include "Stones.h"

#include <gtest/gtest.h>
#include <set>

namespace {

DWORD g_nTick = 0;
DWORD FixedTick() {
    return g_nTick;
}

// Every test here runs on a clock that says g_nTick.
class Chooser : public testing::Test {
  protected:
    void SetUp() override { SetTickCountOverride(&FixedTick); }
    void TearDown() override { SetTickCountOverride(nullptr); }

    // The scan offset the chooser draws for a tick.
    static int OffsetFor(DWORD tick) {
        SeedRandom(tick);
        DrawRandom();
        return DrawRandom();
    }
    static BoardPos Choose(CBoard& board, int side, DWORD tick, int* result = nullptr) {
        g_nTick = tick;
        BoardPos move{-5, -5};
        const int r = board.ChooseMove(&move, side);
        if (result != nullptr) *result = r;
        return move;
    }
};

const int kLevels[] = {0, 1, 2, -1, 3, 1000};
const DWORD kTicks[] = {0, 1, 2, 999, 123456, 0xFFFFFFFFu};

TEST_F(Chooser, FullBoardHasNoMove) {
    CBoard board;
    for (int c = 0; c < BOARD_CELLS; ++c)
        board.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, (c / 3) % 2);
    int result = -1;
    const BoardPos move = Choose(board, CELL_BLACK, 42, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(move.x, -5);
    EXPECT_EQ(move.y, -5);
}

TEST_F(Chooser, TheOnlyEmptyPointIsChosenAtEveryLevel) {
    for (int level : kLevels) {
        CBoard board;
        board.SetLevel(level);
        for (int c = 0; c < BOARD_CELLS; ++c)
            if (c != 3 * BOARD_SIZE + 11)
                board.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, (c / 3) % 2);
        for (DWORD tick : kTicks) {
            int result = 0;
            const BoardPos move = Choose(board, CELL_WHITE, tick, &result);
            EXPECT_EQ(result, 1) << "level " << level << " tick " << tick;
            EXPECT_EQ(move.x, 3);
            EXPECT_EQ(move.y, 11);
        }
    }
}

// Black's own five at (4, 0) against blocking White's five at (4, 10), and a point that is five
// for both sides at (4, 4), which is best of all.
TEST_F(Chooser, WinningBeatsBlockingAndBothBeatsEither) {
    const struct {
        const char* name;
        Stones black;
        Stones white;
        int side;
        BoardPos expected;
    } cases[] = {
        {"WinOverBlock",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}},
         CELL_BLACK,
         {4, 0}},
        {"WinOverBlockForWhite",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {{0, 10}, {1, 10}, {2, 10}, {3, 10}},
         CELL_WHITE,
         {4, 10}},
        {"FiveForBothSides",
         {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 10}, {1, 10}, {2, 10}, {3, 10}},
         {{4, 0}, {4, 1}, {4, 2}, {4, 3}},
         CELL_BLACK,
         {4, 4}},
        {"BlockWhenNoWin", {{9, 9}}, {{0, 10}, {1, 10}, {2, 10}, {3, 10}}, CELL_BLACK, {4, 10}},
    };
    for (const auto& c : cases)
        for (int level : kLevels)
            for (DWORD tick : kTicks) {
                CBoard board;
                board.SetLevel(level);
                PutStones(board, c.black, CELL_BLACK);
                PutStones(board, c.white, CELL_WHITE);
                const BoardPos move = Choose(board, c.side, tick);
                EXPECT_EQ(move.x, c.expected.x) << c.name << " level " << level << " tick " << tick;
                EXPECT_EQ(move.y, c.expected.y) << c.name << " level " << level << " tick " << tick;
            }
}

// On an empty board the points two or more from the edge all tie, so the last one scanned wins:
// the scan ends at ((offset + 14) mod 15, (offset + 14) mod 15).
TEST_F(Chooser, TiesGoToThePointScannedLast) {
    CBoard board;
    std::set<std::pair<int, int>> seen;
    for (DWORD tick = 0; tick < 60; ++tick) {
        const int last = (OffsetFor(tick) + 14) % BOARD_SIZE;
        const BoardPos move = Choose(board, CELL_BLACK, tick);
        if (last >= 2 && last <= 12) {
            EXPECT_EQ(move.x, last) << "tick " << tick;
            EXPECT_EQ(move.y, last) << "tick " << tick;
        }
        const BoardPos again = Choose(board, CELL_BLACK, tick);
        EXPECT_EQ(again.x, move.x);
        EXPECT_EQ(again.y, move.y);
        seen.insert({move.x, move.y});
    }
    EXPECT_GT(seen.size(), 5u);
}

// The seeded choice is the clock's choice for a tick equal to the seed, and it leaves the
// runtime's generator alone, while the clock's choice leaves it where a seed of the tick would.
TEST_F(Chooser, SeededChoiceIsTheClockChoiceForThatTick) {
    CBoard board;
    PutStones(board, {{7, 7}, {8, 8}}, CELL_BLACK);
    PutStones(board, {{7, 8}}, CELL_WHITE);
    for (DWORD tick : kTicks) {
        const BoardPos clocked = Choose(board, CELL_WHITE, tick);
        const int afterClock = DrawRandom();
        SeedRandom(555);
        BoardPos seeded{-5, -5};
        EXPECT_EQ(board.ChooseMoveSeeded(&seeded, CELL_WHITE, tick), 1);
        EXPECT_EQ(seeded.x, clocked.x) << "tick " << tick;
        EXPECT_EQ(seeded.y, clocked.y) << "tick " << tick;
        EXPECT_EQ(afterClock, [&] {
            SeedRandom(tick);
            DrawRandom();
            DrawRandom();
            return DrawRandom();
        }());
        SeedRandom(555);
        const int untouched = DrawRandom();
        SeedRandom(555);
        board.ChooseMoveSeeded(&seeded, CELL_WHITE, tick);
        EXPECT_EQ(DrawRandom(), untouched);
    }
}

TEST_F(Chooser, LeavesTheGameAsItWas) {
    CBoard board;
    board.SetLevel(2);
    PutStones(board, {{7, 7}, {8, 8}}, CELL_BLACK);
    PutStones(board, {{7, 8}}, CELL_WHITE);
    int values[BOARD_CELLS];
    for (int c = 0; c < BOARD_CELLS; ++c)
        values[c] = board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE);
    Choose(board, CELL_WHITE, 7);
    for (int c = 0; c < BOARD_CELLS; ++c)
        ASSERT_EQ(board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE), values[c]);
    EXPECT_EQ(board.GetMoveCount(), 3);
    EXPECT_EQ(board.GetSideToMove(), CELL_WHITE);
    EXPECT_EQ(board.GetLevel(), 2);
    int x = 0, y = 0;
    board.GetLastMove(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

// A level without rank columns plays exactly as Easy.
TEST_F(Chooser, UnknownLevelsPlayAsEasy) {
    CBoard easy, odd;
    const Stones black = {{7, 7}, {8, 8}, {6, 7}, {9, 5}, {4, 4}};
    const Stones white = {{7, 8}, {6, 6}, {8, 7}, {10, 10}};
    for (CBoard* b : {&easy, &odd}) {
        PutStones(*b, black, CELL_BLACK);
        PutStones(*b, white, CELL_WHITE);
    }
    for (int level : {-1, 3, 77}) {
        odd.SetLevel(level);
        for (DWORD tick : kTicks) {
            int result = 0;
            const BoardPos a = Choose(easy, CELL_WHITE, tick);
            const BoardPos b = Choose(odd, CELL_WHITE, tick, &result);
            EXPECT_EQ(result, 1);
            EXPECT_EQ(a.x, b.x) << "level " << level << " tick " << tick;
            EXPECT_EQ(a.y, b.y) << "level " << level << " tick " << tick;
        }
    }
}

// Properties of the rank tables that every level must keep.
TEST(RankTable, ClassesUpToDoubleThreeInterleaveAtEveryLevel) {
    for (int level = 0; level < CRankTable::LEVELS; ++level) {
        // By rising rank: own 0, other 0, own 1, other 1, own 2, own 3, other 2, other 3, own 4,
        // other 4.
        const int order[] = {CRankTable::OwnRank(level, 0),   CRankTable::OtherRank(level, 0),
                             CRankTable::OwnRank(level, 1),   CRankTable::OtherRank(level, 1),
                             CRankTable::OwnRank(level, 2),   CRankTable::OwnRank(level, 3),
                             CRankTable::OtherRank(level, 2), CRankTable::OtherRank(level, 3),
                             CRankTable::OwnRank(level, 4),   CRankTable::OtherRank(level, 4)};
        for (int i = 1; i < 10; ++i)
            EXPECT_LT(order[i - 1], order[i]) << "level " << level << " step " << i;
        for (int cls = 0; cls <= PC_NONE; ++cls) {
            EXPECT_LT(CRankTable::OwnRank(level, cls), CRankTable::RANK_BASE);
            EXPECT_LT(CRankTable::OtherRank(level, cls), CRankTable::RANK_BASE);
            if (cls > 0) {
                EXPECT_LE(CRankTable::OwnRank(level, cls - 1), CRankTable::OwnRank(level, cls));
                EXPECT_LE(CRankTable::OtherRank(level, cls - 1), CRankTable::OtherRank(level, cls));
            }
        }
    }
}

TEST(RankTable, LevelsTellTheMiddleClassesApartDifferently) {
    // Classes that share one rank at a level, as runs of equal own ranks from class 5 to 15.
    const struct {
        int level;
        std::vector<std::vector<int>> groups;
    } cases[] = {
        {0, {{5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}},
        {1, {{5, 6, 7}, {8, 9, 10}, {11}, {12}, {13, 14, 15}}},
        {2, {{5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}}},
    };
    for (const auto& c : cases)
        for (size_t g = 0; g < c.groups.size(); ++g)
            for (int cls : c.groups[g]) {
                const int first = c.groups[g].front();
                EXPECT_EQ(CRankTable::OwnRank(c.level, cls), CRankTable::OwnRank(c.level, first));
                EXPECT_EQ(CRankTable::OtherRank(c.level, cls),
                          CRankTable::OtherRank(c.level, first));
                if (g > 0) {
                    EXPECT_LT(CRankTable::OwnRank(c.level, c.groups[g - 1].front()),
                              CRankTable::OwnRank(c.level, cls));
                }
            }
    // Hard puts every own class from 5 to 15 before every opponent class from 5 to 15.
    EXPECT_LT(CRankTable::OwnRank(2, 15), CRankTable::OtherRank(2, 5));
}

TEST(RankTable, ScoresOrderByTheMoreUrgentRankFirst) {
    EXPECT_EQ(CRankTable::Score(0, PC_FIVE, PC_FIVE), 1);
    EXPECT_EQ(CRankTable::Score(2, PC_NONE, PC_NONE), 1841);
    EXPECT_LE(CRankTable::Score(2, PC_FIVE, PC_NONE), 41);
    EXPECT_EQ(CRankTable::Score(0, PC_OPEN_FOUR, PC_FIVE), 1 * 45 + 2);
    EXPECT_EQ(CRankTable::Score(1, PC_FOUR_ONE, PC_OPEN_ONE), 10 * 45 + 27);
    EXPECT_EQ(CRankTable::Score(1, 99, 99), CRankTable::Score(1, PC_NONE, PC_NONE));
    for (int level = 0; level < CRankTable::LEVELS; ++level)
        for (int own = 0; own <= PC_NONE; ++own)
            for (int other = 0; other <= PC_NONE; ++other)
                ASSERT_LT(CRankTable::Score(level, own, other), CRankTable::NO_MOVE);
}

} // namespace
