#include "GameWindowTest.h"

#include "CWinApp.h"
#include "GameDlgTestAccess.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"
#include "StoredSettings.h"
#include "SurfaceProbe.h"
#include "UiScale.h"
#include "UiScaleOverride.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The window stands as the application's main window. Built without a name, so the result
// messages carry this program's file name as their caption.
CWinApp theTestApp;

const char* const kQuitQuestion = "Are you sure to quit game now?";
const char* const kNewGameQuestion = "Are you sure to stop the playing game to start a new game?";

namespace {

constexpr int kWatchdogMs = 15000;

} // namespace

void GameWindowTest::SetUp() {
    StoredSettings::Erase();
    GameDlgTestAccess::SetSessionMaker(nullptr);
}

void GameWindowTest::TearDown() {
    SetUiScaleOverride(0);
    GameDlgTestAccess::SetSessionMaker(nullptr);
}

int GameWindowTest::Run(const std::function<void(CGameDlg&)>& script) {
    SetUiScaleOverride(m_scale);
    CGameDlg dlg;
    AfxGetApp()->m_pMainWnd = &dlg;
    m_sounds.Watch(&dlg);

    QTimer starter;
    starter.setInterval(1);
    QObject::connect(&starter, &QTimer::timeout, [&] {
        // Up and running: shown and exposed (so it can paint), and no box of the init hook open.
        if (!IsRunning(dlg) || !PlatformProbe::Widget(dlg)->windowHandle() ||
            !PlatformProbe::Widget(dlg)->windowHandle()->isExposed() ||
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            return;
        starter.stop();
        script(dlg);
        if (IsRunning(dlg)) dlg.EndDialog(IDCANCEL);
    });
    starter.start();

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the game window was still running";
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
        dlg.EndDialog(IDCANCEL);
    });
    watchdog.start(kWatchdogMs);

    const int result = dlg.DoModal();
    m_sounds.Watch(nullptr);
    AfxGetApp()->m_pMainWnd = nullptr;
    return result;
}

bool GameWindowTest::IsRunning(CGameDlg& dlg) {
    return PlatformProbe::Widget(dlg) && PlatformProbe::Widget(dlg)->isVisible();
}

QPoint GameWindowTest::CellCentreOf(int x, int y) {
    return SurfaceProbe::CellCentre(x, y);
}

void GameWindowTest::ClickAt(CGameDlg& dlg, QPoint logical) {
    // The middle of the logical pixel's square on the screen.
    const QPoint widget = logical * m_scale + QPoint(m_scale / 2, m_scale / 2);
    QTest::mouseClick(PlatformProbe::Widget(dlg), Qt::LeftButton, {}, widget);
}

void GameWindowTest::Place(CGameDlg& dlg, int colour, std::initializer_list<BoardPos> points) {
    const int side = dlg.GetBoard()->GetSideToMove();
    for (const BoardPos& point : points)
        dlg.GetBoard()->PlaceStone(point.x, point.y, colour);
    dlg.GetBoard()->SetSideToMove(side);
}

void GameWindowTest::LoadTheFirstSavedGame(CGameDlg& dlg) {
    CallWhenModal([] {
        for (QPushButton* button :
             QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
            if (button->text() == "Load") button->click();
        }
    });
    dlg.OnLoadGame();
}

void GameWindowTest::PlaceWhiteFourBeforeFive(CGameDlg& dlg) {
    Place(dlg, CELL_WHITE, {{3, 10}, {4, 10}, {5, 10}, {6, 10}});
    Place(dlg, CELL_BLACK, {{2, 10}, {0, 3}, {14, 5}});
}

const QImage& GameWindowTest::PaintPending(CGameDlg& dlg) {
    PlatformProbe::Widget(dlg)->repaint();
    return PlatformProbe::PaintSurface(dlg);
}

const QImage& GameWindowTest::Repaint(CGameDlg& dlg) {
    dlg.Invalidate(FALSE);
    return PaintPending(dlg);
}

void GameWindowTest::Settle() {
    QCoreApplication::processEvents();
}
