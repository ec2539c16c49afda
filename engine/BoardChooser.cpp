#include "Board.h"
#include "PlatformClock.h"
#include "PlatformRandom.h"
#include "RankTable.h"

int CBoard::ChooseMove(BoardPos* out, int side) {
    SeedRandom(GetTickCount());
    DrawRandom();
    const int offset = DrawRandom();
    const int opponent = side == CELL_WHITE ? CELL_BLACK : CELL_WHITE;
    // A level without its own ranks plays as Easy, so the computer always has an answer.
    const int level = m_nLevel >= 0 && m_nLevel < CRankTable::LEVELS ? m_nLevel : 0;
    int bestScore = CRankTable::NO_MOVE;
    BoardPos best{-1, -1};
    for (int i = 0; i < m_nWidth; ++i) {
        const int x = (offset + i) % m_nWidth;
        for (int j = 0; j < m_nHeight; ++j) {
            const int y = (offset + j) % m_nHeight;
            if (GetCell(x, y) != CELL_EMPTY) continue;
            const int own = ClassifyPoint(x, y, side);
            const int score = CRankTable::Score(level, own, ClassifyPoint(x, y, opponent));
            if (bestScore >= score) { // ties go to the point scanned last
                bestScore = score;
                best = BoardPos{x, y};
            }
        }
    }
    if (bestScore == CRankTable::NO_MOVE) return 0;
    *out = best;
    return 1;
}
