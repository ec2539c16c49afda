#pragma once
// The one game window: owns the board, the pictures it is drawn from, the status font and the
// live copies of the three settings; turns taps and commands into moves; runs the clock; paints.
#include "Board.h"
#include "CDC.h"
#include "CDialog.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "PlatformGeometry.h"

class CGameDlg : public CDialog {
  public:
    explicit CGameDlg(CWnd* pParent = nullptr);
    ~CGameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override; // ExitGame

    HBITMAP GetBitmap(UINT id) const;
    int CreateCommandBar();
    void ExitGame();

    void DrawBitmap(CDC* pDC, UINT id, int x, int y);
    int DrawMaskedBitmap(CDC* pDC, UINT imageId, UINT maskId, int x, int y);
    static int CellToPixel(int x, int y, CPoint* pixel);
    static int PixelToCell(int px, int py, BoardPos* cell);

    // Message handlers.
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT nIDEvent);
    void OnNewGame();
    void OnToolNewGame();
    void OnBack();
    void OnToolBack();
    void OnHint();
    void OnToolHint();
    void OnLoadGame();
    void OnSaveGame();
    void OnSetting();
    void OnAbout();
    void OnExit();

    // State, in this order; read by the dialogs and by tests.
    HICON m_hIcon;
    CBoard* m_pBoard;
    int m_bGameOver;
    int m_nPeopleFirst;
    int m_nComputerLevel;
    int m_bShowHint;
    int m_bWelcome;
    int m_nSound;
    int m_nElapsedSeconds;
    HBITMAP m_hBmpBoard;
    HBITMAP m_hBmpBlack;
    HBITMAP m_hBmpWhite;
    HBITMAP m_hBmpWelcome;
    HBITMAP m_hBmpStoneMask;
    HBITMAP m_hBmpLastMove;
    HBITMAP m_hBmpLastMoveMask;
    HBITMAP m_hBmpLogo;
    int m_nMoveCount;
    HFONT m_hStatusFont;

  private:
    void ReleaseGdiObjects();
    void PlaySoundIfOn(UINT waveId);
    void DrawStones(CDC& dc);
    void DrawHint(CDC& dc);
    void DrawStatus(CDC& dc);

    DECLARE_MESSAGE_MAP()
};

// The running application's main window as the game window; nullptr without an application.
CGameDlg* GetGameWindow();

// Test seam: how the init hook allocates the board (nullptr restores plain allocation).
void SetBoardFactoryForTests(CBoard* (*factory)());
