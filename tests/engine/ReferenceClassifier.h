#pragma once
// The classifier's rules read literally, point by point with range checks, to check the fast
// classifier against on many boards. It reads the cells as they were when it was made.
#include "Board.h"

class ReferenceClassifier {
  public:
    explicit ReferenceClassifier(const CBoard& board);
    int Classify(int x, int y, int side) const;

  private:
    struct End {
        bool open;
        int extension;
        bool beyondOpen;
    };
    struct Line {
        int length;
        End back, front;
        bool five, openFour, closedFour, extendedFour, openThree, closedThree, extendedThree,
            openTwo, closedTwo, openOne;
        bool anyFour, anyThree; // closed or extended four; open or extended three
    };
    using Predicate = bool Line::*;

    End Walk(int x, int y, int dx, int dy, int side, int& run) const;
    Line Measure(int x, int y, int dx, int dy, int side) const;
    bool Triangle(int x, int y, int side) const;
    static bool Some(const Line (&lines)[4], Predicate p);
    static bool Pair(const Line (&lines)[4], Predicate p, Predicate q);
    int Cell(int x, int y) const {
        return x < 0 || x >= BOARD_SIZE || y < 0 || y >= BOARD_SIZE ? CELL_OFF : m_Cells[x][y];
    }
    int m_Cells[BOARD_SIZE][BOARD_SIZE];
};
