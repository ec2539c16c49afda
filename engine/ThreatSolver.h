#pragma once
// Wins by force through continuous fours (and, slower, through threes and fours): the attacker
// plays only fours, each leaving the defender one point to block, until a five or an open four.
// Narrow and deep, so it solves in a few thousand positions what the full search would need many
// plies for.
#include "SearchBoard.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

class CThreatSolver {
  public:
    explicit CThreatSolver(CSearchBoard& board);
    // The cache of positions solved by threats, in bytes (a power of two); taken before a search
    // begins. False when it cannot be had: the old one stays.
    bool ResizeCache(size_t bytes);

    // Whether side, to move, wins by fours within depth of its own moves; the first move goes
    // to first. Gives up (false) once the budget of positions is spent.
    bool FindWinByFours(Side side, int depth, uint64_t budget, int* first);
    // The same with open threes among the attacker's moves: the defender answers a three on
    // the points that stop it or with a four of its own.
    bool FindWinByThreats(Side side, int depth, uint64_t budget, int* first);
    uint64_t GetNodes() const { return m_nNodes; }
    // The last solve looked at everything it meant to: its "no" is an answer, not a give-up.
    bool WasComplete() const { return m_nNodes <= m_nLimit && !m_bOutOfTime; }
    // A new search: no nodes yet, nothing known, and a deadline (none when it has no value) and a
    // stop flag that end every solve early, as a failed one.
    void Start(std::chrono::steady_clock::time_point deadline, bool hasDeadline,
               const std::atomic<bool>* stop);
    // Moves the deadline (where there is one) for the solves that follow, e.g. to give one of
    // them a share of the time only.
    void SetDeadline(std::chrono::steady_clock::time_point deadline);

  private:
    bool OutOfTime();
    bool WinsByFours(Side side, int depth, int* first);
    int CollectFours(Side side, int16_t* moves) const;
    bool TriesFour(Side side, int move, int depth, bool threes);
    bool WinsByThreats(Side side, int depth, int* first);
    bool SolveThreats(Side side, int depth, int* first);
    int CollectThreats(Side side, int16_t* moves) const;
    int CollectAnswers(Side side, int move, int16_t* answers) const;
    bool TriesThreat(Side side, int move, int depth);
    bool AnswersFail(Side side, int move, int depth);
    bool AnswerHolds(Side side, int move, int answer, int depth);

    // Positions already solved by threats, won or not within a depth.
    struct Known {
        uint64_t key;
        int16_t first;
        int8_t depth;
        bool win;
    };
    CSearchBoard& m_Board;
    std::unique_ptr<Known[]> m_Known;
    size_t m_nKnownMask = 0;
    uint64_t m_nNodes = 0;
    uint64_t m_nLimit = 0;
    std::chrono::steady_clock::time_point m_Deadline;
    bool m_bHasDeadline = false;
    bool m_bOutOfTime = false;
    const std::atomic<bool>* m_pStop = nullptr;
};
