#pragma once
// The position as the manager describes it: the brain's own stones, the opponent's, and the
// markers of a continuous game (occupied points of neither side). The brain is always the side to
// move, so its colour follows from the counts: black when both sides have as many stones (black
// moves first), white when the opponent has more.
#include "Board.h"

#include <cstdint>

class CPosition {
  public:
    enum Field : int8_t { EMPTY = 0, OWN = 1, OPPONENT = 2, MARKER = 3 };

    CPosition() { Clear(); }

    void Clear();
    static bool OnBoard(int x, int y) {
        return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE;
    }
    Field Get(int x, int y) const { return Field(m_Fields[x * BOARD_SIZE + y]); }
    // Occupies an empty point on the board; false, with nothing changed, otherwise.
    bool Put(int x, int y, Field field);
    // Empties a point that holds a stone of either side; false otherwise (markers stay).
    bool TakeBack(int x, int y);
    int OccupiedCount() const { return m_nOccupied; }
    int OwnCount() const { return m_nCount[OWN]; }
    int MarkerCount() const { return m_nCount[MARKER]; }
    // The colour the brain plays: white when the opponent has more stones, else black.
    int OwnColour() const;
    // Lays the position on a reset board, own stones in OwnColour, markers as a third value
    // that blocks lines like the board's edge.
    void CopyTo(CBoard* board) const;

  private:
    int8_t m_Fields[BOARD_CELLS];
    int m_nCount[4];
    int m_nOccupied;
};
