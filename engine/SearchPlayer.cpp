#include "SearchPlayer.h"
#include "MixBits.h"
#include "ScopedStone.h"
#include "SearchMemory.h"

#include <algorithm>

namespace {

constexpr int CENTRE = 7;

// The opponent's wins looked for after each root move, and the share of the time that may take;
// the root's own win by threats.
constexpr int LOSS_DEPTH = 7;
constexpr uint64_t LOSS_BUDGET = 30000;
constexpr int LOSS_SHARE_PERCENT = 45;
constexpr int ROOT_THREAT_DEPTH = 6;
constexpr uint64_t ROOT_THREAT_BUDGET = 60000;
// Of the move's time: it takes tens of milliseconds in a middle game, much of a short move.
constexpr int ROOT_THREAT_SHARE_PERCENT = 5;

} // namespace

CSearchPlayer::CSearchPlayer(size_t memoryBytes, uint32_t seed, const SearchStyle& style)
    : m_Table(0), m_nMemoryBytes(memoryBytes), m_Style(style), m_nSeed(seed) {
    m_Picker.SetSeed(seed);
    m_Search.SetNoise(m_Style.evalNoise, seed);
}

bool CSearchPlayer::SetMemory(size_t memoryBytes) {
    m_nMemoryBytes = memoryBytes;
    return TakeMemory();
}

// The cache first: it is small, and the table gets what is left. What cannot be had keeps the
// old size.
bool CSearchPlayer::TakeMemory() {
    m_bMemoryTaken = true;
    const bool cache = m_Solver.ResizeCache(CSearchMemory::CacheBytes(m_nMemoryBytes));
    return m_Table.Resize(CSearchMemory::TableBytes(m_nMemoryBytes)) && cache;
}

// The history's stones in their order, then any stone the history does not hold.
void CSearchPlayer::SetPosition(const CBoard& board) {
    m_bStop.store(false, std::memory_order_relaxed);
    m_Board.Clear();
    const auto put = [&](int x, int y) {
        const int stone = board.GetCell(x, y);
        const int cell = CSearchBoard::CellOf(x, y);
        if ((stone == CELL_BLACK || stone == CELL_WHITE) && m_Board.IsEmpty(cell))
            m_Board.Place(cell, SideOfStone(stone));
    };
    BoardPos p;
    for (int i = 0; board.GetMove(i, &p); ++i)
        put(p.x, p.y);
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            put(x, y);
}

// The memory is taken here, off the thread that made the player, and kept for the next moves.
int CSearchPlayer::Choose(Side side, const SearchLimits& limits, BoardPos* out) {
    const auto start = std::chrono::steady_clock::now();
    if (!m_bMemoryTaken) TakeMemory();
    SearchLimits budget = limits;
    if (m_Style.nodes != 0 && (budget.nodes == 0 || budget.nodes > m_Style.nodes))
        budget.nodes = m_Style.nodes;
    m_Search.Start(budget, start, &m_bStop);
    m_nDepth = 0;
    m_nScore = 0;
    m_Deadline = start + std::chrono::milliseconds(budget.milliseconds);
    m_Solver.Start(m_Deadline, m_Search.HasDeadline(), &m_bStop);
    if (m_Board.GetStones() >= CSearchBoard::POINTS) return 0;
    const int cell = ChooseRootMove(side);
    *out = BoardPos{CSearchBoard::XOf(cell), CSearchBoard::YOf(cell)};
    return 1;
}

int CSearchPlayer::ChooseRootMove(Side side) {
    const int centre = CSearchBoard::CellOf(CENTRE, CENTRE);
    if (m_Board.GetStones() == 0) return centre;
    const int forced = ForcedRootMove(side);
    if (forced >= 0) return forced;
    RootMove moves[CSearchBoard::POINTS];
    const int count = CollectRootMoves(side, moves);
    if (count == 0) { // stones everywhere near: any empty point
        const int16_t* points = CSearchBoard::Points();
        for (int p = 0; p < CSearchBoard::POINTS; ++p)
            if (m_Board.IsEmpty(points[p])) return points[p];
    }
    m_Table.NewSearch();
    return IterativeDeepening(side, moves, count);
}

// A five, the block of the opponent's five, an open four, or a win by fours or threes.
int CSearchPlayer::ForcedRootMove(Side side) {
    const int five = m_Board.Find(side, TH_FIVE);
    if (five >= 0) return five;
    const int block = m_Board.Find(Opponent(side), TH_FIVE);
    if (block >= 0) return block;
    const int open = m_Board.Find(side, TH_OPEN_FOUR);
    if (open >= 0) return open;
    int first = -1;
    if (m_Solver.FindWinByFours(side, ThreatDepth(30), SolverBudget(40000), &first)) return first;
    return FindRootWinByThreats(side, &first) ? first : -1;
}

// Within its share of the time, so that a short move leaves the search the rest.
bool CSearchPlayer::FindRootWinByThreats(Side side, int* first) {
    const int64_t share = m_Search.GetLimits().milliseconds * ROOT_THREAT_SHARE_PERCENT / 100;
    m_Solver.SetDeadline(
        std::min(m_Deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(share)));
    const bool won = m_Solver.FindWinByThreats(side, ThreatDepth(ROOT_THREAT_DEPTH),
                                               SolverBudget(ROOT_THREAT_BUDGET), first);
    m_Solver.SetDeadline(m_Deadline);
    return won;
}

int CSearchPlayer::ThreatDepth(int full) const {
    return m_Style.threatDepth > 0 ? std::min(full, m_Style.threatDepth) : full;
}

