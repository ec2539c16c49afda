#pragma once
// The search's judgement of a position it does not look past, and the weights it is made of:
// what each kind of line through an empty point is worth for a side (to the score, and to the
// mover as a move of its own, to order the moves by), a bonus for the point's threat, and how
// much the side to move's potential counts against the opponent's.
#include "LinePatterns.h"
#include "SearchBoard.h"
#include "Side.h"

#include <cstdint>

struct EvalWeights {
    int32_t line[LK_KINDS];
    int32_t threatBonus[TH_LEVELS];
    int32_t attackLine[LK_KINDS];
    int32_t attackThreatBonus[TH_LEVELS];
    // The mover's potential counts moverNumerator / moverDenominator times the opponent's; their
    // difference over divisor is the score.
    int32_t moverNumerator;
    int32_t moverDenominator;
    int32_t divisor;
};

class CEvaluation {
  public:
    static constexpr int WIN = 30000;
    static constexpr int WON = WIN - 200; // scores past this are forced wins

    static const EvalWeights& Weights();
    // The side to move's view: above 0 when it stands better, never as much as a forced win.
    static int Evaluate(const CSearchBoard& board, Side side);
};
