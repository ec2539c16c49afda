// Every kind of event reaches the handler its class's message map binds; tables chain to
// their base class, the most derived binding wins, and unbound events get the default.
#include "MessageMap.h"
#include "CDC.h"
#include "CPaintDC.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives dialogs with real clicks, timers and focus changes, and checks which handler the message
// maps pick. The handlers append to vectors in the dialog object, which the test reads during the
// modal run and again after it, since the object outlives its window. Text colours set by a
// handler are checked once in the control's palette and once in grabbed pixels. A chain of three
// small classes then sends commands directly to show the order in which the tables are searched.
constexpr UINT kEdit = IDC_ENTRY;
constexpr UINT kTimer = 9;

// The Rename dialog's template with every event bound and recorded.
class RecordingDialog : public CDialog {
  public:
    RecordingDialog() : CDialog(IDD_RENAME) {}
    std::vector<std::string> events;
    // Kept apart from the event names, because a control may ask for its colours more than once
    // and the test looks just for the presence of a pair.
    std::vector<std::pair<UINT, UINT>> colourRequests; // control id, control kind
    CPoint lastTap;

    void OnPaint() {
        CPaintDC dc(this);
        events.push_back("paint");
    }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        // The base handler runs first and supplies the brush to return; the text colour is set
        // after it so that the base can't replace it.
        HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        colourRequests.emplace_back(pWnd->GetDlgCtrlID(), nCtlColor);
        if (pWnd->GetDlgCtrlID() == kEdit) pDC->SetTextColor(RGB(255, 0, 0));
        return brush;
    }
    void OnLButtonDown(UINT nFlags, CPoint point) {
        events.push_back("tap");
        lastTap = point;
        CDialog::OnLButtonDown(nFlags, point);
    }
    void OnTimer(UINT nIDEvent) {
        events.push_back("timer " + std::to_string(nIDEvent));
        // A window timer repeats until it is killed, so without this line the count of "timer 9"
        // would go on rising during the run.
        KillTimer(nIDEvent);
    }
    // Does not call the base handler, so pressing Cancel leaves the dialog open.
    void OnCancelClicked() { events.push_back("cancel clicked"); }
    void OnEditSetFocus() { events.push_back("edit set focus"); }
    void OnEditKillFocus() { events.push_back("edit kill focus"); }

    int Count(const std::string& event) const {
        return int(std::count(events.begin(), events.end(), event));
    }

    DECLARE_MESSAGE_MAP()
};

// Commands and focus notices are bound per control id. IDOK has no entry, so it falls through to
// CDialog's table.
BEGIN_MESSAGE_MAP(RecordingDialog, CDialog)
ON_WM_PAINT()
ON_WM_CTLCOLOR()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_BN_CLICKED(IDCANCEL, OnCancelClicked)
ON_EN_SETFOCUS(kEdit, OnEditSetFocus)
ON_EN_KILLFOCUS(kEdit, OnEditKillFocus)
END_MESSAGE_MAP()

QWidget* Widget(CDialog& dialog, UINT id) {
    return PlatformProbe::Widget(*dialog.GetDlgItem(id));
}

TEST(MessageMap, DeliversEveryKindOfEventToItsHandler) {
    // At scale 1 a click at widget pixel (5, 7) arrives as the dialog point (5, 7).
    ScaleOverride scale(1);
    RecordingDialog dialog;
    const int result = RunModal(dialog, [&] {
        // Painting happens from the event loop, not at the moment the dialog opens, so the test
        // waits for it.
        EXPECT_TRUE(Eventually([&] { return dialog.Count("paint") == 1; }));

        QTest::mouseClick(PlatformProbe::Widget(dialog), Qt::LeftButton, {}, QPoint(5, 7));
        EXPECT_EQ(dialog.Count("tap"), 1);
        EXPECT_EQ(dialog.lastTap, CPoint(5, 7));

        dialog.SetTimer(kTimer, 10);
        EXPECT_TRUE(Eventually([&] { return dialog.Count("timer 9") == 1; }));

        QTest::mouseClick(Widget(dialog, IDCANCEL), Qt::LeftButton);
        EXPECT_EQ(dialog.Count("cancel clicked"), 1);
        EXPECT_TRUE(PlatformProbe::Widget(dialog)->isVisible())
            << "the bound handler replaced the base Cancel";

        QTest::mouseClick(Widget(dialog, kEdit), Qt::LeftButton);
        EXPECT_EQ(dialog.Count("edit set focus"), 1);
        // One click does two things: it takes the focus from the edit and ends the run with IDOK,
        // so both are checked after the run.
        QTest::mouseClick(Widget(dialog, IDOK), Qt::LeftButton); // unbound: the base OK ends it
    });
    EXPECT_EQ(result, int(IDOK));
    EXPECT_EQ(dialog.Count("edit kill focus"), 1) << "the OK button took the focus from the edit";
    EXPECT_EQ(dialog.Count("timer 9"), 1) << "KillTimer in the handler stopped it";
}

