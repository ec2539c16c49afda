// The painted surface, pixel by pixel: the welcome picture, stones at their cells, the last-move
// and hint markers, and the status texts in their rectangles.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "Levels.h"
#include "PlatformProbe.h"
#include "SurfaceProbe.h"
#include "resource.h"

#include <QPainter>

using namespace SurfaceProbe;

namespace {

// Under the grid, down to the picture's end.
constexpr int kPanelTop = kGridOrigin + BOARD_SIZE * kGridPitch;
const QRect kPanel(0, kPanelTop, kScreenWidth, kPictureHeight - kPanelTop);
const QRect kLevelRect = ToQRect(kLevelBox);
const QRect kMovesRect = ToQRect(kMovesBox);
const QRect kTimeRect = ToQRect(kClockBox);

bool IsDark(QRgb pixel) {
    return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 110;
}
bool IsBright(QRgb pixel) {
    return qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel))) > 170;
}

// The surface with the board picture put back over the given cells: what is left differs from
// the board only where something was drawn outside them.
QImage WithCellsCleared(const QImage& surface, const QImage& board,
                        std::initializer_list<BoardPos> cells) {
    QImage copy = surface.copy();
    QPainter painter(&copy);
    for (const BoardPos& cell : cells) {
        const QRect rect = CellRect(cell.x, cell.y);
        painter.drawImage(rect.topLeft(), board, rect);
    }
    return copy;
}

void ExpectBlackBelowThePicture(const QImage& surface) {
    EXPECT_EQ(CountPixels(surface, kBelowPicture, [](QRgb p) { return (p & RGB_MASK) != 0; }), 0)
        << "the rows under the picture are cleared to black";
}

} // namespace

TEST_F(GameWindowTest, WelcomeScreenShowsOnlyTheWelcomePicture) {
    Run([&](CGameDlg& dlg) {
        // Whatever the board and the flags hold, the welcome screen draws none of it.
        Place(dlg, CELL_BLACK, {{7, 7}, {3, 3}});
        GameDlgTestAccess::SetShowHint(dlg, 1);
        GameDlgTestAccess::SetMoveCount(dlg, 1234);
        const QImage surface = Repaint(dlg);
        const QImage welcome = ResourceImage(IDB_WELCOME);
        ASSERT_EQ(welcome.size(), kPicture.size());
        EXPECT_EQ(surface.copy(kPicture), welcome);
        // The command bar's place, until the first tap: the picture's background goes on.
        const QImage lastRow = welcome.copy(0, kPictureHeight - 1, kScreenWidth, 1);
        ASSERT_GT(surface.height(), kPictureHeight);
        for (int y = kPictureHeight; y < surface.height(); ++y)
            ASSERT_EQ(surface.copy(0, y, kScreenWidth, 1), lastRow) << "row " << y;
    });
}

