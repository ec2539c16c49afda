#pragma once
// Easy, Normal and Hard: the board's one-move chooser with the level's rank table, on a copy of
// the position. Seeded, each choice takes the next seed; else the clock's, as the game's always
// has.
#include "Board.h"
#include "Player.h"

#include <cstdint>
#include <optional>

class COnePlyPlayer : public CPlayer {
  public:
    COnePlyPlayer(int level, std::optional<uint32_t> seed);

    void SetPosition(const CBoard& board) override;
    int Choose(Side side, const SearchLimits& limits, BoardPos* out) override;
    bool Thinks() const override { return false; }

  private:
    CBoard m_Board;
    std::optional<uint32_t> m_nNextSeed;
};
