// Any bytes as a saved game. The load must succeed exactly when they are one whole valid file
// and change nothing otherwise. A loaded position must save back to the same bytes, classify as
// the rules read literally say, and take every other engine operation without fault.
#include "Board.h"
#include "FuzzTarget.h"
#include "PlatformClock.h"
#include "PlatformRandom.h"
#include "RankTable.h"
#include "ReferenceClassifier.h"
#include "TempDir.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Cells = std::array<int, BOARD_CELLS>;
// Classes of every point for white (0) and black (1), as the literal rules give them.
using Classes = std::array<Cells, 2>;

const BoardPos kPriorMoves[] = {{7, 7}, {8, 8}, {3, 4}};
const int kLevels[] = {0, 1, 2};

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "saved-game fuzz: %s\n", what);
    std::abort();
}

// One folder per process, so that parallel fuzzing jobs never share a file.
const TempDir& Scratch() {
    static const TempDir dir;
    return dir;
}

void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Require(bool(out.flush()), "scratch file not written");
}

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The cells the bytes stand for; false unless they are 57 bytes without a code 0 in them.
bool DecodeFile(const uint8_t* data, size_t size, Cells& cells) {
    if (size != SAVED_GAME_BYTES) return false;
    static const int kValueOfCode[] = {CELL_OFF, CELL_EMPTY, CELL_BLACK, CELL_WHITE};
    for (int c = 0; c < BOARD_CELLS; ++c) {
        cells[c] = kValueOfCode[(data[c / 4] >> (6 - 2 * (c % 4))) & 3];
        if (cells[c] == CELL_OFF) return false;
    }
    return true;
}

Cells CellsOf(const CBoard& board) {
    Cells cells;
    for (int c = 0; c < BOARD_CELLS; ++c)
        cells[c] = board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE);
    return cells;
}

auto StateOf(const CBoard& board) {
    BoardPos last{-1, -1};
    board.GetLastMove(&last.x, &last.y);
    return std::make_tuple(CellsOf(board), board.GetMoveCount(), last.x, last.y,
                           board.GetSideToMove(), board.GetLevel());
}

// Every point for both sides must classify as on a board that got the same cells stone by
// stone, and a few of them, picked by the tick, as the literal rules say (reading them all is
// too slow for a fuzzer; the unit tests do that on random boards).
Classes CheckClassifier(CBoard& board, DWORD tick) {
    CBoard placed;
    for (int c = 0; c < BOARD_CELLS; ++c)
        placed.PlaceStone(c / BOARD_SIZE, c % BOARD_SIZE,
                          board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE));
    Classes classes;
    for (int side : {CELL_WHITE, CELL_BLACK})
        for (int c = 0; c < BOARD_CELLS; ++c) {
            const int x = c / BOARD_SIZE, y = c % BOARD_SIZE;
            classes[side][c] = placed.ClassifyPoint(x, y, side);
            Require(board.ClassifyPoint(x, y, side) == classes[side][c],
                    "class differs from a board built stone by stone");
        }
    const ReferenceClassifier reference(board);
    for (DWORD k = 0; k < 8; ++k) {
        const int c = int((tick + k * 97) % BOARD_CELLS);
        for (int side : {CELL_WHITE, CELL_BLACK})
            Require(reference.Classify(c / BOARD_SIZE, c % BOARD_SIZE, side) == classes[side][c],
                    "class differs from the rules");
    }
    return classes;
}

DWORD g_nTick = 0;
DWORD FixedTick() {
    return g_nTick;
}

// Where the chooser's scan for the current tick visits (x, y): 0 first, 224 last.
int ScanPosition(int offset, int x, int y) {
    const auto from = [offset](int v) {
        return ((v - offset) % BOARD_SIZE + BOARD_SIZE) % BOARD_SIZE;
    };
    return from(x) * BOARD_SIZE + from(y);
}

// The point the rank tables pick: the best score, and among equal scores the one scanned last.
int ExpectedChoice(const Classes& classes, const Cells& cells, int level, int side) {
    SeedRandom(g_nTick);
    DrawRandom();
    const int offset = DrawRandom();
    int best = -1, bestScore = CRankTable::NO_MOVE, bestPosition = -1;
    for (int c = 0; c < BOARD_CELLS; ++c) {
        if (cells[c] != CELL_EMPTY) continue;
        const int score = CRankTable::Score(level, classes[side][c], classes[1 - side][c]);
        const int position = ScanPosition(offset, c / BOARD_SIZE, c % BOARD_SIZE);
        if (score < bestScore || (score == bestScore && position > bestPosition))
            std::tie(best, bestScore, bestPosition) = std::make_tuple(c, score, position);
    }
    return best;
}

