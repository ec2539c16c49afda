#include "SearchBudget.h"

#include "Board.h"

#include <algorithm>

namespace {

// Stands for "no bound from this clock" among the caps.
constexpr int64_t kNoCap = INT64_MAX;
// Asked to play as fast as it can, or out of time already.
constexpr int64_t kFastest = 0;

// A game rarely lasts longer than this many moves a side; the clock is shared over the moves
// still to come as if it did, and never over fewer than the minimum, so every move leaves most
// of the clock to the next ones.
constexpr int kExpectedOwnMoves = 40;
constexpr int kMinMovesToCome = 12;
// The most moves a side can make on the board: an even share over them can never overrun.
constexpr int kMostOwnMoves = (BOARD_CELLS + 1) / 2;

// Besides its budget, each move costs the manager's clock the reading and writing of its lines
// and the least search there is: the clock keeps that back for every move a side may have left.
constexpr int64_t kPerMoveReserveMs = 4;

// The budget keeps back a fixed part for the line I/O and a tenth for the deadline's latency,
// but leaves at least a quarter of a tiny limit to the search.
constexpr int64_t kFixedMarginMs = 30;
constexpr int64_t kMarginDivisor = 10;
constexpr int64_t kLeastShareDivisor = 4;
// A forced reply needs no thought; the search is given an eighth just to confirm it.
constexpr int64_t kForcedDivisor = 8;

bool Unlimited(int64_t ms) {
    return ms >= CSearchBudget::UNLIMITED_MS;
}

} // namespace

int64_t CSearchBudget::MoveMilliseconds(const CMatchInfo& info, int ownStones, bool forced) {
    int64_t cap = std::min(TurnCap(info), MatchCap(info, ownStones));
    if (cap == kNoCap) cap = UNBOUNDED_MOVE_MS;
    int64_t budget = WithMargin(cap);
    if (forced) budget /= kForcedDivisor;
    return std::max<int64_t>(budget, 1);
}

int64_t CSearchBudget::TurnCap(const CMatchInfo& info) {
    const std::optional<int64_t> turn = info.GetTimeoutTurn();
    if (!turn || Unlimited(*turn)) return kNoCap;
    return std::max(*turn, kFastest);
}

// Managers must send time_left when the game has a clock; without it, an even share of the
// whole match over the most moves a game can have.
int64_t CSearchBudget::MatchCap(const CMatchInfo& info, int ownStones) {
    const std::optional<int64_t> left = info.GetTimeLeft();
    if (left) {
        if (Unlimited(*left)) return kNoCap;
        const int64_t usable = *left - kPerMoveReserveMs * std::max(kMostOwnMoves - ownStones, 0);
        if (usable <= 0) return kFastest;
        const int toCome = std::max(kMinMovesToCome, kExpectedOwnMoves - ownStones);
        return usable / toCome;
    }
    const std::optional<int64_t> match = info.GetTimeoutMatch();
    if (!match || *match <= 0 || Unlimited(*match)) return kNoCap;
    return *match / kMostOwnMoves;
}

int64_t CSearchBudget::WithMargin(int64_t cap) {
    const int64_t kept = cap - kFixedMarginMs - cap / kMarginDivisor;
    return std::max(kept, cap / kLeastShareDivisor);
}

size_t CSearchBudget::TableBytes(int64_t maxMemory) {
    size_t bytes = MAX_TABLE_BYTES;
    while (maxMemory > 0 && bytes > MIN_TABLE_BYTES && int64_t(bytes) > maxMemory / 2)
        bytes /= 2;
    return bytes;
}
