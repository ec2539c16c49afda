#pragma once
// Where a player that thinks does its thinking: off the session's thread, so that the game goes
// on meanwhile. The session starts and stops it; the answer comes back to the session's
// TakeAnswer on the session's thread.
#include "Board.h"
#include "Player.h"
#include "SearchLimits.h"
#include "Side.h"

class CThinker {
  public:
    virtual ~CThinker() = default;
    // Sets board as player's position here, then has it choose side's move elsewhere.
    virtual void Start(CPlayer& player, const CBoard& board, Side side,
                       const SearchLimits& limits) = 0;
    // Ends the running choice and waits for it; its answer, even one already sent, is dropped.
    virtual void Stop() = 0;
};
