#pragma once
// The tree search: negamax alpha-beta with a null window after the first move, a node's moves
// ordered by what cut off before as well as by their shape, late quiet moves looked at
// shallower first, the one block of a four searched as deep as the node before it, and
// past the horizon the opponent's threats answered before the position is judged. It counts its
// positions with the threat solver's against one budget, and ends at the deadline, the node
// limit or a stop from another thread.
#include "Evaluation.h"
#include "MovePicker.h"
#include "SearchBoard.h"
#include "SearchLimits.h"
#include "Side.h"
#include "ThreatSolver.h"
#include "TranspositionTable.h"

#include <atomic>
#include <chrono>
#include <cstdint>

// A move at the root, with what the root's policy learnt of it (the search does not read it)
// and what its score is to be moved by (a weaker level's choice among the near-best).
struct RootMove {
    int16_t cell;
    int8_t loss;
    int16_t bonus;
};

class CSearch {
  public:
    static constexpr int INFINITE = 32000;
    // Where nothing is forced, the moves a node of depth tries: fewer near the horizon, where a
    // move's worth shows least beyond its static order.
    static constexpr int Width(int depth) { return depth <= 2 ? 6 : (depth <= 4 ? 10 : 14); }
    // How far past the iteration's depth the opponent's win by two threats is still answered.
    static constexpr int PAST_HORIZON = 4;

    // Without a table (nullptr) every position is searched afresh.
    CSearch(CSearchBoard& board, CTranspositionTable* table, const CMovePicker& picker,
            const CThreatSolver& solver);

    // Each judged position off by up to amplitude either way, drawn from seed and the position.
    void SetNoise(int amplitude, uint32_t seed);
    // A new choice: its limits count from start; stop ends it from any thread.
    void Start(const SearchLimits& limits, std::chrono::steady_clock::time_point start,
               const std::atomic<bool>* stop);
    // The best of count root moves for side at depth; best gets its index. After an abort the
    // answer is the best of the moves searched in full, and best moves only for one that beat
    // the first.
    int SearchRoot(Side side, int depth, const RootMove* moves, int count, int* best);
    bool Aborted() const { return m_bAborted; }
    // The search's positions and the solver's, against the one budget.
    uint64_t GetNodes() const { return m_nNodes + m_Solver.GetNodes(); }
    const SearchLimits& GetLimits() const { return m_Limits; }
    bool HasDeadline() const { return m_Limits.milliseconds > 0; }
    int64_t ElapsedMilliseconds() const;

  private:
    int Negamax(Side side, int depth, int alpha, int beta, int ply);
    bool Probe(uint64_t key, int depth, int alpha, int beta, int ply, int* score, int* move) const;
    int AnswerFour(Side side, int depth, int alpha, int beta, int ply);
    int SearchMove(Side side, int cell, bool first, int depth, int alpha, int beta, int ply,
                   int reduction);
    int Reduction(Side side, int cell, int index, int depth) const;
    bool Quiet(Side side, int cell) const;
    bool WinsByTwoThreats(Side side) const;
    bool MustAnswer(Side side, int ply) const;
    bool Exhausted();
    int Evaluate(Side side) const;
    void LearnCutoff(Side side, const int16_t* moves, int cut, int depth);

    // How far a cell's history may go either way; the picker scales it to its keys.
    static constexpr int HISTORY_BOUND = 1024;

    static constexpr int MAX_PLY = 60;

    CSearchBoard& m_Board;
    CTranspositionTable* m_pTable;
    const CMovePicker& m_Picker;
    const CThreatSolver& m_Solver;
    SearchLimits m_Limits;
    std::chrono::steady_clock::time_point m_Start;
    const std::atomic<bool>* m_pStop = nullptr;
    uint64_t m_nNodes = 0;
    int m_nIteration = 0; // the depth being searched
    bool m_bAborted = false;
    int m_nNoise = 0;
    uint64_t m_nNoiseSeed = 0;
    // Each side's worth of a cell as a move, from the cut-offs it made and failed to make.
    int16_t m_History[2][CSearchBoard::CELLS] = {};
};
