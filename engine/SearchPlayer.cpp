#include "SearchPlayer.h"
#include "SearchMemory.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int CENTRE = 7;

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Mate scores are stored from the node, not the root, so they stay right wherever they are met.
int ScoreToTable(int score, int ply, int won) {
    return score >= won ? score + ply : (score <= -won ? score - ply : score);
}
int ScoreFromTable(int score, int ply, int won) {
    return score >= won ? score - ply : (score <= -won ? score + ply : score);
}

// The opponent's wins looked for after each root move, and the share of the time that may take;
// the root's own win by threats.
constexpr int LOSS_DEPTH = 7;
constexpr uint64_t LOSS_BUDGET = 30000;
constexpr int LOSS_SHARE_PERCENT = 45;
constexpr int ROOT_THREAT_DEPTH = 6;
constexpr uint64_t ROOT_THREAT_BUDGET = 60000;
// Late-move reductions: from which move of a node and at what depth.
constexpr int REDUCE_FROM = 3;
constexpr int REDUCE_DEPTH = 3;
constexpr int REDUCE_TWICE_FROM = 6;
constexpr int REDUCE_TWICE_DEPTH = 5;
// How far past the iteration's depth the opponent's win by two threats is still answered.
constexpr int PAST_HORIZON = 4;

} // namespace

CSearchPlayer::CSearchPlayer(size_t memoryBytes, uint32_t seed, uint64_t nodes)
    : m_Table(0), m_nMemoryBytes(memoryBytes), m_nMoveNodes(nodes) {
    SetSeed(seed);
}

void CSearchPlayer::SetSeed(uint32_t seed) {
    for (int cell = 0; cell < CSearchBoard::CELLS; ++cell)
        m_Noise[cell] = uint8_t(Mix(uint64_t(seed) << 16 | uint64_t(cell)) & 3u);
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
    BoardPos p;
    for (int i = 0; board.GetMove(i, &p); ++i) {
        const int stone = board.GetCell(p.x, p.y);
        const int cell = CSearchBoard::CellOf(p.x, p.y);
        if ((stone == CELL_BLACK || stone == CELL_WHITE) && m_Board.IsEmpty(cell))
            m_Board.Place(cell, stone);
    }
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const int stone = board.GetCell(x, y);
            const int cell = CSearchBoard::CellOf(x, y);
            if ((stone == CELL_BLACK || stone == CELL_WHITE) && m_Board.IsEmpty(cell))
                m_Board.Place(cell, stone);
        }
}

// The table is taken here, off the thread that made the player, and kept for the next moves.
int CSearchPlayer::Choose(Side side, const SearchLimits& limits, BoardPos* out) {
    m_Start = std::chrono::steady_clock::now();
    if (!m_bMemoryTaken) TakeMemory();
    m_Budget = limits;
    if (m_nMoveNodes != 0 && (m_Budget.nodes == 0 || m_Budget.nodes > m_nMoveNodes))
        m_Budget.nodes = m_nMoveNodes;
    m_bAborted = false;
    m_nNodes = 0;
    m_nDepth = 0;
    m_Solver.Start(m_Start + std::chrono::milliseconds(limits.milliseconds), HasDeadline(),
                   &m_bStop);
    if (m_Board.GetStones() >= CSearchBoard::POINTS) return 0;
    const int cell = ChooseRootMove(IndexOf(side));
    *out = BoardPos{CSearchBoard::XOf(cell), CSearchBoard::YOf(cell)};
    return 1;
}

