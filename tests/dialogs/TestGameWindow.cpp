#include "TestGameWindow.h"

#include "CBitmap.h"
#include "CDC.h"
#include "CWinApp.h"
#include "resource.h"

// Message boxes are owned by the application's main window.
CWinApp theTestApp;

TestGameWindow::TestGameWindow() : CGameWindow(IDD_GAME), m_board(std::make_unique<CBoard>()) {
    m_board->Reset();
    AfxGetApp()->m_pMainWnd = this;
}

TestGameWindow::~TestGameWindow() {
    AfxGetApp()->m_pMainWnd = nullptr;
}

void TestGameWindow::DrawBitmap(CDC* pDC, UINT id, int x, int y) {
    CBitmap bitmap;
    if (!bitmap.Attach(LoadBitmap(id))) return;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    CBitmap* old = memDC.SelectObject(&bitmap);
    BITMAP info{};
    bitmap.GetBitmap(&info);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(old);
}

void TestGameWindow::Play(std::initializer_list<BoardPos> stones) {
    int side = CELL_BLACK;
    for (const BoardPos& p : stones) {
        m_board->PlaceStone(p.x, p.y, side);
        side = side == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    }
}
