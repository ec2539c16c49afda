#include "ReferenceClassifier.h"

#include <algorithm>
#include <functional>

ReferenceClassifier::End ReferenceClassifier::Walk(int x, int y, int dx, int dy, int side,
                                                   int& run) const {
    int k = 1;
    while (m_Board.GetCell(x + k * dx, y + k * dy) == side)
        ++k;
    run = k - 1;
    const int ex = x + k * dx, ey = y + k * dy;
    if (m_Board.GetCell(ex, ey) != CELL_EMPTY) return End{false, 0, false};
    int j = 1;
    while (m_Board.GetCell(ex + j * dx, ey + j * dy) == side)
        ++j;
    return End{true, j - 1, m_Board.GetCell(ex + j * dx, ey + j * dy) == CELL_EMPTY};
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
    return l;
}

bool ReferenceClassifier::Triangle(int x, int y, int side) const {
    const auto cell = [&](int a, int b) { return m_Board.GetCell(x + a, y + b); };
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

int ReferenceClassifier::Classify(int x, int y, int side) const {
    const Line lines[4] = {Measure(x, y, 1, 0, side), Measure(x, y, 0, 1, side),
                           Measure(x, y, 1, -1, side), Measure(x, y, 1, 1, side)};
    using Test = std::function<bool(const Line&)>;
    const auto some = [&](const Test& p) {
        return std::any_of(std::begin(lines), std::end(lines), p);
    };
    const auto pair = [&](const Test& p, const Test& q) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                if (i != j && p(lines[i]) && q(lines[j])) return true;
        return false;
    };
    const Test five = [](const Line& l) { return l.five; };
    const Test openFour = [](const Line& l) { return l.openFour; };
    const Test anyFour = [](const Line& l) { return l.closedFour || l.extendedFour; };
    const Test anyThree = [](const Line& l) { return l.openThree || l.extendedThree; };
    const Test closedFour = [](const Line& l) { return l.closedFour; };
    const Test openThree = [](const Line& l) { return l.openThree; };
    const Test closedThree = [](const Line& l) { return l.closedThree; };
    const Test openTwo = [](const Line& l) { return l.openTwo; };
    const Test closedTwo = [](const Line& l) { return l.closedTwo; };
    const Test openOne = [](const Line& l) { return l.openOne; };
    const std::function<bool()> cascade[] = {
        [&] { return some(five); },
        [&] { return some(openFour); },
        [&] { return pair(anyFour, anyFour); },
        [&] { return pair(anyFour, anyThree); },
        [&] { return pair(anyThree, anyThree); },
        [&] { return pair(closedFour, openTwo); },
        [&] { return pair(closedFour, closedThree); },
        [&] { return pair(closedFour, openOne); },
        [&] { return pair(closedFour, closedTwo); },
        [&] { return some(closedFour); },
        [&] { return pair(openThree, openTwo); },
        [&] { return pair(openThree, closedThree); },
        [&] { return pair(openThree, openOne); },
        [&] { return pair(openThree, closedTwo); },
        [&] { return some(openThree); },
        [&] { return Triangle(x, y, side); },
        [&] { return some(openTwo); },
        [&] { return some(closedThree); },
        [&] { return some(closedTwo); },
        [&] { return some(openOne); },
    };
    for (int cls = 0; cls < PC_NONE; ++cls)
        if (cascade[cls]()) return cls;
    return PC_NONE;
}
