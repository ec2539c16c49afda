#include "GameDlg.h"

#include "AboutDlg.h"
#include "CPaintDC.h"
#include "CWinApp.h"
#include "GameResources.h"
#include "Levels.h"
#include "LoadGameDlg.h"
#include "MemDC.h"
#include "PlatformDebug.h"
#include "PlatformText.h"
#include "SaveGameDlg.h"
#include "SettingDlg.h"
#include "Settings.h"
#include "Sound.h"
#include "resource.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace {

constexpr UINT kClockTimer = 2;
constexpr UINT kClockPeriodMs = 1000;
// A thinking computer shows the wait cursor only once it has thought this long: a quick answer
// should not make the cursor blink.
constexpr UINT kWaitCursorTimer = 3;
constexpr UINT kWaitCursorDelayMs = 150;

constexpr int kGridEnd = kGridOrigin + BOARD_SIZE * kGridPitch - 1;
constexpr int kLastLine = BOARD_SIZE - 1;

// The picture fills the top of the handheld's screen, the rest is black.
constexpr RECT kBoardArea = {0, 0, kScreenWidth, kGridEnd + 1};
constexpr RECT kBelowPictureRect = {0, kPictureHeight, kScreenWidth, kScreenHeight};
constexpr COLORREF kStatusColor = RGB(0, 0, 128);
constexpr COLORREF kHintKey = RGB(255, 255, 255);
// The winning line: a red stroke through its stones' centres, as the welcome picture shows it.
constexpr int kStoneCentre = 6; // from a stone's top-left pixel, on the grid lines
constexpr int kWinStrokeWidth = 3;
constexpr int kWinStrokeOvershoot = 2;
constexpr COLORREF kWinStrokeColor = RGB(230, 60, 40);
// Stands out on the wood and on both stones.
constexpr COLORREF kCursorColor = RGB(255, 0, 255);
constexpr int kCursorWidth = 2;

// A thinking computer's answer comes back as this message.
constexpr UINT kSearchAnswer = WM_APP + 1;
// While it thinks, the board's points show the wait cursor.
constexpr RECT kGridRect = {kGridOrigin, kGridOrigin, kGridEnd + 1, kGridEnd + 1};

constexpr BYTE kSwissFamily = 0x20; // default pitch
constexpr LONG kStatusFontHeight = -12;

// The pictures the window keeps from construction to its exit, in the order they are loaded.
constexpr UINT kKeptBitmaps[] = {IDB_BOARD,      IDB_WHITE,     IDB_BLACK,          IDB_WELCOME,
                                 IDB_STONE_MASK, IDB_LAST_MOVE, IDB_LAST_MOVE_MASK, IDB_LOGO};

const CSize kToolbarButtonSize(23, 22);
const CSize kToolbarImageSize(16, 16);

const WCHAR* const kQuitQuestion = u"Are you sure to quit game now?";
const WCHAR* const kNewGameQuestion = u"Are you sure to stop the playing game to start a new game?";
const WCHAR* const kCaption = u"Fivora";

// Deletes a handle the window holds, if set, and forgets it.
template <typename Handle> void ReleaseObject(Handle& handle) {
    if (handle) DeleteObject(handle);
    handle = nullptr;
}

std::unique_ptr<CGameSession> NewSession(int peopleFirst, int level, CThinker* thinker,
                                         GameSoundSink sounds) {
    return std::unique_ptr<CGameSession>(
        new (std::nothrow) CGameSession(peopleFirst, level, thinker, std::move(sounds)));
}

UINT WaveOf(GameSound sound) {
    switch (sound) {
    case GameSound::CLICK:
        return IDW_CLICK;
    case GameSound::NEW_GAME:
        return IDW_NEW_GAME;
    case GameSound::BACK:
        return IDW_BACK;
    }
    return 0;
}

void DrawStatusText(CDC& dc, const WCHAR* text, RECT rect) {
    dc.DrawText(text, -1, &rect, DT_RIGHT | DT_VCENTER);
}

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

std::unique_ptr<CGameSession> (*CGameDlg::s_makeSession)(int, int, CThinker*,
                                                         GameSoundSink) = NewSession;
const SearchLimits* CGameDlg::s_pMoveLimits = nullptr;

