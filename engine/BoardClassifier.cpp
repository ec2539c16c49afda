#include "Board.h"
#include "LineShape.h"

namespace {

// The predicates of the four lines through a point.
class LineSet {
  public:
    explicit LineSet(const uint16_t predicates[4])
        : m_p{predicates[0], predicates[1], predicates[2], predicates[3]},
          m_nAny(predicates[0] | predicates[1] | predicates[2] | predicates[3]) {}

    bool Any(unsigned predicates) const { return (m_nAny & predicates) != 0; }
    // Lines holding any of the predicates, as bits 0..3.
    unsigned Lines(unsigned predicates) const {
        return unsigned((m_p[0] & predicates) != 0) | unsigned((m_p[1] & predicates) != 0) << 1 |
               unsigned((m_p[2] & predicates) != 0) << 2 |
               unsigned((m_p[3] & predicates) != 0) << 3;
    }
    // One line holds a predicate of first and a different line one of second.
    bool Pair(unsigned first, unsigned second) const {
        const unsigned a = Lines(first), b = Lines(second);
        return a != 0 && b != 0 && !(a == b && (a & (a - 1)) == 0);
    }
    bool OnTwoLines(unsigned predicates) const {
        const unsigned lines = Lines(predicates);
        return (lines & (lines - 1)) != 0; // more than one bit
    }

  private:
    unsigned m_p[4];
    unsigned m_nAny;
};

constexpr unsigned kFour = LP_CLOSED_FOUR | LP_EXTENDED_FOUR;
constexpr unsigned kThree = LP_OPEN_THREE | LP_EXTENDED_THREE;
// Every one of classes 0 to 14 needs one of these on some line.
constexpr unsigned kStrong = LP_FIVE | LP_OPEN_FOUR | kFour | kThree;

// A closed four or an open three (the lead) with the best partner shape on another line: the
// four partner classes follow firstClass in this order, and the lead alone comes after them.
int WithPartner(const LineSet& lines, unsigned lead, int firstClass) {
    static const unsigned kPartners[4] = {LP_OPEN_TWO, LP_CLOSED_THREE, LP_OPEN_ONE, LP_CLOSED_TWO};
    for (int i = 0; i < 4; ++i)
        if (lines.Pair(lead, kPartners[i])) return firstClass + i;
    return firstClass + 4;
}

// Classes 0 to 14, or -1 when none of them holds.
int StrongClass(const LineSet& lines) {
    if (!lines.Any(kStrong)) return -1;
    if (lines.Any(LP_FIVE)) return PC_FIVE;
    if (lines.Any(LP_OPEN_FOUR)) return PC_OPEN_FOUR;
    if (lines.OnTwoLines(kFour)) return PC_DOUBLE_FOUR;
    if (lines.Pair(kFour, kThree)) return PC_FOUR_THREE;
    if (lines.OnTwoLines(kThree)) return PC_DOUBLE_THREE;
    if (lines.Any(LP_CLOSED_FOUR)) return WithPartner(lines, LP_CLOSED_FOUR, PC_FOUR_OPEN_TWO);
    if (lines.Any(LP_OPEN_THREE)) return WithPartner(lines, LP_OPEN_THREE, PC_THREE_OPEN_TWO);
    return -1;
}

// Classes 16 to 20, for a point that is nothing stronger.
int WeakClass(const LineSet& lines) {
    if (lines.Any(LP_OPEN_TWO)) return PC_OPEN_TWO;
    if (lines.Any(LP_CLOSED_THREE)) return PC_CLOSED_THREE;
    if (lines.Any(LP_CLOSED_TWO)) return PC_CLOSED_TWO;
    if (lines.Any(LP_OPEN_ONE)) return PC_OPEN_ONE;
    return PC_NONE;
}

} // namespace

LineShape CBoard::MeasureLine(int centre, int step, int side) const {
    int32_t length = 1;
    const LineShape::End back = MeasureEnd(centre, -step, side, length);
    const LineShape::End front = MeasureEnd(centre, step, side, length);
    return LineShape{length, back, front};
}

// Walks one end from the point: adds the run to length and describes what lies past it.
LineShape::End CBoard::MeasureEnd(int centre, int step, int side, int32_t& length) const {
    const int8_t* cell = m_Padded + centre + step;
    while (*cell == side) {
        ++length;
        cell += step;
    }
    if (*cell != CELL_EMPTY) return LineShape::End{false, 0, false};
    int extension = 0;
    for (cell += step; *cell == side; cell += step)
        ++extension;
    return LineShape::End{true, extension, *cell == CELL_EMPTY};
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

// The cell's own classes stay, as a point's class never reads its own cell.
void CBoard::ForgetClassesNear(int centre) {
    for (int line = 0; line < 4; ++line)
        for (int side : {CELL_WHITE, CELL_BLACK}) {
            ForgetClassesAlong(centre, LINE_STEPS[line], line, side);
            ForgetClassesAlong(centre, -LINE_STEPS[line], line, side);
        }
}

// A line walk from a point reads a cell when everything between them is the walking side's
// stones with at most one empty cell among them; the shape test reads up to two cells away
// whatever lies between. Seen from the changed cell, those are the same cells in reverse.
void CBoard::ForgetClassesAlong(int centre, int step, int line, int side) {
    KnownPoint* known = m_Known[side];
    known[centre + 2 * step].cls = UNKNOWN_CLASS;
    bool gap = false;
    for (int cell = centre + step;; cell += step) {
        known[cell].cls = UNKNOWN_CLASS;
        known[cell].staleLines |= uint8_t(1u << line);
        if (m_Padded[cell] == CELL_EMPTY && !gap)
            gap = true;
        else if (m_Padded[cell] != side)
            return;
    }
}

// One line per instance, so that each walk is compiled for its own step.
template <int LINE> void CBoard::RefreshLine(KnownPoint& known, int centre, int side) const {
    if (known.staleLines & (1u << LINE))
        known.lines[LINE] = uint16_t(MeasureLine(centre, LINE_STEPS[LINE], side).Predicates());
}

// Measures again only the lines that a changed cell reaches, then goes down the cascade.
int CBoard::Reclassify(KnownPoint& known, int centre, int side) const {
    RefreshLine<0>(known, centre, side);
    RefreshLine<1>(known, centre, side);
    RefreshLine<2>(known, centre, side);
    RefreshLine<3>(known, centre, side);
    known.staleLines = 0;
    const LineSet lines(known.lines);
    const int strong = StrongClass(lines);
    if (strong >= 0) return strong;
    return PassesShapeTest(centre, side) ? PC_TRIANGLE : WeakClass(lines);
}

int CBoard::ClassifyPoint(int x, int y, int side) {
    const bool valid = x >= 0 && x < m_nWidth && y >= 0 && y < m_nHeight &&
                       (side == CELL_BLACK || side == CELL_WHITE);
    const int cls = valid ? KnownClass(PaddedIndex(x, y), side) : PC_NONE;
    m_bFive = cls == PC_FIVE ? 1 : 0;
    return cls;
}
