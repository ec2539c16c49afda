#include "MovePicker.h"
#include "MixBits.h"

#include <algorithm>
#include <functional>

CMovePicker::CMovePicker(const CSearchBoard& board) : m_Board(board) {
    SetSeed(0);
}

void CMovePicker::SetSeed(uint32_t seed) {
    for (int cell = 0; cell < CSearchBoard::CELLS; ++cell)
        m_Noise[cell] = uint8_t(MixBits(uint64_t(seed) << 16 | uint64_t(cell)) & 3u);
}

int CMovePicker::OrderKey(Side side, int cell) const {
    return m_Board.AttackOf(side, cell) + m_Board.ScoreOf(Opponent(side), cell) + m_Noise[cell];
}

// Against an open three of the opponent's, own fours and the blocks of the three.
int CMovePicker::Pick(Side side, int ttMove, int width, bool horizon, int16_t* moves,
                      const int16_t* history) const {
    const bool defend = m_Board.Count(Opponent(side), TH_OPEN_FOUR) > 0;
    // Key and cell in one word, best first once sorted; the cell breaks ties.
    uint64_t keyed[CSearchBoard::POINTS];
    int count = 0;
    const int16_t* points = CSearchBoard::Points();
    for (int p = 0; p < CSearchBoard::POINTS; ++p) {
        const int cell = points[p];
        if (!m_Board.IsCandidate(cell) || (defend && !Defends(side, cell, horizon))) continue;
        const uint64_t key = cell == ttMove ? UINT32_MAX : uint64_t(OrderKey(side, cell));
        keyed[count++] = key << 16 | uint64_t(cell);
    }
    const int kept = defend ? count : std::min(count, width);
    std::partial_sort(keyed, keyed + kept, keyed + count, std::greater<uint64_t>());
    if (history != nullptr) Reorder(ttMove, history, keyed, kept);
    for (int i = 0; i < kept; ++i)
        moves[i] = int16_t(keyed[i] & 0xFFFF);
    return kept;
}

// The table's move stays first; the others by their order key, already in their word, moved by
// what cut-offs taught.
void CMovePicker::Reorder(int ttMove, const int16_t* history, uint64_t* keyed, int count) {
    const int first = count > 0 && int(keyed[0] & 0xFFFF) == ttMove ? 1 : 0;
    for (int i = first; i < count; ++i) {
        const int cell = int(keyed[i] & 0xFFFF);
        const int key = std::max(int(keyed[i] >> 16) + history[cell] * HISTORY_WEIGHT, 0);
        keyed[i] = uint64_t(key) << 16 | uint64_t(cell);
    }
    std::sort(keyed + first, keyed + count, std::greater<uint64_t>());
}

// An own four always answers: it comes first, and the three waits.
bool CMovePicker::Defends(Side side, int cell, bool horizon) const {
    if (MakesFour(m_Board.ThreatOf(side, cell))) return true;
    const int other = m_Board.ThreatOf(Opponent(side), cell);
    return horizon ? other == TH_OPEN_FOUR : MakesFour(other);
}
