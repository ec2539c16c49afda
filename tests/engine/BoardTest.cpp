#include "Board.h"
#include "Stones.h"

#include <gtest/gtest.h>

namespace {

// Everything a refused or history-neutral operation must leave alone.
struct Snapshot {
    int cells[BOARD_CELLS];
    int count;
    int side;
    int lastX = -7, lastY = -7;
    int hasLast;

    explicit Snapshot(const CBoard& board)
        : count(board.GetMoveCount()), side(board.GetSideToMove()),
          hasLast(board.GetLastMove(&lastX, &lastY)) {
        for (int c = 0; c < BOARD_CELLS; ++c)
            cells[c] = board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE);
    }
    void ExpectSame(const CBoard& board) const {
        const Snapshot now(board);
        EXPECT_TRUE(std::equal(std::begin(cells), std::end(cells), now.cells));
        EXPECT_EQ(now.count, count);
        EXPECT_EQ(now.side, side);
        EXPECT_EQ(now.hasLast, hasLast);
        EXPECT_EQ(now.lastX, lastX);
        EXPECT_EQ(now.lastY, lastY);
    }
};

// Fills every point, colours alternating in placing order, so the history is full.
void FillBoard(CBoard& board) {
    for (int c = 0; c < BOARD_CELLS; ++c)
        board.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, board.GetSideToMove());
}

TEST(Board, NewBoardIsEmptyWithBlackToMove) {
    CBoard board;
    for (int c = 0; c < BOARD_CELLS; ++c)
        ASSERT_EQ(board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE), CELL_EMPTY);
    EXPECT_EQ(board.GetSideToMove(), CELL_BLACK);
    EXPECT_EQ(board.GetMoveCount(), 0);
    EXPECT_EQ(board.GetLevel(), 0);
    int x = 3, y = 4;
    EXPECT_EQ(board.GetLastMove(&x, &y), 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(board.CheckFive(), 0);
}

TEST(Board, PointsOffTheBoardReadAsOff) {
    CBoard board;
    const BoardPos off[] = {{-1, 0}, {15, 0}, {0, -1}, {0, 15}, {-100, 200}};
    for (const BoardPos& p : off)
        EXPECT_EQ(board.GetCell(p.x, p.y), CELL_OFF) << p.x << "," << p.y;
    EXPECT_EQ(board.GetCell(14, 14), CELL_EMPTY);
}

