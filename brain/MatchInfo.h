#pragma once
// What the manager tells the brain with INFO: limits, rule, game type and the folder for
// lasting files. The clocks and the memory limit shape the Master's search; the rule decides
// whether the manager must be told that this brain plays five or more in a row only. The brain
// keeps nothing on disk, so the folder is only kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CMatchInfo {
  public:
    // Rule bits: 1 exactly five, 2 continuous game, 4 renju, 8 caro. Only the continuous game
    // goes with the brain's own rule.
    static constexpr int64_t RULE_CONTINUOUS = 2;

    // Takes one INFO key and value; unknown keys and values that are not numbers are ignored.
    void Set(std::string_view key, std::string_view value);
    int64_t GetRule() const { return m_nRule.value_or(0); }
    bool PlaysRule() const { return (GetRule() & ~RULE_CONTINUOUS) == 0; }
    // Milliseconds, as sent; empty until the manager says.
    std::optional<int64_t> GetTimeoutTurn() const { return m_nTimeoutTurn; }
    std::optional<int64_t> GetTimeoutMatch() const { return m_nTimeoutMatch; }
    std::optional<int64_t> GetTimeLeft() const { return m_nTimeLeft; }
    // Bytes; 0 or nothing for no limit.
    int64_t GetMaxMemory() const { return m_nMaxMemory.value_or(0); }

  private:
    std::optional<int64_t> m_nTimeoutTurn;
    std::optional<int64_t> m_nTimeoutMatch;
    std::optional<int64_t> m_nTimeLeft;
    std::optional<int64_t> m_nMaxMemory;
    std::optional<int64_t> m_nGameType;
    std::optional<int64_t> m_nRule;
    std::string m_Folder;
};