TEST(MessageMap, ControlColourHandlerSetsThatControlsTextColour) {
    ScaleOverride scale(1);
    RecordingDialog dialog;
    RunModal(dialog, [&] {
        const std::pair<UINT, UINT> expected[] = {{IDOK, CTLCOLOR_BTN},
                                                  {IDCANCEL, CTLCOLOR_BTN},
                                                  {kEdit, CTLCOLOR_EDIT},
                                                  {IDC_STATIC, CTLCOLOR_STATIC}};
        // Searches for the pairs instead of comparing the whole list, so repeated requests and
        // their order don't matter.
        for (const auto& request : expected)
            EXPECT_NE(
                std::find(dialog.colourRequests.begin(), dialog.colourRequests.end(), request),
                dialog.colourRequests.end())
                << "control " << request.first;
        EXPECT_EQ(Widget(dialog, kEdit)->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_NE(Widget(dialog, IDOK)->palette().color(QPalette::ButtonText), QColor(255, 0, 0))
            << "the other controls keep the platform's colours";
        dialog.EndDialog(IDCANCEL);
    });
}

// Blue text for the title only; checked in the pixels shown.
class BlueTitleDialog : public CDialog {
  public:
    BlueTitleDialog() : CDialog(IDD_NOTE) {}
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        // The title alone is recoloured, which lets the note's body serve as the control sample
        // with no blue pixels.
        if (pWnd->GetDlgCtrlID() == IDC_NOTE_TITLE) pDC->SetTextColor(RGB(0, 0, 255));
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BlueTitleDialog, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

int BluePixels(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 for a pixel that is clearly blue. The limits leave room for smoothed glyph
            // edges: (40, 40, 200) counts, while the paler (120, 120, 255) does not.
            blue += c.blue() > 150 && c.red() < 100 && c.green() < 100;
        }
    return blue;
}

TEST(MessageMap, ControlColourShowsInTheControlsPixels) {
    BlueTitleDialog dialog;
    RunModal(dialog, [&] {
        // Asking for more than 10 pixels keeps a few stray ones from passing for text.
        EXPECT_GT(BluePixels(Widget(dialog, IDC_NOTE_TITLE)), 10);
        EXPECT_EQ(BluePixels(Widget(dialog, IDC_NOTE_BODY)), 0);
        dialog.EndDialog(IDOK);
    });
}

// Three generations: the most derived binding wins, bindings of the bases still reach.
class Grandparent : public CDialog {
  public:
    Grandparent() : CDialog(IDD_NOTE) {}
    std::vector<std::string> calls;
    void OnFirst() { calls.push_back("grandparent first"); }
    void OnSecond() { calls.push_back("grandparent second"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Grandparent, CDialog)
ON_COMMAND(100, OnFirst)
ON_COMMAND(200, OnSecond)
END_MESSAGE_MAP()

class Parent : public Grandparent {
  public:
    // It has a name of its own, so it neither hides nor overrides OnSecond; the choice between
    // them rests on the tables alone.
    void OnSecondHere() { calls.push_back("parent second"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Parent, Grandparent)
ON_COMMAND(200, OnSecondHere)
END_MESSAGE_MAP()

class Child : public Parent {
    DECLARE_MESSAGE_MAP()
};
// An empty table still has to pass the lookup on to Parent's.
BEGIN_MESSAGE_MAP(Child, Parent)
END_MESSAGE_MAP()

TEST(MessageMap, LookupChainsToTheBaseTables) {
    Child child;
    struct Case {
        UINT id;
        bool bound;
        const char* call;
    };
    // Id 200 is not in Child's table, is found in Parent's and never gets to Grandparent's entry.
    // Id 100 goes one table further, and 300 is in none of the three, so the send reports false
    // and nothing is recorded.
    for (const Case c : {Case{100, true, "grandparent first"}, Case{200, true, "parent second"},
                         Case{300, false, ""}}) {
        // The same object serves the three cases, so the calls of the previous one are cleared.
        child.calls.clear();
        EXPECT_EQ(PlatformProbe::SendCommand(child, c.id), c.bound) << c.id;
        EXPECT_EQ(child.calls,
                  c.bound ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << c.id;
    }
    // IDCANCEL is bound by none of the three classes; reaching CDialog's entry is what ends the
    // run.
    EXPECT_EQ(RunModal(child, [&] { PlatformProbe::SendCommand(child, IDCANCEL); }), int(IDCANCEL))
        << "CDialog's own bindings";
}

} // namespace
