#pragma once
// A board with nothing but the rules, and wins by fours solved on it exhaustively: what the
// search and its threat solver are checked against.
#include "Board.h"

#include <string>
#include <vector>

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
