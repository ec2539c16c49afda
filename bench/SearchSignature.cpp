// The search's signature: a fixed set of positions, from openings to late middle games, some
// with a forced win for the side to move or its opponent, each searched with a fixed seed to a
// fixed depth. It prints each position's move, score, depth and nodes, then the total nodes and
// a hash of every move and score: a change to what the search visits or concludes moves them,
// so a commit that means to change the search says the new total, and one that does not can
// show that it did not.
#include "Board.h"
#include "BoardRows.h"
#include "SearchPlayer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DEPTH = 8;
constexpr uint32_t SEED = 1;

// Rows from the top, columns from the left: X black, O white; black moves when the stones are
// even.
const char* const kRowPositions[][BOARD_SIZE] = {
    {"...............", "...............", "...............", "...............", "...............",
     "...............", "......O........", ".......X.......", "........X......", "...............",
     "...............", "...............", "...............", "...............", "..............."},
    {"...............", "...............", "...............", "...............", "...............",
     "...............", ".........O.....", ".......XX......", ".....O.OO......", "......X..X.....",
     "...............", "...............", "...............", "...............", "..............."},
    {"...............", "...............", "...............", "...............", "......X........",
     ".....OXO.......", "....XOOX.......", "....OXXXO......", ".....X.O.......", "....O..........",
     "...............", "...............", "...............", "...............", "..............."},
    {"...............", "...............", "...............", "...............", "...............",
     "......XO.......", ".....OXXO......", "......OX.......", ".......O.X.....", "........X......",
     "...............", "...............", "...............", "...............", "..............."},
};

// Games of the engine against itself and against Hard, cut where they stood: moves "x,y" in
// the order played, black first.
const char* const kGamePositions[] = {
    // 22 stones: the side to move is lost
    "7,7 8,6 6,8 6,6 5,6 8,7 7,8 8,8 8,9 6,7 7,9 8,5 8,4 7,6 7,10 7,11 5,8 9,6 10,6 9,4 10,3 "
    "6,5",
    // 10 stones: an early middle game
    "7,7 8,6 6,8 6,6 7,6 7,8 8,7 9,7 6,5 5,4",
    // 13 stones: a win for the side to move
    "7,7 8,6 6,8 6,6 7,6 7,8 8,7 9,7 6,5 5,4 9,8 10,9 8,5",
    // 14 stones: a loss for the side to move
    "7,7 8,6 6,8 6,6 7,6 7,8 8,7 9,7 6,5 5,4 9,8 10,9 8,5 7,5",
    // 60 stones: a middle game
    "7,7 8,8 5,7 6,7 6,8 8,6 7,9 4,6 5,9 5,8 7,6 7,8 6,9 8,9 8,10 9,11 9,10 4,8 4,10 3,11 4,5 "
    "3,9 3,10 10,8 6,10 7,10 6,11 6,12 7,12 5,10 10,9 8,7 8,5 11,8 9,8 11,9 9,7 11,7 9,6 9,9 "
    "11,10 12,8 10,10 12,10 13,8 12,11 12,9 10,11 11,11 9,5 10,6 11,3 11,6 10,4 12,2 7,4 4,11 "
    "6,13 12,6 13,6",
    // 110 stones: a late middle game
    "7,7 8,8 5,7 6,7 6,8 8,6 7,9 4,6 5,9 5,8 7,6 7,8 6,9 8,9 8,10 9,11 9,10 4,8 4,10 3,11 4,5 "
    "3,9 3,10 10,8 6,10 7,10 6,11 6,12 7,12 5,10 10,9 8,7 8,5 11,8 9,8 11,9 9,7 11,7 9,6 9,9 "
    "11,10 12,8 10,10 12,10 13,8 12,11 12,9 10,11 11,11 9,5 10,6 11,3 11,6 10,4 12,2 7,4 4,11 "
    "6,13 12,6 13,6 9,4 11,2 12,5 1,8 5,4 8,3 4,12 4,13 12,4 12,3 13,4 10,7 5,5 5,6 13,3 11,5 "
    "6,5 7,5 2,5 3,5 3,6 9,3 10,3 6,3 4,3 3,2 3,13 5,11 5,3 7,1 8,2 11,1 11,4 13,11 14,12 5,2 "
    "4,1 4,4 7,3 1,10 1,11 9,2 9,1 6,4 2,8 2,6 1,7 11,12 14,9 12,12",
    // 118 stones: a late middle game
    "7,7 8,8 5,7 6,7 6,8 8,6 7,9 4,6 5,9 5,8 7,6 7,8 6,9 8,9 8,10 9,11 9,10 4,8 4,10 3,11 4,5 "
    "3,9 3,10 10,8 6,10 7,10 6,11 6,12 7,12 5,10 10,9 8,7 8,5 11,8 9,8 11,9 9,7 11,7 9,6 9,9 "
    "11,10 12,8 10,10 12,10 13,8 12,11 12,9 10,11 11,11 9,5 10,6 11,3 11,6 10,4 12,2 7,4 4,11 "
    "6,13 12,6 13,6 9,4 11,2 12,5 1,8 5,4 8,3 4,12 4,13 12,4 12,3 13,4 10,7 5,5 5,6 13,3 11,5 "
    "6,5 7,5 2,5 3,5 3,6 9,3 10,3 6,3 4,3 3,2 3,13 5,11 5,3 7,1 8,2 11,1 11,4 13,11 14,12 5,2 "
    "4,1 4,4 7,3 1,10 1,11 9,2 9,1 6,4 2,8 2,6 1,7 11,12 14,9 12,12 4,2 9,12 8,12 10,13 13,10 "
    "10,14 12,14 13,1",
    // 20 stones: a sharp middle game
    "7,7 8,8 5,7 7,6 6,7 4,7 8,7 9,7 7,9 5,6 6,8 4,6 6,6 6,5 7,4 4,8 4,5 3,8 2,9 2,8",
    // 23 stones: a win by threats at the root
    "7,7 8,8 5,7 7,6 6,7 4,7 8,7 9,7 7,9 5,6 6,8 4,6 6,6 6,5 7,4 4,8 4,5 3,8 2,9 2,8 1,8 3,7 "
    "1,9",
    // 13 stones: a win for the side to move
    "7,7 6,7 8,9 6,6 6,8 8,6 7,6 7,5 7,9 6,4 9,7 6,5 6,3",
    // 18 stones: a win by threats at the root
    "7,7 6,7 8,9 6,6 6,8 8,6 7,6 7,5 7,9 6,4 9,7 6,5 6,3 8,4 5,7 5,3 4,2 8,10",
    // 20 stones: a win for the side to move
    "7,7 6,7 8,9 6,6 6,8 8,6 7,6 7,5 7,9 6,4 9,7 6,5 6,3 8,4 5,7 5,3 4,2 8,10 7,8 7,10",
    // 19 stones: a win by fours at the root
    "7,7 6,7 8,9 6,6 6,8 8,6 7,6 7,5 5,7 6,4 5,3 6,5 6,3 8,5 5,5 9,5 10,5 9,7 10,8",
    // 20 stones: a loss for the side to move
    "7,7 6,7 8,9 6,6 6,8 8,6 7,6 7,5 5,7 6,4 5,3 6,5 6,3 8,5 5,5 9,5 10,5 9,7 10,8 8,4",
};

