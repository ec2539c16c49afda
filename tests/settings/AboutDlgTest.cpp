// The About dialog as it appears: the header over the logo, the three texts in blue.
#include "AboutDlg.h"
#include "Gdi.h"
#include "GdiObjectData.h"
#include "ModalDriver.h"
#include "TestGameWindow.h"
#include "UiScale.h"
#include "resource.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AboutDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { SetUiScaleOverride(1); }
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
    CAboutDlg dlg;
    QImage shot;
    struct Text {
        QString text;
        QRect place;
    };
    std::vector<Text> texts;
    QColor frameButtonText;
    const int result = RunModal(dlg, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.GetWidget())); // shown, so it has painted
        shot = Screenshot(dlg);
        for (UINT id : {IDC_ABOUT_NAME, IDC_ABOUT_PLATFORM, IDC_ABOUT_VERSION}) {
            QLabel* label = Control<QLabel>(dlg, id);
            ASSERT_NE(label, nullptr) << id;
            texts.push_back({label->text(), label->geometry()});
        }
        QPushButton* ok = ButtonByText(dlg, "OK");
        ASSERT_NE(ok, nullptr);
        frameButtonText = ok->palette().color(QPalette::ButtonText);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(result, IDOK);

    for (int x = 0; x < 240; ++x)
        ASSERT_EQ(shot.pixel(x, 24), 0xFF0000FF) << "rule at x " << x;

    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Talvex Fivora");
    EXPECT_EQ(texts[1].text, "for Pocket PC");
    EXPECT_EQ(texts[2].text, "Version 1.1");

    // The logo, unscaled, from row 26 down to where the first text begins over its lower edge.
    HBITMAP logoBitmap = LoadBitmap(IDB_LOGO);
    ASSERT_NE(logoBitmap, nullptr);
    const QImage logo = Data(logoBitmap)->image;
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
    EXPECT_FALSE(IsBlueText(frameButtonText)) << "other controls keep their colours";
}

} // namespace
