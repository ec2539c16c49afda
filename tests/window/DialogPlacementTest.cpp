// Where the dialogs and message boxes of the game window open: dialogs centred on it, boxes
// centred across it below the board, which they leave in sight.
#include "GameWindowTest.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"

#include <QApplication>
#include <QWidget>
#include <string>

namespace {

// How far the open modal window's centre lies from the game window's.
QPoint OffCentre(CGameDlg& dlg) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == PlatformProbe::Widget(dlg)) return QPoint(9999, 9999);
    return modal->frameGeometry().center() - PlatformProbe::Widget(dlg)->frameGeometry().center();
}

bool IsCentred(QPoint offCentre) {
    return std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1;
}

} // namespace

TEST_F(GameWindowTest, DialogsAndMessageBoxesOpenCentredOnTheGameWindow) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7); // a move, so New Game asks its question
        const struct {
            const char* name;
            void (CGameDlg::*command)();
        } dialogs[] = {{"Setting", &CGameDlg::OnSetting},
                       {"Save Game", &CGameDlg::OnSaveGame},
                       {"Load Game", &CGameDlg::OnLoadGame},
                       {"About", &CGameDlg::OnAbout}};
        for (const auto& d : dialogs) {
            QPoint off;
            CallWhenModal([&] {
                off = OffCentre(dlg);
                QApplication::activeModalWidget()->close();
            });
            (dlg.*d.command)();
            EXPECT_TRUE(IsCentred(off)) << d.name << " is off by " << off.x() << ", " << off.y();
        }

        QPoint off;
        int top = 0;
        m_boxes.Answer(QMessageBox::No, [&] {
            off = OffCentre(dlg);
            top = QApplication::activeModalWidget()->frameGeometry().top();
        });
        dlg.OnNewGame();
        ASSERT_EQ(m_boxes.Seen().size(), 1u);
        EXPECT_LE(std::abs(off.x()), 1) << "the question is off by " << off.x();
        const int boardBottom = PlatformProbe::Widget(dlg)->mapToGlobal(QPoint(0, 233)).y();
        EXPECT_GE(top, boardBottom) << "the question covers the board";
    });
}
