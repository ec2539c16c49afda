#include "OnePlyPlayer.h"

COnePlyPlayer::COnePlyPlayer(int level, std::optional<uint32_t> seed) : m_nNextSeed(seed) {
    m_Board.SetLevel(level);
}

// The chooser reads the cells only: any marker a position holds blocks lines as it does there.
void COnePlyPlayer::SetPosition(const CBoard& board) {
    m_Board.Reset();
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (board.GetCell(x, y) != CELL_EMPTY) m_Board.PlaceStone(x, y, board.GetCell(x, y));
}

int COnePlyPlayer::Choose(Side side, const SearchLimits&, BoardPos* out) {
    if (!m_nNextSeed) return m_Board.ChooseMove(out, StoneOf(side));
    return m_Board.ChooseMoveSeeded(out, StoneOf(side), (*m_nNextSeed)++);
}
