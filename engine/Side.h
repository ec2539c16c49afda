#pragma once
// A side of the game: the colour of its stones, numbered as the board's cell values are.
#include "Board.h"

#include <cstdint>

enum class Side : uint8_t { WHITE = CELL_WHITE, BLACK = CELL_BLACK };

constexpr Side Opponent(Side side) {
    return side == Side::BLACK ? Side::WHITE : Side::BLACK;
}
// The side's half of the tables kept for both sides.
constexpr int IndexOf(Side side) {
    return static_cast<int>(side);
}
constexpr int StoneOf(Side side) {
    return side == Side::BLACK ? CELL_BLACK : CELL_WHITE;
}
constexpr Side SideOfStone(int stone) {
    return stone == CELL_BLACK ? Side::BLACK : Side::WHITE;
}