// An id outside the kept eight (a mistyped one) draws nothing; a debug build stops at it.
TEST_F(GameWindowTest, AnIdThatIsNotKeptDrawsNothing) {
    Run([&](CGameDlg& dlg) {
        QImage image(kScreenWidth, kPictureHeight, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QImage before = image.copy();
        CDC dc;
        PlatformProbe::AttachSurface(dc, &image);
        EXPECT_DEBUG_DEATH(dlg.DrawBitmap(&dc, IDB_HINT, 0, 0), "no kept bitmap");
        PlatformProbe::AttachSurface(dc, nullptr);
        EXPECT_EQ(image, before);
    });
}

TEST_F(GameWindowTest, StonesAreDrawnAtTheirCellsWithTheMarkerOnTheNewest) {
    Run([&](CGameDlg& dlg) {
        const QImage board = ResourceImage(IDB_BOARD);
        Start(dlg);
        QImage surface = Repaint(dlg);
        EXPECT_EQ(surface.copy(kGrid), board.copy(kGrid))
            << "an empty board has no stones and no marker";

        Place(dlg, CELL_BLACK, {{0, 0}});
        Place(dlg, CELL_WHITE, {{14, 0}});
        Place(dlg, CELL_BLACK, {{7, 3}});
        Place(dlg, CELL_WHITE, {{3, 7}});
        surface = Repaint(dlg);

        EXPECT_EQ(WithCellsCleared(surface, board, {{0, 0}, {14, 0}, {7, 3}, {3, 7}}).copy(kGrid),
                  board.copy(kGrid))
            << "nothing drawn outside the stones' cells";
        struct Stone {
            BoardPos cell;
            bool black;
        };
        for (const Stone& stone :
             {Stone{{0, 0}, true}, Stone{{14, 0}, false}, Stone{{7, 3}, true}}) {
            SCOPED_TRACE(testing::Message() << "stone at " << stone.cell.x << "," << stone.cell.y);
            const QRect cell = CellRect(stone.cell.x, stone.cell.y);
            const QRect core(cell.topLeft() + QPoint(4, 4), QSize(6, 6));
            EXPECT_GE(CountPixels(surface, core, stone.black ? IsDark : IsBright), 30)
                << "the disc fills the middle";
            for (QPoint corner :
                 {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
                EXPECT_EQ(surface.pixel(corner), board.pixel(corner))
                    << "the board shows round the disc";
        }
        const QRect newest = CellRect(3, 7);
        EXPECT_GT(CountPixels(surface, newest, IsMarkerGreen), 0);
        EXPECT_EQ(CountPixels(surface, kGrid, IsMarkerGreen),
                  CountPixels(surface, newest, IsMarkerGreen))
            << "only the newest stone has the marker";

        PlatformProbe::SendCommand(dlg, ID_BACK);
        surface = Repaint(dlg);
        const QRect nowNewest = CellRect(14, 0);
        EXPECT_EQ(surface.copy(CellRect(3, 7)), board.copy(CellRect(3, 7)))
            << "the stones taken back are gone";
        EXPECT_GT(CountPixels(surface, nowNewest, IsMarkerGreen), 0)
            << "the marker moved to the new newest";
        EXPECT_EQ(CountPixels(surface, kGrid, IsMarkerGreen),
                  CountPixels(surface, nowNewest, IsMarkerGreen));
    });
}

TEST_F(GameWindowTest, HintMarkerIsARedXAtTheChosenPoint) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        // Black, to move, completes five only at (7, 2): that is the hint.
        Place(dlg, CELL_BLACK, {{3, 2}, {4, 2}, {5, 2}, {6, 2}});
        Place(dlg, CELL_WHITE, {{2, 2}, {9, 9}, {10, 10}, {11, 12}});
        const QImage plain = Repaint(dlg);
        EXPECT_EQ(CountPixels(plain, kGrid, IsHintRed), 0);

        PlatformProbe::SendCommand(dlg, ID_TOOL_HINT);
        const QImage hinted = PaintPending(dlg);
        const QRect hint = CellRect(7, 2);
        EXPECT_TRUE(hint.contains(ChangedArea(plain, hinted, kPicture)))
            << "the hint changes only its cell";
        EXPECT_GE(CountPixels(hinted, hint, IsHintRed), 10);
        EXPECT_EQ(CountPixels(hinted, hint, IsBright), CountPixels(plain, hint, IsBright))
            << "the marker's white is transparent";
    });
}

TEST_F(GameWindowTest, FullBoardShowsNoHint) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                Place(dlg, (x + y / 2) % 2 ? CELL_BLACK : CELL_WHITE, {{x, y}});
        PlatformProbe::SendCommand(dlg, ID_TOOL_HINT);
        EXPECT_EQ(CountPixels(PaintPending(dlg), kGrid, IsHintRed), 0);
    });
}

TEST_F(GameWindowTest, StatusTextsAreNavyInsideTheirRectangles) {
    const QRect rects[] = {kLevelRect, kMovesRect, kTimeRect};
    for (int level : {0, 1, 2, MasterLevel(), LevelCount()}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Run([&](CGameDlg& dlg) {
            const QImage board = ResourceImage(IDB_BOARD);
            Start(dlg);
            GameDlgTestAccess::SetComputerLevel(dlg, level);
            GameDlgTestAccess::SetMoveCount(dlg, 7);
            GameDlgTestAccess::SetElapsedSeconds(dlg, 65);
            const QImage surface = Repaint(dlg);

            QImage outside = surface.copy();
            {
                QPainter painter(&outside);
                for (const QRect& rect : rects)
                    painter.drawImage(rect.topLeft(), board, rect);
            }
            EXPECT_EQ(outside.copy(kPanel), board.copy(kPanel))
                << "the panel changes only inside the rectangles";

            for (const QRect& rect : {kMovesRect, kTimeRect}) {
                EXPECT_GT(CountPixels(surface, rect, IsStatusNavy), 0)
                    << "navy text in " << rect.x() << "," << rect.y();
                const QRect text = ChangedArea(surface, board, rect);
                EXPECT_GE(text.right(), rect.right() - 3) << "right-aligned";
            }
            const QRect levelText = ChangedArea(surface, board, kLevelRect);
            if (level == LevelCount()) {
                EXPECT_TRUE(levelText.isEmpty()) << "an unknown level has no name";
            } else {
                EXPECT_GT(CountPixels(surface, kLevelRect, IsStatusNavy), 0);
                EXPECT_GE(levelText.right(), kLevelRect.right() - 3) << "right-aligned";
                EXPECT_LT(levelText.bottom(), kLevelRect.top() + 20)
                    << "at the top: not centred vertically";
            }
            ExpectBlackBelowThePicture(surface);
        });
    }
}