// A root move's share of the style's choice among the near-best, the same for the same seed,
// position and move.
int16_t CSearchPlayer::RootNoise(int cell) const {
    if (m_Style.rootNoise <= 0) return 0;
    const uint64_t mixed = MixBits(m_Board.GetHash() ^ (uint64_t(m_nSeed) << 32 | uint64_t(cell)));
    return int16_t(int(mixed % uint64_t(2 * m_Style.rootNoise + 1)) - m_Style.rootNoise);
}

uint64_t CSearchPlayer::SolverBudget(uint64_t wanted) const {
    const uint64_t limit = m_Search.GetLimits().nodes;
    if (limit == 0) return wanted;
    const uint64_t used = GetNodes();
    return used >= limit ? 0 : std::min(wanted, (limit - used) / 4);
}

// The moves worth searching: those after which the opponent wins by fours come last, after
// those where it wins with threes as well, and after those not looked at for want of time; only
// the best kind is searched. Where the opponent's win was looked for and neither found nor ruled
// out, every move is unknown until the search would play it.
int CSearchPlayer::CollectRootMoves(Side side, RootMove* moves) {
    int16_t cells[CSearchBoard::POINTS];
    int8_t losses[CSearchBoard::POINTS];
    const int count = m_Picker.Pick(side, -1, ROOT_WIDTH, false, cells);
    // A stone of side's never helps the opponent: with no win for it now, there is none after
    // any move.
    const bool threatened = OpponentWins(side) != LOSES_NOT;
    const int unthreatened = m_Solver.WasComplete() ? LOSES_NOT : LOSES_UNKNOWN;
    int kinds[LOSS_KINDS] = {};
    for (int i = 0; i < count; ++i) {
        losses[i] = int8_t(!threatened       ? unthreatened
                           : PastLossShare() ? LOSES_UNKNOWN
                                             : LossAfter(side, cells[i]));
        ++kinds[losses[i]];
    }
    int next = 0; // by kind, keeping the order within each
    for (int loss = LOSES_NOT; loss < LOSS_KINDS; ++loss)
        for (int i = 0; i < count; ++i)
            if (losses[i] == loss)
                moves[next++] = RootMove{cells[i], int8_t(loss), RootNoise(cells[i])};
    for (int loss = LOSES_NOT; loss < LOSES_TO_FOURS; ++loss)
        if (kinds[loss] > 0) return kinds[loss];
    return count;
}

// What the opponent wins by after side plays cell.
int CSearchPlayer::LossAfter(Side side, int cell) {
    const CScopedStone stone(m_Board, cell, side);
    return OpponentWins(side);
}

// Past its share of the time, the moves left are not looked at, so the search keeps the rest.
// On a game clock the share is of the soft limit: the hard one is kept for an iteration that
// has already begun.
bool CSearchPlayer::PastLossShare() const {
    const SearchLimits& limits = m_Search.GetLimits();
    const int64_t time =
        limits.softMilliseconds > 0 ? limits.softMilliseconds : limits.milliseconds;
    return m_Search.HasDeadline() &&
           m_Search.ElapsedMilliseconds() * 100 > time * LOSS_SHARE_PERCENT;
}

// What the opponent, to move, wins by.
int CSearchPlayer::OpponentWins(Side side) {
    int first = -1;
    if (m_Solver.FindWinByFours(Opponent(side), ThreatDepth(20), SolverBudget(2000), &first))
        return LOSES_TO_FOURS;
    if (m_Solver.FindWinByThreats(Opponent(side), ThreatDepth(LOSS_DEPTH),
                                  SolverBudget(LOSS_BUDGET), &first))
        return LOSES_TO_THREES;
    return LOSES_NOT;
}

// Each depth's best move is checked for an opponent's win if that is unknown; one that loses
// leaves the list, and the depth is searched again without it.
int CSearchPlayer::IterativeDeepening(Side side, RootMove* moves, int count) {
    int best = 0;
    for (int depth = 1; StartsIteration(depth); ++depth) {
        int found = -1;
        const int score = m_Search.SearchRoot(side, depth, moves, count, &found);
        if (m_Search.Aborted()) { // a move that beat the previous best, which was searched first
            if (found > 0 && moves[found].loss != LOSES_UNKNOWN) best = found;
            break;
        }
        std::rotate(moves, moves + found, moves + found + 1);
        if (Refuted(side, moves, &count)) {
            --depth;
            continue;
        }
        m_nDepth = depth;
        m_nScore = score;
        if (score >= CEvaluation::WON || score <= -CEvaluation::WON) break;
    }
    return moves[best].cell;
}

// The first iteration always runs; a later one not past the depth limit, nor past the soft limit
// of time, since it would mostly be cut off.
bool CSearchPlayer::StartsIteration(int depth) const {
    const SearchLimits& limits = m_Search.GetLimits();
    if (depth > (limits.depth > 0 ? std::min(limits.depth, MAX_DEPTH) : MAX_DEPTH)) return false;
    return depth == 1 || limits.softMilliseconds <= 0 ||
           m_Search.ElapsedMilliseconds() < limits.softMilliseconds;
}

// The first move, not checked yet, lets the opponent win: it goes, unless it is the last one.
bool CSearchPlayer::Refuted(Side side, RootMove* moves, int* count) {
    if (moves[0].loss != LOSES_UNKNOWN || *count <= 1) return false;
    moves[0].loss = int8_t(LossAfter(side, moves[0].cell));
    if (moves[0].loss == LOSES_NOT) return false;
    std::rotate(moves, moves + 1, moves + *count);
    --*count;
    return true;
}
