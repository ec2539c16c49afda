#include "Board.h"
#include "PlatformClock.h"
#include "PlatformRandom.h"
#include "RandomSequence.h"
#include "RankTable.h"

// The runtime's generator is left as it always was after a choice, for any reader after us.
int CBoard::ChooseMove(BoardPos* out, int side) {
    const DWORD tick = GetTickCount();
    SeedRandom(tick);
    DrawRandom();
    DrawRandom();
    return ChooseMoveSeeded(out, side, tick);
}

int CBoard::ChooseMoveSeeded(BoardPos* out, int side, uint32_t seed) {
    CRandomSequence random(seed);
    random.Draw();
    const int start = random.Draw() % BOARD_SIZE;
    const bool sideIsColour = side == CELL_BLACK || side == CELL_WHITE; // else nothing is its own
    const int opponent = side == CELL_WHITE ? CELL_BLACK : CELL_WHITE;
    // A level without its own ranks plays as Easy, so the computer always has an answer.
    const CRankTable::ScoreRows& scores =
        CRankTable::ScoresOf(m_nLevel >= 0 && m_nLevel < CRankTable::LEVELS ? m_nLevel : 0);
    int bestScore = CRankTable::NO_MOVE;
    int best = 0;
    // Columns from start rightwards, each from row start downwards, both wrapping round.
    const auto scan = [&](int from, int to) {
        for (int centre = from; centre < to; ++centre) {
            if (m_Padded[centre] != CELL_EMPTY) continue;
            const int own = sideIsColour ? KnownClass(centre, side) : int(PC_NONE);
            const int other = KnownClass(centre, opponent);
            const int score = scores[own][other];
            if (bestScore >= score) { // ties go to the point scanned last
                bestScore = score;
                best = centre;
            }
        }
    };
    for (int i = 0; i < BOARD_SIZE; ++i) {
        const int x = (start + i) % BOARD_SIZE;
        scan(PaddedIndex(x, start), PaddedIndex(x, BOARD_SIZE));
        scan(PaddedIndex(x, 0), PaddedIndex(x, start));
    }
    if (bestScore == CRankTable::NO_MOVE) return 0;
    *out = BoardPos{best / PADDED_SIZE - PADDING, best % PADDED_SIZE - PADDING};
    return 1;
}
