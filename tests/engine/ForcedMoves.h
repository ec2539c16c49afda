#pragma once
// Positions with one right move, or a few, that every player must find whatever its level: a
// five to make, or the opponent's four to block.
#include "Board.h"
#include "Stones.h"

#include <vector>

struct TacticalCase {
    const char* name;
    Stones black;
    Stones white;
    int side;
    std::vector<BoardPos> answers; // any of these is right
};

inline bool IsOneOf(const BoardPos& move, const std::vector<BoardPos>& answers) {
    for (const BoardPos& a : answers)
        if (a.x == move.x && a.y == move.y) return true;
    return false;
}

inline const std::vector<TacticalCase>& ForcedMoves() {
    static const std::vector<TacticalCase> cases = {
        {"a five at the open end",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
         {{2, 7}, {9, 9}, {10, 3}},
         CELL_BLACK,
         {{7, 7}}},
        {"a five across a gap",
         {{3, 3}, {4, 4}, {6, 6}, {7, 7}},
         {{9, 1}, {9, 2}, {9, 3}},
         CELL_BLACK,
         {{5, 5}}},
        // A five beats blocking the opponent's, for either side.
        {"black's five over a block",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
         {{3, 9}, {4, 9}, {5, 9}, {6, 9}},
         CELL_BLACK,
         {{7, 7}, {2, 7}}},
        {"white's five over a block",
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}},
         {{3, 9}, {4, 9}, {5, 9}, {6, 9}, {2, 7}},
         CELL_WHITE,
         {{7, 9}, {2, 9}}},
        {"the block of an open-ended four",
         {{7, 3}, {7, 4}, {7, 5}, {7, 6}},
         {{6, 6}, {8, 8}, {2, 2}},
         CELL_WHITE,
         {{7, 7}, {7, 2}}},
        {"the block of a four closed at one end",
         {{7, 3}, {7, 4}, {7, 5}, {7, 6}},
         {{7, 2}, {8, 8}, {2, 2}},
         CELL_WHITE,
         {{7, 7}}},
        {"the block of a broken four before an own open three",
         {{2, 10}, {3, 10}, {5, 10}, {6, 10}},
         {{6, 6}, {8, 8}, {7, 7}},
         CELL_WHITE,
         {{4, 10}}},
    };
    return cases;
}
