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

std::vector<WinningLine> FindWinningLines(const CBoard& board) {
    BoardPos last{};
    std::vector<WinningLine> lines;
    if (!board.GetLastMove(&last.x, &last.y)) return lines;
    const int colour = board.GetCell(last.x, last.y);
    if (colour != CELL_BLACK && colour != CELL_WHITE) return lines;
    for (const BoardPos& step : kDirections) {
        std::vector<BoardPos> ahead, behind;
        CollectRun(board, last, step, colour, ahead);
        CollectRun(board, last, {-step.x, -step.y}, colour, behind);
        if (ahead.size() + behind.size() + 1 < kFive) continue;
        lines.push_back(
            {behind.empty() ? last : behind.back(), ahead.empty() ? last : ahead.back()});
    }
    return lines;
}
