#pragma once
// Two players through a game from the position on the board, every move checked: a player with
// no move, or one that plays on a stone, forfeits.
#include "Board.h"
#include "Player.h"

#include <vector>

struct PlayedGame {
    std::vector<int> moves;  // x * BOARD_SIZE + y, after the position it started from
    int winner = CELL_EMPTY; // CELL_EMPTY: no five within the plies, or a full board
    bool forfeit = false;    // the loser had no move or played on a stone
};

inline PlayedGame PlayGame(CBoard& board, CPlayer& black, CPlayer& white,
                           const SearchLimits& limits, int plies) {
    PlayedGame game;
    while (int(game.moves.size()) < plies && board.GetMoveCount() < BOARD_CELLS) {
        const Side side = SideOfStone(board.GetSideToMove());
        CPlayer& player = side == Side::BLACK ? black : white;
        player.SetPosition(board);
        BoardPos move{-1, -1};
        if (!player.Choose(side, limits, &move) ||
            !board.PlaceStone(move.x, move.y, StoneOf(side))) {
            game.winner = StoneOf(Opponent(side));
            game.forfeit = true;
            return game;
        }
        game.moves.push_back(move.x * BOARD_SIZE + move.y);
        if (board.CheckFive()) {
            game.winner = StoneOf(side);
            return game;
        }
    }
    return game;
}
