#include "Board.h"
#include "PlatformClock.h"

#include <benchmark/benchmark.h>

namespace {

// Rows from the top, columns from the left: X black, O white.
const char* const kMidgame[BOARD_SIZE] = {
    "...............", "...............", "...............", "....O..X.......", ".....XOO.X.....",
    "....XOXXO.O....", "...OXXOXOX.....", "....OXOOXO.X...", "...X.OXOXX.....", "....O.XO.O.....",
    ".....X..O.X....", "..........O....", "...............", "...............", "...............",
};

void PlaceRows(CBoard& board, const char* const rows[BOARD_SIZE]) {
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (int x = 0; x < BOARD_SIZE; ++x)
            if (rows[y][x] != '.')
                board.PlaceStone(x, y, rows[y][x] == 'X' ? CELL_BLACK : CELL_WHITE);
}

// Every point but five, in stripes that leave few long lines.
void FillNearly(CBoard& board) {
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if ((x * 7 + y * 3) % 45 != 4) board.PlaceStone(x, y, ((x + 2 * y) / 2) % 2);
}

enum Position { EMPTY, MIDGAME, NEARLY_FULL };

void Prepare(CBoard& board, int position) {
    if (position == MIDGAME)
        PlaceRows(board, kMidgame);
    else if (position == NEARLY_FULL)
        FillNearly(board);
}

void LabelStones(benchmark::State& state, const CBoard& board) {
    state.counters["stones"] = double(BOARD_CELLS - [&] {
        int empty = 0;
        for (int c = 0; c < BOARD_CELLS; ++c)
            empty += board.GetCell(c / BOARD_SIZE, c % BOARD_SIZE) == CELL_EMPTY;
        return empty;
    }());
}

// All empty points of the board for black, then white: what one move costs in classifying.
void BM_ClassifyPoint(benchmark::State& state) {
    CBoard board;
    Prepare(board, int(state.range(0)));
    LabelStones(state, board);
    int64_t calls = 0;
    for (auto _ : state) {
        for (int x = 0; x < BOARD_SIZE; ++x)
            for (int y = 0; y < BOARD_SIZE; ++y) {
                if (board.GetCell(x, y) != CELL_EMPTY) continue;
                benchmark::DoNotOptimize(board.ClassifyPoint(x, y, CELL_BLACK));
                benchmark::DoNotOptimize(board.ClassifyPoint(x, y, CELL_WHITE));
                calls += 2;
            }
    }
    state.counters["per_call"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
}

DWORD g_nTick = 0;
DWORD StepTick() {
    return g_nTick++;
}

void BM_ChooseMove(benchmark::State& state) {
    CBoard board;
    board.SetLevel(2);
    Prepare(board, int(state.range(0)));
    LabelStones(state, board);
    SetTickCountOverride(&StepTick);
    BoardPos move{};
    for (auto _ : state)
        benchmark::DoNotOptimize(board.ChooseMove(&move, CELL_WHITE));
    SetTickCountOverride(nullptr);
}

BENCHMARK(BM_ClassifyPoint)
    ->ArgName("position")
    ->Arg(EMPTY)
    ->Arg(MIDGAME)
    ->Arg(NEARLY_FULL)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseMove)
    ->ArgName("position")
    ->Arg(EMPTY)
    ->Arg(MIDGAME)
    ->Arg(NEARLY_FULL)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
