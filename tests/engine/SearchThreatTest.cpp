// The search against a plain exhaustive solver of wins by fours, on positions drawn from a fixed
// seed: where the side to move wins by fours it keeps a win, and where the opponent does and a
// defence exists, it finds one.
#include "Board.h"
#include "SearchPlayer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Cells as CBoard holds them, with nothing but the rules.
class PlainBoard {
  public:
    PlainBoard() {
        for (int& c : m_Cells)
            c = CELL_EMPTY;
    }
    int At(int x, int y) const {
        return x < 0 || x >= 15 || y < 0 || y >= 15 ? CELL_OFF : m_Cells[x * 15 + y];
    }
    void Set(int x, int y, int v) { m_Cells[x * 15 + y] = v; }

    bool MakesFive(int x, int y, int side) const {
        static const int kSteps[4][2] = {{1, 0}, {0, 1}, {1, -1}, {1, 1}};
        for (const auto& s : kSteps) {
            int run = 1;
            for (int d = -1; d <= 1; d += 2)
                for (int k = 1; At(x + d * k * s[0], y + d * k * s[1]) == side; ++k)
                    ++run;
            if (run >= 5) return true;
        }
        return false;
    }
    // The empty points where side would make five.
    std::vector<BoardPos> Fives(int side) const {
        std::vector<BoardPos> points;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                if (At(x, y) == CELL_EMPTY && MakesFive(x, y, side)) points.push_back({x, y});
        return points;
    }

    // Side has a point that leaves it a five to make.
    bool HasFour(int side) {
        for (int p = 0; p < 225; ++p) {
            if (m_Cells[p] != CELL_EMPTY) continue;
            m_Cells[p] = side;
            const bool four = !Fives(side).empty();
            m_Cells[p] = CELL_EMPTY;
            if (four) return true;
        }
        return false;
    }

    // Side, to move, wins with at most fours more fours: every four is tried, and the defender's
    // every answer is considered (only a block of the one five point, with no five of its own,
    // does not lose at once).
    bool WinsByFours(int side, int fours) {
        const int defender = 1 - side;
        if (!Fives(side).empty()) return true;
        const std::vector<BoardPos> threats = Fives(defender);
        if (fours == 0 || threats.size() >= 2) return false;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y) {
                if (At(x, y) != CELL_EMPTY) continue;
                if (threats.size() == 1 && (threats[0].x != x || threats[0].y != y)) continue;
                if (FourWins(x, y, side, fours)) return true;
            }
        return false;
    }
    bool FourWins(int x, int y, int side, int fours) {
        Set(x, y, side);
        const std::vector<BoardPos> fives = Fives(side);
        bool wins = fives.size() >= 2;
        if (fives.size() == 1) {
            const BoardPos b = fives[0];
            Set(b.x, b.y, 1 - side);
            wins = WinsByFours(side, fours - 1);
            Set(b.x, b.y, CELL_EMPTY);
        }
        Set(x, y, CELL_EMPTY);
        return wins;
    }

    // Rows from the top: X black, O white, for failure messages.
    std::string Picture() const {
        std::string rows;
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x)
                rows += At(x, y) == CELL_BLACK ? 'X' : (At(x, y) == CELL_WHITE ? 'O' : '.');
            rows += '\n';
        }
        return rows;
    }

  private:
    int m_Cells[225];
};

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
    player.Search(side, limits, &move);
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
