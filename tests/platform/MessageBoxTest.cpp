// Message boxes: the two styles and what each way of answering returns, and the box whose
// text comes from the string table with the application title as caption.
#include "CWinApp.h"
#include "DebugBuild.h"
#include "PlatformFile.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Opens real modal message boxes and answers them from a callback, then checks the returned id,
// the text, the caption and the place on screen. The callback has to be registered before the box
// is opened, because the opening call returns only once the box is answered. What the callback
// sees is copied into locals of the enclosing scope and checked after that call. Boxes with an
// owner are opened from inside a running dialog, which the test body ends itself; the string-table
// boxes need just an application object.
enum class Answer { Ok, Yes, No, Escape, Close };

// Escape and Close press no button, so the returned id then depends on how the box maps a
// dismissal.
void Give(QMessageBox* box, Answer answer) {
    switch (answer) {
    case Answer::Ok:
        box->button(QMessageBox::Ok)->click();
        break;
    case Answer::Yes:
        box->button(QMessageBox::Yes)->click();
        break;
    case Answer::No:
        box->button(QMessageBox::No)->click();
        break;
    case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Answer::Close:
        box->close();
        break;
    }
}

struct BoxCase {
    const char* name;
    UINT type;
    Answer answer;
    int expected;
    QStringList buttons;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxAnswers : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswers, ReturnTheStandardIds) {
    const BoxCase& c = GetParam();
    CDialog owner(IDD_NOTE);
    RunModal(owner, [&] {
        QStringList buttons;
        QString text, caption;
        QWidget* parent = nullptr;
        WhenMessageBoxShows([&](QMessageBox* box) {
            // The ampersand marks a button's mnemonic and is stripped so that "&Yes" compares
            // equal to "Yes".
            for (QAbstractButton* button : box->buttons())
                buttons << button->text().remove('&');
            text = box->text();
            caption = box->windowTitle();
            parent = box->parentWidget();
            // Answering comes last: it closes the box, so the text, caption and parent have to be
            // read before it.
            Give(box, c.answer);
        });
        EXPECT_EQ(owner.MessageBox(u"Are you sure to quit game now?", u"Fivora", c.type),
                  c.expected);
        // Button order varies with the platform's style, so the labels are sorted; the lists in
        // the cases must be in sorted order too.
        buttons.sort();
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(text, "Are you sure to quit game now?");
        EXPECT_EQ(caption, "Fivora");
        EXPECT_EQ(parent, PlatformProbe::Widget(owner)) << "owned by the window";
        owner.EndDialog(IDOK);
    });
}

// Dismissing a box without pressing a button still gives one of its own ids: IDOK for the box with
// OK alone, IDNO for the Yes/No box.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxAnswers,
    testing::Values(BoxCase{"OkPressed", MB_OK, Answer::Ok, int(IDOK), {"OK"}},
                    BoxCase{"OkEscaped", MB_OK, Answer::Escape, int(IDOK), {"OK"}},
                    BoxCase{"Yes", MB_YESNO, Answer::Yes, IDYES, {"No", "Yes"}},
                    BoxCase{"No", MB_YESNO, Answer::No, IDNO, {"No", "Yes"}},
                    BoxCase{"YesNoEscaped", MB_YESNO, Answer::Escape, IDNO, {"No", "Yes"}},
                    BoxCase{"YesNoClosed", MB_YESNO, Answer::Close, IDNO, {"No", "Yes"}}),
    [](const testing::TestParamInfo<BoxCase>& tested) { return std::string(tested.param.name); });

// The string-table box: text by id, caption = the program file's name without its extension.
struct TitleCase {
    const WCHAR* programPath;
    const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.title;
}

class StringTableBox : public testing::TestWithParam<TitleCase> {
  protected:
    // The override outlives the test body, so it is cleared here to keep one case's program path
    // out of later tests.
    void TearDown() override { SetModuleFileNameOverride(nullptr); }
};

TEST_P(StringTableBox, HasTheApplicationTitleAsCaption) {
    // The path is set before the application object exists, so the name derived from it can't come
    // from the test program itself.
    SetModuleFileNameOverride(GetParam().programPath);
    CWinApp app; // built without a name, as the game's is
    QString text, caption;
    WhenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox(IDS_GREETING), int(IDOK));
    EXPECT_EQ(text, "Hello from the string table!");
    EXPECT_EQ(caption, GetParam().title);
    // The application's own name has to match the caption, so the extension must be gone there as
    // well.
    EXPECT_EQ(std::u16string(app.m_pszAppName), QString(GetParam().title).toStdU16String());
}

// Just the last extension is dropped: "five.in.row" becomes "five.in", and a file name without a
// dot stays whole.
INSTANTIATE_TEST_SUITE_P(ProgramNames, StringTableBox,
                         testing::Values(TitleCase{u"\\opt\\fivora\\Fivora", "Fivora"},
                                         TitleCase{u"\\Program Files\\Fivora.exe", "Fivora"},
                                         TitleCase{u"\\games\\five.in.row", "five.in"}));

