// The search's node-count signature: a fixed set of positions searched with a fixed seed and
// node limit. Any change to what the search visits changes the total, so a commit that means to
// change it says the new number, and one that does not can show it did not.
#include "Board.h"
#include "BoardRows.h"
#include "SearchPlayer.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr uint64_t NODE_LIMIT = 150000;
constexpr uint32_t SEED = 1;

// Rows from the top, columns from the left: X black, O white; black moves when the stones are
// even.
const char* const kPositions[][BOARD_SIZE] = {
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

} // namespace

int main() {
    CSearchPlayer player(size_t(16) << 20, SEED);
    SearchLimits limits;
    limits.nodes = NODE_LIMIT;
    uint64_t total = 0;
    int index = 0;
    for (const auto& rows : kPositions) {
        CBoard board;
        const int side = PlaceRows(board, rows) % 2 == 0 ? CELL_BLACK : CELL_WHITE;
        player.SetPosition(board);
        BoardPos move{-1, -1};
        player.Choose(SideOfStone(side), limits, &move);
        std::printf("position %d: move %d,%d depth %d nodes %llu\n", ++index, move.x, move.y,
                    player.GetDepth(), static_cast<unsigned long long>(player.GetNodes()));
        total += player.GetNodes();
    }
    std::printf("Nodes searched: %llu\n", static_cast<unsigned long long>(total));
    return 0;
}
