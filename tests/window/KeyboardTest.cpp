// The whole game from the keyboard: Space on the welcome picture, the board cursor, placing at
// it, and the shortcut keys of the commands.
#include "GameDlgTestAccess.h"
#include "GameWindowTest.h"
#include "PlatformProbe.h"
#include "SurfaceProbe.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace SurfaceProbe;

namespace {

constexpr QRgb kCursorColour = qRgb(255, 0, 255);

// Both sides are masked to their low 24 bits, so the alpha byte of a surface pixel plays no part
// in the comparison.
bool IsCursorColour(QRgb pixel) {
    return (pixel & 0xFFFFFF) == (kCursorColour & 0xFFFFFF);
}

QRect BoardArea() {
    return QRect(0, 0, 240, 240);
}

// The frame around point (x, y): two pixels outside its stone's square.
QRect CursorFrame(int x, int y) {
    // Near an edge the frame reaches past the board, so a caller comparing it with painted pixels
    // has to clip it to BoardArea().
    return CellRect(x, y).adjusted(-2, -2, 2, 2);
}

// A command that opens a box or dialog runs it inside this call, so its answer must be arranged
// before the key is pressed.
void Press(CGameDlg& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The keyboard belongs to the game window again once a dialog or box has gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(PlatformProbe::Widget(dlg), 1000));
    QTest::keyClick(PlatformProbe::Widget(dlg), key, modifiers);
    QCoreApplication::processEvents(); // commands from shortcuts are posted
}

void PressTimes(CGameDlg& dlg, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i)
        Press(dlg, key);
}

// The title of the window that the key opens over the game window; it is closed with Escape.
QString TitleOpenedBy(CGameDlg& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Filled in by the timer's lambda, which holds it by reference; the timer is a local too and
    // dies with this call, so the lambda cannot run afterwards.
    QString title;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The game window is itself modal, being run by DoModal, so it has to be told apart from a
        // dialog opened on top of it.
        if (!modal || modal == PlatformProbe::Widget(dlg)) return;
        // Stopped once the dialog is found, so that one Escape is sent and the title is not
        // overwritten by a later tick.
        poll.stop();
        title = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    poll.start();
    Press(dlg, key, modifiers);
    // A dialog runs inside the posted command; a key that opens nothing leaves title empty.
    QCoreApplication::processEvents();
    return title;
}

} // namespace

TEST_F(GameWindowTest, SpaceOnTheWelcomePictureStartsTheGameAsTheFirstTapDoes) {
    Run([&](CGameDlg& dlg) {
        Press(dlg, Qt::Key_Left);
        Press(dlg, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(dlg.IsWelcome(), 1) << "arrows and shortcuts do nothing before the game";
        // The command bar has no buttons on the welcome picture; the five checked below appear
        // when the game starts.
        EXPECT_EQ(PlatformProbe::Buttons(*dlg.GetCommandBar()).size(), 0u);

        Press(dlg, Qt::Key_Space);
        EXPECT_EQ(dlg.IsWelcome(), 0);
        EXPECT_EQ(dlg.IsGameOver(), 0);
        EXPECT_EQ(PlatformProbe::Buttons(*dlg.GetCommandBar()).size(), 5u);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0);
        // The whole list is compared, so this also shows that the two ignored keys before Space
        // made no sound.
        EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_NEW_GAME});
        EXPECT_EQ(dlg.IsCursorShown(), 0);
    });
}

// Before the first tap there are no accelerators yet; the Quit key still asks, as Enter does.
TEST_F(GameWindowTest, EnterAndCtrlQOnTheWelcomePictureBothAskTheQuitQuestion) {
    // Named fields, not a structured binding: a lambda may not capture one before C++20.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Return, Qt::KeyboardModifiers()},
                          Case{Qt::Key_Q, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        Run([&](CGameDlg& dlg) {
            // Both runs share the fixture's answerer. Without this the second run would still see
            // the first one's question and the one-element comparison below would fail.
            m_boxes.Forget();
            m_boxes.Answer(QMessageBox::No);
            Press(dlg, c.key, c.modifiers);
            EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
            EXPECT_EQ(dlg.IsWelcome(), 1) << "answered No: still waiting for the first tap";
        });
    }
}

