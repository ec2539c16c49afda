#include "GameDlg.h"

#include "AboutDlg.h"
#include "BoardQueries.h"
#include "CPaintDC.h"
#include "CWinApp.h"
#include "GameLayout.h"
#include "GameResources.h"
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

namespace {

constexpr UINT kClockTimer = 2;
constexpr UINT kClockPeriodMs = 1000;
constexpr int kClockWrap = 3600;

constexpr int kGridEnd = kGridOrigin + BOARD_SIZE * kGridPitch - 1;
constexpr int kLastLine = BOARD_SIZE - 1;

// The paint surface is the handheld's screen; the picture fills its top, the rest is black.
constexpr RECT kSurfaceRect = {0, 0, kScreenWidth, kScreenHeight};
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
constexpr BoardPos kCentre{kCentreLine, kCentreLine};

// Master thinks on a worker for up to a second a move; its answer comes back as this message.
constexpr int kMasterLevel = 3;
constexpr SearchLimits kMasterLimits = {1000, 0};
constexpr UINT kSearchAnswer = WM_APP + 1;
// While it thinks, the board's points take no tap and show the wait cursor.
constexpr RECT kGridRect = {kGridOrigin, kGridOrigin, kGridEnd + 1, kGridEnd + 1};
constexpr BoardPos kNoPoint{-1, -1};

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

CBoard* NewBoard() {
    return new (std::nothrow) CBoard();
}
CBoard* (*g_boardFactory)() = NewBoard;
SearchLimits g_masterLimits = kMasterLimits;

void DrawStatusText(CDC& dc, const WCHAR* text, RECT rect) {
    dc.DrawText(text, -1, &rect, DT_RIGHT | DT_VCENTER);
}

} // namespace

void SetBoardFactoryForTests(CBoard* (*factory)()) {
    g_boardFactory = factory ? factory : NewBoard;
}

void SetMasterLimitsForTests(const SearchLimits* limits) {
    g_masterLimits = limits ? *limits : kMasterLimits;
}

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

    m_bGameOver = 1;
    m_bShowHint = 0;
    m_bWelcome = 1;
    m_nElapsedSeconds = 0;
    m_nMoveCount = 0;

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

    m_pBoard.reset(g_boardFactory());
    if (m_pBoard) {
        m_pBoard->Reset();
        m_pBoard->SetLevel(m_nComputerLevel);
    } else {
        OnOK();
        // Answered No: there is no board to play on, so end without asking again.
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
    if (MessageBox(kQuitQuestion, kCaption, MB_YESNO) == IDNO) return;
    StopThinking();
    m_pBoard.reset();
    PlaySoundIfOn(IDW_GOODBYE);
    SaveSettings(m_nPeopleFirst, m_nComputerLevel, m_nSound);
    ReleaseGdiObjects();
    CDialog::OnOK();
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
    if (m_nSound) PlayWaveResource(waveId);
}

// ---- Game flow and commands ------------------------------------------------------------------

int CGameDlg::PixelToCell(int px, int py, BoardPos* cell) {
    if (px < kGridOrigin || px > kGridEnd || py < kGridOrigin || py > kGridEnd) return 0;
    cell->x = (px - kGridOrigin) / kGridPitch;
    cell->y = (py - kGridOrigin) / kGridPitch;
    return 1;
}

void CGameDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bWelcome == 1) {
        LeaveWelcome();
        return;
    }
    if (IsThinking()) return; // the board waits for the computer's answer
    // A real tap hides the keyboard's cursor; a press made at the cursor keeps it.
    if (nFlags & MK_LBUTTON) m_bCursorShown = 0;
    if (m_bGameOver == 1) return;
    m_bShowHint = 0;
    m_searchedHint = kNoPoint;

    BoardPos cell;
    if (!PixelToCell(point.x, point.y, &cell)) {
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }
    if (m_pBoard->GetCell(cell.x, cell.y) != CELL_EMPTY) return;

    PlaySoundIfOn(IDW_CLICK);
    m_pBoard->PlaceStone(cell.x, cell.y, m_pBoard->GetSideToMove());
    ++m_nMoveCount;
    Invalidate(FALSE);
    if (m_pBoard->CheckFive()) {
        m_bGameOver = 1;
        AfxMessageBox(IDS_YOU_WIN, MB_OK);
        return;
    }

    if (!Reply()) return;
    CDialog::OnLButtonDown(nFlags, point);
}

bool CGameDlg::IsMaster() const {
    return m_nComputerLevel == kMasterLevel;
}

