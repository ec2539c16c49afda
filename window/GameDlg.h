#pragma once
// The one game window: shows the game and routes the player's taps, keys and commands to it.
// It owns the game session (the rules), the pictures the game is drawn from, the status font and
// the sound setting; a thinking computer thinks on its worker. Every command's report says what
// to repaint, which sound to play and which result to announce.
#include "BoardQueries.h"
#include "CDC.h"
#include "GameLayout.h"
#include "GameSession.h"
#include "GameWindow.h"
#include "Gdi.h"
#include "MessageMap.h"
#include "PlatformGeometry.h"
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

    void DrawBitmap(CDC* pDC, UINT id, int x, int y) override;
    int DrawMaskedBitmap(CDC* pDC, UINT imageId, UINT maskId, int x, int y);
    static int CellToPixel(int x, int y, CPoint* pixel);
    static int PixelToCell(int px, int py, BoardPos* cell);

    // Read access to the state, for tests and measurements; the board is nullptr outside a run.
    CBoard* GetBoard() const { return m_pSession ? &m_pSession->Board() : nullptr; }
    const CGameSession* GetSession() const { return m_pSession.get(); }
    int IsGameOver() const { return !m_pSession || m_pSession->IsGameOver(); }
    int GetPeopleFirst() const {
        return m_pSession ? m_pSession->GetPeopleFirst() : m_nPeopleFirst;
    }
    int GetComputerLevel() const { return m_pSession ? m_pSession->GetLevel() : m_nComputerLevel; }
    int IsWelcome() const { return !m_pSession || m_pSession->IsWelcome(); }
    int GetSound() const { return m_nSound; }
    int GetElapsedSeconds() const { return m_pSession ? m_pSession->GetElapsedSeconds() : 0; }
    int GetMoveCount() const { return m_pSession ? m_pSession->GetMoveCount() : 0; }
    HFONT GetStatusFont() const { return m_hStatusFont; }
    int IsCursorShown() const { return m_bCursorShown; }
    BoardPos GetCursor() const { return m_cursor; }
    // The computer is thinking on the worker (for its move or a hint).
    int IsThinking() const { return m_pSession && m_pSession->IsThinking(); }
    int IsWaitCursorShown() const { return m_bWaitCursor; }
    int IsShowingHint() const {
        BoardPos hint;
        return m_pSession && m_pSession->GetHint(&hint);
    }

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

    void Apply(const GameReport& report);
    void Repaint(unsigned changes);
    void Announce(GameResult result);
    void FollowThinking();
    // A Yes/No question while the computer thinks: its search stops while the question is open
    // and starts again on No. True for Yes.
    bool AskWhileThinking(const WCHAR* question);
    void ReleaseGdiObjects();
    void ReleaseBitmap(UINT id);
    void PlaySoundIfOn(UINT waveId);
    void DrawWelcomeBand(CDC& dc);
    void DrawStones(CDC& dc, bool markLastMove);
    void DrawWinningLines(CDC& dc, const std::vector<WinningLine>& lines);
    void DrawHint(CDC& dc);
    void DrawStatus(CDC& dc);
    void DrawCursor(CDC& dc);
    void LeaveWelcome();
    void MoveCursor(int dx, int dy);
    void PlaceAtCursor();

    // How the init hook makes the game (tests make one that cannot be had).
    static std::unique_ptr<CGameSession> (*s_makeSession)(int peopleFirst, int level,
                                                          CThinker* thinker, GameSoundSink sounds);
    // How long a thinking computer thinks (tests think briefly); nullptr: the window's move.
    static const SearchLimits* s_pMoveLimits;

    // State, in this order.
    HICON m_hIcon;
    std::unique_ptr<CGameSession> m_pSession; // from the init hook to the exit routine
    // The settings as stored; the session holds the game's two once it exists.
    int m_nPeopleFirst;
    int m_nComputerLevel;
    int m_nSound;
    // The kept pictures by resource id, in the order they are loaded.
    struct KeptBitmap {
        UINT id;
        GdiHandle<GdiBitmap> handle;
    };
    std::vector<KeptBitmap> m_keptBitmaps;
    HFONT m_hStatusFont;
    // The keyboard's board cursor: shown from an arrow key until the next tap.
    BoardPos m_cursor{kCentreLine, kCentreLine};
    int m_bCursorShown = 0;
    // A thinking computer thinks on the worker; the wait cursor shows once it has for a blink.
    CSearchWorker m_searchWorker;
    int m_bWaitCursor = 0;

    DECLARE_MESSAGE_MAP()
};
