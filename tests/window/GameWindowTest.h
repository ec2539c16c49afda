#pragma once
// Runs the real game window modally, on a fresh registry, with its sounds recorded and its
// message boxes answered, and lets a test act on it from inside the modal loop.
#include "GameDlg.h"
#include "MessageBoxAnswerer.h"
#include "SoundRecorder.h"
#include "resource.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>

extern const char* const kQuitQuestion;
extern const char* const kNewGameQuestion;

class GameWindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs the window (which reads the settings then), runs it modally and calls script
    // from inside the modal loop once the window is up. A window still open afterwards is
    // cancelled, which ends it without the quit question. Returns what the modal run returned.
    int Run(const std::function<void(CGameDlg&)>& script);

    // A left click at a logical client pixel, at the window's current scale.
    void ClickAt(CGameDlg& dlg, QPoint logical);
    void Tap(CGameDlg& dlg, int x, int y) { ClickAt(dlg, CellCentreOf(x, y)); }
    // The first tap: leaves the welcome picture and starts a game.
    void Start(CGameDlg& dlg) { ClickAt(dlg, QPoint(120, 120)); }
    // Stones placed straight on the board (and in its history), in the given colour, outside any
    // game flow; the side to move stays as it was.
    static void Place(CGameDlg& dlg, int colour, std::initializer_list<BoardPos> points);
    // Runs the window's Load Game command and presses its dialog's Load button: the first saved
    // game, as the list sorts them, is loaded.
    static void LoadTheFirstSavedGame(CGameDlg& dlg);
    // White has four with one open end, so its only five is at (7, 10); black threatens nothing.
    static void PlaceWhiteFourBeforeFive(CGameDlg& dlg);

    // Lets the window paint what it was asked to paint (nothing if it was asked nothing) and
    // returns its surface.
    const QImage& PaintPending(CGameDlg& dlg);
    // Asks for a paint and lets it run.
    const QImage& Repaint(CGameDlg& dlg);
    // Runs events already queued (commands from the command bar are posted).
    static void Settle();

    static bool IsRunning(CGameDlg& dlg);
    static QPoint CellCentreOf(int x, int y);

    int m_scale = 1;
    MessageBoxAnswerer m_boxes;
    SoundRecorder m_sounds;
};