void PlaceMoves(CBoard& board, const char* moves) {
    for (const char* p = moves; *p != '\0';) {
        char* end = nullptr;
        const int x = int(std::strtol(p, &end, 10));
        const int y = int(std::strtol(end + 1, &end, 10));
        board.PlaceStone(x, y, board.GetSideToMove());
        p = *end == ' ' ? end + 1 : end;
    }
}

uint64_t HashIn(uint64_t hash, int64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8)
        hash = (hash ^ uint64_t(value & 0xFF)) * 0x100000001B3ull;
    return hash;
}

struct Totals {
    uint64_t nodes = 0;
    uint64_t hash = 0xCBF29CE484222325ull;
    int index = 0;
};

void Search(CSearchPlayer& player, const CBoard& board, Totals* totals) {
    SearchLimits limits;
    limits.depth = DEPTH;
    player.SetPosition(board);
    BoardPos move{-1, -1};
    player.Choose(SideOfStone(board.GetSideToMove()), limits, &move);
    std::printf("position %2d: move %d,%d score %d depth %d nodes %llu\n", ++totals->index, move.x,
                move.y, player.GetScore(), player.GetDepth(),
                static_cast<unsigned long long>(player.GetNodes()));
    totals->nodes += player.GetNodes();
    for (const int64_t value : {int64_t(move.x), int64_t(move.y), int64_t(player.GetScore())})
        totals->hash = HashIn(totals->hash, value);
}

} // namespace

// A fresh player for each position, so that no position's table reaches the next.
int main() {
    Totals totals;
    for (const auto& rows : kRowPositions) {
        CBoard board;
        board.SetSideToMove(PlaceRows(board, rows) % 2 == 0 ? CELL_BLACK : CELL_WHITE);
        CSearchPlayer player(size_t(16) << 20, SEED);
        Search(player, board, &totals);
    }
    for (const char* moves : kGamePositions) {
        CBoard board;
        PlaceMoves(board, moves);
        CSearchPlayer player(size_t(16) << 20, SEED);
        Search(player, board, &totals);
    }
    std::printf("Bench: %llu hash %016llx\n", static_cast<unsigned long long>(totals.nodes),
                static_cast<unsigned long long>(totals.hash));
    return 0;
}
