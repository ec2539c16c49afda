#include "ThreatSolver.h"
#include "ScopedStone.h"
#include "SearchMemory.h"

#include <algorithm>
#include <new>

CThreatSolver::CThreatSolver(CSearchBoard& board) : m_Board(board) {
    if (!ResizeCache(CSearchMemory::MAX_CACHE_BYTES)) ResizeCache(0);
}

bool CThreatSolver::ResizeCache(size_t bytes) {
    const size_t entries = std::max<size_t>(1, bytes / sizeof(Known));
    std::unique_ptr<Known[]> known(new (std::nothrow) Known[entries]);
    if (!known) return false;
    m_Known = std::move(known);
    m_nKnownMask = entries - 1;
    return true;
}

void CThreatSolver::Start(std::chrono::steady_clock::time_point deadline, bool hasDeadline,
                          const std::atomic<bool>* stop) {
    m_nNodes = 0;
    // What an earlier search learnt would make this one differ from a fresh solver's.
    std::fill(m_Known.get(), m_Known.get() + m_nKnownMask + 1, Known{0, -1, 0, false});
    m_Deadline = deadline;
    m_bHasDeadline = hasDeadline;
    m_bOutOfTime = false;
    m_pStop = stop;
}

void CThreatSolver::SetDeadline(std::chrono::steady_clock::time_point deadline) {
    m_Deadline = deadline;
    m_bOutOfTime = false; // a stop still counts: it is looked at again within 256 positions
}

// Looked at every 256 positions; once out, out for the rest of the search.
bool CThreatSolver::OutOfTime() {
    if (m_bOutOfTime || (m_nNodes & 255) != 0) return m_bOutOfTime;
    m_bOutOfTime = (m_pStop != nullptr && m_pStop->load(std::memory_order_relaxed)) ||
                   (m_bHasDeadline && std::chrono::steady_clock::now() >= m_Deadline);
    return m_bOutOfTime;
}

bool CThreatSolver::FindWinByFours(Side side, int depth, uint64_t budget, int* first) {
    m_nLimit = m_nNodes + budget;
    return WinsByFours(side, depth, first);
}

// Fours that also make an open three first, then by score.
int CThreatSolver::CollectFours(Side side, int16_t* moves) const {
    int count = 0;
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        if (m_Board.IsEmpty(cell) && MakesFour(m_Board.ThreatOf(side, cell)))
            moves[count++] = int16_t(cell);
    }
    std::sort(moves, moves + count, [&](int a, int b) {
        const int ta = m_Board.ThreatOf(side, a), tb = m_Board.ThreatOf(side, b);
        if (ta != tb) return ta > tb;
        return m_Board.ScoreOf(side, a) > m_Board.ScoreOf(side, b);
    });
    return count;
}

bool CThreatSolver::FindWinByThreats(Side side, int depth, uint64_t budget, int* first) {
    m_nLimit = m_nNodes + budget;
    return WinsByThreats(side, depth, first);
}

bool CThreatSolver::WinsByFours(Side side, int depth, int* first) {
    if (++m_nNodes > m_nLimit || OutOfTime()) return false;
    const Side opponent = Opponent(side);
    const int five = m_Board.Find(side, TH_FIVE);
    if (five >= 0) {
        *first = five;
        return true;
    }
    const int threats = m_Board.Count(opponent, TH_FIVE);
    if (threats >= 2) return false;
    if (threats == 1) { // only a four that also blocks keeps the attack going
        const int block = m_Board.Find(opponent, TH_FIVE);
        if (!MakesFour(m_Board.ThreatOf(side, block)) || depth <= 0) return false;
        *first = block;
        return TriesFour(side, block, depth, false);
    }
    const int open = m_Board.Find(side, TH_OPEN_FOUR);
    if (open >= 0) {
        *first = open;
        return true;
    }
    if (depth <= 0 || !m_Board.HasFourMove(side)) return false;
    int16_t moves[CSearchBoard::POINTS];
    const int count = CollectFours(side, moves);
    for (int i = 0; i < count; ++i)
        if (TriesFour(side, moves[i], depth, false)) {
            *first = moves[i];
            return true;
        }
    return false;
}

// Plays the four and the defender's one block, and looks on by fours alone or with threes.
bool CThreatSolver::TriesFour(Side side, int move, int depth, bool threes) {
    const CScopedStone four(m_Board, move, side);
    const int block = m_Board.FindFiveNear(side, move);
    if (block < 0) return false;
    const CScopedStone blocked(m_Board, block, Opponent(side));
    int next = -1;
    return threes ? WinsByThreats(side, depth - 1, &next) : WinsByFours(side, depth - 1, &next);
}