BEGIN_MESSAGE_MAP(CGameDlg, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_COMMAND(ID_NEW_GAME, OnNewGame)
ON_COMMAND(ID_TOOL_NEW_GAME, OnToolNewGame)
ON_COMMAND(ID_BACK, OnBack)
ON_COMMAND(ID_TOOL_BACK, OnToolBack)
ON_COMMAND(ID_HINT, OnHint)
ON_COMMAND(ID_TOOL_HINT, OnToolHint)
ON_COMMAND(ID_LOAD_GAME, OnLoadGame)
ON_COMMAND(ID_SAVE_GAME, OnSaveGame)
ON_COMMAND(ID_SETTING, OnSetting)
ON_COMMAND(ID_ABOUT, OnAbout)
ON_COMMAND(ID_APP_EXIT, OnExit)
ON_MESSAGE(kSearchAnswer, OnSearchAnswer)
END_MESSAGE_MAP()

// ---- State and lifecycle ---------------------------------------------------------------------

CGameDlg::CGameDlg(CWnd* pParent)
    : CGameWindow(IDD_GAME, pParent), m_searchWorker(*this, kSearchAnswer) {
    m_hIcon = LoadIcon(IDI_APP);

    for (UINT id : kKeptBitmaps)
        m_keptBitmaps.push_back({id, GdiHandle<GdiBitmap>(LoadBitmap(id))});

    LoadSettings(m_nPeopleFirst, m_nComputerLevel, m_nSound);

    LOGFONT lf{};
    lf.lfHeight = kStatusFontHeight;
    lf.lfWeight = FW_BOLD;
    lf.lfPitchAndFamily = kSwissFamily;
    const WCHAR face[] = u"Tahoma";
    for (size_t i = 0; i < sizeof face / sizeof face[0]; ++i)
        lf.lfFaceName[i] = face[i];
    m_hStatusFont = CreateFontIndirect(&lf);
}

CGameDlg::~CGameDlg() {
    // The game goes before the worker it thinks through.
    m_pSession.reset();
    // Normally the exit routine has released all of this; a Cancel ends the run without it.
    ReleaseGdiObjects();
    // The icon serves the window for its whole life, so it goes only with the window object.
    ReleaseObject(m_hIcon);
}

BOOL CGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, LPARAM(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, LPARAM(m_hIcon));
    CenterWindow();
    // The questions and the result leave the board in sight: the winning line above all.
    KeepClearOfMessageBoxes(kBoardArea);

    m_pSession = s_makeSession(m_nPeopleFirst, m_nComputerLevel, &m_searchWorker,
                               [this](GameSound sound) { PlaySoundIfOn(WaveOf(sound)); });
    if (m_pSession) {
        if (s_pMoveLimits) m_pSession->SetMoveLimits(*s_pMoveLimits);
    } else {
        OnOK();
        // Answered No: there is no game to play, so end without asking again.
        if (!HasEnded()) EndDialog(IDCANCEL);
    }
    return TRUE;
}

HBITMAP CGameDlg::GetBitmap(UINT id) const {
    for (const KeptBitmap& kept : m_keptBitmaps)
        if (kept.id == id) return kept.handle.get();
    return nullptr;
}

int CGameDlg::CreateCommandBar() {
    static const WCHAR* const kToolTips[] = {u"New Game", u"Back", u"Hint"};
    CCommandBar* bar = GetCommandBar();
    PLATFORM_ASSERT(bar, "CreateCommandBar: the window does not exist");
    if (!bar) return 0;
    const BOOL menus = bar->InsertMenuBar(IDR_MENUBAR);
    const BOOL tools = bar->LoadToolBar(IDR_TOOLBAR);
    bar->SetSizes(kToolbarButtonSize, kToolbarImageSize);
    bar->SendMessage(TB_SETTOOLTIPS, std::size(kToolTips), LPARAM(kToolTips));
    const BOOL keys = bar->LoadAccelerators(IDR_ACCELERATORS);
    return menus && tools && keys ? 1 : 0;
}

void CGameDlg::OnOK() {
    ExitGame();
}

