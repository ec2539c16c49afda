#pragma once
// What the game window asks of a position beyond the board's own operations: whether any point
// is left, and which stones make the five that ended the game.
#include "Board.h"

#include <vector>

bool IsBoardFull(const CBoard& board);

// The end stones of a line of five or more stones of one colour.
struct WinningLine {
    BoardPos from, to;
};

// Every line of five or more through the last move, in its colour; empty when the last move
// makes no five (or there is none).
std::vector<WinningLine> FindWinningLines(const CBoard& board);
