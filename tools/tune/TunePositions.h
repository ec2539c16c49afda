#pragma once
// Positions of finished games as the evaluation sees them: for the side to move and its
// opponent, how many lines of each kind run through the empty points, and how many empty points
// make each threat; with the game's result for the side to move.
#include "Evaluation.h"

#include <istream>
#include <vector>

struct TuneFeatures {
    float kinds[LK_KINDS];
    float threats[TH_LEVELS];
};

struct TunePosition {
    TuneFeatures own, other;
    float result; // 1 won, 0.5 drawn, 0 lost, for the side to move
};

class CTunePositions {
  public:
    // Reads games, one a line: the result for black (1, 0.5 or 0), then the moves "x,y" in order.
    // Takes the quiet positions after the opening: no five to make or block, no open three to
    // answer. Every fifth game goes to the check set.
    void Read(std::istream& in);
    const std::vector<TunePosition>& Train() const { return m_Train; }
    const std::vector<TunePosition>& Check() const { return m_Check; }

  private:
    std::vector<TunePosition> m_Train, m_Check;
};
