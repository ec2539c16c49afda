// Message boxes: the two styles and what each way of answering returns, and the box whose
// text comes from the string table with the application title as caption.
#include "CWinApp.h"
#include "PlatformFile.h"
#include "PlatformProbe.h"
#include "WindowingTestSupport.h"
#include "resource.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

enum class Answer { Ok, Yes, No, Escape, Close };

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
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxAnswers : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswers, ReturnTheStandardIds) {
    const BoxCase& c = GetParam();
    CDialog owner(IDD_ABOUT);
    RunModal(owner, [&] {
        QStringList buttons;
        QString text, caption;
        QWidget* parent = nullptr;
        WhenMessageBoxShows([&](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                buttons << button->text().remove('&');
            text = box->text();
            caption = box->windowTitle();
            parent = box->parentWidget();
            Give(box, c.answer);
        });
        EXPECT_EQ(owner.MessageBox(u"Are you sure to quit game now?", u"Fivora", c.type),
                  c.expected);
        buttons.sort();
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_EQ(text, "Are you sure to quit game now?");
        EXPECT_EQ(caption, "Fivora");
        EXPECT_EQ(parent, PlatformProbe::Widget(owner)) << "owned by the window";
        owner.EndDialog(IDOK);
    });
}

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
    void TearDown() override { SetModuleFileNameOverride(nullptr); }
};

TEST_P(StringTableBox, HasTheApplicationTitleAsCaption) {
    SetModuleFileNameOverride(GetParam().programPath);
    CWinApp app; // built without a name, as the game's is
    QString text, caption;
    WhenMessageBoxShows([&](QMessageBox* box) {
        text = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox(IDS_YOU_WIN), int(IDOK));
    EXPECT_EQ(text, "Congratulations! You Win!");
    EXPECT_EQ(caption, GetParam().title);
    EXPECT_EQ(std::u16string(app.m_pszAppName), QString(GetParam().title).toStdU16String());
}

INSTANTIATE_TEST_SUITE_P(ProgramNames, StringTableBox,
                         testing::Values(TitleCase{u"\\opt\\fivora\\Fivora", "Fivora"},
                                         TitleCase{u"\\Program Files\\Fivora.exe", "Fivora"},
                                         TitleCase{u"\\games\\five.in.row", "five.in"}));

TEST(StringTableBox, NamedApplicationKeepsItsNameAndAMissingStringGivesAnEmptyText) {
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

} // namespace
