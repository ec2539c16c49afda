#pragma once
// How a searching level plays below its best, so that a ladder of levels differs the way people
// do rather than the way a broken engine does: fewer positions a move, a judgement a little off,
// a choice among the near-best root moves, a shorter look for forced wins. Every imperfection
// follows the player's seed. Forced moves (a five, the block of a four) are never touched.
#include <cstdint>

struct SearchStyle {
    uint64_t nodes = 0;  // positions a move at most; 0: as the limits allow
    int evalNoise = 0;   // each judged position is off by up to this much either way
    int rootNoise = 0;   // each root move's score is off by up to this much either way
    int threatDepth = 0; // the root's look for forced wins, in own moves; 0: the full look
};