int CSearchPlayer::ChooseRootMove(int side) {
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
int CSearchPlayer::ForcedRootMove(int side) {
    const int opponent = 1 - side;
    const int five = m_Board.Find(side, TH_FIVE);
    if (five >= 0) return five;
    const int block = m_Board.Find(opponent, TH_FIVE);
    if (block >= 0) return block;
    const int open = m_Board.Find(side, TH_OPEN_FOUR);
    if (open >= 0) return open;
    int first = -1;
    if (m_Solver.FindWinByFours(side, 30, SolverBudget(40000), &first)) return first;
    if (m_Solver.FindWinByThreats(side, ROOT_THREAT_DEPTH, SolverBudget(ROOT_THREAT_BUDGET),
                                  &first))
        return first;
    return -1;
}

uint64_t CSearchPlayer::SolverBudget(uint64_t wanted) const {
    if (m_Budget.nodes == 0) return wanted;
    const uint64_t used = GetNodes();
    return used >= m_Budget.nodes ? 0 : std::min(wanted, (m_Budget.nodes - used) / 4);
}

// The moves worth searching: those after which the opponent wins by fours come last, after
// those where it wins with threes as well, and after those not looked at for want of time; only
// the best kind is searched. Where the opponent's win was looked for and neither found nor ruled
// out, every move is unknown until the search would play it.
int CSearchPlayer::CollectRootMoves(int side, RootMove* moves) {
    int16_t cells[CSearchBoard::POINTS];
    int8_t losses[CSearchBoard::POINTS];
    const int count = GenerateMoves(side, -1, ROOT_WIDTH, false, cells);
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
            if (losses[i] == loss) moves[next++] = RootMove{cells[i], int8_t(loss)};
    for (int loss = LOSES_NOT; loss < LOSES_TO_FOURS; ++loss)
        if (kinds[loss] > 0) return kinds[loss];
    return count;
}

// What the opponent wins by after side plays cell.
int CSearchPlayer::LossAfter(int side, int cell) {
    m_Board.Place(cell, side);
    const int loss = OpponentWins(side);
    m_Board.Remove(cell);
    return loss;
}

// Past its share of the time, the moves left are not looked at, so the search keeps the rest.
bool CSearchPlayer::PastLossShare() const {
    return HasDeadline() &&
           ElapsedMilliseconds() * 100 > m_Budget.milliseconds * LOSS_SHARE_PERCENT;
}

// What the opponent, to move, wins by.
int CSearchPlayer::OpponentWins(int side) {
    int first = -1;
    if (m_Solver.FindWinByFours(1 - side, 20, SolverBudget(2000), &first)) return LOSES_TO_FOURS;
    if (m_Solver.FindWinByThreats(1 - side, LOSS_DEPTH, SolverBudget(LOSS_BUDGET), &first))
        return LOSES_TO_THREES;
    return LOSES_NOT;
}

// Each depth's best move is checked for an opponent's win if that is unknown; one that loses
// leaves the list, and the depth is searched again without it.
int CSearchPlayer::IterativeDeepening(int side, RootMove* moves, int count) {
    int best = 0;
    for (int depth = 1; depth <= MAX_DEPTH; ++depth) {
        int found = -1;
        m_nIteration = depth;
        const int score = SearchRoot(side, depth, moves, count, &found);
        if (m_bAborted) { // a move that beat the previous best, which was searched first
            if (found > 0 && moves[found].loss != LOSES_UNKNOWN) best = found;
            break;
        }
        std::rotate(moves, moves + found, moves + found + 1);
        if (Refuted(side, moves, &count)) {
            --depth;
            continue;
        }
        m_nDepth = depth;
        if (score >= WON || score <= -WON) break;
    }
    return moves[best].cell;
}

// The first move, not checked yet, lets the opponent win: it goes, unless it is the last one.
bool CSearchPlayer::Refuted(int side, RootMove* moves, int* count) {
    if (moves[0].loss != LOSES_UNKNOWN || *count <= 1) return false;
    moves[0].loss = int8_t(LossAfter(side, moves[0].cell));
    if (moves[0].loss == LOSES_NOT) return false;
    std::rotate(moves, moves + 1, moves + *count);
    --*count;
    return true;
}

int CSearchPlayer::SearchRoot(int side, int depth, RootMove* moves, int count, int* best) {
    int alpha = -INFINITE;
    const int beta = INFINITE;
    int bestScore = -INFINITE;
    for (int i = 0; i < count; ++i) {
        const int score = SearchMove(side, moves[i].cell, i == 0, depth, alpha, beta, 0, 0);
        if (m_bAborted) break;
        if (score > bestScore) {
            bestScore = score;
            *best = i;
            alpha = std::max(alpha, score);
        }
    }
    return bestScore;
}

int CSearchPlayer::Negamax(int side, int depth, int alpha, int beta, int ply) {
    if (Exhausted()) return 0;
    const int opponent = 1 - side;
    if (m_Board.Count(side, TH_FIVE) > 0) return WIN - ply;
    const int threats = m_Board.Count(opponent, TH_FIVE);
    if (threats >= 2) return -(WIN - ply - 1);
    if (threats == 0 && m_Board.Count(side, TH_OPEN_FOUR) > 0) return WIN - ply - 2;
    if (threats == 0 && WinsByTwoThreats(side)) return WIN - ply - 4;
    if (ply >= MAX_PLY || m_Board.GetStones() >= CSearchBoard::POINTS) return Evaluate(side);
    if (threats == 1) { // the one block, searched as deep as the position before it
        const int block = m_Board.Find(opponent, TH_FIVE);
        m_Board.Place(block, side);
        const int score = -Negamax(opponent, depth, -beta, -alpha, ply + 1);
        m_Board.Remove(block);
        return score;
    }
    if (depth <= 0 && !MustAnswer(side, ply)) return Evaluate(side);
    const bool horizon = depth <= 0;
    depth = std::max(depth, 1);

    const uint64_t key = m_Board.KeyFor(side);
    int ttMove = -1;
    if (const CTranspositionTable::Entry* entry = m_Table.Probe(key)) {
        ttMove = entry->move;
        const int stored = ScoreFromTable(entry->score, ply, WON);
        if (entry->depth >= depth &&
            (entry->bound == CTranspositionTable::BOUND_EXACT ||
             (entry->bound == CTranspositionTable::BOUND_LOWER && stored >= beta) ||
             (entry->bound == CTranspositionTable::BOUND_UPPER && stored <= alpha)))
            return stored;
    }
    int16_t moves[CSearchBoard::POINTS];
    const int count = GenerateMoves(side, ttMove, WIDTH, horizon, moves);
    if (count == 0) return Evaluate(side);
    const int startAlpha = alpha;
    int bestScore = -INFINITE;
    int bestMove = moves[0];
    for (int i = 0; i < count; ++i) {
        const int score = SearchMove(side, moves[i], i == 0, depth, alpha, beta, ply,
                                     Reduction(side, moves[i], i, depth));
        if (m_bAborted) return 0;
        if (score > bestScore) {
            bestScore = score;
            bestMove = moves[i];
            if (score > alpha) alpha = score;
            if (alpha >= beta) break;
        }
    }
    const CTranspositionTable::Bound bound =
        bestScore >= beta ? CTranspositionTable::BOUND_LOWER
                          : (bestScore > startAlpha ? CTranspositionTable::BOUND_EXACT
                                                    : CTranspositionTable::BOUND_UPPER);
    m_Table.Store(key, ScoreToTable(bestScore, ply, WON), bestMove, depth, bound);
    return bestScore;
}

// Side's move at a node of depth: the first with the full window, each other with a null window
// first and again with the full one when it may beat alpha. A reduced look that beats alpha is
// taken again at the full depth.
int CSearchPlayer::SearchMove(int side, int cell, bool first, int depth, int alpha, int beta,
                              int ply, int reduction) {
    const int opponent = 1 - side;
    m_Board.Place(cell, side);
    int score;
    if (first)
        score = -Negamax(opponent, depth - 1, -beta, -alpha, ply + 1);
    else {
        // Unreduced moves count as beating alpha, so that they go straight to the full depth.
        score = reduction > 0
                    ? -Negamax(opponent, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1)
                    : alpha + 1;
        if (score > alpha && !m_bAborted)
            score = -Negamax(opponent, depth - 1, -alpha - 1, -alpha, ply + 1);
        if (score > alpha && score < beta && !m_bAborted)
            score = -Negamax(opponent, depth - 1, -beta, -alpha, ply + 1);
    }
    m_Board.Remove(cell);
    return score;
}

// Late moves that do no more than make a lone open three or block a single three or four are
// looked at shallower first: by a ply, by two when later still and deep enough.
int CSearchPlayer::Reduction(int side, int cell, int index, int depth) const {
    if (index < REDUCE_FROM || depth < REDUCE_DEPTH || !Quiet(side, cell)) return 0;
    return index >= REDUCE_TWICE_FROM && depth >= REDUCE_TWICE_DEPTH ? 2 : 1;
}

// Nothing, a lone open three of side's, or a block of a single three or four of the opponent's:
// none of them forces the game.
bool CSearchPlayer::Quiet(int side, int cell) const {
    const int own = m_Board.ThreatOf(side, cell), other = m_Board.ThreatOf(1 - side, cell);
    if (own == TH_NONE) return other == TH_NONE || other == TH_THREE || other == TH_FOUR;
    return own == TH_THREE && other == TH_NONE;
}

// The side to move's potential against the opponent's, the mover's counting two and a half
// times: it plays first, and its shapes are the ones that become threats.
int CSearchPlayer::Evaluate(int side) const {
    const int64_t own = m_Board.ScoreSum(side), other = m_Board.ScoreSum(1 - side);
    const int64_t value = (own * 5 / 2 - other) / 4;
    return int(std::max<int64_t>(-WON + 1, std::min<int64_t>(WON - 1, value)));
}

// A four with an open three, or two open threes, for the side to move when the opponent has no
// four to play first: a block of one leaves the other to become an open four.
bool CSearchPlayer::WinsByTwoThreats(int side) const {
    return !m_Board.HasFourMove(1 - side) &&
           (m_Board.Count(side, TH_FOUR_THREE) > 0 || m_Board.Count(side, TH_DOUBLE_THREE) > 0);
}

// Past the horizon, a threat of the opponent's is answered before the position is judged: an
// open three always, its win by two threats for a few plies.
bool CSearchPlayer::MustAnswer(int side, int ply) const {
    return m_Board.Count(1 - side, TH_OPEN_FOUR) > 0 ||
           (ply < m_nIteration + PAST_HORIZON && WinsByTwoThreats(1 - side));
}

int CSearchPlayer::OrderKey(int side, int cell) const {
    return m_Board.AttackOf(side, cell) + m_Board.ScoreOf(1 - side, cell) + m_Noise[cell];
}

// Against an open three of the opponent's, own fours and the blocks of the three (past the
// horizon, only the blocks of its open four); else every point near the stones. The table's move
// first, then by what the point makes for both sides; only the best few where nothing is forced.
int CSearchPlayer::GenerateMoves(int side, int ttMove, int width, bool horizon,
                                 int16_t* moves) const {
    const int opponent = 1 - side;
    const bool defend = m_Board.Count(opponent, TH_OPEN_FOUR) > 0;
    // Key and cell in one word, best first once sorted; the cell breaks ties.
    uint64_t keyed[CSearchBoard::POINTS];
    int count = 0;
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        if (!m_Board.IsCandidate(cell) || (defend && !Defends(side, cell, horizon))) continue;
        const uint64_t key = cell == ttMove ? UINT32_MAX : uint64_t(OrderKey(side, cell));
        keyed[count++] = key << 16 | uint64_t(cell);
    }
    const int kept = defend ? count : std::min(count, width);
    std::partial_sort(keyed, keyed + kept, keyed + count, std::greater<uint64_t>());
    for (int i = 0; i < kept; ++i)
        moves[i] = int16_t(keyed[i] & 0xFFFF);
    return kept;
}

// An own four always answers: it comes first, and the three waits.
bool CSearchPlayer::Defends(int side, int cell, bool horizon) const {
    const int opponent = 1 - side;
    if (MakesFour(m_Board.ThreatOf(side, cell))) return true;
    return horizon ? m_Board.ThreatOf(opponent, cell) == TH_OPEN_FOUR
                   : MakesFour(m_Board.ThreatOf(opponent, cell));
}

bool CSearchPlayer::Exhausted() {
    if (m_bAborted) return true;
    ++m_nNodes;
    if (m_Budget.nodes != 0 && GetNodes() >= m_Budget.nodes) m_bAborted = true;
    if ((m_nNodes & 255) == 0) {
        if (m_bStop.load(std::memory_order_relaxed)) m_bAborted = true;
        if (HasDeadline() && ElapsedMilliseconds() >= m_Budget.milliseconds) m_bAborted = true;
    }
    return m_bAborted;
}

int64_t CSearchPlayer::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 m_Start)
        .count();
}