void CGameDlg::ExitGame() {
    if (!AskWhileThinking(kQuitQuestion)) return;
    if (m_pSession) {
        m_nPeopleFirst = m_pSession->GetPeopleFirst();
        m_nComputerLevel = m_pSession->GetLevel();
        m_pSession.reset();
    }
    FollowThinking();
    PlaySoundIfOn(IDW_GOODBYE);
    SaveSettings(m_nPeopleFirst, m_nComputerLevel, m_nSound);
    ReleaseGdiObjects();
    CDialog::OnOK();
}

bool CGameDlg::AskWhileThinking(const WCHAR* question) {
    if (m_pSession) m_pSession->Pause();
    FollowThinking();
    if (MessageBox(question, kCaption, MB_YESNO) == IDYES) return true;
    if (m_pSession) Apply(m_pSession->Resume());
    return false;
}

void CGameDlg::ReleaseGdiObjects() {
    for (KeptBitmap& kept : m_keptBitmaps)
        kept.handle.reset();
    ReleaseObject(m_hStatusFont);
}

void CGameDlg::ReleaseBitmap(UINT id) {
    for (KeptBitmap& kept : m_keptBitmaps)
        if (kept.id == id) kept.handle.reset();
}

void CGameDlg::PlaySoundIfOn(UINT waveId) {
    if (m_nSound && waveId) PlayWaveResource(waveId);
}

// ---- Game flow and commands ------------------------------------------------------------------

// Whichever way a command came, what it changed is repainted at once and its result announced;
// the wait cursor follows the computer's thinking.
void CGameDlg::Apply(const GameReport& report) {
    Repaint(report.changes);
    FollowThinking();
    Announce(report.result);
}

void CGameDlg::Repaint(unsigned changes) {
    if (changes & (CHANGED_BOARD | CHANGED_HINT)) {
        Invalidate(FALSE);
        return;
    }
    if (changes & CHANGED_STATUS) {
        const RECT status = Union(Union(kLevelBox, kMovesBox), kClockBox);
        InvalidateRect(&status, FALSE);
    } else if (changes & CHANGED_CLOCK) {
        InvalidateRect(&kClockBox, FALSE); // a tick changes only the clock
    }
}

void CGameDlg::Announce(GameResult result) {
    if (result == GameResult::WON) AfxMessageBox(IDS_YOU_WIN, MB_OK);
    if (result == GameResult::LOST) AfxMessageBox(IDS_YOU_LOSE, MB_OK);
    if (result == GameResult::DRAWN) AfxMessageBox(IDS_DRAW, MB_OK);
}

// The wait cursor is shown exactly while a search runs, from a blink after it began.
void CGameDlg::FollowThinking() {
    if (IsThinking()) {
        if (!m_bWaitCursor) SetTimer(kWaitCursorTimer, kWaitCursorDelayMs);
        return;
    }
    KillTimer(kWaitCursorTimer);
    if (m_bWaitCursor) HideWaitCursor();
    m_bWaitCursor = 0;
}

int CGameDlg::PixelToCell(int px, int py, BoardPos* cell) {
    if (px < kGridOrigin || px > kGridEnd || py < kGridOrigin || py > kGridEnd) return 0;
    cell->x = (px - kGridOrigin) / kGridPitch;
    cell->y = (py - kGridOrigin) / kGridPitch;
    return 1;
}

void CGameDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    if (IsWelcome()) {
        LeaveWelcome();
        return;
    }
    if (IsThinking()) return; // the board waits for the computer's answer
    // A real tap hides the keyboard's cursor; a press made at the cursor keeps it.
    if ((nFlags & MK_LBUTTON) && m_bCursorShown) {
        m_bCursorShown = 0;
        Invalidate(FALSE);
    }
    BoardPos cell;
    const bool onGrid = PixelToCell(point.x, point.y, &cell) != 0;
    Apply(m_pSession->Tap(onGrid ? &cell : nullptr));
    if (!onGrid) CDialog::OnLButtonDown(nFlags, point);
}

// Timers, paints, menus and dialogs ran on meanwhile; the answer lands now, whatever is open.
LRESULT CGameDlg::OnSearchAnswer(WPARAM wParam, LPARAM lParam) {
    bool found = false;
    BoardPos point{};
    if (!m_pSession || !m_searchWorker.TakeAnswer(wParam, lParam, &found, &point))
        return 0; // a stopped search's
    Apply(m_pSession->TakeAnswer(found ? &point : nullptr));
    return 0;
}

