// What the suite can see of the search's strength: Master, held to a few thousand positions a
// move and a fixed seed, against Hard with fixed seeds, over a handful of openings with both
// colours. It must win nearly every game; a search that judges positions the wrong way round,
// misjudges the opponent's shapes or tries its moves in no useful order does not. It counts
// positions, never time, so it plays the same games on any machine.
#include "Board.h"
#include "OnePlyPlayer.h"
#include "PlayedGame.h"
#include "SearchPlayer.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr uint64_t MASTER_NODES = 12000;
constexpr int HARD = 2;

// Black at the centre, white beside it, black's second stone near: moves x,y in order.
const BoardPos kOpenings[][3] = {
    {{7, 7}, {8, 6}, {6, 8}}, {{7, 7}, {7, 8}, {9, 6}}, {{7, 7}, {8, 8}, {5, 7}},
    {{7, 7}, {6, 7}, {8, 9}}, {{7, 7}, {8, 7}, {6, 5}}, {{7, 7}, {6, 6}, {9, 8}},
};

enum class Result { MASTER_WINS, HARD_WINS, DRAW };

Result Play(const BoardPos (&opening)[3], Side masterSide, uint32_t seed) {
    CBoard board;
    for (const BoardPos& p : opening)
        board.PlaceStone(p.x, p.y, board.GetSideToMove());
    CSearchPlayer master(size_t(1) << 20, seed);
    COnePlyPlayer hard(HARD, seed);
    SearchLimits limits;
    limits.nodes = MASTER_NODES;
    const bool black = masterSide == Side::BLACK;
    const PlayedGame game =
        PlayGame(board, black ? static_cast<CPlayer&>(master) : hard,
                 black ? static_cast<CPlayer&>(hard) : master, limits, BOARD_CELLS);
    if (game.winner == CELL_EMPTY) return Result::DRAW;
    return game.winner == StoneOf(masterSide) ? Result::MASTER_WINS : Result::HARD_WINS;
}

TEST(Strength, MasterAtAFewThousandPositionsAMoveBeatsHard) {
    int wins = 0, games = 0;
    std::string lost;
    for (const auto& opening : kOpenings)
        for (const Side side : {Side::BLACK, Side::WHITE}) {
            const uint32_t seed = uint32_t(100 + games);
            const Result result = Play(opening, side, seed);
            ++games;
            if (result == Result::MASTER_WINS)
                ++wins;
            else
                lost += " " + std::to_string(games);
        }
    EXPECT_GE(wins, games - 1) << "Master won " << wins << " of " << games
                               << "; games not won:" << lost;
}

} // namespace
