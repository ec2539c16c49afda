#pragma once
// What chooses the computer's move, whatever the level: the one-move chooser or a search.
#include "Board.h"
#include "SearchLimits.h"
#include "Side.h"

class CPlayer {
  public:
    virtual ~CPlayer() = default;
    // Takes the position to answer, on the caller's thread, so that Choose may run on another.
    virtual void SetPosition(const CBoard& board) = 0;
    // side's move on the position set last, within limits (the one-move chooser needs none):
    // 1 and the move; 0 only when no point is empty.
    virtual int Choose(Side side, const SearchLimits& limits, BoardPos* out) = 0;
    // From any thread: ends a running Choose soon with its best move so far; one that has not
    // begun yet ends as soon as it begins, until the next SetPosition.
    virtual void Stop() {}
    // A player that searches may take long enough to want a thread of its own.
    virtual bool Thinks() const = 0;
};
