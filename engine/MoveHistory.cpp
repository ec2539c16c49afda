#include "MoveHistory.h"

CMoveHistory::CMoveHistory(int capacity)
    : m_pEntries(new BoardPos[capacity > 0 ? capacity : 0]),
      m_nCapacity(capacity > 0 ? capacity : 0), m_nCount(0) {}

int CMoveHistory::Push(int x, int y) {
    if (m_nCount >= m_nCapacity) return 0;
    m_pEntries[m_nCount++] = BoardPos{x, y};
    return 1;
}

int CMoveHistory::Pop(BoardPos* point) {
    if (m_nCount == 0) return 0;
    *point = m_pEntries[--m_nCount];
    return 1;
}

int CMoveHistory::Top(BoardPos* point) const {
    if (m_nCount == 0) return 0;
    *point = m_pEntries[m_nCount - 1];
    return 1;
}

int CMoveHistory::Get(int index, BoardPos* point) const {
    if (index < 0 || index >= m_nCount) return 0;
    *point = m_pEntries[index];
    return 1;
}
