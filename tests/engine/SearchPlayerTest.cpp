#include "SearchPlayer.h"
#include "Board.h"
#include "Stones.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct TacticalCase {
    const char* name;
    Stones black;
    Stones white;
    int side;
    std::vector<BoardPos> answers; // any of these is right
};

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
    EXPECT_EQ(player.Search(side, limits, &move), 1);
    return move;
}

bool IsOneOf(const BoardPos& move, const std::vector<BoardPos>& answers) {
    for (const BoardPos& a : answers)
        if (a.x == move.x && a.y == move.y) return true;
    return false;
}

const TacticalCase kMustPlay[] = {
    // A five beats blocking the opponent's.
    {"own five over a block",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
     {{3, 9}, {4, 9}, {5, 9}, {6, 9}},
     CELL_BLACK,
     {{7, 7}, {2, 7}}},
    {"five across a gap",
     {{3, 3}, {4, 4}, {6, 6}, {7, 7}},
     {{9, 1}, {9, 2}, {9, 3}},
     CELL_BLACK,
     {{5, 5}}},
    {"block a four",
     {{7, 3}, {7, 4}, {7, 5}, {7, 6}},
     {{6, 6}, {8, 8}, {2, 2}},
     CELL_WHITE,
     {{7, 7}, {7, 2}}},
    {"block a broken four",
     {{2, 10}, {3, 10}, {5, 10}, {6, 10}},
     {{6, 6}, {8, 8}, {7, 7}},
     CELL_WHITE,
     {{4, 10}}},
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

INSTANTIATE_TEST_SUITE_P(Cases, SearchTactics, testing::ValuesIn(kMustPlay));

TEST(SearchPlayer, EmptyBoardOpensInTheCentreAndFullBoardHasNoMove) {
    EXPECT_EQ(SearchOnce({}, {}, CELL_BLACK, 1000).x, 7);
    CBoard board;
    for (int c = 0; c < BOARD_CELLS; ++c)
        board.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, (c / 3) % 2);
    CSearchPlayer player(size_t(1) << 20);
    player.SetPosition(board);
    BoardPos move{-5, -5};
    EXPECT_EQ(player.Search(CELL_BLACK, SearchLimits{}, &move), 0);
    EXPECT_EQ(move.x, -5);
}

} // namespace
