// The header as each dialog shows it at scales 1 to 3: the rule across the dialog's whole width,
// the title drawn at the window's own resolution rather than enlarged from scale 1.
#include "AboutDlg.h"
#include "CDC.h"
#include "LoadGameDlg.h"
#include "ModalDriver.h"
#include "PlatformProbe.h"
#include "SaveGameDlg.h"
#include "SavedGamesSandbox.h"
#include "SettingDlg.h"
#include "TestGameWindow.h"
#include "UiScale.h"
#include "UiScaleOverride.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr QRgb kBlue = 0xFF0000FF;

struct HeaderCase {
    const char* name;
    std::function<std::unique_ptr<CDialog>(TestGameWindow&)> make;
    const char16_t* title;
    int scale;
};
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name << " at scale " << c.scale;
}

// Each dialog as the game window makes it, given what it works on.
std::unique_ptr<CDialog> MakeAbout(TestGameWindow& game) {
    return std::make_unique<CAboutDlg>(nullptr, game);
}
std::unique_ptr<CDialog> MakeSave(TestGameWindow& game) {
    return std::make_unique<CSaveGameDlg>(nullptr, game.Board());
}
std::unique_ptr<CDialog> MakeLoad(TestGameWindow& game) {
    return std::make_unique<CLoadGameDlg>(nullptr, game.Loader());
}
std::unique_ptr<CDialog> MakeSetting(TestGameWindow&) {
    return std::make_unique<CSettingDlg>(nullptr);
}

// The rows that hold ink (anything well darker than white in red) inside area.
std::pair<int, int> InkRows(const QImage& image, const QRect& area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qRed(image.pixel(x, y)) >= 160) continue;
            if (top < 0) top = y;
            bottom = y;
            break;
        }
    }
    return {top, bottom};
}

// Whether every scale x scale block of area is one colour, as in a picture enlarged from 1x.
bool IsBlocky(const QImage& image, const QRect& area, int scale) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != image.pixel(x - x % scale, y - y % scale)) return false;
    return true;
}

// The title as the DC draws it straight at the given scale: the bold system font, scale times
// as tall, in the header's rectangle scaled up.
QImage TitleDrawnAtScale(const char16_t* title, int width, int scale) {
    QImage image(width, 24 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    LOGFONT lf{};
    GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
    lf.lfHeight *= scale;
    lf.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirect(&lf);
    CDC dc;
    PlatformProbe::AttachSurface(dc, &image);
    dc.SelectObject(font);
    dc.SetTextColor(RGB(0, 0, 255));
    RECT rect{8 * scale, 0, width, 24 * scale};
    dc.DrawText(title, -1, &rect, DT_SINGLELINE | DT_VCENTER);
    dc.DeleteDC();
    DeleteObject(font);
    return image;
}

class DialogHeaderLook : public ::testing::TestWithParam<HeaderCase> {
  protected:
    void SetUp() override {
        sandbox.MakeFolder(".");
        SetUiScaleOverride(GetParam().scale);
    }
    void TearDown() override { SetUiScaleOverride(0); }

    SavedGamesSandbox sandbox;
    TestGameWindow game;
};

TEST_P(DialogHeaderLook, RuleSpansTheDialogAndTitleIsDrawnAtItsScale) {
    const HeaderCase& c = GetParam();
    const int s = c.scale;
    std::unique_ptr<CDialog> dlg = c.make(game);
    QImage shot, painted;
    RunModal(*dlg, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PlatformProbe::Widget(*dlg)));
        shot = Screenshot(*dlg);
        painted = PlatformProbe::PaintSurface(*dlg)
                      .copy(); // under the controls, some of which cross the rule
        dlg->EndDialog(IDCANCEL);
    });
    ASSERT_FALSE(shot.isNull());
    const int width = shot.width();
    ASSERT_EQ(width, 240 * s) << "as wide as the handheld's screen, and the game window";
    ASSERT_EQ(painted.width(), width) << "painted at the window's resolution, across its width";

    for (int y = 24 * s; y < 25 * s; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(painted.pixel(x, y), kBlue) << "rule at (" << x << ", " << y << ")";
    EXPECT_NE(painted.pixel(width - 1, 24 * s - 1), kBlue) << "the rule is one logical row";
    EXPECT_NE(painted.pixel(width - 1, 25 * s), kBlue) << "the rule is one logical row";

    const QRect titleArea(8 * s, 0, width - 8 * s, 24 * s);
    const QImage expected = TitleDrawnAtScale(c.title, width, s);
    const auto [top, bottom] = InkRows(shot, titleArea);
    const auto [expectedTop, expectedBottom] = InkRows(expected, titleArea);
    ASSERT_GE(top, 0) << "a title";
    EXPECT_NEAR(bottom - top, expectedBottom - expectedTop, 1) << "the font's height at the scale";
    EXPECT_NEAR(top, expectedTop, 1);
    if (s > 1) {
        EXPECT_FALSE(IsBlocky(shot, titleArea, s)) << "not enlarged from scale 1";
    }
}

std::vector<HeaderCase> Cases() {
    std::vector<HeaderCase> cases;
    for (int scale : {1, 2, 3}) {
        cases.push_back({"About", MakeAbout, u"About", scale});
        cases.push_back({"Save", MakeSave, u"Save Game", scale});
        cases.push_back({"Load", MakeLoad, u"Load Game", scale});
        cases.push_back({"Setting", MakeSetting, u"Setting", scale});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogHeaderLook, ::testing::ValuesIn(Cases()));

} // namespace