void CGameDlg::OnNewGame() {
    if (m_pSession->NewGameAsks() && !AskWhileThinking(kNewGameQuestion)) return;
    const GameReport report = m_pSession->NewGame();
    if (report.changes == CHANGED_NOTHING) return;
    m_cursor = BoardPos{kCentreLine, kCentreLine};
    m_bCursorShown = 0;
    SetTimer(kClockTimer, kClockPeriodMs);
    Apply(report);
}

void CGameDlg::LeaveWelcome() {
    ReleaseBitmap(IDB_WELCOME); // never shown again
    if (!CreateCommandBar()) PLATFORM_TRACE("the command bar is incomplete");
    SetTimer(kClockTimer, kClockPeriodMs);
    Apply(m_pSession->LeaveWelcome());
}

// Space, Enter and the arrows: the welcome picture's tap and a tap at the board cursor.
void CGameDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (IsWelcome()) {
        if (nChar == VK_SPACE) return LeaveWelcome();
    } else if (nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN) {
        return MoveCursor(nChar == VK_LEFT    ? -1
                          : nChar == VK_RIGHT ? 1
                                              : 0,
                          nChar == VK_UP     ? -1
                          : nChar == VK_DOWN ? 1
                                             : 0);
    } else if ((nChar == VK_SPACE || nChar == VK_RETURN) && m_bCursorShown) {
        return PlaceAtCursor();
    }
    // Enter without the cursor keeps the dialog's meaning.
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

// The first press only shows the cursor, so the player sees where it starts.
void CGameDlg::MoveCursor(int dx, int dy) {
    if (m_bCursorShown) {
        m_cursor.x = std::clamp(m_cursor.x + dx, 0, kLastLine);
        m_cursor.y = std::clamp(m_cursor.y + dy, 0, kLastLine);
    }
    m_bCursorShown = 1;
    Invalidate(FALSE);
}

void CGameDlg::PlaceAtCursor() {
    CPoint pixel;
    CellToPixel(m_cursor.x, m_cursor.y, &pixel);
    OnLButtonDown(0, pixel);
}

void CGameDlg::OnToolNewGame() {
    OnNewGame();
}

// The menu's commands and the toolbar's twins take one path, and each repaints what it changed.
void CGameDlg::OnBack() {
    Apply(m_pSession->Back());
}

void CGameDlg::OnToolBack() {
    OnBack();
}

void CGameDlg::OnHint() {
    Apply(m_pSession->Hint());
}

void CGameDlg::OnToolHint() {
    OnHint();
}

void CGameDlg::OnTimer(UINT nIDEvent) {
    if (nIDEvent == kClockTimer && m_pSession) Apply(m_pSession->Tick());
    if (nIDEvent == kWaitCursorTimer) {
        KillTimer(kWaitCursorTimer);
        if (IsThinking()) {
            ShowWaitCursor(&kGridRect);
            m_bWaitCursor = 1;
        }
    }
    CDialog::OnTimer(nIDEvent);
}

void CGameDlg::OnExit() {
    OnOK();
}

// ---- Dialog commands -------------------------------------------------------------------------

// Nothing may land on the board while the dialog loads into it: a search stops meanwhile, and a
// dialog that loaded nothing leaves the game as a Cancel does.
void CGameDlg::OnLoadGame() {
    m_pSession->Pause();
    FollowThinking();
    CLoadGameDlg dlg(nullptr, [this](const WCHAR* path) { return m_pSession->LoadFrom(path); });
    dlg.DoModal();
    Apply(m_pSession->EndLoad());
}

void CGameDlg::OnSaveGame() {
    if (IsGameOver()) return;
    CSaveGameDlg dlg(nullptr, m_pSession->Board());
    dlg.DoModal();
}

