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
    explicit CSearchPlayer(size_t tableBytes = size_t(16) << 20, uint32_t seed = 0);

    void SetSeed(uint32_t seed);    // choices among equal moves follow the seed
    bool ResizeTable(size_t bytes); // not during a search; false keeps the old table
    void SetLimits(const SearchLimits& limits) { m_ChooseLimits = limits; } // for ChooseMove
    // Also forgets a Stop of the position before.
    void SetPosition(const CBoard& board);
    // Searches the position set last for side; 1 and the move, 0 only when no point is empty.
    int Search(int side, const SearchLimits& limits, BoardPos* out);
    // From any thread: ends the running search soon with its best move so far; one that has not
    // begun yet ends as soon as it begins, until the next SetPosition.
    void Stop() { m_bStop.store(true, std::memory_order_relaxed); }
    uint64_t GetNodes() const { return m_nNodes + m_Solver.GetNodes(); }
    int GetDepth() const { return m_nDepth; }
    int ChooseMove(CBoard& board, int side, BoardPos* out) override;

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
    SearchLimits m_ChooseLimits;
    SearchLimits m_Budget; // of the running search
    std::atomic<bool> m_bStop{false};
    std::chrono::steady_clock::time_point m_Start;
    uint64_t m_nNodes = 0;
    int m_nDepth = 0;
    int m_nIteration = 0; // the depth being searched
    bool m_bAborted = false;
    uint8_t m_Noise[CSearchBoard::CELLS];
};
