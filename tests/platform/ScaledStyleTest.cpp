// What the style draws by its own measure grows with a window's scale: a combo box's arrow and
// a tooltip's text.
#include "WindowingTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QToolTip>
#include <gtest/gtest.h>

#include "PlatformProbe.h"
#include "TestResources.h"

namespace {

// The width of the arrow: the dark pixels in the right quarter of the closed combo box.
int ArrowWidth(QComboBox* combo) {
    const QImage shot = combo->grab().toImage();
    int left = shot.width(), right = -1;
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = shot.width() * 3 / 4; x < shot.width() - 2; ++x)
            if (qGray(shot.pixel(x, y)) < 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

struct Measured {
    int arrowWidth = 0;
    int tipTextHeight = 0;
};

Measured MeasureAt(int scale) {
    ScaleOverride scaled(scale);
    CDialog dialog(IDD_OPTIONS);
    Measured measured;
    RunModal(dialog, [&] {
        QComboBox* combo = PlatformProbe::Widget(dialog)->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        measured.arrowWidth = ArrowWidth(combo);
        QToolTip::showText(combo->mapToGlobal(QPoint(4, 4)), "Level", combo);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                measured.tipTextHeight = QFontMetrics(top->font()).height();
        QToolTip::hideText();
        dialog.EndDialog(IDOK);
    });
    return measured;
}

TEST(ScaledStyle, ComboArrowAndTooltipTextGrowWithTheScale) {
    const Measured plain = MeasureAt(1);
    ASSERT_GT(plain.arrowWidth, 3);
    ASSERT_GT(plain.tipTextHeight, 5);
    for (int scale : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const Measured scaled = MeasureAt(scale);
        EXPECT_GE(scaled.arrowWidth, plain.arrowWidth * scale * 4 / 5);
        EXPECT_GE(scaled.tipTextHeight, plain.tipTextHeight * scale * 4 / 5);
    }
}

} // namespace