void CGameDlg::OnSetting() {
    CSettingDlg dlg(nullptr);
    dlg.m_nLevel = GetComputerLevel();
    dlg.m_nPeopleFirst = GetPeopleFirst();
    dlg.m_nSound = m_nSound;
    if (dlg.DoModal() == IDOK) {
        m_nSound = dlg.m_nSound;
        Apply(m_pSession->ChangeSettings(dlg.m_nLevel, dlg.m_nPeopleFirst));
    }
}

void CGameDlg::OnAbout() {
    CAboutDlg dlg(nullptr, *this);
    dlg.DoModal();
}

// ---- Board view ------------------------------------------------------------------------------

int CGameDlg::CellToPixel(int x, int y, CPoint* pixel) {
    if (x < 0 || x > kLastLine || y < 0 || y > kLastLine) return 0;
    pixel->x = kGridPitch * x + kGridOrigin;
    pixel->y = kGridPitch * y + kGridOrigin;
    return 1;
}

void CGameDlg::DrawBitmap(CDC* pDC, UINT id, int x, int y) {
    PLATFORM_ASSERT(std::find(std::begin(kKeptBitmaps), std::end(kKeptBitmaps), id) !=
                        std::end(kKeptBitmaps),
                    "DrawBitmap: %u is no kept bitmap", id);
    HBITMAP bitmap = GetBitmap(id);
    if (!bitmap) return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC)) return;
    HBITMAP old = memDC.SelectObject(bitmap);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
    memDC.DeleteDC();
}

// Until the first tap the command bar's place shows the welcome picture's background: its last
// row, drawn on down to the bottom of the screen.
void CGameDlg::DrawWelcomeBand(CDC& dc) {
    HBITMAP welcome = GetBitmap(IDB_WELCOME);
    CDC memDC;
    if (!welcome || !memDC.CreateCompatibleDC(&dc)) {
        dc.FillSolidRect(kBelowPictureRect, RGB(0, 0, 0));
        return;
    }
    HBITMAP old = memDC.SelectObject(welcome);
    const RECT& band = kBelowPictureRect;
    dc.StretchBlt(band.left, band.top, band.right - band.left, band.bottom - band.top, &memDC, 0,
                  kPictureHeight - 1, kScreenWidth, 1, SRCCOPY);
    memDC.SelectObject(old);
    memDC.DeleteDC();
}

int CGameDlg::DrawMaskedBitmap(CDC* pDC, UINT imageId, UINT maskId, int x, int y) {
    HBITMAP mask = GetBitmap(maskId);
    HBITMAP image = GetBitmap(imageId);
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC)) return 0;
    HBITMAP old = nullptr;
    if (mask && image) {
        BITMAP info{};
        old = memDC.SelectObject(mask);
        GetObject(mask, sizeof info, &info);
        pDC->StretchBlt(x, y, kStonePixels, kStonePixels, &memDC, 0, 0, info.bmWidth, info.bmHeight,
                        SRCAND);
        memDC.SelectObject(image);
        GetObject(image, sizeof info, &info);
        pDC->StretchBlt(x, y, kStonePixels, kStonePixels, &memDC, 0, 0, info.bmWidth, info.bmHeight,
                        SRCPAINT);
        memDC.SelectObject(old);
    }
    memDC.DeleteDC();
    return 1;
}

void CGameDlg::OnPaint() {
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    if (!memDC.IsReady()) return;
    if (IsWelcome()) {
        DrawBitmap(&memDC, IDB_WELCOME, 0, 0);
        DrawWelcomeBand(memDC);
        return;
    }
    // Nothing else draws below the picture; keep it from showing stale memory.
    memDC.FillSolidRect(kBelowPictureRect, RGB(0, 0, 0));
    DrawBitmap(&memDC, IDB_BOARD, 0, 0);
    // Shown from the result until the next New Game or Load: a game that ended in five has its
    // five on the last move, whose mark would only peek out from under the stroke.
    const std::vector<WinningLine> lines =
        IsGameOver() ? FindWinningLines(m_pSession->Board()) : std::vector<WinningLine>();
    DrawStones(memDC, lines.empty());
    DrawWinningLines(memDC, lines);
    DrawHint(memDC);
    if (m_bCursorShown == 1) DrawCursor(memDC);
    DrawStatus(memDC);
}

