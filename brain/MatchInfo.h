#pragma once
// What the manager tells the brain with INFO: clocks, memory limit, rule, game type and the
// folder for lasting files. The clocks and the memory limit shape the search; the rule decides
// whether the manager must be told that this brain plays five or more in a row only. The brain
// keeps nothing on disk, so the folder is only kept.
#include "TimeControl.h"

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
    // The rule as the manager wrote it (a long one cut short); "0" until it says.
    const std::string& GetRuleText() const { return m_RuleText; }
    bool PlaysRule() const { return (GetRule() & ~RULE_CONTINUOUS) == 0; }
    const CTimeControl& GetClock() const { return m_Clock; }
    // Bytes; 0 or nothing for no limit.
    int64_t GetMaxMemory() const { return m_nMaxMemory.value_or(0); }

  private:
    void SetRule(int64_t rule, std::string_view text);

    CTimeControl m_Clock;
    std::optional<int64_t> m_nMaxMemory;
    std::optional<int64_t> m_nGameType;
    std::optional<int64_t> m_nRule;
    std::string m_RuleText = "0";
    std::string m_Folder;
};
