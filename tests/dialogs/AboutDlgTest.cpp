// The About dialog as it appears: the header over the logo, the three texts in blue.
#include "AboutDlg.h"
#include "Gdi.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"
#include "TestGameWindow.h"
#include "UiScale.h"
#include "UiScaleOverride.h"
#include "resource.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Text {
    QString text;
    QRect place; // in the screenshot's pixels
};

struct AboutView {
    QImage shot;
    std::vector<Text> texts;
    QColor frameButtonText;
    QRect icon; // the icon control, in the screenshot's pixels
    int result = 0;
};

// Opens the About dialog, looks at it once it has painted and closes it with its OK button.
AboutView ShowAbout(TestGameWindow& game) {
    CAboutDlg dlg(nullptr, game);
    AboutView view;
    view.result = RunModal(dlg, [&] {
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(PlatformProbe::Widget(dlg))); // shown, so it has painted
        view.shot = Screenshot(dlg);
        for (UINT id : {IDC_ABOUT_NAME, IDC_ABOUT_PLATFORM, IDC_ABOUT_VERSION}) {
            QLabel* label = Control<QLabel>(dlg, id);
            ASSERT_NE(label, nullptr) << id;
            view.texts.push_back({label->text(), label->geometry()});
        }
        for (QLabel* label : PlatformProbe::Widget(dlg)->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) view.icon = label->geometry();
        QPushButton* ok = ButtonByText(dlg, "OK");
        ASSERT_NE(ok, nullptr);
        view.frameButtonText = ok->palette().color(QPalette::ButtonText);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    return view;
}

class AboutDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { SetUiScaleOverride(1); }
    void TearDown() override { SetUiScaleOverride(0); }

    TestGameWindow game;
};

class AboutDlgScaleTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { SetUiScaleOverride(GetParam()); }
    void TearDown() override { SetUiScaleOverride(0); }

    TestGameWindow game;
};

bool IsBlueText(const QColor& c) {
    return c.blue() > 150 && c.red() < 100 && c.green() < 100;
}
bool IsDarkGrey(const QColor& c) {
    return c.red() < 110 && std::abs(c.red() - c.blue()) < 30 &&
           std::abs(c.green() - c.blue()) < 30;
}

TEST_F(AboutDlgTest, ShowsHeaderLogoAndBlueTexts) {
    const AboutView view = ShowAbout(game);
    const QImage& shot = view.shot;
    const std::vector<Text>& texts = view.texts;
    const int result = view.result;
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(result, IDOK);

    for (int x = 0; x < 240; ++x)
        ASSERT_EQ(shot.pixel(x, 24), 0xFF0000FF) << "rule at x " << x;

    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Talvex Fivora");
    EXPECT_EQ(texts[1].text, "for Linux");
    EXPECT_EQ(texts[2].text, "Version 1.1");

    // The logo, unscaled, from row 26 down to where the first text begins over its lower edge.
    HBITMAP logoBitmap = LoadBitmap(IDB_LOGO);
    ASSERT_NE(logoBitmap, nullptr);
    const QImage logo = PlatformProbe::BitmapImage(logoBitmap);
    DeleteObject(logoBitmap);
    ASSERT_EQ(logo.size(), QSize(240, 100));
    const int logoRows = std::min(100, texts[0].place.top() - 26);
    ASSERT_GT(logoRows, 80);
    EXPECT_EQ(shot.copy(0, 26, 240, logoRows),
              logo.copy(0, 0, 240, logoRows).convertToFormat(QImage::Format_RGB32));

    for (const Text& t : texts) {
        int blue = 0, grey = 0;
        for (int y = std::max(t.place.top(), 126); y <= t.place.bottom(); ++y) { // below the logo
            for (int x = t.place.left(); x <= t.place.right(); ++x) {
                blue += IsBlueText(shot.pixelColor(x, y));
                grey += IsDarkGrey(shot.pixelColor(x, y));
            }
        }
        EXPECT_GT(blue, 10) << t.text.toStdString();
        EXPECT_EQ(grey, 0) << t.text.toStdString() << ": drawn in the platform's colour";
    }
    EXPECT_FALSE(IsBlueText(view.frameButtonText)) << "other controls keep their colours";
}

// The texts are laid out in dialog units, so the first one overlaps the logo's last rows; those
// rows hold no picture, and the text reads on the dialog's white at every scale.
TEST_P(AboutDlgScaleTest, TextRowsHoldNoLogoPixels) {
    const AboutView view = ShowAbout(game);
    ASSERT_FALSE(view.shot.isNull());
    ASSERT_EQ(view.texts.size(), 3u);
    const int scale = GetParam();
    const QRect logo(0, 26 * scale, 240 * scale, 100 * scale);
    ASSERT_TRUE(view.texts[0].place.intersects(logo)) << "the case this guards";
    for (const Text& t : view.texts) {
        int ink = 0;
        for (int y = t.place.top(); y <= t.place.bottom(); ++y) {
            for (int x = t.place.left(); x <= t.place.right(); ++x) {
                const QColor c = view.shot.pixelColor(x, y);
                // White, or the blue text blended into white.
                ASSERT_TRUE(c.blue() == 255 && c.red() == c.green())
                    << t.text.toStdString() << " at (" << x << ", " << y << "): " << c.red() << ","
                    << c.green() << "," << c.blue();
                ink += c.red() < 128;
            }
        }
        EXPECT_GT(ink, 10 * scale) << t.text.toStdString();
    }
}

// The columns of area that hold pixels other than the dialog's white.
std::pair<int, int> InkColumns(const QImage& shot, const QRect& area) {
    int left = shot.width(), right = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// The dialog is wider than its template: the texts and the icon still stand in its middle, and
// the icon grows with the scale.
TEST_P(AboutDlgScaleTest, TextsAndIconAreCentredAndTheIconIsScaled) {
    const AboutView view = ShowAbout(game);
    ASSERT_FALSE(view.shot.isNull());
    const int scale = GetParam();
    const double middle = view.shot.width() / 2.0;
    std::vector<QRect> areas;
    for (const Text& t : view.texts) // below the logo, whose last rows the first text overlaps
        areas.push_back(t.place.intersected(QRect(0, 126 * scale, view.shot.width(), 10000)));
    areas.push_back(view.icon);
    for (const QRect& area : areas) {
        const auto [left, right] = InkColumns(view.shot, area);
        ASSERT_LE(left, right) << "nothing drawn in " << area.x() << "," << area.y();
        EXPECT_NEAR((left + right + 1) / 2.0, middle, 1.5 * scale)
            << "ink from " << left << " to " << right << " at row " << area.y();
    }
    const auto [iconLeft, iconRight] = InkColumns(view.shot, view.icon);
    EXPECT_GE(iconRight - iconLeft + 1, 28 * scale) << "an icon of 32 pixels, enlarged";
}

INSTANTIATE_TEST_SUITE_P(Scales, AboutDlgScaleTest, ::testing::Values(1, 2, 3));

} // namespace