TEST(Board, PlacingAStoneRecordsItAndPassesTheTurn) {
    CBoard board;
    EXPECT_EQ(board.PlaceStone(7, 7, CELL_BLACK), 1);
    EXPECT_EQ(board.GetCell(7, 7), CELL_BLACK);
    EXPECT_EQ(board.GetMoveCount(), 1);
    int x = -1, y = -1;
    EXPECT_EQ(board.GetLastMove(&x, &y), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(board.GetSideToMove(), CELL_WHITE);
    // The colour placed is the one passed, not the side to move; the turn still toggles.
    EXPECT_EQ(board.PlaceStone(3, 12, CELL_BLACK), 1);
    EXPECT_EQ(board.GetCell(3, 12), CELL_BLACK);
    EXPECT_EQ(board.GetCell(12, 3), CELL_EMPTY);
    EXPECT_EQ(board.GetSideToMove(), CELL_BLACK);
}

TEST(Board, RefusedPlacementsChangeNothing) {
    CBoard board;
    board.PlaceStone(7, 7, CELL_BLACK);
    board.PlaceStone(0, 14, CELL_WHITE);
    const Snapshot before(board);
    const struct {
        int x, y, value;
    } refused[] = {{7, 7, CELL_WHITE},  {7, 7, CELL_BLACK},  {0, 14, CELL_BLACK},
                   {15, 3, CELL_BLACK}, {-1, 0, CELL_WHITE}, {3, 15, CELL_EMPTY},
                   {0, -1, CELL_EMPTY}};
    for (const auto& r : refused)
        EXPECT_EQ(board.PlaceStone(r.x, r.y, r.value), 0) << r.x << "," << r.y << " " << r.value;
    before.ExpectSame(board);
}

TEST(Board, ClearingAPointLeavesHistoryAndTurnAlone) {
    CBoard board;
    board.PlaceStone(7, 7, CELL_BLACK);
    const int count = board.GetMoveCount();
    const int side = board.GetSideToMove();
    EXPECT_EQ(board.PlaceStone(7, 7, CELL_EMPTY), 1);
    EXPECT_EQ(board.GetCell(7, 7), CELL_EMPTY);
    EXPECT_EQ(board.PlaceStone(2, 2, CELL_EMPTY), 1); // already empty
    EXPECT_EQ(board.GetMoveCount(), count);
    EXPECT_EQ(board.GetSideToMove(), side);
}

TEST(Board, FullHistoryDropsTheNewestPointSilently) {
    CBoard board;
    FillBoard(board);
    ASSERT_EQ(board.GetMoveCount(), BOARD_CELLS);
    board.PlaceStone(0, 0, CELL_EMPTY);
    const int side = board.GetSideToMove();
    EXPECT_EQ(board.PlaceStone(0, 0, side), 1);
    EXPECT_EQ(board.GetCell(0, 0), side);
    EXPECT_EQ(board.GetSideToMove(), 1 - side);
    EXPECT_EQ(board.GetMoveCount(), BOARD_CELLS);
    int x = -1, y = -1;
    board.GetLastMove(&x, &y);
    EXPECT_EQ(x, 14); // the newest point the history could hold
    EXPECT_EQ(y, 14);
}

TEST(Board, TakeBackTwoClearsTheTwoNewestPoints) {
    CBoard board;
    PutStones(board, {{7, 7}}, CELL_BLACK);
    PutStones(board, {{8, 8}}, CELL_WHITE);
    PutStones(board, {{6, 6}}, CELL_BLACK);
    PutStones(board, {{9, 9}}, CELL_WHITE);
    const int side = board.GetSideToMove();
    EXPECT_EQ(board.TakeBackTwo(), 1);
    EXPECT_EQ(board.GetCell(9, 9), CELL_EMPTY);
    EXPECT_EQ(board.GetCell(6, 6), CELL_EMPTY);
    EXPECT_EQ(board.GetCell(8, 8), CELL_WHITE);
    EXPECT_EQ(board.GetMoveCount(), 2);
    EXPECT_EQ(board.GetSideToMove(), side);
    int x = -1, y = -1;
    board.GetLastMove(&x, &y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 8);
}

TEST(Board, TakeBackTwoRunningOutOfHistory) {
    CBoard board;
    EXPECT_EQ(board.TakeBackTwo(), 0);
    // The computer opened at the centre as black: the stone goes, and white stays to move.
    board.PlaceStone(7, 7, CELL_BLACK);
    EXPECT_EQ(board.TakeBackTwo(), 0);
    EXPECT_EQ(board.GetCell(7, 7), CELL_EMPTY);
    EXPECT_EQ(board.GetMoveCount(), 0);
    EXPECT_EQ(board.GetSideToMove(), CELL_WHITE);
}

TEST(Board, TakeBackOneClearsOnlyTheNewestPointAndLeavesTheTurn) {
    CBoard board;
    EXPECT_EQ(board.TakeBackOne(), 0);
    board.PlaceStone(7, 7, CELL_BLACK);
    board.PlaceStone(8, 8, CELL_WHITE);
    const int side = board.GetSideToMove();
    EXPECT_EQ(board.TakeBackOne(), 1);
    EXPECT_EQ(board.GetCell(8, 8), CELL_EMPTY);
    EXPECT_EQ(board.GetCell(7, 7), CELL_BLACK);
    EXPECT_EQ(board.GetMoveCount(), 1);
    EXPECT_EQ(board.GetSideToMove(), side);
    int x = -1, y = -1;
    board.GetLastMove(&x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

TEST(Board, TakeBackTwoClearsWhateverNowStandsOnTheHistoryPoints) {
    CBoard board;
    board.PlaceStone(1, 1, CELL_BLACK);
    board.PlaceStone(2, 2, CELL_WHITE);
    board.PlaceStone(2, 2, CELL_EMPTY);
    board.PlaceStone(2, 2, CELL_BLACK); // pushed again: history is (1,1), (2,2), (2,2)
    EXPECT_EQ(board.TakeBackTwo(), 1);
    EXPECT_EQ(board.GetCell(2, 2), CELL_EMPTY);
    EXPECT_EQ(board.GetCell(1, 1), CELL_BLACK);
    EXPECT_EQ(board.GetMoveCount(), 1);
}

TEST(Board, CheckFiveLooksAtTheNewestStone) {
    const struct {
        const char* name;
        Stones stones;
        BoardPos last;
        int colour;
        int expected;
    } cases[] = {
        {"RowOfFive", {{3, 7}, {4, 7}, {5, 7}, {6, 7}}, {7, 7}, CELL_BLACK, 1},
        {"RowOfFour", {{4, 7}, {5, 7}, {6, 7}}, {7, 7}, CELL_BLACK, 0},
        {"RowOfSixThroughGap", {{0, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}}, {3, 3}, CELL_WHITE, 1},
        {"FallingDiagonalToCorner",
         {{10, 10}, {11, 11}, {12, 12}, {13, 13}},
         {14, 14},
         CELL_WHITE,
         1},
        {"RisingDiagonal", {{0, 14}, {1, 13}, {2, 12}, {3, 11}}, {4, 10}, CELL_BLACK, 1},
        {"FiveBrokenByGap", {{3, 7}, {4, 7}, {6, 7}, {7, 7}}, {8, 7}, CELL_BLACK, 0},
    };
    for (const auto& c : cases) {
        CBoard board;
        PutStones(board, c.stones, c.colour);
        PutStones(board, {{c.last}}, c.colour);
        EXPECT_EQ(board.CheckFive(), c.expected) << c.name;
    }
}

TEST(Board, CheckFiveIsNotFooledByAnOpponentFive) {
    CBoard board;
    PutStones(board, {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}, CELL_WHITE);
    board.PlaceStone(8, 7, CELL_BLACK);
    EXPECT_EQ(board.CheckFive(), 0);
}

TEST(Board, ResetClearsTheGameButKeepsTheLevel) {
    CBoard board;
    board.SetLevel(2);
    PutStones(board, {{7, 7}, {1, 2}, {14, 14}}, CELL_BLACK);
    board.Reset();
    EXPECT_EQ(board.GetLevel(), 2);
    EXPECT_EQ(board.GetMoveCount(), 0);
    EXPECT_EQ(board.GetSideToMove(), CELL_BLACK);
    EXPECT_EQ(board.GetCell(14, 14), CELL_EMPTY);
    EXPECT_EQ(board.GetCell(7, 7), CELL_EMPTY);
    // The classifier sees the cleared board too.
    EXPECT_EQ(board.ClassifyPoint(7, 8, CELL_BLACK), PC_OPEN_ONE);
}

TEST(Board, SettersStoreValuesUnchecked) {
    CBoard board;
    board.SetLevel(-1);
    board.SetSideToMove(5);
    EXPECT_EQ(board.GetLevel(), -1);
    EXPECT_EQ(board.GetSideToMove(), 5);
    board.PlaceStone(0, 0, CELL_WHITE); // any side other than black toggles to black
    EXPECT_EQ(board.GetSideToMove(), CELL_BLACK);
}

} // namespace

// The key follows the stones alone: the order they came in, take-backs, Reset and cleared
// points all leave equal positions with equal keys, and a colour or a point changes it.
TEST(Board, HashFollowsTheStonesAlone) {
    CBoard a, b, c;
    const uint64_t empty = a.GetHash();
    a.PlaceStone(3, 4, CELL_BLACK);
    a.PlaceStone(9, 9, CELL_WHITE);
    b.PlaceStone(9, 9, CELL_WHITE);
    b.PlaceStone(3, 4, CELL_BLACK);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_NE(a.GetHash(), empty);
    c.PlaceStone(3, 4, CELL_WHITE);
    c.PlaceStone(9, 9, CELL_BLACK);
    EXPECT_NE(a.GetHash(), c.GetHash());
    a.TakeBackOne();
    b.PlaceStone(9, 9, CELL_EMPTY);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    a.TakeBackOne();
    EXPECT_EQ(a.GetHash(), empty);
    c.Reset();
    EXPECT_EQ(c.GetHash(), empty);
}
