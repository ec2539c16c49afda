#pragma once
// The order in which stones were placed: a fixed-capacity stack of points.
#include <cstdint>
#include <memory>

// A board point: x counts columns from the left, y rows from the top, each 0..14.
struct BoardPos {
    int32_t x;
    int32_t y;
};

class CMoveHistory {
  public:
    explicit CMoveHistory(int capacity);
    CMoveHistory(const CMoveHistory&) = delete;
    CMoveHistory& operator=(const CMoveHistory&) = delete;

    void Clear() { m_nCount = 0; }
    int Push(int x, int y);                    // 0 when full: the point is dropped
    int Pop(BoardPos* point);                  // 0 when empty; point untouched
    int Top(BoardPos* point) const;            // 0 when empty; point untouched
    int Get(int index, BoardPos* point) const; // oldest first; 0 past the count, point untouched
    int GetCount() const { return m_nCount; }

  private:
    std::unique_ptr<BoardPos[]> m_pEntries;
    int32_t m_nCapacity;
    int32_t m_nCount;
};
