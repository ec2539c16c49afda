#pragma once
// The one game window: owns the board, the pictures it is drawn from, the status font and the
// live copies of the three settings; turns taps and commands into moves; runs the clock; paints.
#include "Board.h"
#include "BoardQueries.h"
#include "CDC.h"
#include "GameLayout.h"
#include "GameWindow.h"
#include "Gdi.h"
#include "MessageMap.h"
#include "PlatformGeometry.h"
#include "SearchLimits.h"
#include "SearchWorker.h"

#include <memory>
#include <vector>

class CGameDlg : public CGameWindow {
  public:
    explicit CGameDlg(CWnd* pParent = nullptr);
    ~CGameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override; // ExitGame

    HBITMAP GetBitmap(UINT id) const;
    int CreateCommandBar();
    void ExitGame();

    CBoard* GetBoard() const override { return m_pBoard.get(); }
    void DrawBitmap(CDC* pDC, UINT id, int x, int y) override;
    int DrawMaskedBitmap(CDC* pDC, UINT imageId, UINT maskId, int x, int y);
    static int CellToPixel(int x, int y, CPoint* pixel);
    static int PixelToCell(int px, int py, BoardPos* cell);

    // Read access to the state, for the dialogs and tests.
    int IsGameOver() const { return m_bGameOver; }
    int GetPeopleFirst() const { return m_nPeopleFirst; }
    int GetComputerLevel() const { return m_nComputerLevel; }
    int IsShowingHint() const { return m_bShowHint; }
    int IsWelcome() const { return m_bWelcome; }
    int GetSound() const { return m_nSound; }
    int GetElapsedSeconds() const { return m_nElapsedSeconds; }
    int GetMoveCount() const { return m_nMoveCount; }
    HFONT GetStatusFont() const { return m_hStatusFont; }
    int IsCursorShown() const { return m_bCursorShown; }
    BoardPos GetCursor() const { return m_cursor; }
    // The Master level's search is running (for the computer's move or a hint).
    int IsThinking() const { return m_searchWorker.GetPurpose() != SEARCH_NONE; }

    // Message handlers.
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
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
    LRESULT OnSearchAnswer(WPARAM wParam, LPARAM lParam);

  private:
    friend class GameDlgTestAccess; // tests set up positions and states directly

    void ReleaseGdiObjects();
    void ReleaseBitmap(UINT id);
    void PlaySoundIfOn(UINT waveId);
    void EndInDraw();
    void DrawWelcomeBand(CDC& dc);
    void DrawStones(CDC& dc, bool markLastMove);
    void DrawWinningLines(CDC& dc, const std::vector<WinningLine>& lines);
    void DrawHint(CDC& dc);
    void DrawStatus(CDC& dc);
    void DrawCursor(CDC& dc);
    void LeaveWelcome();
    void MoveCursor(int dx, int dy);
    void PlaceAtCursor();
    bool IsMaster() const;
    bool Reply();
    bool PlaceReply(const BoardPos* reply, int side);
    bool StartSearch(SearchPurpose purpose);
    SearchPurpose StopThinking();
    void TakeBackHumansStone();
    int FindHint(BoardPos* hint);

    // State, in this order.
    HICON m_hIcon;
    std::unique_ptr<CBoard> m_pBoard;
    int m_bGameOver;
    int m_nPeopleFirst;
    int m_nComputerLevel;
    int m_bShowHint;
    int m_bWelcome;
    int m_nSound;
    int m_nElapsedSeconds;
    // The kept pictures by resource id, in the order they are loaded.
    struct KeptBitmap {
        UINT id;
        GdiHandle<GdiBitmap> handle;
    };
    std::vector<KeptBitmap> m_keptBitmaps;
    int m_nMoveCount;
    HFONT m_hStatusFont;
    // The keyboard's board cursor: shown from an arrow key until the next tap.
    BoardPos m_cursor{kCentreLine, kCentreLine};
    int m_bCursorShown = 0;
    // The Master level thinks on a worker; its hint is the point that the search answered.
    CSearchWorker m_searchWorker;
    BoardPos m_searchedHint{-1, -1};

    DECLARE_MESSAGE_MAP()
};

// Test seam: how the init hook allocates the board (nullptr restores plain allocation).
void SetBoardFactoryForTests(CBoard* (*factory)());
// Test seam: how long the Master level thinks (nullptr restores up to a second a move).
void SetMasterLimitsForTests(const SearchLimits* limits);