void CGameDlg::DrawStones(CDC& dc, bool markLastMove) {
    BoardPos last{-1, -1};
    const CBoard& board = m_pSession->Board();
    const bool hasLast = markLastMove && board.GetLastMove(&last.x, &last.y) != 0;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            CPoint pixel;
            CellToPixel(x, y, &pixel);
            const int cell = board.GetCell(x, y);
            if (cell == CELL_EMPTY) continue;
            DrawMaskedBitmap(&dc, cell == CELL_BLACK ? IDB_BLACK : IDB_WHITE, IDB_STONE_MASK,
                             pixel.x, pixel.y);
            if (hasLast && last.x == x && last.y == y)
                DrawMaskedBitmap(&dc, IDB_LAST_MOVE, IDB_LAST_MOVE_MASK, pixel.x, pixel.y);
        }
    }
}

void CGameDlg::DrawWinningLines(CDC& dc, const std::vector<WinningLine>& lines) {
    if (lines.empty()) return;
    HPEN pen = CreatePen(PS_SOLID, kWinStrokeWidth, kWinStrokeColor);
    HPEN oldPen = dc.SelectObject(pen);
    for (const WinningLine& line : lines) {
        CPoint from, to;
        CellToPixel(line.from.x, line.from.y, &from);
        CellToPixel(line.to.x, line.to.y, &to);
        // A little past both end centres, so that the pen's flat ends cover them.
        const int stepX = kWinStrokeOvershoot * ((to.x > from.x) - (to.x < from.x));
        const int stepY = kWinStrokeOvershoot * ((to.y > from.y) - (to.y < from.y));
        dc.MoveTo(from.x + kStoneCentre - stepX, from.y + kStoneCentre - stepY);
        dc.LineTo(to.x + kStoneCentre + stepX, to.y + kStoneCentre + stepY);
    }
    dc.SelectObject(oldPen);
    DeleteObject(pen);
}

void CGameDlg::DrawHint(CDC& dc) {
    BoardPos hint;
    if (!m_pSession->GetHint(&hint)) return;
    CPoint pixel;
    CellToPixel(hint.x, hint.y, &pixel);
    CDC hintDC;
    if (!hintDC.CreateCompatibleDC(&dc)) return;
    if (HBITMAP marker = LoadBitmap(IDB_HINT)) {
        HBITMAP old = hintDC.SelectObject(marker);
        BITMAP info{};
        GetObject(marker, sizeof info, &info);
        dc.TransparentImage(pixel.x, pixel.y, info.bmWidth, info.bmHeight, &hintDC, 0, 0,
                            info.bmWidth, info.bmHeight, kHintKey);
        hintDC.SelectObject(old);
        DeleteObject(marker);
    }
    hintDC.DeleteDC();
}

void CGameDlg::DrawCursor(CDC& dc) {
    // A frame just outside the point's square, over whatever the point shows.
    CPoint pixel;
    CellToPixel(m_cursor.x, m_cursor.y, &pixel);
    const int left = pixel.x - kCursorWidth;
    const int top = pixel.y - kCursorWidth;
    const int size = kStonePixels + 2 * kCursorWidth;
    dc.FillSolidRect(RECT{left, top, left + size, top + kCursorWidth}, kCursorColor);
    dc.FillSolidRect(RECT{left, top + size - kCursorWidth, left + size, top + size}, kCursorColor);
    dc.FillSolidRect(RECT{left, top, left + kCursorWidth, top + size}, kCursorColor);
    dc.FillSolidRect(RECT{left + size - kCursorWidth, top, left + size, top + size}, kCursorColor);
}

void CGameDlg::DrawStatus(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc.SetTextColor(kStatusColor);

    HFONT oldFont = dc.SelectObject(m_hStatusFont);
    WCHAR text[32];
    FormatAsciiText(text, "%s", LevelName(GetComputerLevel()));
    DrawStatusText(dc, text, kLevelBox);
    dc.SelectObject(oldFont);

    FormatAsciiText(text, "%4d", GetMoveCount());
    DrawStatusText(dc, text, kMovesBox);
    const int seconds = GetElapsedSeconds();
    FormatAsciiText(text, "%2d:%2d", seconds / 60, seconds % 60);
    DrawStatusText(dc, text, kClockBox);

    dc.SetTextColor(oldColor);
}
