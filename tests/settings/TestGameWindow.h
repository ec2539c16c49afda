#pragma once
// A game window that is constructed but never run, standing as the application's main window
// with a fresh board, the way the dialogs find it while a game runs.
#include "GameDlg.h"

#include <memory>

class TestGameWindow {
  public:
    TestGameWindow();
    ~TestGameWindow();
    TestGameWindow(const TestGameWindow&) = delete;
    TestGameWindow& operator=(const TestGameWindow&) = delete;

    CGameDlg& Window() { return *m_window; }
    CBoard& Board() { return *m_window->m_pBoard; }
    // Plays the stones in order, black first, through the board's history.
    void Play(std::initializer_list<BoardPos> stones);

  private:
    std::unique_ptr<CGameDlg> m_window;
};
