#pragma once
// What a stone on a point makes along one line, looked up from the eight cells around it (four
// each way): every such neighbourhood is worked out once, so the search pays one table read.
#include <cstdint>

// Line shapes for the side that would play the point, weakest first.
enum LineKind : uint8_t {
    LK_NONE,       // no room for five
    LK_ONE,        // room for five, nothing more
    LK_TWO,        // one more stone makes a closed three
    LK_OPEN_TWO,   // one more stone makes an open three
    LK_THREE,      // one more stone makes a four
    LK_OPEN_THREE, // one more stone makes an open four
    LK_FOUR,       // one point left to make five
    LK_OPEN_FOUR,  // two or more points make five
    LK_FIVE,
    LK_KINDS
};

class CLinePatterns {
  public:
    // Cells of a neighbourhood, two bits each: the four behind the point nearest last
    // (slots 0..3 for steps -4..-1), then the four ahead (slots 4..7 for steps 1..4).
    enum Cell : unsigned { EMPTY = 0, BLACK = 1, WHITE = 2, OFF = 3 };
    static constexpr int SLOTS = 8;
    static constexpr unsigned CODES = 1u << (2 * SLOTS);

    static int SlotOf(int step) { return step < 0 ? step + 4 : step + 3; }
    // The kinds for side (0 white, 1 black) playing a point, by its neighbourhood's code.
    static const uint8_t* KindsOf(int side) { return Table().m_Kinds[side]; }

  private:
    CLinePatterns();
    static const CLinePatterns& Table();
    uint8_t m_Kinds[2][CODES];
};
