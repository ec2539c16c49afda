#include "TestGameWindow.h"

#include "CWinApp.h"

TestGameWindow::TestGameWindow() : m_window(std::make_unique<CGameDlg>()) {
    m_window->m_pBoard = new CBoard(); // the window deletes it
    m_window->m_pBoard->Reset();
    AfxGetApp()->m_pMainWnd = m_window.get();
}

TestGameWindow::~TestGameWindow() {
    AfxGetApp()->m_pMainWnd = nullptr;
}

void TestGameWindow::Play(std::initializer_list<BoardPos> stones) {
    int side = CELL_BLACK;
    for (const BoardPos& p : stones) {
        Board().PlaceStone(p.x, p.y, side);
        side = side == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
    }
}
