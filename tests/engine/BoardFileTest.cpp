#include "Board.h"
#include "Stones.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

class BoardFile : public testing::Test {
  protected:
    TempDir m_Dir;

    std::u16string Wide(const char* name) const {
        return m_Dir.WidePath(std::u16string(name, name + std::char_traits<char>::length(name)));
    }
    Bytes Read(const char* name) const {
        std::ifstream in(m_Dir.NativePath(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const char* name, const Bytes& bytes) const {
        std::ofstream out(m_Dir.NativePath(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    bool Exists(const char* name) const {
        struct stat st;
        return lstat(m_Dir.NativePath(name).c_str(), &st) == 0;
    }
};

std::vector<int> CellsOf(const CBoard& board) {
    std::vector<int> cells;
    for (int c = 0; c < BOARD_CELLS; ++c)
        cells.push_back(board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE));
    return cells;
}

// A board with stones of both colours that are not where a fresh board would be.
void PutPattern(CBoard& board) {
    PutStones(board, {{0, 0}, {3, 9}, {7, 7}, {13, 2}, {14, 13}}, CELL_BLACK);
    PutStones(board, {{0, 1}, {6, 6}, {11, 4}, {14, 0}}, CELL_WHITE);
}

Bytes EmptyBoardBytes() {
    Bytes bytes(SAVED_GAME_BYTES, 0x55);
    bytes[56] = 0x40;
    return bytes;
}

TEST_F(BoardFile, SavesAnEmptyBoardAsAllEmptyCodes) {
    CBoard board;
    EXPECT_EQ(board.SaveToFile(Wide("empty.dat").c_str()), 1);
    EXPECT_EQ(Read("empty.dat"), EmptyBoardBytes());
}

TEST_F(BoardFile, SavesTwoBitsPerCellColumnByColumn) {
    CBoard board;
    PutStones(board, {{7, 7}, {8, 8}}, CELL_BLACK);
    PutStones(board, {{7, 8}}, CELL_WHITE);
    ASSERT_EQ(board.SaveToFile(Wide("example.dat").c_str()), 1);
    Bytes expected = EmptyBoardBytes();
    expected[28] = 0xB5;
    expected[32] = 0x95;
    EXPECT_EQ(Read("example.dat"), expected);
}

TEST_F(BoardFile, EveryCellSurvivesSaveAndLoad) {
    for (int last : {CELL_EMPTY, CELL_BLACK, CELL_WHITE}) {
        CBoard saved;
        for (int c = 0; c < BOARD_CELLS - 1; ++c) // all three values in every bit position
            saved.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE, (c * 7 / 3) % 3 - 1);
        saved.PlaceStone(14, 14, last);
        const std::string name = "round" + std::to_string(last + 1) + ".dat";
        ASSERT_EQ(saved.SaveToFile(Wide(name.c_str()).c_str()), 1);
        CBoard loaded;
        PutPattern(loaded);
        ASSERT_EQ(loaded.LoadFromFile(Wide(name.c_str()).c_str()), 1);
        EXPECT_EQ(CellsOf(loaded), CellsOf(saved)) << "last cell " << last;
    }
}

TEST_F(BoardFile, LoadedStonesAreSeenByTheClassifier) {
    CBoard saved;
    PutStones(saved, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, CELL_BLACK);
    ASSERT_EQ(saved.SaveToFile(Wide("four.dat").c_str()), 1);
    CBoard loaded;
    PutStones(loaded, {{0, 0}, {5, 5}}, CELL_WHITE);
    ASSERT_EQ(loaded.LoadFromFile(Wide("four.dat").c_str()), 1);
    EXPECT_EQ(loaded.ClassifyPoint(0, 0, CELL_BLACK), PC_FIVE);
    EXPECT_EQ(loaded.ClassifyPoint(5, 6, CELL_WHITE), PC_OPEN_ONE);
}

TEST_F(BoardFile, LoadReplacesOnlyTheCells) {
    CBoard saved;
    PutPattern(saved);
    ASSERT_EQ(saved.SaveToFile(Wide("game.dat").c_str()), 1);
    CBoard board;
    board.SetLevel(2);
    PutStones(board, {{9, 9}, {10, 10}, {11, 11}}, CELL_BLACK);
    board.SetSideToMove(CELL_BLACK);
    ASSERT_EQ(board.LoadFromFile(Wide("game.dat").c_str()), 1);
    EXPECT_EQ(board.GetMoveCount(), 3);
    EXPECT_EQ(board.GetSideToMove(), CELL_BLACK);
    EXPECT_EQ(board.GetLevel(), 2);
    // Into a new game: stones on the board, but no last move to show.
    CBoard fresh;
    ASSERT_EQ(fresh.LoadFromFile(Wide("game.dat").c_str()), 1);
    int x = -3, y = -3;
    EXPECT_EQ(fresh.GetLastMove(&x, &y), 0);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(fresh.GetCell(7, 7), CELL_BLACK);
}

TEST_F(BoardFile, SaveNeverOverwritesAnExistingName) {
    const Bytes old = {'k', 'e', 'e', 'p', 0, 0xFF};
    Write("taken.dat", old);
    CBoard board;
    EXPECT_EQ(board.SaveToFile(Wide("taken.dat").c_str()), 0);
    EXPECT_EQ(Read("taken.dat"), old);
}

TEST_F(BoardFile, SaveDoesNotFollowALinkAtTheName) {
    Write("target.dat", {1, 2, 3});
    ASSERT_EQ(symlink(m_Dir.NativePath("target.dat").c_str(), m_Dir.NativePath("link.dat").c_str()),
              0);
    ASSERT_EQ(
        symlink(m_Dir.NativePath("nowhere.dat").c_str(), m_Dir.NativePath("dangling.dat").c_str()),
        0);
    CBoard board;
    EXPECT_EQ(board.SaveToFile(Wide("link.dat").c_str()), 0);
    EXPECT_EQ(board.SaveToFile(Wide("dangling.dat").c_str()), 0);
    EXPECT_EQ(Read("target.dat"), Bytes({1, 2, 3}));
    EXPECT_FALSE(Exists("nowhere.dat"));
}

TEST_F(BoardFile, SaveRefusesWithoutCreatingAFile) {
    CBoard foreign;
    foreign.PlaceStone(4, 4, 2); // a value no code stands for
    EXPECT_EQ(foreign.SaveToFile(Wide("foreign.dat").c_str()), 0);
    EXPECT_FALSE(Exists("foreign.dat"));
    CBoard board;
    EXPECT_EQ(board.SaveToFile(Wide("no-such-folder\\x.dat").c_str()), 0);
    EXPECT_EQ(board.SaveToFile(nullptr), 0);
    EXPECT_EQ(board.SaveToFile(u""), 0);
}

TEST_F(BoardFile, BadFilesLeaveTheBoardUntouched) {
    Bytes codeZeroFirst = EmptyBoardBytes();
    codeZeroFirst[0] = 0x15;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty.dat", {}},
        {"short.dat", Bytes(56, 0x55)},
        {"long.dat",
         [] {
             Bytes b = EmptyBoardBytes();
             b.push_back(0);
             return b;
         }()},
        {"huge.dat", Bytes(5000, 0xAA)},
        {"zero-first.dat", codeZeroFirst},
    };
    for (const auto& c : cases) {
        Write(c.name, c.bytes);
        CBoard board;
        PutPattern(board);
        board.SetLevel(1);
        const std::vector<int> before = CellsOf(board);
        EXPECT_EQ(board.LoadFromFile(Wide(c.name).c_str()), 0) << c.name;
        EXPECT_EQ(CellsOf(board), before) << c.name;
        EXPECT_EQ(board.GetMoveCount(), 9);
        EXPECT_EQ(board.GetLevel(), 1);
    }
}

TEST_F(BoardFile, LoadingAMissingFileLeavesItBehindEmpty) {
    CBoard board;
    PutPattern(board);
    const std::vector<int> before = CellsOf(board);
    EXPECT_EQ(board.LoadFromFile(Wide("missing.dat").c_str()), 0);
    EXPECT_EQ(CellsOf(board), before);
    ASSERT_TRUE(Exists("missing.dat"));
    EXPECT_TRUE(Read("missing.dat").empty());
}

TEST_F(BoardFile, LoadRefusesWhatIsNotARegularFile) {
    ASSERT_EQ(mkdir(m_Dir.NativePath("folder.dat").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(m_Dir.NativePath("pipe.dat").c_str(), 0644), 0);
    Write("real.dat", EmptyBoardBytes());
    ASSERT_EQ(symlink(m_Dir.NativePath("real.dat").c_str(), m_Dir.NativePath("link.dat").c_str()),
              0);
    for (const char* name : {"folder.dat", "pipe.dat", "link.dat"}) {
        CBoard board;
        PutPattern(board);
        const std::vector<int> before = CellsOf(board);
        EXPECT_EQ(board.LoadFromFile(Wide(name).c_str()), 0) << name;
        EXPECT_EQ(CellsOf(board), before) << name;
    }
    CBoard board;
    EXPECT_EQ(board.LoadFromFile(nullptr), 0);
}

// A code 0 stops the load: cells before it are already replaced, it and all later ones are not.
TEST_F(BoardFile, InvalidCodeReplacesOnlyTheCellsBeforeIt) {
    Bytes bytes(SAVED_GAME_BYTES, 0xAA); // all black
    bytes[25] = 0xA2;                    // cells 100..103: black, black, code 0, black
    Write("partial.dat", bytes);
    CBoard board;
    PutPattern(board);
    const std::vector<int> before = CellsOf(board);
    EXPECT_EQ(board.LoadFromFile(Wide("partial.dat").c_str()), 0);
    const std::vector<int> after = CellsOf(board);
    for (int c = 0; c < BOARD_CELLS; ++c)
        ASSERT_EQ(after[c], c < 102 ? CELL_BLACK : before[c]) << "cell " << c;
}

TEST_F(BoardFile, LowBitsOfTheLastByteAreNotRead) {
    CBoard saved;
    PutPattern(saved);
    saved.PlaceStone(14, 14, CELL_WHITE);
    ASSERT_EQ(saved.SaveToFile(Wide("clean.dat").c_str()), 1);
    Bytes junk = Read("clean.dat");
    ASSERT_EQ(junk[56], 0xC0);
    junk[56] |= 0x2B;
    Write("junk.dat", junk);
    CBoard loaded;
    EXPECT_EQ(loaded.LoadFromFile(Wide("junk.dat").c_str()), 1);
    EXPECT_EQ(CellsOf(loaded), CellsOf(saved));
}

} // namespace
