#include "SearchPlayer.h"
#include "AllocationCount.h"
#include "Board.h"
#include "ForcedMoves.h"
#include "Stones.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

BoardPos SearchOnce(const Stones& black, const Stones& white, int side, uint64_t nodes,
                    uint32_t seed = 0) {
    CBoard board;
    PutStones(board, black, CELL_BLACK);
    PutStones(board, white, CELL_WHITE);
    CSearchPlayer player(size_t(1) << 20, seed);
    SearchLimits limits;
    limits.nodes = nodes;
    player.SetPosition(board);
    BoardPos move{-1, -1};
    EXPECT_EQ(player.Choose(SideOfStone(side), limits, &move), 1);
    return move;
}

// Beyond the forced moves: threats that only a search answers rightly.
const TacticalCase kMustPlay[] = {
    // The white fours at (5,10) and (6,10) do not stop the open three.
    {"an open three blocked on its line, not at a four elsewhere",
     {{9, 9}, {10, 2}, {1, 10}},
     {{7, 5}, {7, 6}, {7, 7}, {2, 10}, {3, 10}, {4, 10}},
     CELL_BLACK,
     {{7, 4}, {7, 8}}},
    {"open four of our own beats a slow block",
     {{6, 7}, {7, 7}, {8, 7}},
     {{3, 3}, {3, 4}, {3, 5}},
     CELL_BLACK,
     {{5, 7}, {9, 7}}},
};

class SearchTactics : public testing::TestWithParam<TacticalCase> {};

TEST_P(SearchTactics, PlaysTheOnlyRightMove) {
    const TacticalCase& c = GetParam();
    const BoardPos move = SearchOnce(c.black, c.white, c.side, 20000);
    EXPECT_TRUE(IsOneOf(move, c.answers)) << c.name << ": played " << move.x << "," << move.y;
}

INSTANTIATE_TEST_SUITE_P(Forced, SearchTactics, testing::ValuesIn(ForcedMoves()));
INSTANTIATE_TEST_SUITE_P(Cases, SearchTactics, testing::ValuesIn(kMustPlay));

TEST(SearchPlayer, EmptyBoardOpensInTheCentreAndFullBoardHasNoMove) {
    EXPECT_EQ(SearchOnce({}, {}, CELL_BLACK, 1000).x, 7);
    CBoard board;
    for (int c = 0; c < BOARD_CELLS; ++c)
        board.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, (c / 3) % 2);
    CSearchPlayer player(size_t(1) << 20);
    player.SetPosition(board);
    BoardPos move{-5, -5};
    EXPECT_EQ(player.Choose(SideOfStone(CELL_BLACK), SearchLimits{}, &move), 0);
    EXPECT_EQ(move.x, -5);
}

// From a game lost to Hard: white took its four at (9,1) and the double three at (6,3) after
// it for a win, but black answers the double three with fours of its own. With no forced win
// the search spends its whole budget instead of stopping on one.
TEST(SearchPlayer, ADoubleThreeTheDefendersFoursAnswerIsNoWin) {
    CBoard board;
    PutStones(
        board,
        {{7, 7}, {6, 7}, {7, 6}, {5, 8}, {8, 4}, {9, 7}, {6, 5}, {4, 2}, {5, 6}, {4, 6}, {5, 1}},
        CELL_BLACK);
    PutStones(board,
              {{8, 6}, {5, 7}, {7, 5}, {8, 5}, {6, 4}, {5, 5}, {5, 3}, {5, 4}, {7, 3}, {5, 2}},
              CELL_WHITE);
    CSearchPlayer player(size_t(1) << 20);
    SearchLimits limits;
    limits.nodes = 100000;
    player.SetPosition(board);
    BoardPos move{-1, -1};
    ASSERT_EQ(player.Choose(SideOfStone(CELL_WHITE), limits, &move), 1);
    EXPECT_GE(player.GetNodes(), limits.nodes);
}

// An early middle game where nothing is forced yet.
const Stones kMidBlack = {{7, 7}, {8, 7}, {6, 9}, {9, 9}};
const Stones kMidWhite = {{7, 8}, {8, 8}, {9, 6}, {5, 8}};

void PutMiddleGame(CBoard& board) {
    PutStones(board, kMidBlack, CELL_BLACK);
    PutStones(board, kMidWhite, CELL_WHITE);
}

// The same seed and node limit give the same move and the same count on two fresh players; once
// a player holds its memory, a search allocates nothing.
TEST(SearchPlayer, SameSeedAndNodesSameMoveWithoutAllocating) {
    CBoard board;
    PutMiddleGame(board);
    SearchLimits limits;
    limits.nodes = 40000;
    CSearchPlayer first(size_t(1) << 20, 3), second(size_t(1) << 20, 3);
    BoardPos a{-1, -1}, b{-1, -1}, c{-1, -1};
    first.SetPosition(board);
    first.Choose(SideOfStone(CELL_BLACK), limits, &a);
    const uint64_t nodes = first.GetNodes();
    second.SetPosition(board);
    ASSERT_TRUE(second.SetMemory(size_t(1) << 20));
    const long before = AllocationCount();
    second.Choose(SideOfStone(CELL_BLACK), limits, &b);
    EXPECT_EQ(second.GetNodes(), nodes);
    second.Choose(SideOfStone(CELL_BLACK), limits, &c);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_GE(nodes, limits.nodes); // the limit, not a forced move, ended it
    EXPECT_GT(second.GetDepth(), 1);
}

// A search with no limits ends when another thread stops it, with a legal move.
TEST(SearchPlayer, StopFromAnotherThreadEndsASearchWithALegalMove) {
    CBoard board;
    PutMiddleGame(board);
    CSearchPlayer player(size_t(1) << 20);
    player.SetPosition(board);
    std::atomic<bool> done{false};
    BoardPos move{-1, -1};
    int result = -1;
    std::thread worker([&] {
        result = player.Choose(SideOfStone(CELL_WHITE), SearchLimits{}, &move);
        done = true;
    });
    player.Stop(); // once, whether the search has begun or not
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(board.GetCell(move.x, move.y), CELL_EMPTY);
}

// A stop said before the search begins holds for it, and the next position forgets it.
TEST(SearchPlayer, AStopBeforeTheSearchHoldsUntilTheNextPosition) {
    CBoard board;
    PutMiddleGame(board);
    CSearchPlayer player(size_t(1) << 20);
    player.SetPosition(board);
    player.Stop();
    BoardPos move{-1, -1};
    // No limit: only the stop can end it.
    EXPECT_EQ(player.Choose(SideOfStone(CELL_BLACK), SearchLimits{}, &move), 1);
    EXPECT_EQ(board.GetCell(move.x, move.y), CELL_EMPTY);
    SearchLimits limits;
    limits.nodes = 5000;
    player.SetPosition(board);
    player.Choose(SideOfStone(CELL_BLACK), limits, &move);
    EXPECT_GE(player.GetNodes(), limits.nodes);
}

TEST(SearchPlayer, ATableTooLargeToAllocateKeepsTheOldOne) {
    CTranspositionTable table(size_t(1) << 16);
    EXPECT_FALSE(table.Resize(~size_t(0)));
    EXPECT_EQ(table.GetBytes(), size_t(1) << 16);
    EXPECT_TRUE(table.Resize(size_t(1) << 18));
    EXPECT_EQ(table.GetBytes(), size_t(1) << 18);
    EXPECT_GE(SearchOnce({{7, 7}}, {{8, 8}}, CELL_BLACK, 2000).x, 0);
}

} // namespace
