#include "Position.h"

#include <algorithm>
#include <iterator>

namespace {

// Neither colour nor empty: the board treats such a point as occupied and as a line's end.
constexpr int CELL_MARKER = 3;

} // namespace

void CPosition::Clear() {
    std::fill(std::begin(m_Fields), std::end(m_Fields), int8_t(EMPTY));
    std::fill(std::begin(m_nCount), std::end(m_nCount), 0);
    m_nOccupied = 0;
}

bool CPosition::Put(int x, int y, Field field) {
    if (!OnBoard(x, y) || field == EMPTY || Get(x, y) != EMPTY) return false;
    m_Fields[x * BOARD_SIZE + y] = field;
    ++m_nCount[field];
    ++m_nOccupied;
    return true;
}

bool CPosition::TakeBack(int x, int y) {
    if (!OnBoard(x, y)) return false;
    const Field field = Get(x, y);
    if (field != OWN && field != OPPONENT) return false;
    m_Fields[x * BOARD_SIZE + y] = EMPTY;
    --m_nCount[field];
    --m_nOccupied;
    return true;
}

int CPosition::OwnColour() const {
    return m_nCount[OPPONENT] > m_nCount[OWN] ? CELL_WHITE : CELL_BLACK;
}

void CPosition::CopyTo(CBoard* board) const {
    board->Reset();
    const int own = OwnColour();
    const int opponent = own == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const Field field = Get(x, y);
            if (field == EMPTY) continue;
            board->PlaceStone(x, y,
                              field == OWN        ? own
                              : field == OPPONENT ? opponent
                                                  : CELL_MARKER);
        }
    }
}
