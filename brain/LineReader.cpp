#include "LineReader.h"

bool CLineReader::Refill() {
    const size_t got = m_Source(m_Buffer, sizeof m_Buffer);
    if (got == 0) return false;
    m_nPos = 0;
    m_nEnd = got;
    return true;
}

bool CLineReader::ReadLine(std::string* line, bool* cut) {
    line->clear();
    *cut = false;
    bool any = false;
    for (;;) {
        if (m_nPos == m_nEnd && !Refill()) return any;
        const char c = m_Buffer[m_nPos++];
        if (m_bSkipLf) {
            m_bSkipLf = false;
            if (c == '\n') continue;
        }
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            m_bSkipLf = true;
            return true;
        }
        if (line->size() < MAX_LINE)
            line->push_back(c);
        else
            *cut = true;
    }
}
