#pragma once
// A stand-in for the game window, never run, standing as the application's main window with a
// fresh board and the game's pictures: what the game window gives the dialogs it makes.
#include "Board.h"
#include "GameWindow.h"
#include "LoadGameDlg.h"

#include <initializer_list>
#include <memory>

class TestGameWindow : public CGameWindow {
  public:
    TestGameWindow();
    ~TestGameWindow() override;

    void DrawBitmap(CDC* pDC, UINT id, int x, int y) override;

    CBoard& Board() { return *m_board; }
    // Loads into the board, as the game does.
    SavedGameLoader Loader() {
        return [this](const WCHAR* path) { return m_board->LoadFromFile(path) != 0; };
    }
    // Plays the stones in order, black first, through the board's history.
    void Play(std::initializer_list<BoardPos> stones);

  private:
    std::unique_ptr<CBoard> m_board;
};
