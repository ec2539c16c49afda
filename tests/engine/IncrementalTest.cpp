// The board keeps every point's classes between calls; these tests hold it to the reference
// reading of the rules after every kind of change, and check that it allocates nothing.
#include "AllocationCount.h"
#include "Board.h"
#include "PlatformClock.h"
#include "PlatformRandom.h"
#include "RankTable.h"
#include "ReferenceClassifier.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

DWORD g_nTick = 0;
DWORD CurrentTick() {
    return g_nTick;
}

// The reference's class of every point, occupied ones too, for white and for black.
struct ReferenceClasses {
    int cls[BOARD_SIZE][BOARD_SIZE][2];

    explicit ReferenceClasses(const CBoard& board) {
        const ReferenceClassifier reference(board);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y)
                for (int side : {CELL_WHITE, CELL_BLACK})
                    cls[x][y][side] = reference.Classify(x, y, side);
    }
    int Of(int x, int y, int side) const {
        return side == CELL_BLACK || side == CELL_WHITE ? cls[x][y][side] : int(PC_NONE);
    }
};

// The choice read plainly: the scan from the offset drawn for the tick, both classes from the
// reference, ties to the point scanned last, a level without ranks as Easy.
int ExpectedChoice(const CBoard& board, const ReferenceClasses& ref, int side, DWORD tick,
                   BoardPos* out) {
    SeedRandom(tick);
    DrawRandom();
    const int offset = DrawRandom();
    const int opponent = side == CELL_WHITE ? CELL_BLACK : CELL_WHITE;
    const int level = board.GetLevel() >= 0 && board.GetLevel() <= 2 ? board.GetLevel() : 0;
    int bestScore = CRankTable::NO_MOVE;
    for (int i = 0; i < BOARD_SIZE; ++i)
        for (int j = 0; j < BOARD_SIZE; ++j) {
            const int x = (offset + i) % BOARD_SIZE, y = (offset + j) % BOARD_SIZE;
            if (board.GetCell(x, y) != CELL_EMPTY) continue;
            const int score = CRankTable::Score(level, ref.Of(x, y, side), ref.Of(x, y, opponent));
            if (bestScore >= score) {
                bestScore = score;
                *out = BoardPos{x, y};
            }
        }
    return bestScore == CRankTable::NO_MOVE ? 0 : 1;
}

// One board through random games: placements for the side to move and for any value, the
// computer's moves, clearing, taking back, resets, loads (some of damaged files), turn and
// level changes. After every step the choice is made first, while the step's changes are still
// to be worked in, then every class and the five check are compared.
class RandomGames : public testing::Test {
  protected:
    void SetUp() override { SetTickCountOverride(&CurrentTick); }
    void TearDown() override { SetTickCountOverride(nullptr); }

    int Roll(int n) { return int(m_Random() % unsigned(n)); }

    void Step() {
        const int roll = Roll(100);
        const int x = Roll(BOARD_SIZE), y = Roll(BOARD_SIZE);
        BoardPos move{};
        if (roll < 45) {
            m_Board.PlaceStone(x, y, m_Board.GetSideToMove());
        } else if (roll < 55) {
            if (m_Board.ChooseMove(&move, m_Board.GetSideToMove()))
                m_Board.PlaceStone(move.x, move.y, m_Board.GetSideToMove());
        } else if (roll < 65) {
            m_Board.PlaceStone(x, y, CELL_EMPTY);
        } else if (roll < 73) {
            m_Board.TakeBackTwo();
        } else if (roll < 78) {
            const int values[] = {CELL_BLACK, CELL_WHITE, 5}; // 5 blocks lines like the edge
            m_Board.PlaceStone(x, y, values[Roll(3)]);
        } else if (roll < 82) {
            m_Board.SetSideToMove(Roll(5) == 0 ? 9 : Roll(2));
        } else if (roll < 86) {
            m_Board.SetLevel(Roll(5) - 1);
        } else if (roll < 88) {
            m_Board.Reset();
        } else {
            Load();
        }
    }

