#include "MatchInfo.h"

#include "TextScanner.h"

namespace {

// Enough for any rule a manager means; a longer number is quoted by its start.
constexpr size_t kMostRuleText = 40;

} // namespace

void CMatchInfo::Set(std::string_view key, std::string_view value) {
    if (key == "folder") {
        m_Folder = value;
        return;
    }
    CTextScanner scanner(value);
    int64_t number = 0;
    if (!scanner.ReadInteger(&number) || !scanner.AtEnd()) return;
    if (key == "timeout_turn")
        m_Clock.SetTurnTimeout(number);
    else if (key == "timeout_match")
        m_Clock.SetMatchTimeout(number);
    else if (key == "time_left")
        m_Clock.SetTimeLeft(number);
    else if (key == "max_memory")
        m_nMaxMemory = number;
    else if (key == "game_type")
        m_nGameType = number;
    else if (key == "rule")
        SetRule(number, value);
}

void CMatchInfo::SetRule(int64_t rule, std::string_view text) {
    m_nRule = rule;
    m_RuleText = text.size() <= kMostRuleText ? std::string(text)
                                              : std::string(text.substr(0, kMostRuleText)) + "...";
}
