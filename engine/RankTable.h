#pragma once
// How urgent a point is for the computer at each level: the class a point has for the side that
// moves (own) and for its opponent (other) become ranks, lower is more urgent, and the two ranks
// make the point's score.
#include <cstdint>

class CRankTable {
  public:
    static constexpr int LEVELS = 3;
    static constexpr int CLASSES = 21;                    // the point classes 0..PC_NONE
    static constexpr int RANK_BASE = 45;                  // every rank is below it
    static constexpr int NO_MOVE = RANK_BASE * RANK_BASE; // above every real score

    // level 0..2; a class above PC_NONE takes the row of PC_NONE.
    static int OwnRank(int level, int cls);
    static int OtherRank(int level, int cls);
    static int Score(int level, int ownClass, int otherClass);
    // Every score of a level 0..2, by own class and then other class (0..PC_NONE each), for the
    // move chooser to score each empty point with one look-up.
    using ScoreRows = int16_t[CLASSES][CLASSES];
    static const ScoreRows& ScoresOf(int level);
};
