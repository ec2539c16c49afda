#pragma once
// How long a move may think: the window's second a move at a searching level, or the clocks a
// tournament manager sets (a limit a turn, a clock for the whole game, or both). A move's limits
// leave room for what the manager counts beside the search: reading and writing its lines, and
// the search noticing its deadline; on a game clock, for every move a side may still have.
#include "SearchLimits.h"

#include <cstdint>
#include <optional>

class CTimeControl {
  public:
    // The managers' word for "no limit" (2^31 - 1); anything from it up means the same.
    static constexpr int64_t UNLIMITED_MS = 2147483647;
    // With no clock at all: the common tournament setting of a second a move.
    static constexpr int64_t UNBOUNDED_MOVE_MS = 1000;

    // The window's move at a searching level: a second, all of it the search's.
    static SearchLimits WindowMove();

    // Milliseconds, as the manager sends them. A turn of 0 or less is "as fast as it can"; a
    // match of 0 or less is no game clock, whatever time_left says.
    void SetTurnTimeout(int64_t ms) { m_nTurn = ms; }
    void SetMatchTimeout(int64_t ms) { m_nMatch = ms; }
    void SetTimeLeft(int64_t ms) { m_nLeft = ms; }

    // The limits of the next move, counted from the moment its command arrived. ownStones: the
    // stones the brain already has on the board; forced: a five to make or to stop, nothing to
    // think over. The hard limit is at least 1 ms.
    SearchLimits MoveLimits(int ownStones, bool forced) const;

  private:
    std::optional<int64_t> TurnLimit() const;
    std::optional<SearchLimits> GameClockLimits(int ownStones) const;
    static SearchLimits ShareOfClock(int64_t left, int64_t clock, int ownStones);

    std::optional<int64_t> m_nTurn;
    std::optional<int64_t> m_nMatch;
    std::optional<int64_t> m_nLeft;
};