TEST_F(GameWindowTest, CursorFrameIsPaintedOnlyWhileShownAndStaysOnTheBoard) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        EXPECT_EQ(CountPixels(PaintPending(dlg), BoardArea(), IsCursorColour), 0)
            << "mouse play never shows the cursor";

        Press(dlg, Qt::Key_Right);
        EXPECT_EQ(dlg.GetCursor().x, 7) << "the first arrow only shows the cursor, at the centre";
        EXPECT_EQ(dlg.GetCursor().y, 7);
        // The bounds of all cursor-coloured pixels must equal the frame, which checks its place
        // and its size at once and rules out stray pixels of that colour elsewhere on the board.
        EXPECT_EQ(PixelBounds(PaintPending(dlg), BoardArea(), IsCursorColour), CursorFrame(7, 7));
        Press(dlg, Qt::Key_Right);
        EXPECT_EQ(dlg.GetCursor().x, 8) << "the next one moves it";
        // An equal rectangle also proves that the old frame at (7, 7) was painted over.
        EXPECT_EQ(PixelBounds(PaintPending(dlg), BoardArea(), IsCursorColour), CursorFrame(8, 7));

        // Twenty presses are more than the 15 points of a side, so from (8, 7) the cursor must
        // stop at row 0, and then at column 0, without wrapping round.
        PressTimes(dlg, Qt::Key_Up, 20);
        PressTimes(dlg, Qt::Key_Left, 20);
        EXPECT_EQ(dlg.GetCursor().x, 0);
        EXPECT_EQ(dlg.GetCursor().y, 0);
        // The frame of the corner point extends beyond the board's top left, so only the part
        // inside the area can be expected.
        EXPECT_EQ(PixelBounds(PaintPending(dlg), BoardArea(), IsCursorColour),
                  CursorFrame(0, 0) & BoardArea());
        // From (0, 0) the column is held at its last row, 14; the single keypad step after it
        // gives x = 1.
        PressTimes(dlg, Qt::Key_Down, 20);
        // Qt marks keys from the numeric keypad with this modifier, so a handler that accepts
        // arrows only without modifiers would miss them.
        QTest::keyClick(PlatformProbe::Widget(dlg), Qt::Key_Right, Qt::KeypadModifier);
        EXPECT_EQ(dlg.GetCursor().x, 1) << "the keypad's arrows move it too";
        EXPECT_EQ(dlg.GetCursor().y, 14);

        Tap(dlg, 3, 3);
        EXPECT_EQ(dlg.IsCursorShown(), 0) << "a tap hides the cursor";
        EXPECT_EQ(CountPixels(PaintPending(dlg), BoardArea(), IsCursorColour), 0);
        // The cursor kept its position (1, 14) while hidden. This press only shows it again, and
        // the next one moves it up to row 13.
        Press(dlg, Qt::Key_Up);
        EXPECT_EQ(dlg.GetCursor().x, 1) << "shown again where it was";
        EXPECT_EQ(dlg.GetCursor().y, 14);
        Press(dlg, Qt::Key_Up);
        EXPECT_EQ(dlg.GetCursor().y, 13);

        Press(dlg, Qt::Key_N, Qt::ControlModifier);
        m_boxes.Answer(QMessageBox::Yes);
        Press(dlg, Qt::Key_N, Qt::ControlModifier);
        // The old cursor stood at (1, 13), so finding the centre here shows that its position was
        // reset as well as its visibility.
        EXPECT_EQ(dlg.IsCursorShown(), 0) << "a new game has its own cursor";
        EXPECT_EQ(dlg.GetCursor().x, 7);
        EXPECT_EQ(dlg.GetCursor().y, 7);
    });
}

