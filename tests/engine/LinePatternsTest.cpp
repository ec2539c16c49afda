#include "LinePatterns.h"

#include <gtest/gtest.h>

namespace {

// Nine cells along a line, the point in the middle ('*'): X the side's stones, O the opponent's,
// # off the board, . empty.
unsigned CodeOf(const char* line, bool black) {
    unsigned code = 0;
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        const char c = line[i];
        const unsigned own = black ? CLinePatterns::BLACK : CLinePatterns::WHITE;
        const unsigned other = black ? CLinePatterns::WHITE : CLinePatterns::BLACK;
        const unsigned cell = c == 'X'   ? own
                              : c == 'O' ? other
                              : c == '#' ? CLinePatterns::OFF
                                         : CLinePatterns::EMPTY;
        code |= cell << (2 * CLinePatterns::SlotOf(i - 4));
    }
    return code;
}

TEST(LinePatterns, KindsOfTypicalLinesForBothSides) {
    const struct {
        const char* line;
        LineKind kind;
    } cases[] = {
        {"XXXX*....", LK_FIVE},
        {".XXX*XX..", LK_FIVE}, // six or more is five too
        {"..XX*X...", LK_OPEN_FOUR},
        {"X.XX*.X..", LK_OPEN_FOUR}, // a five point on each side
                                     // within one line
        {".OXX*X...", LK_FOUR},
        {"X.XX*....", LK_FOUR},
        {"..XX*....", LK_OPEN_THREE},
        {"...X*.X..", LK_OPEN_THREE},
        {"O.XX*.O..", LK_THREE}, // hemmed in: either end gives only a
                                 // four
        {"..OX*X...", LK_THREE},
        {"##XX*....", LK_THREE},
        {"...X*....", LK_OPEN_TWO},
        {"...O*X...", LK_TWO},
        {"....*....", LK_ONE},
        {"#...*.O..", LK_ONE},
        {".OXX*.O..", LK_NONE}, // no room for five
        {"..OX*X.O.", LK_NONE},
        {"#..O*.O..", LK_NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLinePatterns::KindsOf(1)[CodeOf(c.line, true)], c.kind) << c.line << " black";
        EXPECT_EQ(CLinePatterns::KindsOf(0)[CodeOf(c.line, false)], c.kind) << c.line << " white";
    }
}

} // namespace
