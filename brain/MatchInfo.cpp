#include "MatchInfo.h"

#include "TextScanner.h"

#include <iterator>

void CMatchInfo::Set(std::string_view key, std::string_view value) {
    if (key == "folder") {
        m_Folder = value;
        return;
    }
    std::optional<int64_t>* const targets[] = {&m_nTimeoutTurn, &m_nTimeoutMatch, &m_nTimeLeft,
                                               &m_nMaxMemory,   &m_nGameType,     &m_nRule};
    const std::string_view keys[] = {"timeout_turn", "timeout_match", "time_left",
                                     "max_memory",   "game_type",     "rule"};
    for (size_t i = 0; i < std::size(keys); ++i) {
        if (key != keys[i]) continue;
        CTextScanner scanner(value);
        int64_t number = 0;
        if (scanner.ReadInteger(&number) && scanner.AtEnd()) *targets[i] = number;
        return;
    }
}
