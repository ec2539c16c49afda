#include "Search.h"
#include "MixBits.h"
#include "ScopedStone.h"

#include <algorithm>

namespace {

constexpr int WIN = CEvaluation::WIN;
constexpr int WON = CEvaluation::WON;

// Mate scores are stored from the node, not the root, so they stay right wherever they are met.
int ScoreToTable(int score, int ply) {
    return score >= WON ? score + ply : (score <= -WON ? score - ply : score);
}
int ScoreFromTable(int score, int ply) {
    return score >= WON ? score - ply : (score <= -WON ? score + ply : score);
}

// Late-move reductions: from which move of a node and at what depth.
constexpr int REDUCE_FROM = 3;
constexpr int REDUCE_DEPTH = 3;
constexpr int REDUCE_TWICE_FROM = 6;
constexpr int REDUCE_TWICE_DEPTH = 5;

} // namespace

CSearch::CSearch(CSearchBoard& board, CTranspositionTable* table, const CMovePicker& picker,
                 const CThreatSolver& solver)
    : m_Board(board), m_pTable(table), m_Picker(picker), m_Solver(solver) {}

void CSearch::SetNoise(int amplitude, uint32_t seed) {
    m_nNoise = amplitude;
    m_nNoiseSeed = MixBits(uint64_t(seed) + 1);
}

// The noise is black's view of the stones, so that both sides see the same position alike.
int CSearch::Evaluate(Side side) const {
    const int value = CEvaluation::Evaluate(m_Board, side);
    if (m_nNoise <= 0) return value;
    const uint64_t draw = MixBits(m_Board.GetHash() ^ m_nNoiseSeed);
    const int noise = int(draw % uint64_t(2 * m_nNoise + 1)) - m_nNoise;
    return std::clamp(value + (side == Side::BLACK ? noise : -noise), -WON + 1, WON - 1);
}

void CSearch::Start(const SearchLimits& limits, std::chrono::steady_clock::time_point start,
                    const std::atomic<bool>* stop) {
    m_Limits = limits;
    m_Start = start;
    m_pStop = stop;
    m_nNodes = 0;
    m_bAborted = false;
    // What the last choice learnt mostly still holds one move on: it fades, it is not forgotten.
    for (auto& side : m_History)
        for (int16_t& value : side)
            value = int16_t(value / 2);
}

int CSearch::SearchRoot(Side side, int depth, const RootMove* moves, int count, int* best) {
    m_nIteration = depth;
    int alpha = -INFINITE;
    int bestScore = -INFINITE;
    for (int i = 0; i < count; ++i) {
        const int bonus = moves[i].bonus;
        const int score =
            SearchMove(side, moves[i].cell, i == 0, depth, alpha - bonus, INFINITE, 0, 0) + bonus;
        if (m_bAborted) break;
        if (score > bestScore) {
            bestScore = score;
            *best = i;
            alpha = std::max(alpha, score);
        }
    }
    return bestScore;
}

int CSearch::Negamax(Side side, int depth, int alpha, int beta, int ply) {
    if (Exhausted()) return 0;
    const Side opponent = Opponent(side);
    if (m_Board.Count(side, TH_FIVE) > 0) return WIN - ply;
    const int threats = m_Board.Count(opponent, TH_FIVE);
    if (threats >= 2) return -(WIN - ply - 1);
    if (threats == 0 && m_Board.Count(side, TH_OPEN_FOUR) > 0) return WIN - ply - 2;
    if (threats == 0 && WinsByTwoThreats(side)) return WIN - ply - 4;
    if (ply >= MAX_PLY || m_Board.GetStones() >= CSearchBoard::POINTS) return Evaluate(side);
    if (threats == 1) return AnswerFour(side, depth, alpha, beta, ply);
    if (depth <= 0 && !MustAnswer(side, ply)) return Evaluate(side);
    const bool horizon = depth <= 0;
    depth = std::max(depth, 1);

    const uint64_t key = m_Board.KeyFor(side);
    int ttMove = -1;
    int stored = 0;
    if (Probe(key, depth, alpha, beta, ply, &stored, &ttMove)) return stored;
    int16_t moves[CSearchBoard::POINTS];
    const int16_t* history = m_History[IndexOf(side)];
    const int count = m_Picker.Pick(side, ttMove, Width(depth), horizon, moves, history);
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
            if (alpha >= beta) {
                LearnCutoff(side, moves, i, depth);
                break;
            }
        }
    }
    const CTranspositionTable::Bound bound =
        bestScore >= beta ? CTranspositionTable::BOUND_LOWER
                          : (bestScore > startAlpha ? CTranspositionTable::BOUND_EXACT
                                                    : CTranspositionTable::BOUND_UPPER);
    if (m_pTable != nullptr)
        m_pTable->Store(key, ScoreToTable(bestScore, ply), bestMove, depth, bound);
    return bestScore;
}

