#include "Board.h"
#include "Stones.h"
#include "TempDir.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/mount.h>
#include <sys/stat.h>
#include <tuple>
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

// Everything a load could disturb: the cells, the history's count and newest point, the side
// to move and the level.
auto StateOf(const CBoard& board) {
    BoardPos last{-1, -1};
    board.GetLastMove(&last.x, &last.y);
    return std::make_tuple(CellsOf(board), board.GetMoveCount(), last.x, last.y,
                           board.GetSideToMove(), board.GetLevel());
}

// A tmpfs of one page over a folder, for as long as the object lives; only root may mount.
class TinyFileSystem {
  public:
    explicit TinyFileSystem(const std::string& folder) : m_sFolder(folder) {
        m_bMounted = mkdir(folder.c_str(), 0755) == 0 && geteuid() == 0 &&
                     mount("fivora-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                           "size=4k") == 0;
    }
    ~TinyFileSystem() {
        if (m_bMounted) umount2(m_sFolder.c_str(), MNT_DETACH);
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;
    bool Mounted() const { return m_bMounted; }

    // Writes a file until the file system has no room left; false if it never ran out.
    bool Fill() const {
        const int fd = open((m_sFolder + "/filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd == -1) return false;
        const std::vector<char> block(4096, 'f');
        bool full = false;
        for (int i = 0; i < 64 && !full; ++i)
            full = write(fd, block.data(), block.size()) != ssize_t(block.size());
        close(fd);
        return full;
    }

  private:
    std::string m_sFolder;
    bool m_bMounted = false;
};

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

TEST_F(BoardFile, SaveOnAFullFileSystemLeavesNoFile) {
    TinyFileSystem tiny(m_Dir.NativePath("full"));
    if (!tiny.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(tiny.Fill());
    CBoard board;
    PutPattern(board);
    EXPECT_EQ(board.SaveToFile(Wide("full\\game.dat").c_str()), 0);
    EXPECT_FALSE(Exists("full/game.dat"));
}

// Every cell is checked before the first one changes: a code 0 anywhere leaves the board as
// it was, like a file of the wrong size.
TEST_F(BoardFile, BadFilesLeaveTheBoardUntouched) {
    const auto withByte = [](int offset, unsigned char value) {
        Bytes b = EmptyBoardBytes();
        b[offset] = value;
        return b;
    };
    Bytes allBlackButOne(SAVED_GAME_BYTES, 0xAA);
    allBlackButOne[25] = 0xA2; // cells 100..103: black, black, code 0, black
    Bytes longer = EmptyBoardBytes();
    longer.push_back(0);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty.dat", {}},
        {"short.dat", Bytes(56, 0x55)},
        {"long.dat", longer},
        {"huge.dat", Bytes(5000, 0xAA)},
        {"zero-first.dat", withByte(0, 0x15)},
        {"zero-middle.dat", allBlackButOne},
        {"zero-last.dat", withByte(56, 0x3F)},
    };
    for (const auto& c : cases) {
        Write(c.name, c.bytes);
        CBoard board;
        PutPattern(board);
        board.SetLevel(1);
        board.SetSideToMove(CELL_BLACK);
        const auto before = StateOf(board);
        EXPECT_EQ(board.LoadFromFile(Wide(c.name).c_str()), 0) << c.name;
        EXPECT_EQ(StateOf(board), before) << c.name;
        EXPECT_EQ(Read(c.name), c.bytes) << c.name;
    }
}

TEST_F(BoardFile, LoadingAMissingFileCreatesNothing) {
    CBoard board;
    PutPattern(board);
    const auto before = StateOf(board);
    EXPECT_EQ(board.LoadFromFile(Wide("missing.dat").c_str()), 0);
    EXPECT_EQ(StateOf(board), before);
    EXPECT_FALSE(Exists("missing.dat"));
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
        const auto before = StateOf(board);
        EXPECT_EQ(board.LoadFromFile(Wide(name).c_str()), 0) << name;
        EXPECT_EQ(StateOf(board), before) << name;
    }
    CBoard board;
    EXPECT_EQ(board.LoadFromFile(nullptr), 0);
    EXPECT_EQ(board.SaveToFile(Wide("pipe.dat").c_str()), 0); // a name that exists, never opened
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
