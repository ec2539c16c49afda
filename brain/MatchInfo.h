#pragma once
// What the manager tells the brain with INFO: limits, rule, game type and the folder for
// lasting files. The brain answers within a millisecond and keeps nothing on disk, so the limits
// are only kept; the rule decides whether the manager must be told that this brain plays
// five or more in a row only.
#include <cstdint>
#include <string>
#include <string_view>

class CMatchInfo {
  public:
    // Rule bits: 1 exactly five, 2 continuous game, 4 renju, 8 caro. Only the continuous game
    // goes with the brain's own rule.
    static constexpr int64_t RULE_CONTINUOUS = 2;

    // Takes one INFO key and value; unknown keys and values that are not numbers are ignored.
    void Set(std::string_view key, std::string_view value);
    int64_t GetRule() const { return m_nRule; }
    bool PlaysRule() const { return (m_nRule & ~RULE_CONTINUOUS) == 0; }

  private:
    int64_t m_nTimeoutTurn = 0;
    int64_t m_nTimeoutMatch = 0;
    int64_t m_nTimeLeft = 0;
    int64_t m_nMaxMemory = 0;
    int64_t m_nGameType = 0;
    int64_t m_nRule = 0;
    std::string m_Folder;
};