    // A random position saved by another board; now and then with one cell's code made 0.
    void Load() {
        CBoard source;
        const int density = Roll(100);
        for (int c = 0; c < BOARD_CELLS; ++c)
            if (Roll(100) < density)
                source.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE,
                                  Roll(2) ? CELL_BLACK : CELL_WHITE);
        const std::string name = "game" + std::to_string(m_nFiles++) + ".dat";
        const std::u16string wide = m_Dir.WidePath(std::u16string(name.begin(), name.end()));
        ASSERT_EQ(source.SaveToFile(wide.c_str()), 1);
        if (Roll(4) == 0) {
            std::fstream file(m_Dir.NativePath(name),
                              std::ios::in | std::ios::out | std::ios::binary);
            const int cell = Roll(BOARD_CELLS);
            file.seekg(cell / 4);
            const int byte = file.get();
            file.seekp(cell / 4);
            file.put(char(byte & ~(3 << (6 - 2 * (cell % 4)))));
        }
        m_Board.LoadFromFile(wide.c_str());
    }

    void ExpectAsReference() {
        const ReferenceClasses ref(m_Board);
        g_nTick = DWORD(m_Random());
        const int side = m_Board.GetSideToMove();
        BoardPos chosen{-7, -7}, expected{-7, -7};
        ASSERT_EQ(m_Board.ChooseMove(&chosen, side),
                  ExpectedChoice(m_Board, ref, side, g_nTick, &expected));
        ASSERT_EQ(chosen.x, expected.x);
        ASSERT_EQ(chosen.y, expected.y);
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y)
                for (int s : {CELL_WHITE, CELL_BLACK})
                    ASSERT_EQ(m_Board.ClassifyPoint(x, y, s), ref.Of(x, y, s))
                        << "point " << x << "," << y << " side " << s;
        int lastX = 0, lastY = 0;
        const bool five = m_Board.GetLastMove(&lastX, &lastY) &&
                          ref.Of(lastX, lastY, m_Board.GetCell(lastX, lastY)) == PC_FIVE;
        ASSERT_EQ(m_Board.CheckFive(), five ? 1 : 0);
    }

    TempDir m_Dir;
    std::mt19937 m_Random{20240612};
    CBoard m_Board;
    int m_nFiles = 0;
};

TEST_F(RandomGames, EveryClassAndChoiceAgreeWithTheReferenceAfterEveryStep) {
    for (int game = 0; game < 2000; ++game) {
        m_Board.Reset();
        const int steps = 1 + Roll(60);
        for (int step = 0; step < steps; ++step) {
            Step();
            ASSERT_FALSE(HasFatalFailure());
            ExpectAsReference();
            ASSERT_FALSE(HasFatalFailure()) << "game " << game << " step " << step;
        }
    }
}

// Whole turns, take-backs, resets, the five check and classifying every point: all without a
// single allocation once the board exists.
TEST(Incremental, PlayingAllocatesNothing) {
    SetTickCountOverride(&CurrentTick);
    CBoard board;
    board.SetLevel(2);
    const long before = AllocationCount();
    for (int game = 0; game < 3; ++game) {
        board.Reset();
        BoardPos move{};
        for (int turn = 0; turn < 40; ++turn) {
            g_nTick = DWORD(turn * 7919 + game);
            board.PlaceStone((turn * 4) % BOARD_SIZE, (turn * 7) % BOARD_SIZE,
                             board.GetSideToMove());
            board.CheckFive();
            if (board.ChooseMove(&move, board.GetSideToMove()))
                board.PlaceStone(move.x, move.y, board.GetSideToMove());
            if (turn % 9 == 8) board.TakeBackTwo();
        }
        for (int c = 0; c < BOARD_CELLS; ++c)
            board.ClassifyPoint(c / BOARD_SIZE, c % BOARD_SIZE, c % 2);
    }
    const long allocations = AllocationCount() - before;
    SetTickCountOverride(nullptr);
    EXPECT_EQ(allocations, 0);
}

} // namespace
