#include "Board.h"
#include "BoardRows.h"
#include "PlatformClock.h"
#include "SearchPlayer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

// Rows from the top, columns from the left: X black, O white.
const char* const kMidgame[BOARD_SIZE] = {
    "...............", "...............", "...............", "....O..X.......", ".....XOO.X.....",
    "....XOXXO.O....", "...OXXOXOX.....", "....OXOOXO.X...", "...X.OXOXX.....", "....O.XO.O.....",
    ".....X..O.X....", "..........O....", "...............", "...............", "...............",
};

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

// Every empty point for black, then white: what one move costs in classifying. Answers the
// number of calls.
int64_t ClassifyEmptyPoints(CBoard& board) {
    int64_t calls = 0;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (board.GetCell(x, y) != CELL_EMPTY) continue;
            benchmark::DoNotOptimize(board.ClassifyPoint(x, y, CELL_BLACK));
            benchmark::DoNotOptimize(board.ClassifyPoint(x, y, CELL_WHITE));
            calls += 2;
        }
    return calls;
}

void CountPerCall(benchmark::State& state, int64_t calls) {
    state.counters["per_call"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
}

// As the board stands between moves: every class known.
void BM_ClassifyPoint(benchmark::State& state) {
    CBoard board;
    Prepare(board, int(state.range(0)));
    LabelStones(state, board);
    ClassifyEmptyPoints(board);
    int64_t calls = 0;
    for (auto _ : state)
        calls += ClassifyEmptyPoints(board);
    CountPerCall(state, calls);
}

// Every class worked out afresh, as after a load.
void BM_ClassifyFresh(benchmark::State& state) {
    std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
    Prepare(*board, int(state.range(0)));
    LabelStones(state, *board);
    int64_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board = std::make_unique<CBoard>();
        Prepare(*board, int(state.range(0)));
        state.ResumeTiming();
        calls += ClassifyEmptyPoints(*board);
    }
    CountPerCall(state, calls);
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

// Whole turns as in a game: the opponent's stone, the computer's choice and its stone. Each round
// starts from the position with a warm board (set up outside the timing) and plays on for a few
// turns, so the lasting state carried from one turn to the next is part of what is measured; the
// time shown is per turn.
void BM_Turn(benchmark::State& state) {
    const int position = int(state.range(0));
    const int turns = position == NEARLY_FULL ? 2 : (position == MIDGAME ? 10 : 5);
    CBoard board;
    board.SetLevel(2);
    Prepare(board, position);
    LabelStones(state, board);
    std::vector<BoardPos> empty; // the opponent's points, in a fixed shuffled order
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (board.GetCell(x, y) == CELL_EMPTY) empty.push_back(BoardPos{x, y});
    std::shuffle(empty.begin(), empty.end(), std::mt19937(7));
    SetTickCountOverride(&StepTick);
    BoardPos move{};
    for (auto _ : state) {
        board.ChooseMove(&move, CELL_WHITE); // the board as the game leaves it before a turn
        const auto start = std::chrono::steady_clock::now();
        auto next = empty.begin();
        for (int t = 0; t < turns; ++t) {
            while (board.GetCell(next->x, next->y) != CELL_EMPTY)
                ++next;
            board.PlaceStone(next->x, next->y, CELL_BLACK);
            if (board.ChooseMove(&move, CELL_WHITE)) board.PlaceStone(move.x, move.y, CELL_WHITE);
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count() / turns);
        for (int t = 0; t < turns; ++t)
            board.TakeBackTwo();
    }
    SetTickCountOverride(nullptr);
}

// A middle game where nothing is forced at once, black to move.
const char* const kQuiet[BOARD_SIZE] = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", ".........O.....", ".......XX......", ".....O.OO......", "......X..X.....",
    "...X...........", "...............", "...............", "...............", "...............",
};

// The Master search at a middle game under a node limit: nodes a second, and the depth.
void BM_SearchNodes(benchmark::State& state) {
    CBoard board;
    PlaceRows(board, kQuiet);
    CSearchPlayer player(size_t(16) << 20, 1);
    SearchLimits limits;
    limits.nodes = 200000;
    uint64_t nodes = 0;
    BoardPos move{};
    for (auto _ : state) {
        player.SetPosition(board);
        player.Choose(SideOfStone(CELL_BLACK), limits, &move);
        nodes += player.GetNodes();
    }
    state.counters["nodes_per_s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
    state.counters["depth"] = player.GetDepth();
}

// Tactical positions, X to move and winning by four fours or more: the time until the search,
// unbounded, returns its move.
const char* const kTactics[][BOARD_SIZE] = {
    {"...............", "...............", "...............", "......O........", ".....O...O.....",
     "...XXO..OX.X...", "...............", "...XO..XX..O...", "....X.XO.......", ".....O.X...O...",
     "....X....XO....", ".....O.........", "...............", "...............", "..............."},
    {"...............", "...............", "...............", "....O..........", "....O..........",
     ".....XX..X.....", "....XX...X.....", ".......O.......", ".........XO....", "......X..O.....",
     "...XOO.X.......", "...O..O...O....", "...............", "...............", "..............."},
    {"...............", "...............", "...............", ".....OX..O.....", "......O...X....",
     "...X.X.X.O.O...", ".....O..O..O...", ".......X..O....", "...............", "....X.X.X..X...",
     "..........O....", "........O..X...", "...............", "...............", "..............."},
};

void BM_SolveTactic(benchmark::State& state) {
    CBoard board;
    PlaceRows(board, kTactics[state.range(0)]);
    CSearchPlayer player(size_t(16) << 20, 1);
    SearchLimits limits;
    limits.nodes = 2000000;
    BoardPos move{};
    for (auto _ : state) {
        player.SetPosition(board);
        player.Choose(SideOfStone(CELL_BLACK), limits, &move);
    }
    state.counters["nodes"] = double(player.GetNodes());
    state.counters["x"] = move.x;
    state.counters["y"] = move.y;
}

// Each benchmark at the three positions, in microseconds.
void AtEveryPosition(benchmark::internal::Benchmark* b) {
    b->ArgName("position")->Arg(EMPTY)->Arg(MIDGAME)->Arg(NEARLY_FULL);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ClassifyPoint)->Apply(AtEveryPosition);
BENCHMARK(BM_ClassifyFresh)->Apply(AtEveryPosition);
BENCHMARK(BM_ChooseMove)->Apply(AtEveryPosition);
BENCHMARK(BM_Turn)->Apply(AtEveryPosition)->UseManualTime();
BENCHMARK(BM_SearchNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveTactic)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
