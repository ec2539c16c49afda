// The search board kept up stone by stone against one built afresh from the same stones: taking
// back a stone copies saved state back, and every point's threat and score, every empty point's
// worth as a move, the counts, the sums and the hash must be as if the board had been set up
// from scratch. Stones come off in the reverse of their order; a debug build stops at any other.
#include "SearchBoard.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct Stone {
    int cell;
    Side side;
};

void ExpectSameAsFresh(const CSearchBoard& board, const std::vector<Stone>& stones,
                       const std::string& where) {
    CSearchBoard fresh;
    for (const Stone& s : stones)
        fresh.Place(s.cell, s.side);
    ASSERT_EQ(board.GetStones(), fresh.GetStones()) << where;
    ASSERT_EQ(board.GetHash(), fresh.GetHash()) << where;
    for (Side side : {Side::WHITE, Side::BLACK}) {
        ASSERT_EQ(board.ScoreSum(side), fresh.ScoreSum(side)) << where;
        for (int threat = 0; threat < TH_LEVELS; ++threat)
            ASSERT_EQ(board.Count(side, threat), fresh.Count(side, threat)) << where;
    }
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        ASSERT_EQ(board.StoneAt(cell), fresh.StoneAt(cell)) << where << " point " << p;
        ASSERT_EQ(board.IsCandidate(cell), fresh.IsCandidate(cell)) << where << " point " << p;
        for (Side side : {Side::WHITE, Side::BLACK}) {
            ASSERT_EQ(board.ThreatOf(side, cell), fresh.ThreatOf(side, cell))
                << where << " point " << p;
            ASSERT_EQ(board.ScoreOf(side, cell), fresh.ScoreOf(side, cell))
                << where << " point " << p;
            if (board.IsEmpty(cell)) {
                ASSERT_EQ(board.AttackOf(side, cell), fresh.AttackOf(side, cell))
                    << where << " point " << p;
            }
        }
    }
}

// Stones come on dense in the middle and at the edges, and go again, over whole games' worth.
TEST(SearchBoard, MatchesABoardBuiltAfreshAsStonesComeAndGo) {
    std::mt19937 random(20261226);
    CSearchBoard board;
    std::vector<Stone> stones;
    for (int step = 0; step < 1500; ++step) {
        const bool take = !stones.empty() && (stones.size() >= 120 || random() % 100 < 40);
        if (take) {
            board.Remove(stones.back().cell);
            stones.pop_back();
        } else {
            const int x = int(random() % 15), y = int(random() % 15);
            const int cell = CSearchBoard::CellOf(x, y);
            if (!board.IsEmpty(cell)) continue;
            const Side side = random() % 2 ? Side::BLACK : Side::WHITE;
            board.Place(cell, side);
            stones.push_back(Stone{cell, side});
        }
        if (step % 25 == 0) ExpectSameAsFresh(board, stones, "step " + std::to_string(step));
    }
    ExpectSameAsFresh(board, stones, "end");
    while (!stones.empty()) {
        board.Remove(stones.back().cell);
        stones.pop_back();
    }
    ExpectSameAsFresh(board, stones, "emptied");
}

TEST(SearchBoardDeathTest, AStoneTakenOffOutOfOrderStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "the order is asserted in debug builds only";
#else
    CSearchBoard board;
    board.Place(CSearchBoard::CellOf(7, 7), Side::BLACK);
    board.Place(CSearchBoard::CellOf(8, 8), Side::WHITE);
    EXPECT_DEATH(board.Remove(CSearchBoard::CellOf(7, 7)), "reverse of their order");
#endif
}

} // namespace
