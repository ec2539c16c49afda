#pragma once
// Puts stones on a board for a test position.
#include "Board.h"

#include <vector>

using Stones = std::vector<BoardPos>;

inline void PutStones(CBoard& board, const Stones& stones, int colour) {
    for (const BoardPos& p : stones)
        board.PlaceStone(p.x, p.y, colour);
}
