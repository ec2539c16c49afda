#pragma once
// The game model: the 15 x 15 board, the stones on it, the order they came in, whose turn it is
// and the computer's level, with the point classifier, the computer's move choice and the
// saved-game codec.
#include "LineShape.h"
#include "MoveHistory.h"
#include "PlatformTypes.h"

#include <cstdint>
#include <memory>

constexpr int CELL_EMPTY = -1;
constexpr int CELL_BLACK = 1;
constexpr int CELL_WHITE = 0;
constexpr int CELL_OFF = -2; // answered for points off the board, never stored

constexpr int BOARD_SIZE = 15;
constexpr int BOARD_CELLS = BOARD_SIZE * BOARD_SIZE;
constexpr int SAVED_GAME_BYTES = 57;

// What a stone of one side on a point would make; lower is stronger.
enum PointClass : int32_t {
    PC_FIVE = 0,
    PC_OPEN_FOUR = 1,
    PC_DOUBLE_FOUR = 2,
    PC_FOUR_THREE = 3,
    PC_DOUBLE_THREE = 4,
    PC_FOUR_OPEN_TWO = 5,
    PC_FOUR_CLOSED_THREE = 6,
    PC_FOUR_ONE = 7,
    PC_FOUR_CLOSED_TWO = 8,
    PC_CLOSED_FOUR = 9,
    PC_THREE_OPEN_TWO = 10,
    PC_THREE_CLOSED_THREE = 11,
    PC_THREE_ONE = 12,
    PC_THREE_CLOSED_TWO = 13,
    PC_OPEN_THREE = 14,
    PC_TRIANGLE = 15,
    PC_OPEN_TWO = 16,
    PC_CLOSED_THREE = 17,
    PC_CLOSED_TWO = 18,
    PC_OPEN_ONE = 19,
    PC_NONE = 20,
};

class CBoard {
  public:
    CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    void Reset();
    int GetCell(int x, int y) const;
    int PlaceStone(int x, int y, int value);
    int GetLastMove(int* x, int* y) const;
    int GetMove(int index, BoardPos* point) const { return m_History.Get(index, point); }
    // Key of the stones on the board, kept as cells change: equal positions, equal keys.
    uint64_t GetHash() const { return m_nHash; }
    int GetMoveCount() const { return m_History.GetCount(); }
    int GetSideToMove() const { return m_nSideToMove; }
    void SetSideToMove(int side) { m_nSideToMove = side; }
    int TakeBackOne(); // the newest stone; 0 when the history is empty
    int TakeBackTwo();
    int CheckFive();
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }

    // Class of (x, y) for side; sets the five flag exactly when the class is PC_FIVE.
    // A point off the board or a side other than black or white is PC_NONE.
    int ClassifyPoint(int x, int y, int side);
    // The computer's point for side, one move ahead; 0 when no point is empty. Seeds the
    // runtime's generator from the clock, as the chooser always has.
    int ChooseMove(BoardPos* out, int side);
    // The same choice with the scan's start drawn from seed by a generator of its own.
    int ChooseMoveSeeded(BoardPos* out, int side, uint32_t seed);

    int SaveToFile(const WCHAR* path) const;
    int LoadFromFile(const WCHAR* path);

  private:
    // The board with a two-cell border of CELL_OFF, so that line walks and the shape test
    // need no range checks.
    static constexpr int PADDING = 2;
    static constexpr int PADDED_SIZE = BOARD_SIZE + 2 * PADDING;

    static constexpr int PADDED_CELLS = PADDED_SIZE * PADDED_SIZE;
    // Horizontal, vertical, rising and falling: the steps (1, 0), (0, 1), (1, -1), (1, 1).
    static constexpr int LINE_STEPS[4] = {PADDED_SIZE, 1, PADDED_SIZE - 1, PADDED_SIZE + 1};
    static constexpr int8_t UNKNOWN_CLASS = -1;

    // What is known of one point for one side. A change of a cell that the point's class reads
    // makes the class unknown, and the lines through that cell stale.
    struct KnownPoint {
        int8_t cls;         // or UNKNOWN_CLASS: worked out when next asked for
        uint8_t staleLines; // bit l: line l must be measured again
        uint16_t lines[4];  // the LinePredicate bits of each line, in LINE_STEPS order
    };

    static int PaddedIndex(int x, int y) { return (x + PADDING) * PADDED_SIZE + y + PADDING; }
    void StoreCell(int x, int y, int value);
    static uint64_t StoneKey(int point, int value);
    void ForgetClassesNear(int centre);
    void ForgetClassesAlong(int centre, int step, int line, int side);
    int KnownClass(int centre, int side) {
        KnownPoint& known = m_Known[side][centre];
        if (known.cls == UNKNOWN_CLASS) known.cls = int8_t(Reclassify(known, centre, side));
        return known.cls;
    }
    int Reclassify(KnownPoint& known, int centre, int side) const;
    template <int LINE> void RefreshLine(KnownPoint& known, int centre, int side) const;
    LineShape MeasureLine(int centre, int step, int side) const;
    LineShape::End MeasureEnd(int centre, int step, int side, int32_t& length) const;
    bool PassesShapeTest(int centre, int side) const;

    std::unique_ptr<int32_t[]> m_pCells;
    CMoveHistory m_History;
    int32_t m_nLevel;
    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_bFive;
    int32_t m_nSideToMove;
    uint64_t m_nHash;
    int8_t m_Padded[PADDED_CELLS];
    // Every point, occupied ones too, for white and for black, by padded index.
    KnownPoint m_Known[2][PADDED_CELLS];
};
