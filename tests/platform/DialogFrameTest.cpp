// How a modal run ends: the template's own buttons, the frame's OK / Cancel row, keys, the
// close button, and the picture window that ignores Escape and turns its close button into OK.
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test builds a dialog from a resource template, passes RunModal a callback that acts on the
// live window, and checks the value the run returns. CountingDialog counts calls of the virtual OK
// handler and forwards them to CDialog, so the table-driven test can tell whether an ending went
// through OnOK. End turns an Ending into the matching click, key press or close. The other tests
// cover button counts, a refused OK, an end inside OnInitDialog and an unknown template.
class CountingDialog : public CDialog {
  public:
    explicit CountingDialog(UINT id) : CDialog(id) {}
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    int okCalls = 0;
};

// Matches the exact label among all nested push buttons, so it finds a template's own buttons and
// the frame's alike. Callers use the result unchecked, so a case may only name a button its
// template shows.
QPushButton* ButtonLabelled(CDialog& dialog, const QString& text) {
    for (QPushButton* button : PlatformProbe::Widget(dialog)->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

enum class Ending { OkButton, CancelButton, Enter, EnterOnFocusedCancel, Escape, CloseButton };

struct FrameCase {
    const char* name;
    UINT templateId;
    Ending ending;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FrameCase; without it a failure prints the struct's raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

void End(CDialog& dialog, Ending ending, UINT templateId) {
    const QString ok = templateId == IDD_PICK ? "Open" : "OK"; // the others' own or the frame's
    switch (ending) {
    case Ending::OkButton:
        QTest::mouseClick(ButtonLabelled(dialog, ok), Qt::LeftButton);
        break;
    case Ending::CancelButton:
        QTest::mouseClick(ButtonLabelled(dialog, "Cancel"), Qt::LeftButton);
        break;
    case Ending::Enter:
        if (CWnd* edit = dialog.GetDlgItem(IDC_ENTRY)) { // Enter in the Rename dialog's edit
            // Focus must be in the edit before the key is sent, or the case would not show that
            // Enter passes from an edit to the default button.
            edit->SetFocus();
            EXPECT_EQ(KeyTarget(dialog), PlatformProbe::Widget(*edit));
        }
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
        break;
    case Ending::EnterOnFocusedCancel: // the focused button takes Enter, not the default one
        ButtonLabelled(dialog, "Cancel")->setFocus();
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
        break;
    case Ending::Escape:
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        break;
    case Ending::CloseButton:
        PlatformProbe::Widget(dialog)->close();
        break;
    }
}

class DialogFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(DialogFrame, EndsWithTheIdOfWhatEndedIt) {
    const FrameCase& c = GetParam();
    CountingDialog dialog(c.templateId);
    const int result = RunModal(dialog, [&] { End(dialog, c.ending, c.templateId); });
    EXPECT_EQ(result, c.expected);
    // PictureCloseSendsOk expects IDOK and so exactly one OnOK call, though no button was clicked;
    // OptionsEscape expects IDCANCEL and so none.
    EXPECT_EQ(dialog.okCalls, c.expected == int(IDOK) ? 1 : 0)
        << "OK goes through the virtual handler";
    EXPECT_EQ(PlatformProbe::Widget(dialog), nullptr) << "the window is gone after the run";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DialogFrame,
    testing::Values(
        FrameCase{"OptionsFrameOk", IDD_OPTIONS, Ending::OkButton, IDOK},
        FrameCase{"OptionsFrameCancel", IDD_OPTIONS, Ending::CancelButton, IDCANCEL},
        FrameCase{"OptionsEnter", IDD_OPTIONS, Ending::Enter, IDOK},
        FrameCase{"OptionsEscape", IDD_OPTIONS, Ending::Escape, IDCANCEL},
        FrameCase{"OptionsClose", IDD_OPTIONS, Ending::CloseButton, IDCANCEL},
        FrameCase{"NoteFrameOk", IDD_NOTE, Ending::OkButton, IDOK},
        FrameCase{"NoteEscape", IDD_NOTE, Ending::Escape, IDCANCEL},
        FrameCase{"RenameOwnOk", IDD_RENAME, Ending::OkButton, IDOK},
        FrameCase{"RenameOwnCancel", IDD_RENAME, Ending::CancelButton, IDCANCEL},
        FrameCase{"RenameEnterInEdit", IDD_RENAME, Ending::Enter, IDOK},
        FrameCase{"RenameEnterOnCancel", IDD_RENAME, Ending::EnterOnFocusedCancel, IDCANCEL},
        FrameCase{"OptionsEnterOnCancel", IDD_OPTIONS, Ending::EnterOnFocusedCancel, IDCANCEL},
        FrameCase{"PickOwnOpenButton", IDD_PICK, Ending::OkButton, IDOK},
        FrameCase{"PickClose", IDD_PICK, Ending::CloseButton, IDCANCEL},
        FrameCase{"PictureCloseSendsOk", IDD_PICTURE, Ending::CloseButton, IDOK}),
    [](const testing::TestParamInfo<FrameCase>& tested) { return std::string(tested.param.name); });

TEST(DialogFrame, OnlyTemplatesWithoutOkAndCancelGetTheFrameRow) {
    struct Case {
        UINT id;
        // Options expects 2 from the frame and Rename 2 of its own; a row wrongly added to Rename
        // would make 4.
        int pushButtons; // the template's own, plus two from the frame
    };
    for (const Case c : {Case{IDD_OPTIONS, 2}, Case{IDD_NOTE, 2}, Case{IDD_RENAME, 2},
                         Case{IDD_PICK, 3}, Case{IDD_PICTURE, 0}}) {
        CDialog dialog(c.id);
        RunModal(dialog, [&] {
            EXPECT_EQ(int(PlatformProbe::Widget(dialog)->findChildren<QPushButton*>().size()),
                      c.pushButtons)
                << "template " << c.id;
            dialog.EndDialog(IDCANCEL);
        });
    }
}

TEST(DialogFrame, PictureWindowIgnoresEscapeButStillEndsOnACancelRequest) {
    CountingDialog dialog(IDD_PICTURE);
    const int result = RunModal(dialog, [&] {
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        // Delivers anything Escape may have queued, so a delayed close would show up in the
        // visibility check.
        QApplication::processEvents();
        EXPECT_TRUE(PlatformProbe::Widget(dialog)->isVisible())
            << "Escape must not end the picture window";
        dialog.OnCancel();
    });
    EXPECT_EQ(result, int(IDCANCEL));
    EXPECT_EQ(dialog.okCalls, 0);
}

TEST(DialogFrame, AnOkHandlerThatRefusesKeepsTheDialogOpen) {
    struct Refusing : CDialog {
        Refusing() : CDialog(IDD_OPTIONS) {}
        // Does not call the base handler, so Return leaves the run going and the later close()
        // ends it with IDCANCEL.
        void OnOK() override { ++refusals; }
        int refusals = 0;
    } dialog;
    const int result = RunModal(dialog, [&] {
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
        PlatformProbe::Widget(dialog)->close();
        EXPECT_EQ(dialog.refusals, 1);
    });
    EXPECT_EQ(result, int(IDCANCEL));
}

TEST(DialogFrame, EndingInTheInitHookNeverShowsTheWindow) {
    struct EndsAtOnce : CDialog {
        EndsAtOnce() : CDialog(IDD_NOTE) {}
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            // 42 differs from IDOK, IDCANCEL and the failure value -1, so it can only come from
            // this call.
            EndDialog(42);
            return TRUE;
        }
    } dialog;
    bool shown = false;
    // Context object of the timer: declared after shown, it is destroyed first and takes the
    // pending callback with it, so nothing writes to a dead variable.
    QObject guard;
    // A zero timer fires only once an event loop runs, so shown staying false proves that none
    // did.
    QTimer::singleShot(0, &guard, [&] { shown = true; });
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_FALSE(shown) << "no modal loop ran";
}

TEST(DialogFrame, UnknownTemplateFailsAndCanRunAgainAfterwards) {
    CDialog missing(4242);
    // Debug builds must die with this message; with NDEBUG the statement simply runs and -1 is
    // checked.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(missing.DoModal(), -1), "no dialog template 4242");
    CDialog dialog(IDD_NOTE);
    // Reusing one object shows that a finished run leaves nothing behind that blocks the next.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(RunModal(dialog, [&] { dialog.EndDialog(IDOK); }), int(IDOK)) << "run " << run;
}

} // namespace
