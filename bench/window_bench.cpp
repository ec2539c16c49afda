// The game window: one full paint of a midgame position, without and with the hint, one clock
// tick, and one tap answered by the computer (human stone, the computer's choice, its stone, the
// repaint), at scale 1 or FIVORA_BENCH_SCALE. The real CGameDlg runs modally offscreen; the
// benchmarks run from inside its modal loop.
#include "CDC.h"
#include "CWinApp.h"
#include "GameDlg.h"
#include "GameDlgTestAccess.h"
#include "PlatformProbe.h"

#include "GameResources.h"
#include "HeadlessEnvironment.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// 40 stones, rows from the top: X black, O white; no side has three with room to grow.
const char* const kPosition[BOARD_SIZE] = {
    "...............", "...............", "...............", "...............", ".....OXXOO.....",
    "....XXO.XXO....", "....O.XXOOX....", "....XXOOXXO....", "....OO.XOOX....", "....XXOOX.O....",
    ".....OXX.O.....", "...............", "...............", "...............", "...............",
};

CWinApp theBenchApp;
CGameDlg* g_window = nullptr;

void SetUpPosition(CGameDlg& dlg) {
    GameDlgTestAccess::SetWelcome(dlg, 0);
    GameDlgTestAccess::SetGameOver(dlg, 0);
    dlg.GetBoard()->Reset();
    for (int y = 0; y < BOARD_SIZE; ++y)
        for (int x = 0; x < BOARD_SIZE; ++x)
            if (kPosition[y][x] != '.')
                dlg.GetBoard()->PlaceStone(x, y, kPosition[y][x] == 'X' ? CELL_BLACK : CELL_WHITE);
    dlg.GetBoard()->SetSideToMove(CELL_BLACK);
}

// The game's own paint handler into the window's surface, ended so the picture can be read.
void PaintOnce(CGameDlg& dlg) {
    dlg.Invalidate(FALSE);
    PlatformProbe::RunPendingPaint(dlg);
    PlatformProbe::FinishDrawingInto(&PlatformProbe::PaintSurface(dlg));
}

void BM_Paint(benchmark::State& state) {
    CGameDlg& dlg = *g_window;
    SetUpPosition(dlg);
    GameDlgTestAccess::SetShowHint(dlg, int(state.range(0)));
    for (auto _ : state) {
        PaintOnce(dlg);
        benchmark::DoNotOptimize(PlatformProbe::PaintSurface(dlg).constBits());
    }
    GameDlgTestAccess::SetShowHint(dlg, 0);
    state.SetLabel(state.range(0) ? "with hint" : "without hint");
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One tick of the game clock: the count, and the paint of the clock's rectangle it asks for.
void BM_ClockTick(benchmark::State& state) {
    constexpr UINT kClockTimer = 2; // the game window's
    CGameDlg& dlg = *g_window;
    SetUpPosition(dlg);
    for (auto _ : state) {
        dlg.OnTimer(kClockTimer);
        PlatformProbe::RunPendingPaint(dlg);
        PlatformProbe::FinishDrawingInto(&PlatformProbe::PaintSurface(dlg));
        benchmark::DoNotOptimize(PlatformProbe::PaintSurface(dlg).constBits());
    }
}
BENCHMARK(BM_ClockTick)->Unit(benchmark::kMicrosecond);

void BM_TapToReply(benchmark::State& state) {
    CGameDlg& dlg = *g_window;
    SetUpPosition(dlg);
    const CPoint tap(15 * 12 + 15, 15 * 2 + 15); // the empty point (12, 2)
    for (auto _ : state) {
        dlg.OnLButtonDown(MK_LBUTTON, tap);
        PaintOnce(dlg);
        state.PauseTiming();
        if (dlg.GetBoard()->GetMoveCount() != 42 || dlg.IsGameOver())
            state.SkipWithError("the tap was not answered");
        dlg.GetBoard()->TakeBackTwo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapToReply)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    HeadlessEnvironment headless;
    QApplication app(argc, argv);
    SetResourceTable(&GameResources());
    benchmark::Initialize(&argc, argv);
    // Scale 1 unless FIVORA_BENCH_SCALE asks for more: a 1280 x 1024 screen gives the window 3.
    const int scale = std::clamp(qEnvironmentVariableIntValue("FIVORA_BENCH_SCALE"), 1, 4);
    qputenv("FIVORA_SCALE", QByteArray::number(scale));

    CGameDlg dlg;
    GameDlgTestAccess::SetSound(dlg, 0); // no audio in a measurement
    theBenchApp.m_pMainWnd = &dlg;
    g_window = &dlg;
    QTimer::singleShot(0, [&] {
        benchmark::RunSpecifiedBenchmarks();
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    theBenchApp.m_pMainWnd = nullptr;
    benchmark::Shutdown();
    return 0;
}
