#include "ReferenceClassifier.h"

#include <algorithm>
#include <iterator>

ReferenceClassifier::ReferenceClassifier(const CBoard& board) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            m_Cells[x][y] = board.GetCell(x, y);
}

ReferenceClassifier::End ReferenceClassifier::Walk(int x, int y, int dx, int dy, int side,
                                                   int& run) const {
    int k = 1;
    while (Cell(x + k * dx, y + k * dy) == side)
        ++k;
    run = k - 1;
    const int ex = x + k * dx, ey = y + k * dy;
    if (Cell(ex, ey) != CELL_EMPTY) return End{false, 0, false};
    int j = 1;
    while (Cell(ex + j * dx, ey + j * dy) == side)
        ++j;
    return End{true, j - 1, Cell(ex + j * dx, ey + j * dy) == CELL_EMPTY};
}

ReferenceClassifier::Line ReferenceClassifier::Measure(int x, int y, int dx, int dy,
                                                       int side) const {
    Line l{};
    int backRun = 0, frontRun = 0;
    l.back = Walk(x, y, -dx, -dy, side, backRun);
    l.front = Walk(x, y, dx, dy, side, frontRun);
    l.length = backRun + frontRun + 1;
    const bool bothOpen = l.back.open && l.front.open;
    const bool oneOpen = l.back.open != l.front.open;
    const bool beyond = l.back.beyondOpen || l.front.beyondOpen;
    const int longer = std::max(l.back.extension, l.front.extension);
    l.five = l.length >= 5;
    l.openFour = l.length == 4 && bothOpen;
    l.closedFour = l.length == 4 && oneOpen;
    l.extendedFour = l.length + longer >= 4;
    l.openThree = l.length == 3 && bothOpen;
    l.closedThree = l.length == 3 && oneOpen;
    l.extendedThree = l.length + longer == 3 &&
                      (l.front.extension >= l.back.extension ? l.back.open && l.front.beyondOpen
                                                             : l.back.beyondOpen && l.front.open);
    l.openTwo = l.length == 2 && bothOpen && beyond;
    l.closedTwo = l.length == 2 && beyond && !bothOpen;
    l.openOne = l.length == 1 && l.back.beyondOpen && l.front.beyondOpen;
    l.anyFour = l.closedFour || l.extendedFour;
    l.anyThree = l.openThree || l.extendedThree;
    return l;
}

bool ReferenceClassifier::Triangle(int x, int y, int side) const {
    const auto cell = [&](int a, int b) { return Cell(x + a, y + b); };
    const auto guardCell = [&](int a, int b) {
        return cell(a, b) == CELL_WHITE || cell(a, b) == side;
    };
    const bool guard = guardCell(0, -1) && guardCell(1, 0) && guardCell(0, 1) && guardCell(-1, 0);
    const int quadrants[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int q = 0; q < 4; ++q) {
        const int sx = quadrants[q][0], sy = quadrants[q][1];
        if (q == 0 && !guard) continue;
        const int corner = cell(2 * sx, 2 * sy);
        if (cell(0, 2 * sy) == side && cell(sx, sy) == side && cell(2 * sx, 0) == side &&
            (corner == CELL_EMPTY || corner == side))
            return true;
    }
    return false;
}

bool ReferenceClassifier::Some(const Line (&lines)[4], Predicate p) {
    return std::any_of(std::begin(lines), std::end(lines), [p](const Line& l) { return l.*p; });
}

// p on one line and q on a different one.
bool ReferenceClassifier::Pair(const Line (&lines)[4], Predicate p, Predicate q) {
    for (int i = 0; i < 4; ++i) {
        if (!(lines[i].*p)) continue;
        for (int j = 0; j < 4; ++j)
            if (j != i && lines[j].*q) return true;
    }
    return false;
}

int ReferenceClassifier::Classify(int x, int y, int side) const {
    const Line lines[4] = {Measure(x, y, 1, 0, side), Measure(x, y, 0, 1, side),
                           Measure(x, y, 1, -1, side), Measure(x, y, 1, 1, side)};
    // In cascade order: one predicate on some line, two on different lines, or (no predicate)
    // the shape test.
    static const struct {
        int cls;
        Predicate first, second;
    } cascade[] = {
        {PC_FIVE, &Line::five, nullptr},
        {PC_OPEN_FOUR, &Line::openFour, nullptr},
        {PC_DOUBLE_FOUR, &Line::anyFour, &Line::anyFour},
        {PC_FOUR_THREE, &Line::anyFour, &Line::anyThree},
        {PC_DOUBLE_THREE, &Line::anyThree, &Line::anyThree},
        {PC_FOUR_OPEN_TWO, &Line::closedFour, &Line::openTwo},
        {PC_FOUR_CLOSED_THREE, &Line::closedFour, &Line::closedThree},
        {PC_FOUR_ONE, &Line::closedFour, &Line::openOne},
        {PC_FOUR_CLOSED_TWO, &Line::closedFour, &Line::closedTwo},
        {PC_CLOSED_FOUR, &Line::closedFour, nullptr},
        {PC_THREE_OPEN_TWO, &Line::openThree, &Line::openTwo},
        {PC_THREE_CLOSED_THREE, &Line::openThree, &Line::closedThree},
        {PC_THREE_ONE, &Line::openThree, &Line::openOne},
        {PC_THREE_CLOSED_TWO, &Line::openThree, &Line::closedTwo},
        {PC_OPEN_THREE, &Line::openThree, nullptr},
        {PC_TRIANGLE, nullptr, nullptr},
        {PC_OPEN_TWO, &Line::openTwo, nullptr},
        {PC_CLOSED_THREE, &Line::closedThree, nullptr},
        {PC_CLOSED_TWO, &Line::closedTwo, nullptr},
        {PC_OPEN_ONE, &Line::openOne, nullptr},
    };
    for (const auto& row : cascade) {
        const bool holds = !row.first   ? Triangle(x, y, side)
                           : row.second ? Pair(lines, row.first, row.second)
                                        : Some(lines, row.first);
        if (holds) return row.cls;
    }
    return PC_NONE;
}
