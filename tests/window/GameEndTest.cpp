// How a game ends on the screen: a full board as a draw, the winning line struck through from
// the result on, and the picture painted again once a closed dialog or box uncovers the window.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "ModalDriver.h"
#include "SurfaceProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

using namespace SurfaceProbe;

namespace {

const QRect kLevelRect = SurfaceProbe::ToQRect(kLevelBox);

bool IsStrokeRed(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 30 && qGreen(p) < 90 && qBlue(p) < 70;
}

// A stone's centre, where the grid lines cross.
QPoint Centre(int x, int y) {
    return CellRect(x, y).topLeft() + QPoint(6, 6);
}

// The points whose stone the stroke crosses at its centre.
std::set<std::pair<int, int>> MarkedPoints(const QImage& surface) {
    std::set<std::pair<int, int>> marked;
    for (int x = 0; x < BOARD_SIZE; ++x)
        for (int y = 0; y < BOARD_SIZE; ++y)
            if (IsStrokeRed(surface.pixel(Centre(x, y)))) marked.insert({x, y});
    return marked;
}

// One stroke along the line: red also halfway between each stone and the next, and the
// last-move mark hidden on every stone of it.
void ExpectOneStroke(const QImage& surface, std::initializer_list<BoardPos> line) {
    for (auto p = line.begin(); p != line.end(); ++p) {
        EXPECT_EQ(CountPixels(surface, CellRect(p->x, p->y), IsMarkerGreen), 0)
            << "last-move mark at " << p->x << "," << p->y;
        if (p + 1 == line.end()) break;
        const QPoint halfway = (Centre(p->x, p->y) + Centre((p + 1)->x, (p + 1)->y)) / 2;
        EXPECT_TRUE(IsStrokeRed(surface.pixel(halfway)))
            << "gap after " << p->x << "," << p->y << " at " << halfway.x() << "," << halfway.y();
    }
}

std::set<std::pair<int, int>> Points(std::initializer_list<BoardPos> points) {
    std::set<std::pair<int, int>> set;
    for (const BoardPos& p : points)
        set.insert({p.x, p.y});
    return set;
}

// Two stones of a colour side by side along rows, alternating down columns: no line of three
// anywhere, so a board filled this way has no five.
int FillColour(int x, int y) {
    return (x / 2 + y) % 2 == 1 ? CELL_BLACK : CELL_WHITE;
}

} // namespace

TEST_F(GameWindowTest, FilledBoardEndsAsADraw) {
    const struct {
        const char* name;
        std::vector<BoardPos> empty; // the human taps the first; the computer takes the other
    } cases[] = {
        {"the human's tap fills the board", {{14, 14}}},
        {"the computer's reply fills the board", {{14, 14}, {13, 14}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Forget();
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            for (int x = 0; x < BOARD_SIZE; ++x)
                for (int y = 0; y < BOARD_SIZE; ++y)
                    if (std::none_of(c.empty.begin(), c.empty.end(),
                                     [&](BoardPos p) { return p.x == x && p.y == y; }))
                        Place(dlg, FillColour(x, y), {{x, y}});
            GameDlgTestAccess::SetElapsedSeconds(dlg, 30);
            m_boxes.Answer(QMessageBox::Ok,
                           [&] { EXPECT_EQ(dlg.IsGameOver(), 1) << "over while the box is open"; });

            Tap(dlg, c.empty[0].x, c.empty[0].y);
            EXPECT_EQ(m_boxes.Seen(),
                      (std::vector<SeenBox>{{"The board is full: a draw.", "window_tests"}}));
            EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), BOARD_CELLS);
            dlg.OnTimer(2);
            EXPECT_EQ(dlg.GetElapsedSeconds(), 30) << "the clock stopped";
            EXPECT_TRUE(MarkedPoints(Repaint(dlg)).empty()) << "a draw has no line to show";

            m_boxes.Forget();
            dlg.OnNewGame();
            EXPECT_TRUE(m_boxes.Seen().empty()) << "New Game after a result asks nothing";
            EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        });
    }
}

