// The evaluation from the side to move's view: its own shapes count for it, the opponent's
// against it. A table of positions where one side has shapes and the other few or none: the side
// with the shapes stands better whoever is to move, and the other side worse.
#include "Evaluation.h"
#include "SearchBoard.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<BoardPos> strong, weak; // black's stones are the strong side's
};

const Case kCases[] = {
    {"AnOpenTwoAgainstNothing", {{7, 7}, {8, 7}}, {}},
    {"AnOpenThreeAgainstALoneStone", {{7, 7}, {8, 7}, {9, 7}}, {{3, 3}}},
    {"TwoCrossingTwosAgainstAPair", {{7, 7}, {8, 7}, {7, 8}, {7, 9}}, {{1, 13}, {2, 13}}},
    {"AClosedFourAgainstTwoStones", {{7, 7}, {8, 7}, {9, 7}, {10, 7}}, {{6, 7}, {12, 2}}},
};

TEST(Evaluation, ASidesOwnShapesCountForItAndTheOpponentsAgainstIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CSearchBoard board;
        for (const BoardPos& p : c.strong)
            board.Place(CSearchBoard::CellOf(p.x, p.y), Side::BLACK);
        for (const BoardPos& p : c.weak)
            board.Place(CSearchBoard::CellOf(p.x, p.y), Side::WHITE);
        EXPECT_GT(CEvaluation::Evaluate(board, Side::BLACK), 0);
        EXPECT_LT(CEvaluation::Evaluate(board, Side::WHITE), 0);
    }
}

// Being to move is worth something: the same stones judged for the side that plays next count
// more for it than they count against it when the other side plays next.
TEST(Evaluation, TheSideToMoveCountsItsPotentialAboveTheOpponents) {
    CSearchBoard board;
    for (const BoardPos& p : kCases[0].strong)
        board.Place(CSearchBoard::CellOf(p.x, p.y), Side::BLACK);
    EXPECT_GT(CEvaluation::Evaluate(board, Side::BLACK),
              -CEvaluation::Evaluate(board, Side::WHITE));
}

} // namespace
