#include "BoardQueries.h"

namespace {

constexpr int kFive = 5;
// Right, down, down-right, up-right: with their opposites they cover the four lines.
constexpr BoardPos kDirections[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// The stones of the given colour next to from in one direction, nearest first.
void CollectRun(const CBoard& board, BoardPos from, BoardPos step, int colour,
                std::vector<BoardPos>& run) {
    for (BoardPos p{from.x + step.x, from.y + step.y}; board.GetCell(p.x, p.y) == colour;
         p = {p.x + step.x, p.y + step.y})
        run.push_back(p);
}

} // namespace

bool IsBoardFull(const CBoard& board) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (board.GetCell(x, y) == CELL_EMPTY) return false;
    return true;
}

std::vector<BoardPos> FindWinningLine(const CBoard& board) {
    BoardPos last{};
    std::vector<BoardPos> stones;
    if (!board.GetLastMove(&last.x, &last.y)) return stones;
    const int colour = board.GetCell(last.x, last.y);
    if (colour != CELL_BLACK && colour != CELL_WHITE) return stones;
    for (const BoardPos& step : kDirections) {
        std::vector<BoardPos> run;
        CollectRun(board, last, step, colour, run);
        CollectRun(board, last, {-step.x, -step.y}, colour, run);
        if (run.size() + 1 >= kFive) stones.insert(stones.end(), run.begin(), run.end());
    }
    if (!stones.empty()) stones.push_back(last);
    return stones;
}
