#pragma once
// What the About dialog takes from the game window, which it is given: the pictures the window
// keeps. The game window implements it; the dialogs and their tests need nothing more of it.
#include "CDialog.h"

class CDC;

class CGameWindow : public CDialog {
  public:
    using CDialog::CDialog;

    // Copies bitmap id, unscaled, with its top left at (x, y).
    virtual void DrawBitmap(CDC* pDC, UINT id, int x, int y) = 0;
};
