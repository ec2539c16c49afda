#pragma once
// The search's own board: stones on a padded grid with, for every empty point and both sides,
// what a stone there would make (its threat and a score), kept up to date as stones come and go.
#include "LinePatterns.h"
#include "Side.h"

#include <cstdint>

// What one stone on a point makes across its four lines, weakest first.
enum Threat : uint8_t {
    TH_NONE,
    TH_THREE,        // an open three
    TH_FOUR,         // a four: one point left to five
    TH_DOUBLE_THREE, // two open threes
    TH_FOUR_THREE,   // a four and an open three
    TH_OPEN_FOUR,    // two points to five: an open four or two fours
    TH_FIVE,
    TH_LEVELS
};

inline bool MakesFour(int threat) {
    return threat == TH_FOUR || threat == TH_FOUR_THREE || threat == TH_OPEN_FOUR;
}

class CSearchBoard {
  public:
    static constexpr int PAD = 4; // four cells of border: every line window stays inside
    static constexpr int STRIDE = 15 + 2 * PAD;
    static constexpr int CELLS = STRIDE * STRIDE;
    static constexpr int POINTS = 225;
    static constexpr int STEPS[4] = {STRIDE, 1, STRIDE - 1, STRIDE + 1};

    CSearchBoard();

    static int CellOf(int x, int y) { return (x + PAD) * STRIDE + y + PAD; }
    static int XOf(int cell) { return cell / STRIDE - PAD; }
    static int YOf(int cell) { return cell % STRIDE - PAD; }
    static int PointOf(int cell) { return XOf(cell) * 15 + YOf(cell); }
    // The padded cells of the 225 points, column by column.
    static const int16_t* Points();

    void Clear();
    void Place(int cell, Side side); // the cell must be empty
    // Stones come off in the reverse of the order they went on.
    void Remove(int cell);

    bool IsEmpty(int cell) const { return m_Cell[cell] == CLinePatterns::EMPTY; }
    // CELL_BLACK, CELL_WHITE, or CELL_EMPTY for an empty point or one off the board.
    int StoneAt(int cell) const {
        const int v = m_Cell[cell];
        return v == CLinePatterns::BLACK ? CELL_BLACK
                                         : (v == CLinePatterns::WHITE ? CELL_WHITE : CELL_EMPTY);
    }
    // An empty point within two of a stone.
    bool IsCandidate(int cell) const { return m_Near[cell] != 0 && IsEmpty(cell); }
    int GetStones() const { return m_nStones; }
    uint64_t GetHash() const { return m_nHash; }
    // The stones' hash with the side to move in it: the key of a position to search.
    uint64_t KeyFor(Side side) const { return m_nHash ^ (side == Side::BLACK ? BLACK_TO_MOVE : 0); }

    int ThreatOf(Side side, int cell) const { return m_Threat[IndexOf(side)][cell]; }
    int ScoreOf(Side side, int cell) const { return m_Score[IndexOf(side)][cell]; }
    // What an empty point is worth to side as a move of its own, to order the moves by.
    int AttackOf(Side side, int cell) const;
    // Empty points where side's stone would make exactly this threat.
    int Count(Side side, int threat) const { return m_nCount[IndexOf(side)][threat]; }
    // Some empty point makes a four or better for side.
    bool HasFourMove(Side side) const {
        const int32_t* count = m_nCount[IndexOf(side)];
        return count[TH_FOUR] + count[TH_FOUR_THREE] + count[TH_OPEN_FOUR] + count[TH_FIVE] > 0;
    }
    // The kinds of side's four lines through an empty point, as digits in base LK_KINDS (the
    // horizontal line's the lowest): what its threat and score are worked out from.
    uint32_t KindsIndex(Side side, int cell) const { return SideIndex(IndexOf(side), cell); }
    // The sum of side's scores over the empty points: its whole-board potential.
    int64_t ScoreSum(Side side) const { return m_nScoreSum[IndexOf(side)]; }
    // The first empty point, in board order, where side would make threat; -1 when none.
    int Find(Side side, int threat) const;
    // The two cells lie on one line, within four of each other.
    static bool SharesLine(int a, int b);
    // The points that share a line with cell, in board order; their count goes to count.
    static const int16_t* Near(int cell, int* count);
    // The first empty point, in board order, on a line through cell and within four of it,
    // where side would make five.
    int FindFiveNear(Side side, int cell) const;

  private:
    static constexpr uint64_t BLACK_TO_MOVE = 0x9D39247E33776D41ull;

    struct Ratings;
    static const Ratings& TheRatings();

    // A point's state that a stone on one of its lines changes.
    struct Saved {
        uint32_t kinds;
        uint32_t index;
        int32_t score[2];
        uint16_t code;
        uint8_t threat[2];
    };
    static constexpr int AROUND = 32; // points within four on the four lines
    // What one stone changed, to copy back when it is taken off.
    struct Undo {
        int16_t cell;
        Saved own; // the point's own state, with its first line
        int32_t count[2][TH_LEVELS];
        int64_t scoreSum[2];
        Saved around[AROUND];
    };

    void Recode(int cell, const Ratings& ratings);
    void Refresh(int cell, const Ratings& ratings);
    // The half of a point's index that is side's: black's in the high half.
    uint32_t SideIndex(int side, int cell) const {
        return side == 1 ? m_Index[cell] >> 16 : m_Index[cell] & 0xFFFFu;
    }
    void Rate(int side, int cell, int threat, int score);
    void Mark(int cell, int value, Saved* saved);
    Saved SavedOf(int cell, int line) const;
    void Restore(int cell, int line, const Saved& saved);
    void Touch(int cell, int stone, int by);

    uint8_t m_Cell[CELLS];
    uint8_t m_Near[CELLS]; // stones within two in both directions
    // Each empty point's neighbourhood in each line (an occupied one's as it was when its stone
    // came), both sides' kinds of each line, white's in the low half, and what they add up to:
    // the point's index into the ratings.
    uint16_t m_Code[CELLS][4];
    uint32_t m_LineKinds[CELLS][4];
    uint32_t m_Index[CELLS];
    uint8_t m_Threat[2][CELLS]; // TH_NONE on occupied points
    int32_t m_Score[2][CELLS];  // 0 on occupied points
    int32_t m_nCount[2][TH_LEVELS];
    int64_t m_nScoreSum[2];
    uint64_t m_nHash;
    int32_t m_nStones;
    Undo m_Undo[POINTS]; // one for each stone at most
    int32_t m_nUndo;
};
