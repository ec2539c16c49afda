#pragma once
// Positions written as rows from the top, columns from the left: X black, O white, '.' empty.
#include "Board.h"

// Places the stones of rows on board; returns how many there are.
inline int PlaceRows(CBoard& board, const char* const rows[BOARD_SIZE]) {
    int stones = 0;
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (int x = 0; x < BOARD_SIZE; ++x)
            if (rows[y][x] != '.') {
                board.PlaceStone(x, y, rows[y][x] == 'X' ? CELL_BLACK : CELL_WHITE);
                ++stones;
            }
    return stones;
}
