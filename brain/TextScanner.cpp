#include "TextScanner.h"

#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void CTextScanner::SkipBlanks() {
    while (m_nPos < m_Text.size() && IsBlank(m_Text[m_nPos]))
        ++m_nPos;
}

bool CTextScanner::ReadInteger(int64_t* value) {
    SkipBlanks();
    size_t pos = m_nPos;
    const bool negative = pos < m_Text.size() && m_Text[pos] == '-';
    if (pos < m_Text.size() && (m_Text[pos] == '-' || m_Text[pos] == '+')) ++pos;
    if (pos >= m_Text.size() || !IsDigit(m_Text[pos])) return false;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    int64_t magnitude = 0;
    for (; pos < m_Text.size() && IsDigit(m_Text[pos]); ++pos) {
        const int digit = m_Text[pos] - '0';
        magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
    }
    m_nPos = pos;
    *value = negative ? -magnitude : magnitude;
    return true;
}

bool CTextScanner::Expect(char c) {
    SkipBlanks();
    if (m_nPos >= m_Text.size() || m_Text[m_nPos] != c) return false;
    ++m_nPos;
    return true;
}

std::string_view CTextScanner::ReadWord() {
    SkipBlanks();
    const size_t start = m_nPos;
    while (m_nPos < m_Text.size() && !IsBlank(m_Text[m_nPos]))
        ++m_nPos;
    return m_Text.substr(start, m_nPos - start);
}

std::string_view CTextScanner::Rest() {
    SkipBlanks();
    std::string_view rest = m_Text.substr(m_nPos);
    while (!rest.empty() && IsBlank(rest.back()))
        rest.remove_suffix(1);
    m_nPos = m_Text.size();
    return rest;
}

bool CTextScanner::AtEnd() {
    SkipBlanks();
    return m_nPos >= m_Text.size();
}
