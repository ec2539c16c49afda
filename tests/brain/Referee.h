#pragma once
// The host's own judge of a game, written apart from the engine: which points are taken, whether
// a move is legal and whether it makes five or more in a row.
#include <string_view>

struct Point {
    int x;
    int y;
};

class CReferee {
  public:
    static constexpr int SIZE = 15;
    enum Stone { EMPTY, BLACK, WHITE };

    CReferee() { Clear(); }
    void Clear();
    Stone Get(int x, int y) const { return m_Cells[x][y]; }
    bool IsFree(Point p) const;
    // Places the stone when the point is free; false otherwise.
    bool Place(Point p, Stone stone);
    bool MakesFive(Point p) const;
    bool Full() const { return m_nStones == SIZE * SIZE; }
    // "x,y" in the protocol's form, both on the board; false for anything else.
    static bool ParseMove(std::string_view text, Point* p);

  private:
    int RunLength(Point p, int dx, int dy) const;

    Stone m_Cells[SIZE][SIZE];
    int m_nStones;
};
