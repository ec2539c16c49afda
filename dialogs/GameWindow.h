#pragma once
// What the secondary dialogs take from the game window: its board and its pictures. The game
// window implements it; the dialogs and their tests need nothing more of it.
#include "CDialog.h"

class CBoard;
class CDC;

class CGameWindow : public CDialog {
  public:
    using CDialog::CDialog;

    virtual CBoard* GetBoard() const = 0; // nullptr outside a run
    // Copies bitmap id, unscaled, with its top left at (x, y).
    virtual void DrawBitmap(CDC* pDC, UINT id, int x, int y) = 0;
};

// The running application's main window as the game window; nullptr without one.
CGameWindow* GetGameWindow();
