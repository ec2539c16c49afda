#pragma once
// A stand-in for the game window, never run, standing as the application's main window with a
// fresh board and the game's pictures, the way the dialogs find the game window while a game
// runs.
#include "Board.h"
#include "GameWindow.h"

#include <initializer_list>
#include <memory>

class TestGameWindow : public CGameWindow {
  public:
    TestGameWindow();
    ~TestGameWindow() override;

    CBoard* GetBoard() const override { return m_board.get(); }
    void DrawBitmap(CDC* pDC, UINT id, int x, int y) override;

    CBoard& Board() { return *m_board; }
    // Plays the stones in order, black first, through the board's history.
    void Play(std::initializer_list<BoardPos> stones);

  private:
    std::unique_ptr<CBoard> m_board;
};
