#pragma once
// Games of the engine against itself, both sides choosing with ChooseMove, with every move
// checked against a plain model of the game: the board's cells, history, side to move and five
// check must agree with the moves played, no stone may land on a stone, "no move" may only come
// on a full board, and a five to make or to block is never passed over.
#include <string>

class CSelfPlaySoak {
  public:
    struct Tally {
        int games = 0;
        int blackWins = 0;
        int whiteWins = 0;
        int fullBoards = 0;
        long moves = 0;
    };

    // One game at level; the chooser's clock ticks are drawn from seed. Empty when every check
    // held, else what failed and at which move.
    std::string PlayGame(int level, unsigned seed);
    const Tally& GetTally() const { return m_Tally; }

  private:
    Tally m_Tally;
};
