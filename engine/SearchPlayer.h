#pragma once
// The searching player: forced moves and forced wins looked for at the root (its own, and the
// opponent's after each move it would play), then iterative deepening of the tree search over
// the moves that do not lose, within a budget of time, positions and depth. Allocates nothing
// once it holds its memory, which it takes at its first choice.
#include "MovePicker.h"
#include "Player.h"
#include "Search.h"
#include "SearchBoard.h"
#include "SearchLimits.h"
#include "SearchStyle.h"
#include "ThreatSolver.h"
#include "TranspositionTable.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

class CSearchPlayer : public CPlayer {
  public:
    // memoryBytes: table and solver cache together (0: the default), taken at the first Choose.
    // style: how far below its best it plays (the default: its best).
    explicit CSearchPlayer(size_t memoryBytes = 0, uint32_t seed = 0,
                           const SearchStyle& style = SearchStyle{});

    // Takes the memory at once, not during a search; false when some could not be had (the old
    // sizes stay).
    bool SetMemory(size_t memoryBytes);
    // Also forgets a Stop of the position before.
    void SetPosition(const CBoard& board) override;
    int Choose(Side side, const SearchLimits& limits, BoardPos* out) override;
    void Stop() override { m_bStop.store(true, std::memory_order_relaxed); }
    bool Thinks() const override { return true; }
    uint64_t GetNodes() const { return m_Search.GetNodes(); }
    // The last choice's deepest finished iteration and its score for the side that chose.
    int GetDepth() const { return m_nDepth; }
    int GetScore() const { return m_nScore; }

  private:
    static constexpr int MAX_DEPTH = 40;
    static constexpr int ROOT_WIDTH = 32;

    // What the reply wins by; unknown where it was not looked for, or the look gave no answer.
    enum Loss : int8_t { LOSES_NOT, LOSES_UNKNOWN, LOSES_TO_THREES, LOSES_TO_FOURS, LOSS_KINDS };

    bool TakeMemory();
    int ChooseRootMove(Side side);
    int ForcedRootMove(Side side);
    bool FindRootWinByThreats(Side side, int* first);
    int CollectRootMoves(Side side, RootMove* moves);
    int LossAfter(Side side, int cell);
    bool PastLossShare() const;
    int OpponentWins(Side side);
    int IterativeDeepening(Side side, RootMove* moves, int count);
    bool StartsIteration(int depth) const;
    bool Refuted(Side side, RootMove* moves, int* count);
    uint64_t SolverBudget(uint64_t wanted) const;
    int ThreatDepth(int full) const;
    int16_t RootNoise(int cell) const;

    CSearchBoard m_Board;
    CThreatSolver m_Solver{m_Board};
    CTranspositionTable m_Table;
    CMovePicker m_Picker{m_Board};
    CSearch m_Search{m_Board, &m_Table, m_Picker, m_Solver};
    size_t m_nMemoryBytes;
    bool m_bMemoryTaken = false;
    SearchStyle m_Style;
    uint32_t m_nSeed = 0;
    std::atomic<bool> m_bStop{false};
    std::chrono::steady_clock::time_point m_Deadline; // the move's own
    int m_nDepth = 0;
    int m_nScore = 0;
};