TEST_F(GameWindowTest, TheWinningLineIsMarkedFromTheResultUntilNewGame) {
    const struct {
        const char* name;
        std::vector<BoardPos> black, white;
        BoardPos tap;
        std::initializer_list<BoardPos> line;
    } cases[] = {
        {"row",
         {{3, 7}, {4, 7}, {6, 7}, {7, 7}, {3, 8}},
         {},
         {5, 7},
         {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}},
        {"column",
         {{0, 10}, {0, 11}, {0, 12}, {0, 13}, {1, 9}},
         {},
         {0, 14},
         {{0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14}}},
        // A white stone ends the line; the black one beyond it is not part of it.
        {"diagonal",
         {{1, 1}, {2, 2}, {3, 3}, {5, 5}, {7, 7}},
         {{6, 6}, {0, 0}},
         {4, 4},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"anti-diagonal",
         {{14, 0}, {13, 1}, {11, 3}, {10, 4}},
         {{9, 5}},
         {12, 2},
         {{14, 0}, {13, 1}, {12, 2}, {11, 3}, {10, 4}}},
        {"six",
         {{2, 5}, {3, 5}, {5, 5}, {6, 5}, {7, 5}},
         {},
         {4, 5},
         {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        // The computer answers at (7, 10) with five of its own.
        {"the computer's line",
         {{2, 10}, {0, 3}, {14, 5}},
         {{3, 10}, {4, 10}, {5, 10}, {6, 10}},
         {0, 14},
         {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            for (const BoardPos& p : c.black)
                Place(dlg, CELL_BLACK, {p});
            for (const BoardPos& p : c.white)
                Place(dlg, CELL_WHITE, {p});
            EXPECT_TRUE(MarkedPoints(Repaint(dlg)).empty()) << "no mark during play";

            std::set<std::pair<int, int>> whileOpen;
            m_boxes.Answer(QMessageBox::Ok, [&] { whileOpen = MarkedPoints(PaintPending(dlg)); });
            Tap(dlg, c.tap.x, c.tap.y);
            ASSERT_EQ(dlg.IsGameOver(), 1);
            EXPECT_EQ(whileOpen, Points(c.line)) << "marked while the result box is open";
            const QImage& over = Repaint(dlg);
            EXPECT_EQ(MarkedPoints(over), Points(c.line));
            ExpectOneStroke(over, c.line);

            dlg.OnNewGame();
            EXPECT_TRUE(MarkedPoints(Repaint(dlg)).empty()) << "New Game takes the marks away";
        });
    }
}

TEST_F(GameWindowTest, AClosedDialogOrBoxUncoversAFreshPicture) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        GameDlgTestAccess::SetGameOver(dlg, 1); // no clock ticks to repaint
        const QImage easy = Repaint(dlg).copy(kLevelRect);

        // Setting: Hard, then OK.
        CallWhenModal([] {
            QWidget* setting = QApplication::activeModalWidget();
            QComboBox* level = setting->findChild<QComboBox*>();
            ASSERT_NE(level, nullptr);
            level->setCurrentIndex(2);
            for (QPushButton* button : setting->findChildren<QPushButton*>())
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
        });
        dlg.OnSetting();
        ASSERT_EQ(dlg.GetComputerLevel(), 2);
        Settle();
        const QImage afterSetting = PaintPending(dlg).copy(kLevelRect);
        const QImage hard = Repaint(dlg).copy(kLevelRect);
        EXPECT_NE(hard, easy);
        EXPECT_EQ(afterSetting, hard) << "the new level shows as soon as the dialog closes";

        // A box that closes uncovers the window the same way.
        m_boxes.Answer(QMessageBox::Ok, [&] { GameDlgTestAccess::SetComputerLevel(dlg, 0); });
        AfxMessageBox(IDS_YOU_WIN, MB_OK);
        Settle();
        EXPECT_EQ(PaintPending(dlg).copy(kLevelRect), easy);
    });
}
