#pragma once
// The classifier's rules read literally, point by point through GetCell with range checks, to
// check the fast classifier against on many boards.
#include "Board.h"

class ReferenceClassifier {
  public:
    explicit ReferenceClassifier(const CBoard& board) : m_Board(board) {}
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
    };

    End Walk(int x, int y, int dx, int dy, int side, int& run) const;
    Line Measure(int x, int y, int dx, int dy, int side) const;
    bool Triangle(int x, int y, int side) const;
    const CBoard& m_Board;
};
