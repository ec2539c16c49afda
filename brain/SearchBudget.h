#pragma once
// What the manager's limits leave the Master's search: the time for one move and the memory for
// its transposition table. The time keeps a margin for what the manager counts beside the search:
// reading and writing the lines, the search noticing its deadline, a loaded machine's scheduler.
#include "MatchInfo.h"

#include <cstddef>
#include <cstdint>

class CSearchBudget {
  public:
    // When no clock bounds a move: the common tournament setting of a second a move.
    static constexpr int64_t UNBOUNDED_MOVE_MS = 1000;
    // The managers' word for "no limit" (2^31 - 1); anything from it up means the same.
    static constexpr int64_t UNLIMITED_MS = 2147483647;
    static constexpr size_t MAX_TABLE_BYTES = size_t(64) << 20;
    static constexpr size_t MIN_TABLE_BYTES = size_t(256) << 10;

    // Milliseconds for the search of one move, at least 1 (as fast as it can). ownStones is how
    // many stones the brain already has on the board; forced when the opponent leaves it a
    // single reply.
    static int64_t MoveMilliseconds(const CMatchInfo& info, int ownStones, bool forced);
    // A power of two, at most half of a set memory limit, never below MIN_TABLE_BYTES.
    static size_t TableBytes(int64_t maxMemory);

  private:
    static int64_t TurnCap(const CMatchInfo& info);
    static int64_t MatchCap(const CMatchInfo& info, int ownStones);
    static int64_t WithMargin(int64_t cap);
};
