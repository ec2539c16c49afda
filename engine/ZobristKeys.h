#pragma once
// Fixed random keys for hashing positions: one per point and colour, the same in every build, so
// the board and the search's own copy agree on a position's key.
#include <cstdint>

class CZobristKeys {
  public:
    static constexpr int POINTS = 225;

    // Key of a stone of colour (0 white, 1 black) on point x * 15 + y.
    static uint64_t Of(int point, int colour);
};
