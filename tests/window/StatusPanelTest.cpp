// The status panel as a player reads it: each box holds exactly the text it should, drawn in its
// font, navy, right-aligned at the top, over the board picture and cut at the box's edges.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "Gdi.h"
#include "Levels.h"
#include "PlatformProbe.h"
#include "SurfaceProbe.h"
#include "resource.h"

#include <QPainter>
#include <string>

using namespace SurfaceProbe;

namespace {

const QRect kLevel = ToQRect(kLevelBox);
const QRect kMoves = ToQRect(kMovesBox);
const QRect kClock = ToQRect(kClockBox);

// The board picture with text drawn into box by Qt itself, as the panel should show it.
QImage Expected(const QImage& board, const QRect& box, const QFont& font, const QString& text) {
    QImage expected = board.copy();
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.setClipRect(box);
    painter.drawText(box, Qt::AlignRight | Qt::AlignTop, text);
    return expected;
}

void ExpectBoxShows(const QImage& surface, const QImage& board, const QRect& box, HFONT font,
                    const QString& text) {
    const QImage expected = Expected(board, box, PlatformProbe::Font(font), text);
    EXPECT_TRUE(surface.copy(box) == expected.copy(box))
        << "the box at " << box.x() << "," << box.y() << " does not show \"" << text.toStdString()
        << "\"";
}

} // namespace

TEST_F(GameWindowTest, StatusPanelShowsTheLevelTheMovesAndTheClock) {
    struct Case {
        int level, moves, seconds;
        const char* levelText;
        const char* movesText;
        const char* clockText;
    };
    const Case cases[] = {
        {0, 0, 0, "Easy", "   0", " 0: 0"},
        {1, 7, 65, "Normal", "   7", " 1: 5"}, // minutes before seconds, both padded with spaces
        {2, 1234, 3599, "Hard", "1234", "59:59"},
        {MasterLevel(), 0, 0, "Master", "   0", " 0: 0"},
        // No name for a level past the ladder; five digits cut.
        {LevelCount(), 12345, 754, "", "12345", "12:34"},
    };
    const HFONT stock = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << ", " << c.moves << " moves, " << c.seconds << " s");
        Run([&](CGameDlg& dlg) {
            const QImage board = ResourceImage(IDB_BOARD);
            Start(dlg);
            GameDlgTestAccess::SetComputerLevel(dlg, c.level);
            GameDlgTestAccess::SetMoveCount(dlg, c.moves);
            GameDlgTestAccess::SetElapsedSeconds(dlg, c.seconds);
            const QImage surface = Repaint(dlg);
            ExpectBoxShows(surface, board, kLevel, dlg.GetStatusFont(), c.levelText);
            ExpectBoxShows(surface, board, kMoves, stock, c.movesText);
            ExpectBoxShows(surface, board, kClock, stock, c.clockText);
        });
    }
}

// The count the panel shows is the player's own stones: taps that place, not the replies.
TEST_F(GameWindowTest, StatusPanelCountsThePlayersStones) {
    Run([&](CGameDlg& dlg) {
        const QImage board = ResourceImage(IDB_BOARD);
        const HFONT stock = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        Start(dlg);
        ExpectBoxShows(Repaint(dlg), board, kMoves, stock, "   0");
        Tap(dlg, 7, 7);
        ExpectBoxShows(Repaint(dlg), board, kMoves, stock, "   1");
        Tap(dlg, 0, 0);
        ASSERT_EQ(dlg.GetBoard()->GetMoveCount(), 4) << "two taps, two replies";
        ExpectBoxShows(Repaint(dlg), board, kMoves, stock, "   2");
    });
}

// At every scale the level name is drawn at the window's own resolution, as sharp as the text
// Qt draws there, not drawn small and enlarged.
TEST_F(GameWindowTest, LevelNameIsDrawnAtTheWindowsResolution) {
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        m_scale = scale;
        Run([&](CGameDlg& dlg) {
            Start(dlg);
            GameDlgTestAccess::SetComputerLevel(dlg, 1);
            const QImage surface = Repaint(dlg);
            ASSERT_EQ(surface.devicePixelRatio(), scale);
            QImage board =
                ResourceImage(IDB_BOARD).scaled(QSize(kScreenWidth, kPictureHeight) * scale);
            board.setDevicePixelRatio(scale);
            const QImage expected =
                Expected(board, kLevel, PlatformProbe::Font(dlg.GetStatusFont()), "Normal");
            const QRect pixels(kLevel.topLeft() * scale, kLevel.size() * scale);
            EXPECT_TRUE(surface.copy(pixels) == expected.copy(pixels));
        });
    }
}