// The computer's move for the side to move. Master searches on its worker and answers by
// message; the other levels (and Master without a worker) choose here. False: the game ended.
bool CGameDlg::Reply() {
    if (IsMaster() && StartSearch(SEARCH_REPLY)) return true;
    const int side = m_pBoard->GetSideToMove();
    BoardPos reply;
    const int found = m_pBoard->ChooseMove(&reply, side);
    return PlaceReply(found ? &reply : nullptr, side);
}

// The computer's stone, if it found a point, and what it leads to. False: the game ended.
bool CGameDlg::PlaceReply(const BoardPos* reply, int side) {
    if (reply) {
        m_pBoard->PlaceStone(reply->x, reply->y, side);
        Invalidate(FALSE);
        if (m_pBoard->CheckFive()) {
            m_bGameOver = 1;
            AfxMessageBox(IDS_YOU_LOSE, MB_OK);
            return false;
        }
    }
    if (IsBoardFull(*m_pBoard)) {
        EndInDraw();
        return false;
    }
    return true;
}

bool CGameDlg::StartSearch(SearchPurpose purpose) {
    if (!m_searchWorker.Start(*m_pBoard, m_pBoard->GetSideToMove(), purpose, g_masterLimits))
        return false;
    ShowWaitCursor(&kGridRect);
    return true;
}

// Before the position changes under it or the game ends: a running search is stopped and its
// answer forgotten, and so is a hint it gave. Returns what it was searching for.
SearchPurpose CGameDlg::StopThinking() {
    m_searchedHint = kNoPoint;
    HideWaitCursor();
    return m_searchWorker.Stop();
}

// Timers, paints, menus and dialogs ran on meanwhile; the answer lands now, whatever is open.
LRESULT CGameDlg::OnSearchAnswer(WPARAM wParam, LPARAM lParam) {
    SearchAnswer answer;
    if (!m_searchWorker.TakeAnswer(wParam, lParam, &answer)) return 0; // a stopped search's
    HideWaitCursor();
    if (answer.purpose == SEARCH_HINT) {
        m_searchedHint = answer.found ? answer.point : kNoPoint;
        m_bShowHint = 1;
        Invalidate(FALSE);
    } else {
        PlaceReply(answer.found ? &answer.point : nullptr, answer.side);
    }
    return 0;
}

// Nobody can move any more: the game ends as a win or a loss does, without a line to show.
void CGameDlg::EndInDraw() {
    m_bGameOver = 1;
    AfxMessageBox(IDS_DRAW, MB_OK);
}

void CGameDlg::OnNewGame() {
    if (m_bGameOver == 0) {
        if (m_pBoard->GetMoveCount() == 0) return;
        if (MessageBox(kNewGameQuestion, kCaption, MB_YESNO) == IDNO) return;
    }
    StopThinking();
    m_nMoveCount = 0;
    m_nElapsedSeconds = 0;
    m_bGameOver = 0;
    m_cursor = kCentre;
    m_bCursorShown = 0;
    m_pBoard->Reset();
    PlaySoundIfOn(IDW_NEW_GAME);
    if (m_nPeopleFirst == 0) m_pBoard->PlaceStone(kCentre.x, kCentre.y, m_pBoard->GetSideToMove());
    SetTimer(kClockTimer, kClockPeriodMs);
    Invalidate(FALSE);
}

void CGameDlg::LeaveWelcome() {
    m_bWelcome = 0;
    ReleaseBitmap(IDB_WELCOME); // never shown again
    if (!CreateCommandBar()) PLATFORM_TRACE("the command bar is incomplete");
    OnNewGame();
    Invalidate(FALSE);
}