// The history's newest point may now be empty or hold either colour.
void CheckFiveOfLastMove(CBoard& board, const Classes& classes) {
    BoardPos last;
    board.GetLastMove(&last.x, &last.y);
    const int stone = board.GetCell(last.x, last.y);
    const bool five =
        stone != CELL_EMPTY && classes[stone][last.x * BOARD_SIZE + last.y] == PC_FIVE;
    Require(board.CheckFive() == (five ? 1 : 0), "five check of the last move differs");
}

void CheckChooser(CBoard& board, const Classes& classes) {
    const auto before = StateOf(board);
    const Cells cells = CellsOf(board);
    for (int level : kLevels)
        for (int side : {CELL_WHITE, CELL_BLACK}) {
            board.SetLevel(level);
            const int expected = ExpectedChoice(classes, cells, level, side);
            BoardPos move{-7, -7};
            const int result = board.ChooseMove(&move, side);
            Require(result == (expected >= 0 ? 1 : 0), "move found where none is, or missed");
            Require(result == 0 ? move.x == -7 && move.y == -7
                                : move.x * BOARD_SIZE + move.y == expected,
                    "chosen point differs from the rank tables' choice");
            board.SetLevel(std::get<5>(before));
            Require(StateOf(board) == before, "choosing a move changed the board");
        }
}

// The side to move plays the computer's point, which must report a five exactly when the rules
// say the point makes one; taking back two then empties it and the last prior move.
void CheckPlayAndTakeBack(CBoard& board, const Classes& classes) {
    const int side = board.GetSideToMove();
    BoardPos move;
    if (!board.ChooseMove(&move, side)) return;
    const auto before = StateOf(board);
    Require(board.PlaceStone(move.x, move.y, side) == 1, "stone refused on an empty point");
    Require(board.GetMoveCount() == std::get<1>(before) + 1, "history did not grow");
    Require(board.GetSideToMove() == 1 - side, "side to move not toggled");
    Require(board.CheckFive() == (classes[side][move.x * BOARD_SIZE + move.y] == PC_FIVE),
            "five check differs from the point's class");
    const auto placed = StateOf(board);
    Require(board.PlaceStone(move.x, move.y, 1 - side) == 0, "stone placed on a stone");
    Require(StateOf(board) == placed, "a refused stone changed the board");
    Require(board.TakeBackTwo() == 1, "take-back refused");
    const BoardPos prior = kPriorMoves[std::size(kPriorMoves) - 1];
    Require(board.GetCell(move.x, move.y) == CELL_EMPTY &&
                board.GetCell(prior.x, prior.y) == CELL_EMPTY,
            "take-back left a stone");
    Require(board.GetMoveCount() == std::get<1>(before) - 1, "take-back miscounted");
    BoardPos last;
    Require(board.GetLastMove(&last.x, &last.y) == 1 && last.x == kPriorMoves[1].x &&
                last.y == kPriorMoves[1].y,
            "take-back left the wrong last move");
    CheckClassifier(board, g_nTick + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Scratch().NativePath("input.dat");
    const std::string output = Scratch().NativePath("output.dat");
    WriteBytes(input, data, size);
    unlink(output.c_str());
    g_nTick = 0;
    for (size_t i = 0; i < size; ++i)
        g_nTick = g_nTick * 31 + data[i];
    SetTickCountOverride(&FixedTick);

    CBoard board;
    for (const BoardPos& p : kPriorMoves)
        board.PlaceStone(p.x, p.y, board.GetSideToMove());
    board.SetLevel(1);
    const auto before = StateOf(board);
    Cells decoded;
    const bool valid = DecodeFile(data, size, decoded);
    const int loaded = board.LoadFromFile(Scratch().WidePath(u"input.dat").c_str());
    Require(loaded == (valid ? 1 : 0), "load result differs from the file's validity");
    Require(board.SaveToFile(Scratch().WidePath(u"input.dat").c_str()) == 0 &&
                ReadBytes(input) == Bytes(data, data + size),
            "a save over an existing file did not leave it alone");
    if (!loaded) {
        Require(StateOf(board) == before, "a refused load changed the board");
        return 0;
    }
    auto after = before;
    std::get<0>(after) = decoded;
    Require(StateOf(board) == after, "load changed more than the cells, or not to the file's");

    Require(board.SaveToFile(Scratch().WidePath(u"output.dat").c_str()) == 1, "save failed");
    Bytes expected(data, data + size);
    expected[SAVED_GAME_BYTES - 1] &= 0xC0; // the unread bits are written as zero
    Require(ReadBytes(output) == expected, "saved bytes differ from the loaded file");

    const Classes classes = CheckClassifier(board, g_nTick);
    CheckFiveOfLastMove(board, classes);
    CheckChooser(board, classes);
    CheckPlayAndTakeBack(board, classes);
    return 0;
}
