// The tree search against a plain minimax of the same tree: the same moves at each node (the
// picker's), the same rules for fives, fours and threats past the horizon, the same evaluation,
// but every move searched with the full window and nothing remembered. Alpha-beta, the null
// windows, the table and its move ordering may only make the search smaller: never change its
// value. At depths of two and three no move is reduced, so the values must agree exactly.
#include "Evaluation.h"
#include "MovePicker.h"
#include "Search.h"
#include "SearchBoard.h"
#include "ThreatSolver.h"
#include "TranspositionTable.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int WIN = CEvaluation::WIN;

struct Tree {
    CSearchBoard board;
    CThreatSolver solver{board};
    CMovePicker picker{board};
    CTranspositionTable table{size_t(1) << 20};
};

bool WinsByTwoThreats(const CSearchBoard& board, Side side) {
    return !board.HasFourMove(Opponent(side)) &&
           (board.Count(side, TH_FOUR_THREE) > 0 || board.Count(side, TH_DOUBLE_THREE) > 0);
}

int Minimax(Tree& tree, Side side, int depth, int ply, int iteration) {
    CSearchBoard& board = tree.board;
    const Side opponent = Opponent(side);
    if (board.Count(side, TH_FIVE) > 0) return WIN - ply;
    const int threats = board.Count(opponent, TH_FIVE);
    if (threats >= 2) return -(WIN - ply - 1);
    if (threats == 0 && board.Count(side, TH_OPEN_FOUR) > 0) return WIN - ply - 2;
    if (threats == 0 && WinsByTwoThreats(board, side)) return WIN - ply - 4;
    if (threats == 1) {
        const int block = board.Find(opponent, TH_FIVE);
        board.Place(block, side);
        const int score = -Minimax(tree, opponent, depth, ply + 1, iteration);
        board.Remove(block);
        return score;
    }
    const bool answers =
        board.Count(opponent, TH_OPEN_FOUR) > 0 ||
        (ply < iteration + CSearch::PAST_HORIZON && WinsByTwoThreats(board, opponent));
    if (depth <= 0 && !answers) return CEvaluation::Evaluate(board, side);
    int16_t moves[CSearchBoard::POINTS];
    const int count =
        tree.picker.Pick(side, -1, CSearch::Width(std::max(depth, 1)), depth <= 0, moves);
    if (count == 0) return CEvaluation::Evaluate(board, side);
    int best = -CSearch::INFINITE;
    for (int i = 0; i < count; ++i) {
        board.Place(moves[i], side);
        best = std::max(best, -Minimax(tree, opponent, std::max(depth, 1) - 1, ply + 1, iteration));
        board.Remove(moves[i]);
    }
    return best;
}

struct Position {
    const char* name;
    std::vector<BoardPos> black, white;
};

const Position kPositions[] = {
    {"TwoStones", {{7, 7}}, {{8, 8}}},
    {"Opening", {{7, 7}, {6, 8}}, {{8, 6}}},
    {"BrokenThree", {{7, 7}, {8, 7}, {10, 7}}, {{8, 8}, {6, 6}}},
    {"WhiteToAnswerAThree", {{7, 7}, {8, 7}, {9, 7}, {6, 9}}, {{8, 8}, {7, 9}, {9, 9}}},
    {"MiddleGame", {{7, 7}, {8, 7}, {6, 9}, {9, 9}, {5, 6}}, {{7, 8}, {8, 8}, {9, 6}, {5, 8}}},
    {"Crowded",
     {{6, 6}, {7, 6}, {8, 8}, {6, 8}, {9, 5}, {5, 9}},
     {{7, 7}, {6, 7}, {8, 6}, {7, 8}, {9, 7}, {5, 7}}},
};

Side PutPosition(Tree& tree, const Position& position) {
    for (const BoardPos& p : position.black)
        tree.board.Place(CSearchBoard::CellOf(p.x, p.y), Side::BLACK);
    for (const BoardPos& p : position.white)
        tree.board.Place(CSearchBoard::CellOf(p.x, p.y), Side::WHITE);
    return position.black.size() > position.white.size() ? Side::WHITE : Side::BLACK;
}

// The root's moves as the player would search them, all of them, none ruled out.
int RootMoves(const Tree& tree, Side side, RootMove* moves) {
    int16_t cells[CSearchBoard::POINTS];
    const int count = tree.picker.Pick(side, -1, 32, false, cells);
    for (int i = 0; i < count; ++i)
        moves[i] = RootMove{cells[i], 0, 0};
    return count;
}

int RootMinimax(Tree& tree, Side side, int depth, const RootMove* moves, int count) {
    int best = -CSearch::INFINITE;
    for (int i = 0; i < count; ++i) {
        tree.board.Place(moves[i].cell, side);
        best = std::max(best, -Minimax(tree, Opponent(side), depth - 1, 1, depth));
        tree.board.Remove(moves[i].cell);
    }
    return best;
}

