#include "Board.h"
#include "ZobristKeys.h"

#include <algorithm>
#include <iterator>

CBoard::CBoard()
    : m_pCells(new int32_t[BOARD_CELLS]), m_History(BOARD_CELLS), m_nLevel(0), m_nWidth(BOARD_SIZE),
      m_nHeight(BOARD_SIZE), m_bFive(0), m_nSideToMove(CELL_BLACK), m_nHash(0) {
    std::fill(m_pCells.get(), m_pCells.get() + BOARD_CELLS, CELL_EMPTY); // the hash starts empty
    std::fill(std::begin(m_Padded), std::end(m_Padded), int8_t(CELL_OFF));
    std::fill(&m_Known[0][0], &m_Known[0][0] + 2 * PADDED_CELLS,
              KnownPoint{UNKNOWN_CLASS, 0xF, {0, 0, 0, 0}});
    Reset();
}

void CBoard::Reset() {
    m_History.Clear();
    m_bFive = 0;
    for (int x = 0; x < m_nWidth; ++x)
        for (int y = 0; y < m_nHeight; ++y)
            StoreCell(x, y, CELL_EMPTY);
    m_nSideToMove = CELL_BLACK;
}

uint64_t CBoard::StoneKey(int point, int value) {
    return value == CELL_BLACK || value == CELL_WHITE ? CZobristKeys::Of(point, value) : 0;
}

int CBoard::GetCell(int x, int y) const {
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight) return CELL_OFF;
    return m_pCells[x * m_nHeight + y];
}

// Every cell write goes through here so the padded copy always matches the cells and no class
// that reads a changed cell is kept. A value that is neither a stone nor empty can only block
// lines, as the border does.
void CBoard::StoreCell(int x, int y, int value) {
    const int point = x * m_nHeight + y;
    m_nHash ^= StoneKey(point, m_pCells[point]) ^ StoneKey(point, value);
    m_pCells[point] = value;
    const bool known = value == CELL_EMPTY || value == CELL_BLACK || value == CELL_WHITE;
    const int8_t padded = int8_t(known ? value : CELL_OFF);
    const int centre = PaddedIndex(x, y);
    if (m_Padded[centre] == padded) return;
    m_Padded[centre] = padded;
    ForgetClassesNear(centre);
}

int CBoard::PlaceStone(int x, int y, int value) {
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight) return 0;
    if (value != CELL_EMPTY && GetCell(x, y) != CELL_EMPTY) return 0;
    StoreCell(x, y, value);
    if (value == CELL_EMPTY) return 1;
    m_History.Push(x, y); // a full history drops the point; the stone stays
    m_nSideToMove = m_nSideToMove == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    return 1;
}

int CBoard::GetLastMove(int* x, int* y) const {
    BoardPos last;
    if (!m_History.Top(&last)) return 0;
    *x = last.x;
    *y = last.y;
    return 1;
}

int CBoard::TakeBackOne() {
    BoardPos point;
    if (!m_History.Pop(&point)) return 0;
    PlaceStone(point.x, point.y, CELL_EMPTY);
    return 1;
}

int CBoard::TakeBackTwo() {
    return TakeBackOne() && TakeBackOne() ? 1 : 0;
}

int CBoard::CheckFive() {
    BoardPos last;
    if (!m_History.Top(&last)) return 0;
    ClassifyPoint(last.x, last.y, GetCell(last.x, last.y));
    return m_bFive;
}
