// Messages posted to a window from other threads reach its message map on the window's thread,
// in order, and only while the window exists; a wait cursor covers the part of the window asked
// for, at any scale, without keeping clicks from the window.
#include "CDialog.h"
#include "PlatformProbe.h"
#include "TestResources.h"
#include "WindowingTestSupport.h"

#include <QCursor>
#include <gtest/gtest.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Posts messages to a dialog from another thread, and before, during and after its run, then
// checks what its handler recorded. The handler notes the parameters and the thread it ran on, and
// can end the dialog while a further message is queued. The last test lays a wait cursor over part
// of the same dialog and looks for it by hit-testing points just inside and just outside its
// edges.
constexpr UINT kBound = WM_APP + 7;
constexpr UINT kUnbound = WM_APP + 8;

class PostedDialog : public CDialog {
  public:
    PostedDialog() : CDialog(IDD_RENAME) {}
    std::vector<std::pair<WPARAM, LPARAM>> received;
    std::vector<std::thread::id> threads;
    std::vector<CPoint> taps;
    bool endOnFirst = false;

    LRESULT OnBound(WPARAM wParam, LPARAM lParam) {
        received.emplace_back(wParam, lParam);
        threads.push_back(std::this_thread::get_id());
        if (endOnFirst) {
            // Posted before EndDialog, while the window still exists; afterwards the post itself
            // would be refused and nothing would be left in the queue.
            PostMessage(kBound, 99, 99); // still queued when the run ends
            EndDialog(IDOK);
        }
        return 0;
    }
    void OnLButtonDown(UINT, CPoint point) { taps.push_back(point); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PostedDialog, CDialog)
ON_MESSAGE(kBound, OnBound)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void PumpEvents() {
    // Several rounds are run because handling one event may queue another.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(PostedMessage, FromOtherThreadsArrivesInOrderOnTheWindowsThread) {
    ScaleOverride scale(1);
    PostedDialog dialog;
    std::vector<BOOL> accepted;
    RunModal(dialog, [&] {
        std::thread poster([&] {
            for (LPARAM i = 0; i < 50; ++i)
                accepted.push_back(dialog.PostMessage(kBound, WPARAM(i), -i));
            dialog.PostMessage(kUnbound, 1, 1); // nobody binds it: dropped
        });
        // Joining blocks the window's thread until the posts are done, so none can be handled yet;
        // it also makes it safe to read the accepted list, which the poster filled.
        poster.join();
        EXPECT_TRUE(dialog.received.empty()) << "nothing is handled inside the poster's call";
        EXPECT_TRUE(Eventually([&] { return dialog.received.size() == 50; }));
        // Gives the unbound message, and any surplus one, the chance to show up before the run
        // ends.
        PumpEvents();
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(accepted, std::vector<BOOL>(50, TRUE));
    ASSERT_EQ(dialog.received.size(), 50u);
    // The second value is the negated first, as in (3, -3), so a lost sign or swapped parameters
    // would show.
    for (LPARAM i = 0; i < 50; ++i)
        EXPECT_EQ(dialog.received[size_t(i)], std::make_pair(WPARAM(i), -i));
    EXPECT_EQ(dialog.threads, std::vector<std::thread::id>(50, std::this_thread::get_id()));
}

TEST(PostedMessage, IsDroppedWhileTheWindowDoesNotExist) {
    ScaleOverride scale(1);
    PostedDialog dialog;
    EXPECT_FALSE(dialog.PostMessage(kBound, 1, 1)) << "before the run";
    dialog.endOnFirst = true;
    // The body does not end the dialog; the handler does so on receiving (2, 2).
    RunModal(dialog, [&] { EXPECT_TRUE(dialog.PostMessage(kBound, 2, 2)); });
    EXPECT_FALSE(dialog.PostMessage(kBound, 3, 3)) << "after the run";
    PumpEvents();
    EXPECT_EQ(dialog.received, (std::vector<std::pair<WPARAM, LPARAM>>{{2, 2}}))
        << "what was still queued when the run ended went with it";

    // A second run of the same dialog starts with an empty queue.
    dialog.endOnFirst = false;
    RunModal(dialog, [&] {
        PumpEvents();
        dialog.EndDialog(IDOK);
    });
    // Still just (2, 2): the (99, 99) left from the first run has not turned up in the second.
    EXPECT_EQ(dialog.received.size(), 1u);
}

bool WaitCursorAt(CDialog& dialog, QPoint widgetPoint) {
    // childAt gives null where no child lies, which counts as no wait cursor.
    const QWidget* child = PlatformProbe::Widget(dialog)->childAt(widgetPoint);
    return child && child->cursor().shape() == Qt::WaitCursor;
}

TEST(WaitCursor, CoversTheAreaAskedForAtTheWindowsScaleAndLetsClicksThrough) {
    for (int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        ScaleOverride scale(factor);
        PostedDialog dialog;
        RunModal(dialog, [&] {
            // Right and bottom are exclusive, so the last covered point is (49, 39). At factor 2
            // its last pixel is (49, 39) * 2 + (1, 1) = (99, 79), and (100, 60) is already
            // outside.
            const RECT area{10, 20, 50, 40};
            dialog.ShowWaitCursor(&area);
            EXPECT_TRUE(WaitCursorAt(dialog, QPoint(10, 20) * factor));
            EXPECT_TRUE(
                WaitCursorAt(dialog, QPoint(49, 39) * factor + QPoint(1, 1) * (factor - 1)));
            EXPECT_FALSE(WaitCursorAt(dialog, QPoint(50, 30) * factor));
            EXPECT_FALSE(WaitCursorAt(dialog, QPoint(30, 40) * factor));

            // The click goes to the covering widget at its own (2, 2), scaled. The window must see
            // 10 + 2 and 20 + 2, that is (12, 22) in its unscaled coordinates, at both factors.
            QTest::mouseClick(PlatformProbe::Widget(dialog)->childAt(QPoint(30, 30) * factor),
                              Qt::LeftButton, {}, QPoint(2, 2) * factor);
            EXPECT_EQ(dialog.taps, (std::vector<CPoint>{CPoint(12, 22)}))
                << "the click under the cursor reached the window";

            dialog.HideWaitCursor();
            EXPECT_FALSE(WaitCursorAt(dialog, QPoint(30, 30) * factor));
            // Called without an area; the points checked next lie outside the earlier rectangle.
            dialog.ShowWaitCursor(); // the whole client area
            EXPECT_TRUE(WaitCursorAt(dialog, QPoint(1, 1)));
            EXPECT_TRUE(WaitCursorAt(dialog, QPoint(50, 30) * factor));
            dialog.EndDialog(IDOK);
        });
    }
}

} // namespace
