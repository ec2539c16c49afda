// The search against a plain exhaustive solver of wins by fours, on positions drawn from a fixed
// seed: where the side to move wins by fours it keeps a win, and where the opponent does and a
// defence exists, it finds one.
#include "Board.h"
#include "PlainBoard.h"
#include "SearchPlayer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct Drawn {
    PlainBoard plain;
    CBoard board;
};

// Stones in the middle 9 x 9, black and white in turn, with no five and no four on the board.
void Draw(std::mt19937& random, int stones, Drawn& d) {
    for (int placed = 0; placed < stones;) {
        const int x = 3 + int(random() % 9), y = 3 + int(random() % 9);
        const int side = placed % 2 == 0 ? CELL_BLACK : CELL_WHITE;
        if (d.plain.At(x, y) != CELL_EMPTY || d.plain.MakesFive(x, y, side)) continue;
        d.plain.Set(x, y, side);
        d.board.PlaceStone(x, y, side);
        ++placed;
    }
}

BoardPos Search(const CBoard& board, int side) {
    CSearchPlayer player(size_t(1) << 20, 7);
    player.SetPosition(board);
    SearchLimits limits;
    limits.nodes = 30000;
    BoardPos move{-1, -1};
    player.Choose(SideOfStone(side), limits, &move);
    return move;
}

constexpr int FOURS = 3;

TEST(SearchThreats, KeepsAWinByFoursAndStopsTheOpponents) {
    std::mt19937 random(20261226);
    int attacks = 0, defences = 0;
    for (int trial = 0; trial < 3000 && (attacks < 15 || defences < 15); ++trial) {
        Drawn d;
        Draw(random, 14 + int(random() % 10), d);
        const int side = CELL_BLACK; // even stones: black to move
        if (!d.plain.Fives(CELL_WHITE).empty() || !d.plain.Fives(CELL_BLACK).empty()) continue;
        if (d.plain.WinsByFours(side, FOURS)) {
            if (attacks >= 15) continue;
            ++attacks;
            const BoardPos m = Search(d.board, side);
            ASSERT_EQ(d.plain.At(m.x, m.y), CELL_EMPTY);
            d.plain.Set(m.x, m.y, side);
            // Five, or a four whose block still leaves a win, or a threat no block answers.
            const bool keeps = d.plain.MakesFive(m.x, m.y, side) || [&] {
                d.plain.Set(m.x, m.y, CELL_EMPTY);
                return d.plain.FourWins(m.x, m.y, side, FOURS);
            }();
            EXPECT_TRUE(keeps) << "trial " << trial << " played " << m.x << "," << m.y;
        } else if (d.plain.WinsByFours(1 - side, FOURS) && !d.plain.HasFour(side)) {
            // Only positions where some move leaves the opponent without a win by fours, and
            // with no four of our own, which would only put the loss off.
            bool defensible = false;
            for (int p = 0; p < 225 && !defensible; ++p) {
                if (d.plain.At(p / 15, p % 15) != CELL_EMPTY) continue;
                d.plain.Set(p / 15, p % 15, side);
                defensible = !d.plain.WinsByFours(1 - side, FOURS);
                d.plain.Set(p / 15, p % 15, CELL_EMPTY);
            }
            if (!defensible || defences >= 15) continue;
            ++defences;
            const BoardPos m = Search(d.board, side);
            ASSERT_EQ(d.plain.At(m.x, m.y), CELL_EMPTY);
            const std::string before = d.plain.Picture();
            d.plain.Set(m.x, m.y, side);
            EXPECT_FALSE(d.plain.WinsByFours(1 - side, FOURS))
                << "trial " << trial << " played " << m.x << "," << m.y << " in\n"
                << before;
        }
    }
    // The draw must have found enough of both to mean something.
    EXPECT_EQ(attacks, 15);
    EXPECT_EQ(defences, 15);
}

} // namespace