// Space, Enter and the arrows: the welcome picture's tap and a tap at the board cursor.
void CGameDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_bWelcome == 1) {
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

// Back and Hint from the menu do not repaint, as on the handheld: the next paint shows them.
void CGameDlg::OnBack() {
    if (m_bGameOver == 1) return;
    if (StopThinking() == SEARCH_REPLY)
        TakeBackHumansStone();
    else
        m_pBoard->TakeBackTwo();
    PlaySoundIfOn(IDW_BACK);
}

// The computer had not answered yet: only the human's stone goes, and the turn is the human's.
void CGameDlg::TakeBackHumansStone() {
    const int human = m_pBoard->GetSideToMove() == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    m_pBoard->TakeBackOne();
    m_pBoard->SetSideToMove(human);
}

void CGameDlg::OnToolBack() {
    OnBack();
    Invalidate(FALSE);
}

void CGameDlg::OnHint() {
    if (m_bGameOver == 1) return;
    if (!IsMaster())
        m_bShowHint = 1;
    else if (!IsThinking())
        StartSearch(SEARCH_HINT); // shown when it answers
}

void CGameDlg::OnToolHint() {
    OnHint();
    Invalidate(FALSE);
}

void CGameDlg::OnTimer(UINT nIDEvent) {
    if (nIDEvent == kClockTimer && m_bGameOver == 0) {
        if (++m_nElapsedSeconds == kClockWrap) m_nElapsedSeconds = 0;
        InvalidateRect(&kClockBox, FALSE); // only the clock changes
    }
    CDialog::OnTimer(nIDEvent);
}

void CGameDlg::OnExit() {
    OnOK();
}

// ---- Dialog commands -------------------------------------------------------------------------

void CGameDlg::OnLoadGame() {
    // The dialog loads into the board itself, so nothing may land on it meanwhile.
    const SearchPurpose stopped = StopThinking();
    CLoadGameDlg dlg(nullptr);
    if (dlg.DoModal() == IDOK) {
        // On purpose from the stone count of this game, not of the loaded position.
        m_pBoard->SetSideToMove(m_pBoard->GetMoveCount() % 2 == 0 ? CELL_BLACK : CELL_WHITE);
        m_bGameOver = 0;
    } else if (stopped == SEARCH_REPLY) {
        Reply(); // the computer still owes its move
    }
}

void CGameDlg::OnSaveGame() {
    if (m_bGameOver == 1) return;
    CSaveGameDlg dlg(nullptr);
    dlg.DoModal();
}

void CGameDlg::OnSetting() {
    CSettingDlg dlg(nullptr);
    dlg.m_nLevel = m_nComputerLevel;
    dlg.m_nPeopleFirst = m_nPeopleFirst;
    dlg.m_nSound = m_nSound;
    if (dlg.DoModal() == IDOK) {
        // A search for the old level is given up; a move it owed is made at the new one.
        const SearchPurpose stopped =
            dlg.m_nLevel != m_nComputerLevel ? StopThinking() : SEARCH_NONE;
        m_nComputerLevel = dlg.m_nLevel;
        m_nPeopleFirst = dlg.m_nPeopleFirst;
        m_nSound = dlg.m_nSound;
        m_pBoard->SetLevel(m_nComputerLevel);
        if (stopped == SEARCH_REPLY) Reply();
    }
}

void CGameDlg::OnAbout() {
    CAboutDlg dlg(nullptr);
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
    CMemDC memDC(&dc, kSurfaceRect);
    if (!memDC.IsReady()) return;
    if (m_bWelcome == 1) {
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
        m_bGameOver == 1 ? FindWinningLines(*m_pBoard) : std::vector<WinningLine>();
    DrawStones(memDC, lines.empty());
    DrawWinningLines(memDC, lines);
    if (m_bShowHint == 1) DrawHint(memDC);
    if (m_bCursorShown == 1) DrawCursor(memDC);
    DrawStatus(memDC);
}

void CGameDlg::DrawStones(CDC& dc, bool markLastMove) {
    BoardPos last{-1, -1};
    const bool hasLast = markLastMove && m_pBoard->GetLastMove(&last.x, &last.y) != 0;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            CPoint pixel;
            CellToPixel(x, y, &pixel);
            const int cell = m_pBoard->GetCell(x, y);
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

// Master's hint is the point its search answered; the other levels choose one at every paint.
int CGameDlg::FindHint(BoardPos* hint) {
    if (!IsMaster()) return m_pBoard->ChooseMove(hint, m_pBoard->GetSideToMove());
    if (m_pBoard->GetCell(m_searchedHint.x, m_searchedHint.y) != CELL_EMPTY) return 0;
    *hint = m_searchedHint;
    return 1;
}

void CGameDlg::DrawHint(CDC& dc) {
    BoardPos hint;
    if (!FindHint(&hint)) return;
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
    DrawStatusText(dc, LevelName(m_nComputerLevel), kLevelBox);
    dc.SelectObject(oldFont);

    WCHAR text[32];
    FormatAsciiText(text, "%4d", m_nMoveCount);
    DrawStatusText(dc, text, kMovesBox);
    FormatAsciiText(text, "%2d:%2d", m_nElapsedSeconds / 60, m_nElapsedSeconds % 60);
    DrawStatusText(dc, text, kClockBox);

    dc.SetTextColor(oldColor);
}