TEST_F(GameWindowTest, SpaceAndEnterAtTheCursorPlayLikeATapThere) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        // Drops the sound of starting the game, so the list checked below begins with the first
        // stone.
        m_sounds.Forget();
        Press(dlg, Qt::Key_Space);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0) << "a hidden cursor places nothing";

        // The cursor is hidden, so this shows it at (7, 7) without moving it, and Space then plays
        // the centre.
        Press(dlg, Qt::Key_Down);
        Press(dlg, Qt::Key_Space);
        EXPECT_NE(dlg.GetBoard()->GetCell(7, 7), CELL_EMPTY) << "the first arrow only showed it";
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2) << "the stone and the computer's reply";
        // The two counts differ: the board's counts the stones of both sides, here 2, while the
        // window's counts the player's moves, here 1.
        EXPECT_EQ(dlg.GetMoveCount(), 1);
        EXPECT_EQ(m_sounds.Ids(), std::vector<UINT>{IDW_CLICK});
        EXPECT_EQ(dlg.IsCursorShown(), 1) << "the cursor stays for the next move";

        Press(dlg, Qt::Key_Return);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 2) << "an occupied point is refused";
        // Still the one click of the first stone: a refused point makes no sound.
        EXPECT_EQ(m_sounds.Ids().size(), 1u);

        // The computer's reply may stand right of the stone: go on to an empty point.
        do
            Press(dlg, Qt::Key_Right);
        while (dlg.GetBoard()->GetCell(dlg.GetCursor().x, dlg.GetCursor().y) != CELL_EMPTY);
        // The cursor is now at (8, 7), or at (9, 7) if the reply stood on (8, 7). Qt reports the
        // keypad's Enter as Key_Enter and the main one as Key_Return, so both need a check.
        Press(dlg, Qt::Key_Enter);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 4) << "the keypad's Enter places too";
        EXPECT_TRUE(m_boxes.Seen().empty()) << "Enter at the cursor does not ask to quit";

        // The tap is here to hide the cursor, which gives Enter back its other meaning.
        Tap(dlg, 0, 14);
        m_boxes.Forget();
        Press(dlg, Qt::Key_Return);
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}))
            << "without the cursor Enter keeps its meaning";
    });
}

TEST_F(GameWindowTest, ShortcutKeysGiveTheirCommands) {
    Run([&](CGameDlg& dlg) {
        Start(dlg);
        Tap(dlg, 7, 7);
        Press(dlg, Qt::Key_Z, Qt::ControlModifier);
        // The tap left two stones, the player's and the computer's reply, and one undo removes the
        // pair.
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0) << "Ctrl+Z takes both stones back";
        Tap(dlg, 7, 7);
        Press(dlg, Qt::Key_Backspace);
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0) << "so does Backspace";

        Tap(dlg, 7, 7);
        Press(dlg, Qt::Key_H);
        EXPECT_EQ(dlg.IsShowingHint(), 1);
        EXPECT_GT(CountPixels(PaintPending(dlg), BoardArea(), IsHintRed), 0)
            << "the hint shows at once";

        // Queued before the key, since the question is asked and answered inside Press.
        m_boxes.Answer(QMessageBox::Yes);
        Press(dlg, Qt::Key_N, Qt::ControlModifier);
        // Comparing the whole list also shows that undo and hint, used above, asked nothing.
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kNewGameQuestion, "Fivora"}}));
        EXPECT_EQ(dlg.GetBoard()->GetMoveCount(), 0) << "a new empty board";

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* title;
        } dialogs[] = {
            {Qt::Key_S, Qt::ControlModifier, "Save Game"},
            {Qt::Key_O, Qt::ControlModifier, "Load Game"},
            {Qt::Key_Comma, Qt::ControlModifier, "Setting"},
            {Qt::Key_F1, Qt::NoModifier, "About"},
        };
        // Each dialog is closed with Escape before the next key is sent, so the four follow one
        // another in the same running game.
        for (const auto& c : dialogs)
            EXPECT_EQ(TitleOpenedBy(dlg, c.key, c.modifiers), c.title);

        // The new game question is still on record and would spoil the comparison below.
        m_boxes.Forget();
        Press(dlg, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(m_boxes.Seen(), (std::vector<SeenBox>{{kQuitQuestion, "Fivora"}}));
        EXPECT_TRUE(IsRunning(dlg)) << "answered No";
    });
}