int Searched(Tree& tree, CTranspositionTable* table, Side side, int depth, const RootMove* moves,
             int count, uint64_t* nodes) {
    CSearch search(tree.board, table, tree.picker, tree.solver);
    search.Start(SearchLimits{}, std::chrono::steady_clock::now(), nullptr);
    int best = -1;
    const int score = search.SearchRoot(side, depth, moves, count, &best);
    *nodes = search.GetNodes();
    return score;
}

TEST(SearchTree, AlphaBetaAndTheTableGiveTheMinimaxValue) {
    for (const Position& position : kPositions)
        for (int depth = 2; depth <= 3; ++depth) {
            SCOPED_TRACE(std::string(position.name) + " at depth " + std::to_string(depth));
            Tree tree;
            const Side side = PutPosition(tree, position);
            RootMove moves[CSearchBoard::POINTS];
            const int count = RootMoves(tree, side, moves);
            const int want = RootMinimax(tree, side, depth, moves, count);
            uint64_t plain = 0, remembered = 0;
            EXPECT_EQ(Searched(tree, nullptr, side, depth, moves, count, &plain), want);
            EXPECT_EQ(Searched(tree, &tree.table, side, depth, moves, count, &remembered), want);
        }
}

uint64_t Deepened(Tree& tree, CTranspositionTable* table, Side side, int depth) {
    RootMove moves[CSearchBoard::POINTS];
    const int count = RootMoves(tree, side, moves);
    uint64_t total = 0;
    for (int d = 1; d <= depth; ++d) {
        uint64_t nodes = 0;
        Searched(tree, table, side, d, moves, count, &nodes);
        total += nodes;
    }
    return total;
}

// Deeper, the table pays: deepening with it visits far fewer positions than without, its moves
// ordering each iteration from the one before, and the same deepening again, with what the
// first left in the table, fewer still.
TEST(SearchTree, TheTableSavesWorkWithinASearchAndAcrossSearches) {
    Tree tree;
    const Side side = PutPosition(tree, kPositions[4]);
    const uint64_t plain = Deepened(tree, nullptr, side, 6);
    const uint64_t first = Deepened(tree, &tree.table, side, 6);
    tree.table.NewSearch();
    const uint64_t again = Deepened(tree, &tree.table, side, 6);
    EXPECT_LT(first * 2, plain) << first << " with the table, " << plain << " without";
    EXPECT_LT(again * 2, first) << again << " the second time, " << first << " the first";
}

// The table's move comes first whatever the points around it make; the others follow best
// first, and where nothing is forced only the picker's width of them.
TEST(SearchTree, ThePickerTriesTheTablesMoveFirst) {
    Tree tree;
    const Side side = PutPosition(tree, kPositions[4]);
    int16_t ordered[CSearchBoard::POINTS], withMove[CSearchBoard::POINTS];
    const int width = CSearch::Width(8);
    const int count = tree.picker.Pick(side, -1, width, false, ordered);
    ASSERT_EQ(count, width);
    const int last = ordered[count - 1];
    ASSERT_EQ(tree.picker.Pick(side, last, width, false, withMove), count);
    EXPECT_EQ(withMove[0], last);
    for (int i = 1; i < count; ++i)
        EXPECT_EQ(withMove[i], ordered[i - 1]) << "move " << i;
    for (int i = 1; i < count; ++i)
        EXPECT_GE(tree.board.AttackOf(side, ordered[i - 1]) +
                      tree.board.ScoreOf(Opponent(side), ordered[i - 1]) + 3,
                  tree.board.AttackOf(side, ordered[i]) +
                      tree.board.ScoreOf(Opponent(side), ordered[i]))
            << "move " << i << " comes before a better one";
}

// What cut-offs taught reorders the moves kept, and never changes which are kept: the search's
// value stays the minimax one. The table's move stays first even against a strong history.
TEST(SearchTree, HistoryReordersOnlyTheMovesKept) {
    Tree tree;
    const Side side = PutPosition(tree, kPositions[4]);
    int16_t plain[CSearchBoard::POINTS], learnt[CSearchBoard::POINTS], all[CSearchBoard::POINTS];
    const int width = CSearch::Width(8);
    const int count = tree.picker.Pick(side, -1, width, false, plain);
    ASSERT_EQ(count, width);
    ASSERT_GT(tree.picker.Pick(side, -1, 32, false, all), width);
    int16_t history[CSearchBoard::CELLS] = {};
    const int ttMove = plain[1], favourite = plain[count - 1], outsider = all[width];
    history[favourite] = INT16_MAX;
    history[outsider] = INT16_MAX;
    history[ttMove] = INT16_MIN;
    ASSERT_EQ(tree.picker.Pick(side, ttMove, width, false, learnt, history), count);
    EXPECT_EQ(learnt[0], ttMove);
    EXPECT_EQ(learnt[1], favourite);
    EXPECT_TRUE(std::is_permutation(plain, plain + count, learnt));
}

} // namespace
