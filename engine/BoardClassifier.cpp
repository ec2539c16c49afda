#include "Board.h"
#include "LineShape.h"

namespace {

// Predicate masks over the four lines: bit i is set when line i holds the predicate.
struct LineMasks {
    unsigned of[10];

    unsigned Get(LinePredicate predicate) const { return of[__builtin_ctz(predicate)]; }
    bool Any(LinePredicate predicate) const { return Get(predicate) != 0; }
    // Line a holds one predicate and a different line b holds the other.
    static bool OnDifferentLines(unsigned a, unsigned b) {
        return a != 0 && b != 0 && !(a == b && (a & (a - 1)) == 0);
    }
    bool Pair(LinePredicate first, LinePredicate second) const {
        return OnDifferentLines(Get(first), Get(second));
    }
};

LineMasks MasksOf(const unsigned predicates[4]) {
    LineMasks masks{};
    for (int bit = 0; bit < 10; ++bit)
        for (int line = 0; line < 4; ++line)
            masks.of[bit] |= ((predicates[line] >> bit) & 1u) << line;
    return masks;
}

// Classes 0 to 14, or -1 when none of them holds.
int StrongClass(const LineMasks& m) {
    const unsigned four = m.Get(LP_CLOSED_FOUR) | m.Get(LP_EXTENDED_FOUR);
    const unsigned three = m.Get(LP_OPEN_THREE) | m.Get(LP_EXTENDED_THREE);
    if (m.Any(LP_FIVE))
        return PC_FIVE;
    if (m.Any(LP_OPEN_FOUR))
        return PC_OPEN_FOUR;
    if (__builtin_popcount(four) >= 2)
        return PC_DOUBLE_FOUR;
    if (LineMasks::OnDifferentLines(four, three))
        return PC_FOUR_THREE;
    if (__builtin_popcount(three) >= 2)
        return PC_DOUBLE_THREE;
    // A closed four, then an open three, each paired with the next best shape on another line.
    static const LinePredicate kLeads[2] = {LP_CLOSED_FOUR, LP_OPEN_THREE};
    static const LinePredicate kPartners[4] = {LP_OPEN_TWO, LP_CLOSED_THREE, LP_OPEN_ONE,
                                               LP_CLOSED_TWO};
    int cls = PC_FOUR_OPEN_TWO;
    for (LinePredicate lead : kLeads) {
        for (LinePredicate partner : kPartners) {
            if (m.Pair(lead, partner))
                return cls;
            ++cls;
        }
        if (m.Any(lead))
            return cls;
        ++cls;
    }
    return -1;
}

// Classes 16 to 20, for a point that is nothing stronger.
int WeakClass(const LineMasks& m) {
    if (m.Any(LP_OPEN_TWO))
        return PC_OPEN_TWO;
    if (m.Any(LP_CLOSED_THREE))
        return PC_CLOSED_THREE;
    if (m.Any(LP_CLOSED_TWO))
        return PC_CLOSED_TWO;
    if (m.Any(LP_OPEN_ONE))
        return PC_OPEN_ONE;
    return PC_NONE;
}

} // namespace

LineShape CBoard::MeasureLine(int centre, int step, int side) const {
    LineShape shape{1, {}, {}};
    for (int direction = -1; direction <= 1; direction += 2) {
        const int s = direction * step;
        int cell = centre + s;
        while (m_Padded[cell] == side)
            cell += s;
        shape.length += (cell - centre) / s - 1;
        LineShape::End& end = direction < 0 ? shape.back : shape.front;
        end = LineShape::End{false, 0, false};
        if (m_Padded[cell] != CELL_EMPTY)
            continue;
        const int past = cell;
        cell += s;
        while (m_Padded[cell] == side)
            cell += s;
        end = LineShape::End{true, (cell - past) / s - 1, m_Padded[cell] == CELL_EMPTY};
    }
    return shape;
}

// Three own stones on the corners of a 3 x 3 square that has the point as a corner, and the far
// corner not taken by the opponent. The right-and-up square counts only when the four neighbours
// hold white stones or the side's own.
bool CBoard::PassesShapeTest(int centre, int side) const {
    const auto at = [&](int a, int b) { return int(m_Padded[centre + a * PADDED_SIZE + b]); };
    const auto neighbourOk = [&](int a, int b) {
        const int v = at(a, b);
        return v == CELL_WHITE || v == side;
    };
    const auto quadrant = [&](int sx, int sy) {
        const int corner = at(2 * sx, 2 * sy);
        return at(0, 2 * sy) == side && at(sx, sy) == side && at(2 * sx, 0) == side &&
               (corner == CELL_EMPTY || corner == side);
    };
    const bool guard =
        neighbourOk(0, -1) && neighbourOk(1, 0) && neighbourOk(0, 1) && neighbourOk(-1, 0);
    return (guard && quadrant(1, -1)) || quadrant(1, 1) || quadrant(-1, 1) || quadrant(-1, -1);
}

int CBoard::ClassifyLines(int centre, int side) const {
    static const int kSteps[4] = {PADDED_SIZE, 1, PADDED_SIZE - 1, PADDED_SIZE + 1};
    unsigned predicates[4];
    for (int line = 0; line < 4; ++line)
        predicates[line] = MeasureLine(centre, kSteps[line], side).Predicates();
    const LineMasks masks = MasksOf(predicates);
    const int strong = StrongClass(masks);
    if (strong >= 0)
        return strong;
    return PassesShapeTest(centre, side) ? PC_TRIANGLE : WeakClass(masks);
}

int CBoard::ClassifyPoint(int x, int y, int side) {
    const bool valid = x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight &&
                       (side == CELL_BLACK || side == CELL_WHITE);
    const int cls = valid ? ClassifyLines(PaddedIndex(x, y), side) : PC_NONE;
    m_bFive = cls == PC_FIVE ? 1 : 0;
    return cls;
}