// The move that cut off gains, the ones tried before it lose, each by more the deeper the node;
// near the bound a change moves a value less, so that no cell stays on top for good.
void CSearch::LearnCutoff(Side side, const int16_t* moves, int cut, int depth) {
    int16_t* history = m_History[IndexOf(side)];
    const int bonus = std::min(depth * depth, HISTORY_BOUND / 4);
    const auto learn = [&](int cell, int change) {
        const int value = history[cell];
        history[cell] = int16_t(value + change - value * bonus / HISTORY_BOUND);
    };
    for (int i = 0; i < cut; ++i)
        learn(moves[i], -bonus);
    learn(moves[cut], bonus);
}

// What the table knows of the position: its move for the ordering, and a score to answer with
// when it was searched at least as deep and its bound settles this window.
bool CSearch::Probe(uint64_t key, int depth, int alpha, int beta, int ply, int* score,
                    int* move) const {
    const CTranspositionTable::Entry* entry = m_pTable ? m_pTable->Probe(key) : nullptr;
    if (entry == nullptr) return false;
    *move = entry->move;
    *score = ScoreFromTable(entry->score, ply);
    return entry->depth >= depth &&
           (entry->bound == CTranspositionTable::BOUND_EXACT ||
            (entry->bound == CTranspositionTable::BOUND_LOWER && *score >= beta) ||
            (entry->bound == CTranspositionTable::BOUND_UPPER && *score <= alpha));
}

// The one block of the opponent's four, searched as deep as the position before it.
int CSearch::AnswerFour(Side side, int depth, int alpha, int beta, int ply) {
    const CScopedStone block(m_Board, m_Board.Find(Opponent(side), TH_FIVE), side);
    return -Negamax(Opponent(side), depth, -beta, -alpha, ply + 1);
}

// Side's move at a node of depth: the first with the full window, each other with a null window
// first and again with the full one when it may beat alpha. A reduced look that beats alpha is
// taken again at the full depth.
int CSearch::SearchMove(Side side, int cell, bool first, int depth, int alpha, int beta, int ply,
                        int reduction) {
    const Side opponent = Opponent(side);
    const CScopedStone stone(m_Board, cell, side);
    if (first) return -Negamax(opponent, depth - 1, -beta, -alpha, ply + 1);
    // Unreduced moves count as beating alpha, so that they go straight to the full depth.
    int score = reduction > 0
                    ? -Negamax(opponent, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1)
                    : alpha + 1;
    if (score > alpha && !m_bAborted)
        score = -Negamax(opponent, depth - 1, -alpha - 1, -alpha, ply + 1);
    if (score > alpha && score < beta && !m_bAborted)
        score = -Negamax(opponent, depth - 1, -beta, -alpha, ply + 1);
    return score;
}

// Late moves that do no more than make a lone open three or block a single three or four are
// looked at shallower first: by a ply, by two when later still and deep enough.
int CSearch::Reduction(Side side, int cell, int index, int depth) const {
    if (index < REDUCE_FROM || depth < REDUCE_DEPTH || !Quiet(side, cell)) return 0;
    return index >= REDUCE_TWICE_FROM && depth >= REDUCE_TWICE_DEPTH ? 2 : 1;
}

// Nothing, a lone open three of side's, or a block of a single three or four of the opponent's:
// none of them forces the game.
bool CSearch::Quiet(Side side, int cell) const {
    const int own = m_Board.ThreatOf(side, cell), other = m_Board.ThreatOf(Opponent(side), cell);
    if (own == TH_NONE) return other == TH_NONE || other == TH_THREE || other == TH_FOUR;
    return own == TH_THREE && other == TH_NONE;
}

// A four with an open three, or two open threes, for the side to move when the opponent has no
// four to play first: a block of one leaves the other to become an open four.
bool CSearch::WinsByTwoThreats(Side side) const {
    return !m_Board.HasFourMove(Opponent(side)) &&
           (m_Board.Count(side, TH_FOUR_THREE) > 0 || m_Board.Count(side, TH_DOUBLE_THREE) > 0);
}

// Past the horizon, a threat of the opponent's is answered before the position is judged: an
// open three always, its win by two threats for a few plies.
bool CSearch::MustAnswer(Side side, int ply) const {
    return m_Board.Count(Opponent(side), TH_OPEN_FOUR) > 0 ||
           (ply < m_nIteration + PAST_HORIZON && WinsByTwoThreats(Opponent(side)));
}

bool CSearch::Exhausted() {
    if (m_bAborted) return true;
    ++m_nNodes;
    if (m_Limits.nodes != 0 && GetNodes() >= m_Limits.nodes) m_bAborted = true;
    if ((m_nNodes & 255) == 0) {
        if (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed)) m_bAborted = true;
        if (HasDeadline() && ElapsedMilliseconds() >= m_Limits.milliseconds) m_bAborted = true;
    }
    return m_bAborted;
}

int64_t CSearch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 m_Start)
        .count();
}
