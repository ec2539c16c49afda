#include "TimeControl.h"

#include "Board.h"

#include <algorithm>

namespace {

constexpr int64_t kWindowMoveMs = 1000;
// As fast as it can: a millisecond and a few hundred positions, so that the move costs the clock
// little more than its lines even where the deadline is noticed late.
constexpr int64_t kFastestMs = 1;
constexpr uint64_t kFastestNodes = 500;

// A limit a turn keeps back a tenth for the search noticing its deadline and a loaded machine's
// scheduler, and as much again, up to 30 ms, for the line I/O: both shrink with a short limit,
// to a millisecond.
constexpr int64_t kMarginDivisor = 10;
constexpr int64_t kFixedMarginMs = 30;

// The most moves a side can make on the board: a game clock always keeps enough for them all.
constexpr int kMostOwnMoves = (BOARD_CELLS + 1) / 2;
// What a move costs the game clock beside its search (the lines, the least search there is):
// a millisecond for each second of the clock, up to three.
constexpr int64_t kLeastReserveMs = 1;
constexpr int64_t kMostReserveMs = 3;
constexpr int64_t kReservePerClockMs = 1000;

// Most games are decided in the first moves after the opening: a game clock's share is what can
// be spent over ten moves more than the brain has stones (a twelfth at its second stone), and
// never less than a 30th, so that a long game's last moves still get a share worth searching.
constexpr int kFirstMovesToCome = 10;
constexpr int kMostMovesToCome = 30;
// No iteration starts past a share; one already running may go on to three, never past a sixth
// of what can be spent.
constexpr int64_t kHardShares = 3;
constexpr int64_t kHardDivisor = 6;

// A forced reply needs no thought; the search is given an eighth just to confirm it.
constexpr int64_t kForcedDivisor = 8;

bool Unlimited(int64_t ms) {
    return ms >= CTimeControl::UNLIMITED_MS;
}

int64_t WithMargin(int64_t cap) {
    const int64_t tenth = cap / kMarginDivisor;
    const int64_t margin = std::max<int64_t>(tenth + std::min(tenth, kFixedMarginMs), 1);
    return std::max(cap - margin, kFastestMs);
}

} // namespace

SearchLimits CTimeControl::WindowMove() {
    SearchLimits limits;
    limits.milliseconds = kWindowMoveMs;
    return limits;
}

SearchLimits CTimeControl::MoveLimits(int ownStones, bool forced) const {
    const std::optional<int64_t> turn = TurnLimit();
    SearchLimits limits;
    if (const std::optional<SearchLimits> game = GameClockLimits(ownStones)) {
        limits = *game;
        if (turn) limits.milliseconds = std::min(limits.milliseconds, *turn);
    } else {
        limits.milliseconds = turn.value_or(WithMargin(UNBOUNDED_MOVE_MS));
    }
    if (forced) {
        limits.milliseconds /= kForcedDivisor;
        limits.softMilliseconds /= kForcedDivisor;
    }
    limits.milliseconds = std::max(limits.milliseconds, kFastestMs);
    limits.softMilliseconds = std::min(limits.softMilliseconds, limits.milliseconds);
    if (limits.milliseconds == kFastestMs) limits.nodes = kFastestNodes;
    return limits;
}

std::optional<int64_t> CTimeControl::TurnLimit() const {
    if (!m_nTurn || Unlimited(*m_nTurn)) return std::nullopt;
    return *m_nTurn <= 0 ? kFastestMs : WithMargin(*m_nTurn);
}

// Managers send time_left before every move of a game with a clock; without it, an even share
// of the match over the most moves a game can have, which no game can overrun.
std::optional<SearchLimits> CTimeControl::GameClockLimits(int ownStones) const {
    if (m_nMatch && (*m_nMatch <= 0 || Unlimited(*m_nMatch))) return std::nullopt;
    if (!m_nLeft) {
        if (!m_nMatch) return std::nullopt;
        SearchLimits limits;
        limits.milliseconds = WithMargin(*m_nMatch / kMostOwnMoves);
        return limits;
    }
    if (Unlimited(*m_nLeft)) return std::nullopt;
    return ShareOfClock(*m_nLeft, m_nMatch.value_or(*m_nLeft), ownStones);
}

SearchLimits CTimeControl::ShareOfClock(int64_t left, int64_t clock, int ownStones) {
    const int64_t reserve = std::clamp(clock / kReservePerClockMs, kLeastReserveMs, kMostReserveMs);
    const int64_t kept = reserve * std::max(kMostOwnMoves - ownStones, 0);
    SearchLimits limits;
    if (left <= kept) return limits; // as fast as it can
    const int64_t usable = left - kept;
    const int64_t share =
        usable / std::min(kFirstMovesToCome + std::max(ownStones, 0), kMostMovesToCome);
    limits.milliseconds = std::min(share * kHardShares, usable / kHardDivisor);
    limits.softMilliseconds = share;
    return limits;
}
