#pragma once
// What chooses the computer's move: the one-move chooser at the first levels, the search at
// Master.
#include "Board.h"

class CPlayer {
  public:
    virtual ~CPlayer() = default;
    // Writes side's move to out and answers 1; 0 only when no point is empty.
    virtual int ChooseMove(CBoard& board, int side, BoardPos* out) = 0;
};
