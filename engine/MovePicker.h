#pragma once
// Which moves a node of the search tries, and in what order: the table's move first, then the
// points near the stones by what they make for both sides. Where the opponent has an open three
// only the moves that answer it; elsewhere only the best few.
#include "SearchBoard.h"
#include "Side.h"

#include <cstdint>

class CMovePicker {
  public:
    explicit CMovePicker(const CSearchBoard& board);

    void SetSeed(uint32_t seed); // ties between equal points follow the seed
    // Writes the moves to moves, best first, and answers their count. ttMove is -1 for none;
    // past the horizon only the blocks of an open four answer a three. history, where given,
    // holds side's learnt worth of each cell: it reorders the moves kept, never which are kept.
    int Pick(Side side, int ttMove, int width, bool horizon, int16_t* moves,
             const int16_t* history = nullptr) const;

  private:
    bool Defends(Side side, int cell, bool horizon) const;
    int OrderKey(Side side, int cell) const;
    static void Reorder(int ttMove, const int16_t* history, uint64_t* keyed, int count);

    // A cell's history counts twice in its order key: at its bound it outweighs an open three's
    // bonus, so that what cut off elsewhere comes before a shape that only looks strong.
    static constexpr int HISTORY_WEIGHT = 2;

    const CSearchBoard& m_Board;
    uint8_t m_Noise[CSearchBoard::CELLS];
};
