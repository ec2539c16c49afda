#include "Evaluation.h"

#include <algorithm>

namespace {

// The mover's weights follow a stronger player's moves: its shapes count more there than in the
// score, its open twos and closed threes three to four times as much. The side to move's
// potential counts two and a half times: it plays first, and its shapes become the threats.
constexpr EvalWeights kWeights = {
    {0, 1, 8, 22, 30, 150, 160, 2000, 20000},
    {0, 0, 0, 1000, 2500, 2000, 0},
    {0, 3, 11, 86, 103, 240, 256, 4000, 40000},
    {0, 0, 0, 2000, 5000, 4000, 0},
    5,
    2,
    4,
};

} // namespace

const EvalWeights& CEvaluation::Weights() {
    return kWeights;
}

int CEvaluation::Evaluate(const CSearchBoard& board, Side side) {
    const int64_t own = board.ScoreSum(side), other = board.ScoreSum(Opponent(side));
    const int64_t value =
        (own * kWeights.moverNumerator / kWeights.moverDenominator - other) / kWeights.divisor;
    return int(std::max<int64_t>(-WON + 1, std::min<int64_t>(WON - 1, value)));
}
