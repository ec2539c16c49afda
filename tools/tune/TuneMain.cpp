// fivora_tune < games: fits the evaluation's line and threat weights and the mover's share to
// the results of the games (Texel's method: the squared error between each position's result
// and a logistic of its evaluation, made smaller one weight at a time), and prints them with the
// error on the training positions and on the check set, before and after.
#include "TunePositions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <vector>

namespace {

constexpr int MOVER_SHARE = 4; // the mover's weight is counted in quarters

struct Params {
    double line[LK_KINDS];
    double bonus[TH_LEVELS];
    double mover; // in quarters
};

double Score(const TuneFeatures& f, const Params& p) {
    double s = 0;
    for (int k = 0; k < LK_KINDS; ++k)
        s += p.line[k] * f.kinds[k];
    for (int t = 0; t < TH_LEVELS; ++t)
        s += p.bonus[t] * f.threats[t];
    return s;
}

double Evaluate(const TunePosition& pos, const Params& p) {
    const EvalWeights& w = CEvaluation::Weights();
    return (Score(pos.own, p) * p.mover / MOVER_SHARE - Score(pos.other, p)) / w.divisor;
}

double Error(const std::vector<TunePosition>& positions, const Params& p, double scale) {
    double sum = 0;
    for (const TunePosition& pos : positions) {
        const double predicted = 1 / (1 + std::exp(-scale * Evaluate(pos, p)));
        sum += (pos.result - predicted) * (pos.result - predicted);
    }
    return positions.empty() ? 0 : sum / double(positions.size());
}

Params Current() {
    const EvalWeights& w = CEvaluation::Weights();
    Params p{};
    for (int k = 0; k < LK_KINDS; ++k)
        p.line[k] = w.line[k];
    for (int t = 0; t < TH_LEVELS; ++t)
        p.bonus[t] = w.threatBonus[t];
    p.mover = double(w.moverNumerator) * MOVER_SHARE / w.moverDenominator;
    return p;
}

// The logistic's scale that fits the current weights best, by golden-section search.
double FitScale(const std::vector<TunePosition>& positions, const Params& p) {
    double lo = 1e-6, hi = 1e-2;
    for (int i = 0; i < 60; ++i) {
        const double a = lo + (hi - lo) * 0.382, b = lo + (hi - lo) * 0.618;
        if (Error(positions, p, a) < Error(positions, p, b))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2;
}

// Every weight in turn a twentieth up or down (at least one), kept where the error falls and the
// weight stays at zero or above: a shape never counts against its own side. The line kind with
// no room for five stays at nothing, and the fours and fives where they are: the search decides
// those positions, and quiet ones hold none.
void Descend(const std::vector<TunePosition>& positions, Params* p, double scale) {
    std::vector<double*> weights;
    for (int k = 1; k < LK_OPEN_FOUR; ++k)
        weights.push_back(&p->line[k]);
    for (int t = TH_THREE; t < TH_OPEN_FOUR; ++t)
        weights.push_back(&p->bonus[t]);
    weights.push_back(&p->mover);
    double best = Error(positions, *p, scale);
    for (int pass = 0; pass < 400; ++pass) {
        bool better = false;
        for (double* w : weights) {
            const double step = std::max(1.0, std::round(std::fabs(*w) * 0.05));
            for (const double delta : {step, -step}) {
                if (*w + delta < 0) continue;
                *w += delta;
                const double e = Error(positions, *p, scale);
                if (e < best) {
                    best = e;
                    better = true;
                    break;
                }
                *w -= delta;
            }
        }
        if (!better) break;
    }
}

void Print(const char* what, const Params& p) {
    std::printf("%s line {", what);
    for (int k = 0; k < LK_KINDS; ++k)
        std::printf("%s%.0f", k ? ", " : "", p.line[k]);
    std::printf("} bonus {");
    for (int t = 0; t < TH_LEVELS; ++t)
        std::printf("%s%.0f", t ? ", " : "", p.bonus[t]);
    std::printf("} mover %.0f/%d\n", p.mover, MOVER_SHARE);
}

} // namespace

int main() {
    CTunePositions positions;
    positions.Read(std::cin);
    Params p = Current();
    const double scale = FitScale(positions.Train(), p);
    std::printf("%zu training positions, %zu to check; scale %.6g\n", positions.Train().size(),
                positions.Check().size(), scale);
    std::printf("before: error %.6f, check %.6f\n", Error(positions.Train(), p, scale),
                Error(positions.Check(), p, scale));
    Print("before", p);
    Descend(positions.Train(), &p, scale);
    std::printf("after: error %.6f, check %.6f\n", Error(positions.Train(), p, scale),
                Error(positions.Check(), p, scale));
    Print("after", p);
    return 0;
}
