#pragma once
// A stone on the search board for as long as the guard lives: it comes off when the guard goes,
// so stones always come off in the reverse of the order they went on.
#include "SearchBoard.h"

class CScopedStone {
  public:
    CScopedStone(CSearchBoard& board, int cell, Side side) : m_Board(board), m_nCell(cell) {
        board.Place(cell, side);
    }
    ~CScopedStone() { m_Board.Remove(m_nCell); }
    CScopedStone(const CScopedStone&) = delete;
    CScopedStone& operator=(const CScopedStone&) = delete;

  private:
    CSearchBoard& m_Board;
    int m_nCell;
};
