#include "LinePatterns.h"

#include <cstring>

namespace {

// A line of nine cells with the point in the middle: 0 empty, 1 own, 2 blocked.
constexpr int MIDDLE = 4;
constexpr int WIDTH = 9;
using Line = uint8_t[WIDTH];

bool RunReachesFive(const Line line) {
    int from = MIDDLE, to = MIDDLE;
    while (from > 0 && line[from - 1] == 1)
        --from;
    while (to < WIDTH - 1 && line[to + 1] == 1)
        ++to;
    return to - from + 1 >= 5;
}

bool HasRoomForFive(const Line line) {
    for (int start = 0; start + 5 <= WIDTH; ++start) {
        if (start > MIDDLE || start + 4 < MIDDLE) continue;
        bool free = true;
        for (int i = start; i < start + 5; ++i)
            free = free && line[i] != 2;
        if (free) return true;
    }
    return false;
}

// One more stone turns each kind into the kind it threatens; a line is what its best such
// stone threatens, working down from five.
LineKind Promoted(LineKind next) {
    switch (next) {
    case LK_OPEN_FOUR:
        return LK_OPEN_THREE;
    case LK_FOUR:
        return LK_THREE;
    case LK_OPEN_THREE:
        return LK_OPEN_TWO;
    case LK_THREE:
        return LK_TWO;
    default:
        return LK_NONE;
    }
}

// Each line's kind is worked out once: the neighbourhoods of both sides and the lines one stone
// on from them meet in only 3^8 cases.
constexpr int CASES = 6561;

int CaseOf(const Line line) {
    int index = 0;
    for (int i = WIDTH - 1; i >= 0; --i)
        if (i != MIDDLE) index = index * 3 + line[i];
    return index;
}

LineKind Classify(Line line, int8_t memo[CASES]);

LineKind Remembered(Line line, int8_t memo[CASES]) {
    int8_t& known = memo[CaseOf(line)];
    if (known < 0) known = int8_t(Classify(line, memo));
    return LineKind(known);
}

LineKind Classify(Line line, int8_t memo[CASES]) {
    if (RunReachesFive(line)) return LK_FIVE;
    int fives = 0;
    LineKind best = LK_NONE;
    for (int i = 0; i < WIDTH; ++i) {
        if (line[i] != 0) continue;
        line[i] = 1;
        if (RunReachesFive(line))
            ++fives;
        else if (fives == 0) {
            const LineKind promoted = Promoted(Remembered(line, memo));
            if (promoted > best) best = promoted;
        }
        line[i] = 0;
    }
    if (fives >= 2) return LK_OPEN_FOUR;
    if (fives == 1) return LK_FOUR;
    if (best != LK_NONE) return best;
    return HasRoomForFive(line) ? LK_ONE : LK_NONE;
}

} // namespace

CLinePatterns::CLinePatterns() {
    int8_t memo[CASES];
    std::memset(memo, -1, sizeof memo);
    for (int side = 0; side < 2; ++side) {
        const unsigned own = side == 1 ? BLACK : WHITE;
        for (unsigned code = 0; code < CODES; ++code) {
            Line line;
            std::memset(line, 0, sizeof line);
            line[MIDDLE] = 1;
            for (int step = -4; step <= 4; ++step) {
                if (step == 0) continue;
                const unsigned cell = (code >> (2 * SlotOf(step))) & 3u;
                line[MIDDLE + step] = cell == EMPTY ? 0 : (cell == own ? 1 : 2);
            }
            m_Kinds[side][code] = uint8_t(Remembered(line, memo));
        }
    }
}

const CLinePatterns& CLinePatterns::Table() {
    static const CLinePatterns table;
    return table;
}
