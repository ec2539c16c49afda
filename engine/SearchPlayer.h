#pragma once
// The Master player: alpha-beta with iterative deepening over the search's own board, forced
// wins looked for at the root (its own, and the opponent's after each move it would play), and a
// budget of time and positions. Allocates nothing once constructed.
#include "Player.h"
#include "SearchBoard.h"
#include "SearchLimits.h"
#include "ThreatSolver.h"
#include "TranspositionTable.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

class CSearchPlayer : public CPlayer {
  public:
    // memoryBytes: table and solver cache together (0: the default), taken at the first Choose.
    // nodes: positions a move at most, whatever the limits say (0: none).
    explicit CSearchPlayer(size_t memoryBytes = 0, uint32_t seed = 0, uint64_t nodes = 0);

    void SetSeed(uint32_t seed); // choices among equal moves follow the seed
    // Takes the memory at once, not during a search; false when some could not be had (the old
    // sizes stay).
    bool SetMemory(size_t memoryBytes);
    // Also forgets a Stop of the position before.
    void SetPosition(const CBoard& board) override;
    int Choose(Side side, const SearchLimits& limits, BoardPos* out) override;
    void Stop() override { m_bStop.store(true, std::memory_order_relaxed); }
    bool Thinks() const override { return true; }
    uint64_t GetNodes() const { return m_nNodes + m_Solver.GetNodes(); }
    int GetDepth() const { return m_nDepth; }

  private:
    static constexpr int MAX_PLY = 60;
    static constexpr int MAX_DEPTH = 40;
    static constexpr int WIN = 30000;
    static constexpr int INFINITE = 32000;
    static constexpr int WON = WIN - 200; // scores past this are forced wins
    static constexpr int WIDTH = 14;      // moves tried where nothing is forced
    static constexpr int ROOT_WIDTH = 32;

    // What the reply wins by; unknown where it was not looked for, or the look gave no answer.
    enum Loss : int8_t { LOSES_NOT, LOSES_UNKNOWN, LOSES_TO_THREES, LOSES_TO_FOURS, LOSS_KINDS };
    struct RootMove {
        int16_t cell;
        int8_t loss;
    };

    bool TakeMemory();
    int ChooseRootMove(int side);
    int ForcedRootMove(int side);
    int CollectRootMoves(int side, RootMove* moves);
    int LossAfter(int side, int cell);
    bool PastLossShare() const;
    int OpponentWins(int side);
    int IterativeDeepening(int side, RootMove* moves, int count);
    bool Refuted(int side, RootMove* moves, int* count);
    int SearchRoot(int side, int depth, RootMove* moves, int count, int* best);
    int Negamax(int side, int depth, int alpha, int beta, int ply);
    int SearchMove(int side, int cell, bool first, int depth, int alpha, int beta, int ply,
                   int reduction);
    int Reduction(int side, int cell, int index, int depth) const;
    bool Quiet(int side, int cell) const;
    int Evaluate(int side) const;
    bool WinsByTwoThreats(int side) const;
    bool MustAnswer(int side, int ply) const;
    int GenerateMoves(int side, int ttMove, int width, bool horizon, int16_t* moves) const;
    bool Defends(int side, int cell, bool horizon) const;
    int OrderKey(int side, int cell) const;
    bool Exhausted();
    uint64_t SolverBudget(uint64_t wanted) const;
    bool HasDeadline() const { return m_Budget.milliseconds > 0; }
    int64_t ElapsedMilliseconds() const;

    CSearchBoard m_Board;
    CThreatSolver m_Solver{m_Board};
    CTranspositionTable m_Table;
    size_t m_nMemoryBytes;
    bool m_bMemoryTaken = false;
    uint64_t m_nMoveNodes;
    SearchLimits m_Budget; // of the running search
    std::atomic<bool> m_bStop{false};
    std::chrono::steady_clock::time_point m_Start;
    uint64_t m_nNodes = 0;
    int m_nDepth = 0;
    int m_nIteration = 0; // the depth being searched
    bool m_bAborted = false;
    uint8_t m_Noise[CSearchBoard::CELLS];
};