// Fours first, as they leave the defender one answer; then threes, stronger by score first.
int CThreatSolver::CollectThreats(Side side, int16_t* moves) const {
    int count = 0;
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        const int threat = m_Board.IsEmpty(cell) ? m_Board.ThreatOf(side, cell) : int(TH_NONE);
        if (threat == TH_THREE || threat == TH_DOUBLE_THREE || MakesFour(threat))
            moves[count++] = int16_t(cell);
    }
    std::sort(moves, moves + count, [&](int a, int b) {
        const bool fa = MakesFour(m_Board.ThreatOf(side, a)),
                   fb = MakesFour(m_Board.ThreatOf(side, b));
        if (fa != fb) return fa;
        return m_Board.ScoreOf(side, a) > m_Board.ScoreOf(side, b);
    });
    return count;
}

bool CThreatSolver::WinsByThreats(Side side, int depth, int* first) {
    const uint64_t key = m_Board.KeyFor(side);
    Known& known = m_Known[key & m_nKnownMask];
    if (known.key == key) {
        if (!known.win && known.depth >= depth) return false;
        if (known.win && known.depth <= depth) {
            *first = known.first;
            return true;
        }
    }
    const bool wins = SolveThreats(side, depth, first);
    if (wins || WasComplete()) known = Known{key, int16_t(wins ? *first : -1), int8_t(depth), wins};
    return wins;
}

bool CThreatSolver::SolveThreats(Side side, int depth, int* first) {
    if (WinsByFours(side, depth + 2, first)) return true;
    if (m_nNodes > m_nLimit || m_bOutOfTime || depth <= 0) return false;
    const Side opponent = Opponent(side);
    if (m_Board.Count(opponent, TH_FIVE) > 0) return false; // fours alone answer a four
    int16_t moves[CSearchBoard::POINTS];
    const int count = CollectThreats(side, moves);
    for (int i = 0; i < count; ++i)
        if (TriesThreat(side, moves[i], depth)) {
            *first = moves[i];
            return true;
        }
    return false;
}

// Every answer to a three: the points on its lines where the attacker would make a four (the
// blocks), and the defender's own fours anywhere; in board order either way.
int CThreatSolver::CollectAnswers(Side side, int move, int16_t* answers) const {
    const Side defender = Opponent(side);
    int count = 0;
    if (!m_Board.HasFourMove(defender)) { // the blocks alone, all near the three
        int near = 0;
        const int16_t* cells = CSearchBoard::Near(move, &near);
        for (int i = 0; i < near; ++i)
            if (m_Board.IsEmpty(cells[i]) && MakesFour(m_Board.ThreatOf(side, cells[i])))
                answers[count++] = cells[i];
        return count;
    }
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        if (!m_Board.IsEmpty(cell)) continue;
        const bool block =
            MakesFour(m_Board.ThreatOf(side, cell)) && m_Board.SharesLine(cell, move);
        if (block || MakesFour(m_Board.ThreatOf(defender, cell))) answers[count++] = int16_t(cell);
    }
    return count;
}

// A four keeps its single block; a three wins only if every answer to it still loses.
bool CThreatSolver::TriesThreat(Side side, int move, int depth) {
    if (MakesFour(m_Board.ThreatOf(side, move))) return TriesFour(side, move, depth, true);
    const CScopedStone three(m_Board, move, side);
    return AnswersFail(side, move, depth);
}

// The defender, to move against side's threats after a three made by move, loses whatever it
// plays: a four of side's is blocked, an open three answered on its lines or with a four.
bool CThreatSolver::AnswersFail(Side side, int move, int depth) {
    if (++m_nNodes > m_nLimit || OutOfTime()) return false;
    const Side defender = Opponent(side);
    if (m_Board.Count(defender, TH_FIVE) > 0) return false;
    const int fives = m_Board.Count(side, TH_FIVE);
    if (fives >= 2) return true;
    int next = -1;
    if (fives == 1) {
        const CScopedStone block(m_Board, m_Board.Find(side, TH_FIVE), defender);
        return WinsByThreats(side, depth - 1, &next);
    }
    if (m_Board.Count(side, TH_OPEN_FOUR) == 0) return false;
    int16_t answers[CSearchBoard::POINTS];
    const int count = CollectAnswers(side, move, answers);
    bool wins = true;
    for (int i = 0; i < count && wins; ++i)
        wins = AnswerHolds(side, move, answers[i], depth);
    return wins;
}

// After the defender's answer the attacker still wins. A four in answer is blocked, and the
// three still stands: the defender must answer it again.
bool CThreatSolver::AnswerHolds(Side side, int move, int answer, int depth) {
    const Side defender = Opponent(side);
    const CScopedStone answered(m_Board, answer, defender);
    const int fives = m_Board.Count(defender, TH_FIVE);
    if (fives == 1) { // the four goes through the answer: the defender had none before
        const CScopedStone block(m_Board, m_Board.FindFiveNear(defender, answer), side);
        return AnswersFail(side, move, depth);
    }
    int next = -1;
    return fives == 0 && WinsByThreats(side, depth - 1, &next);
}