TEST(StringTableBox, NamedApplicationKeepsItsNameAndAMissingStringGivesAnEmptyText) {
    // A debug build stops at an unknown string id, so the empty text can be observed in a release
    // build alone.
    SKIP_IN_DEBUG_BUILD();
    CWinApp app(u"Named");
    QString text, caption;
    WhenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox(1), int(IDOK));
    EXPECT_EQ(text, "");
    EXPECT_EQ(caption, "Named");
}

// The rows of the label that hold its text's ink.
int InkRows(QLabel* label) {
    const QImage shot = label->grab().toImage();
    // The start values are inverted so that the first dark pixel sets both. Ink from row 5 to row
    // 16 gives 16 - 5 + 1 = 12; a label 20 rows high without ink gives -1 - 20 + 1 = -20, which
    // the caller's check for a positive count catches.
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

// Texts that fit the screen on one line keep to one at every scale; a longer one is wrapped,
// and the box stays on the screen.
TEST(MessageBoxLayout, TextStaysOnOneLineWhereItFits) {
    // The third text repeats a phrase four times to make it much longer than the other two.
    const QString texts[] = {"Congratulations! You Win!", "Are you sure to quit game now?",
                             "Are you sure to stop the playing game to start a new game? " +
                                 QString("Really, really sure? ").repeated(4)};
    for (int scale : {1, 2, 3}) {
        for (const QString& text : texts) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ": " << text.toStdString());
            // The scale is set before the dialog is built and lasts for this pass of the loop.
            ScaleOverride scaled(scale);
            CDialog owner(IDD_NOTE);
            RunModal(owner, [&] {
                int rows = 0, lineSpacing = 0;
                bool fitsOneLine = false;
                QRect frame, screen;
                WhenMessageBoxShows([&](QMessageBox* box) {
                    // This is the object name Qt gives the label that holds a message box's main
                    // text.
                    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                    ASSERT_NE(label, nullptr);
                    const QFontMetrics metrics(label->font());
                    lineSpacing = metrics.lineSpacing();
                    screen = box->screen()->availableGeometry();
                    // Whether one line is expected is worked out from the font and screen at hand,
                    // not fixed per text: on a screen 800 pixels wide, a text narrower than 560
                    // has to stay on one line.
                    fitsOneLine = metrics.horizontalAdvance(text) < screen.width() * 0.7;
                    rows = InkRows(label);
                    frame = box->frameGeometry();
                    box->button(QMessageBox::Ok)->click();
                });
                owner.MessageBox(text.toStdU16String().c_str(), u"Fivora", MB_OK);
                // If the callback never measured the label, rows is still 0 and would pass the
                // one-line check below, so that is ruled out first.
                ASSERT_GT(rows, 0);
                // The ink of one line is no taller than the line spacing, while two lines span a
                // full spacing plus the height of the second line's glyphs.
                if (fitsOneLine)
                    EXPECT_LE(rows, lineSpacing) << "one line";
                else
                    EXPECT_GT(rows, lineSpacing) << "wrapped";
                EXPECT_TRUE(screen.contains(frame));
                owner.EndDialog(IDOK);
            });
        }
    }
}

// A window that names a part to keep clear gets its boxes below that part, or above it when
// there is no room below.
TEST(MessageBoxLayout, BoxesOpenOffThePartTheWindowKeepsClear) {
    // The parts are in the window's client coordinates: one along the top, one 150 to 180 pixels
    // down.
    const struct {
        RECT keep;
        bool below;
    } cases[] = {{{0, 0, 240, 60}, true}, {{0, 150, 240, 180}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep.top);
        // At scale 1 the part's coordinates equal widget pixels, so the rectangle computed below
        // needs no scaling.
        ScaleOverride scaled(1);
        CDialog owner(IDD_NOTE);
        RunModal(owner, [&] {
            owner.KeepClearOfMessageBoxes(c.keep);
            // Where the window leaves room below the part only in the first case.
            const QRect screen = PlatformProbe::Widget(owner)->screen()->availableGeometry();
            // With its top 200 pixels above the screen's bottom, the window leaves about 20 pixels
            // under a part that ends at 180, too few for a box.
            PlatformProbe::Widget(owner)->move(PlatformProbe::Widget(owner)->x(),
                                               c.below ? screen.top() : screen.bottom() - 200);
            QRect frame;
            WhenMessageBoxShows([&](QMessageBox* box) {
                frame = box->frameGeometry();
                box->button(QMessageBox::Ok)->click();
            });
            owner.MessageBox(u"Congratulations! You Win!", u"Fivora", MB_OK);
            // The origin of the client area is mapped to the screen because the box's frame is in
            // screen coordinates.
            const QPoint origin = PlatformProbe::Widget(owner)->mapToGlobal(QPoint(0, 0));
            const QRect kept(origin + QPoint(c.keep.left, c.keep.top),
                             QSize(c.keep.right - c.keep.left, c.keep.bottom - c.keep.top));
            EXPECT_FALSE(frame.intersects(kept));
            // QRect's bottom is its last row, top + height - 1. As the two are already known not
            // to overlap, a top at or past that row means the box lies below the part.
            EXPECT_EQ(frame.top() >= kept.bottom(), c.below);
            owner.EndDialog(IDOK);
        });
    }
}

} // namespace
