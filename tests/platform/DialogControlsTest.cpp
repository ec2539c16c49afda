// Controls made from the dialog templates: kinds, texts, styles and places, and the
// standard messages of list boxes, combo boxes, edits and buttons.
#include "DialogUnits.h"
#include "WindowingTestSupport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

#include "PlatformProbe.h"
#include "ResourceTable.h"
#include "TestResources.h"

namespace {

// Runs the dialog at scale 1 and hands it to check while it is open.
void WhileOpen(UINT templateId, const std::function<void(CDialog&)>& check) {
    ScaleOverride scale(1);
    CDialog dialog(templateId);
    RunModal(dialog, [&] {
        check(dialog);
        dialog.EndDialog(IDCANCEL);
    });
}

template <typename T> T* Control(CDialog& dialog, UINT id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item ? qobject_cast<T*>(PlatformProbe::Widget(*item)) : nullptr;
}

// The standard conversion, worked out here from the font metrics on its own.
QRect Expected(const DialogTemplate& dialog, const DialogItemTemplate& item) {
    const QFont font = DialogUnits::TemplateFont(dialog.fontPoints, dialog.fontFace);
    const QFontMetrics metrics(font);
    const double baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const double baseY = metrics.height();
    const auto x = [&](int v) { return int(std::lround(v * baseX / 4)); };
    const auto y = [&](int v) { return int(std::lround(v * baseY / 8)); };
    const auto place = [&](const DialogItemTemplate& i) {
        const bool icon =
            i.controlClass == ControlClass::Static && (i.style & SS_TYPEMASK) == SS_ICON;
        QRect rect(x(i.x), y(i.y), x(i.cx), y(i.cy));
        if (icon) { // its own size, in the middle of its box
            const QPoint centre = rect.center();
            rect.setSize(QSize(32, 32));
            rect.moveCenter(centre);
        }
        return rect;
    };
    // The controls, as a group, stand in the middle of a dialog widened to the screen.
    QRect group;
    for (int i = 0; i < dialog.itemCount; ++i)
        group |= place(dialog.items[i]);
    const int width = std::max(int(GetDeviceProfile().screenWidth), x(dialog.cx));
    const int left = std::max(0, (width - group.width()) / 2 - group.left());
    return place(item).translated(left, 0);
}

TEST(DialogControls, TemplateFontIsTheSystemSansFaceAtElevenPixels) {
    const QFont font = DialogUnits::TemplateFont(8, u"System");
    EXPECT_EQ(font.pixelSize(), 11) << "8 points at 96 dots per inch";
    const DialogUnits units(font);
    EXPECT_EQ(units.BaseHeight(), QFontMetrics(font).height());
    // Every dialog's height fits the handheld's screen.
    const ResourceTable& table = *GetResourceTable();
    for (int i = 0; i < table.dialogCount; ++i)
        EXPECT_LE(units.ToPixelsY(table.dialogs[i].cy), table.device.screenHeight)
            << "template " << table.dialogs[i].id;
}

struct ItemCase {
    UINT templateId;
    int itemIndex;
    const char* qtClass;
};
void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << "template " << c.templateId << " item " << c.itemIndex << " " << c.qtClass;
}

class TemplateItems : public testing::TestWithParam<ItemCase> {};

TEST_P(TemplateItems, BecomeControlsAtTheirConvertedPlaces) {
    const ItemCase c = GetParam();
    const DialogTemplate* dialogTemplate = FindDialogTemplate(c.templateId);
    ASSERT_NE(dialogTemplate, nullptr);
    const DialogItemTemplate& item = dialogTemplate->items[c.itemIndex];
    WhileOpen(c.templateId, [&](CDialog& dialog) {
        const QList<QWidget*> controls =
            PlatformProbe::Widget(dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QWidget* control = nullptr;
        for (QWidget* candidate : controls)
            if (candidate->inherits(c.qtClass) &&
                candidate->pos() == Expected(*dialogTemplate, item).topLeft())
                control = candidate;
        ASSERT_NE(control, nullptr) << c.qtClass << " at the converted place";
        const QRect expected = Expected(*dialogTemplate, item);
        const bool icon =
            item.controlClass == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON;
        if (!icon) { // an icon has the icon's size
            EXPECT_EQ(control->width(), expected.width());
        }
        if (!icon &&
            item.controlClass != ControlClass::ComboBox) { // a closed combo: its text's height
            EXPECT_EQ(control->height(), expected.height());
        }
        if (item.id != IDC_STATIC) {
            EXPECT_EQ(PlatformProbe::Widget(*dialog.GetDlgItem(item.id)), control);
        }
        WCHAR text[64];
        if (item.id != IDC_STATIC && item.controlClass != ControlClass::Edit) {
            dialog.GetDlgItemText(item.id, text, 64);
            EXPECT_EQ(std::u16string(text), std::u16string(item.text));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateItems,
    testing::Values(ItemCase{IDD_OPTIONS, 0, "QLabel"}, ItemCase{IDD_OPTIONS, 1, "QComboBox"},
                    ItemCase{IDD_OPTIONS, 2, "QGroupBox"}, ItemCase{IDD_OPTIONS, 3, "QRadioButton"},
                    ItemCase{IDD_OPTIONS, 5, "QRadioButton"},
                    ItemCase{IDD_OPTIONS, 8, "QRadioButton"}, ItemCase{IDD_OPTIONS, 9, "QCheckBox"},
                    ItemCase{IDD_RENAME, 0, "QPushButton"}, ItemCase{IDD_RENAME, 1, "QPushButton"},
                    ItemCase{IDD_RENAME, 2, "QGroupBox"}, ItemCase{IDD_RENAME, 3, "QLabel"},
                    ItemCase{IDD_RENAME, 4, "QLineEdit"}, ItemCase{IDD_PICK, 0, "QListWidget"},
                    ItemCase{IDD_PICK, 2, "QPushButton"}, ItemCase{IDD_NOTE, 0, "QLabel"},
                    ItemCase{IDD_NOTE, 1, "QLabel"}));

TEST(DialogControls, StylesBecomeTheControlsBehaviour) {
    WhileOpen(IDD_RENAME, [](CDialog& dialog) {
        EXPECT_TRUE(Control<QPushButton>(dialog, IDOK)->isDefault());
        EXPECT_FALSE(Control<QPushButton>(dialog, IDCANCEL)->isDefault());
        EXPECT_TRUE(Control<QLineEdit>(dialog, IDC_ENTRY)->hasFrame());
        EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(dialog, IDOK))
            << "first tab stop has the focus";
    });
    WhileOpen(IDD_NOTE, [](CDialog& dialog) {
        EXPECT_TRUE(Control<QLabel>(dialog, IDC_NOTE_TITLE)->alignment() & Qt::AlignHCenter);
        QLabel* icon = nullptr;
        for (QLabel* label : PlatformProbe::Widget(dialog)->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) icon = label;
        ASSERT_NE(icon, nullptr) << "the icon static shows the application icon";
        EXPECT_EQ(icon->size(), QSize(32, 32));
    });
    WhileOpen(IDD_OPTIONS, [](CDialog& dialog) {
        EXPECT_FALSE(Control<QComboBox>(dialog, IDC_COLOUR)->isEditable());
        EXPECT_TRUE(Control<QListWidget>(dialog, IDC_COLOUR) == nullptr);
    });
    WhileOpen(IDD_PICK, [](CDialog& dialog) {
        auto* list = Control<QListWidget>(dialog, IDC_ITEMS);
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    });
}

TEST(DialogControls, ComboIsFilledFromInitDataWithoutASelection) {
    WhileOpen(IDD_OPTIONS, [](CDialog& dialog) {
        auto* combo = Control<QComboBox>(dialog, IDC_COLOUR);
        ASSERT_EQ(combo->count(), 5);
        const QString colours[] = {"Red", "Green", "Blue", "Grey", "Black"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(combo->itemText(i), colours[i]);
        EXPECT_EQ(dialog.SendDlgItemMessage(IDC_COLOUR, CB_GETCURSEL), CB_ERR);

        struct Case {
            WPARAM index;
            LRESULT answer;
            LRESULT selection;
        };
        for (const Case c :
             {Case{2, 2, 2}, Case{0, 0, 0}, Case{7, CB_ERR, CB_ERR}, Case{4, 4, 4},
              Case{5, CB_ERR, CB_ERR}, Case{1, 1, 1}, Case{WPARAM(-1), CB_ERR, CB_ERR}}) {
            EXPECT_EQ(dialog.SendDlgItemMessage(IDC_COLOUR, CB_SETCURSEL, c.index), c.answer)
                << c.index;
            EXPECT_EQ(dialog.SendDlgItemMessage(IDC_COLOUR, CB_GETCURSEL), c.selection) << c.index;
        }
        combo->setCurrentIndex(2); // as the user picks "Blue"
        EXPECT_EQ(dialog.SendDlgItemMessage(IDC_COLOUR, CB_GETCURSEL), 2);
    });
}

TEST(DialogControls, ListBoxKeepsItsItemsSortedIgnoringCase) {
    WhileOpen(IDD_PICK, [](CDialog& dialog) {
        const auto add = [&](const WCHAR* text) {
            return dialog.SendDlgItemMessage(IDC_ITEMS, LB_ADDSTRING, 0, LPARAM(text));
        };
        EXPECT_EQ(add(u"b"), 0);
        EXPECT_EQ(add(u"a"), 0);
        EXPECT_EQ(add(u"C"), 2);
        EXPECT_EQ(add(u"2024_03_05"), 0);
        EXPECT_EQ(add(u"B"), 2)
            << "equal but for case: upper case first, whatever the order of adding";
        EXPECT_EQ(add(u""), 0);
        EXPECT_EQ(add(u"a"), 3) << "a duplicate goes after its twin";

        const std::u16string expected[] = {u"", u"2024_03_05", u"a", u"a", u"B", u"b", u"C"};
        ASSERT_EQ(dialog.SendDlgItemMessage(IDC_ITEMS, LB_GETCOUNT), 7);
        for (int i = 0; i < 7; ++i) {
            WCHAR text[16] = {u'x'};
            EXPECT_EQ(dialog.SendDlgItemMessage(IDC_ITEMS, LB_GETTEXTLEN, i),
                      LRESULT(expected[i].size()));
            EXPECT_EQ(dialog.SendDlgItemMessage(IDC_ITEMS, LB_GETTEXT, i, LPARAM(text)),
                      LRESULT(expected[i].size()));
            EXPECT_EQ(std::u16string(text), expected[i]) << i;
        }
        WCHAR untouched[4] = {u'x', 0};
        EXPECT_EQ(dialog.SendDlgItemMessage(IDC_ITEMS, LB_GETTEXT, 7, LPARAM(untouched)), LB_ERR);
        EXPECT_EQ(untouched[0], u'x');
    });
}

TEST(DialogControls, ListBoxSelectionAndDeletion) {
    WhileOpen(IDD_PICK, [](CDialog& dialog) {
        const auto send = [&](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
            return dialog.SendDlgItemMessage(IDC_ITEMS, message, wParam, lParam);
        };
        EXPECT_EQ(send(LB_SETCURSEL, 0), LB_ERR) << "an empty list has nothing to select";
        EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
        for (const WCHAR* text : {u"c", u"a", u"b"})
            send(LB_ADDSTRING, 0, LPARAM(text));
        EXPECT_EQ(send(LB_GETCURSEL), LB_ERR) << "adding selects nothing";
        EXPECT_EQ(send(LB_SETCURSEL, 2), 2);
        EXPECT_EQ(send(LB_GETCURSEL), 2);

        EXPECT_EQ(send(LB_DELETESTRING, 0), 2) << "answers the items left";
        EXPECT_EQ(send(LB_GETCURSEL), 1) << "the selected item moved up with the others";
        EXPECT_EQ(send(LB_DELETESTRING, 1), 1);
        EXPECT_EQ(send(LB_GETCURSEL), LB_ERR) << "deleting the selected item leaves no selection";
        EXPECT_EQ(send(LB_DELETESTRING, 5), LB_ERR);

        EXPECT_EQ(send(LB_SETCURSEL, 0), 0);
        EXPECT_EQ(send(LB_SETCURSEL, WPARAM(-1)), LB_ERR);
        EXPECT_EQ(send(LB_GETCURSEL), LB_ERR) << "-1 clears the selection";

        Control<QListWidget>(dialog, IDC_ITEMS)->setCurrentRow(0); // as the user taps it
        EXPECT_EQ(send(LB_GETCURSEL), 0);
        EXPECT_EQ(send(LB_RESETCONTENT), 0);
        EXPECT_EQ(send(LB_GETCOUNT), 0);
        EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
    });
}

TEST(DialogControls, EditTakesNoMoreThanItsLimitAndTextIsReadWithinTheBuffer) {
    WhileOpen(IDD_RENAME, [](CDialog& dialog) {
        dialog.SendDlgItemMessage(IDC_ENTRY, EM_LIMITTEXT, 5);
        auto* edit = Control<QLineEdit>(dialog, IDC_ENTRY);
        edit->setFocus();
        QTest::keyClicks(edit, "abcdefgh");
        EXPECT_EQ(edit->text(), "abcde");

        struct Case {
            int maxCount;
            int copied;
            const char16_t* text;
        };
        for (const Case c : {Case{6, 5, u"abcde"}, Case{5, 4, u"abcd"}, Case{1, 0, u""}}) {
            WCHAR buffer[8];
            std::fill(std::begin(buffer), std::end(buffer), u'#');
            EXPECT_EQ(dialog.GetDlgItemText(IDC_ENTRY, buffer, c.maxCount), c.copied);
            EXPECT_EQ(std::u16string(buffer), std::u16string(c.text));
            EXPECT_EQ(buffer[c.maxCount], u'#') << "nothing written past maxCount";
        }
        WCHAR untouched[2] = {u'#', u'#'};
        EXPECT_EQ(dialog.GetDlgItemText(IDC_ENTRY, untouched, 0), 0);
        EXPECT_EQ(untouched[0], u'#');
    });
}

TEST(DialogControls, RadioButtonsOfOneGroupExcludeEachOther) {
    WhileOpen(IDD_OPTIONS, [](CDialog& dialog) {
        dialog.CheckRadioButton(IDC_SMALL, IDC_LARGE, IDC_LARGE);
        dialog.CheckRadioButton(IDC_ROUND, IDC_SQUARE, IDC_ROUND);
        const auto checked = [&] {
            std::vector<UINT> ids;
            for (UINT id : {IDC_SMALL, IDC_MEDIUM, IDC_LARGE, IDC_ROUND, IDC_SQUARE})
                if (dialog.IsDlgButtonChecked(id) == BST_CHECKED) ids.push_back(id);
            return ids;
        };
        EXPECT_EQ(checked(), (std::vector<UINT>{IDC_LARGE, IDC_ROUND}));

        QTest::mouseClick(Control<QRadioButton>(dialog, IDC_MEDIUM), Qt::LeftButton);
        EXPECT_EQ(checked(), (std::vector<UINT>{IDC_MEDIUM, IDC_ROUND}))
            << "choosing one clears the others of its group, and only those";
        QTest::mouseClick(Control<QRadioButton>(dialog, IDC_SQUARE), Qt::LeftButton);
        EXPECT_EQ(checked(), (std::vector<UINT>{IDC_MEDIUM, IDC_SQUARE}));
        QTest::mouseClick(Control<QRadioButton>(dialog, IDC_MEDIUM), Qt::LeftButton);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_MEDIUM), BST_CHECKED)
            << "a checked radio stays checked";

        dialog.CheckDlgButton(IDC_MEDIUM, BST_UNCHECKED);
        EXPECT_EQ(checked(), std::vector<UINT>{IDC_SQUARE}) << "a group can end with none checked";
        dialog.CheckDlgButton(IDC_GRID, BST_UNCHECKED);
        QTest::mouseClick(Control<QCheckBox>(dialog, IDC_GRID), Qt::LeftButton);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GRID), BST_CHECKED);
        QTest::mouseClick(Control<QCheckBox>(dialog, IDC_GRID), Qt::LeftButton);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_GRID), BST_UNCHECKED);
        EXPECT_EQ(checked(), std::vector<UINT>{IDC_SQUARE}) << "the check box is in no group";
        EXPECT_EQ(dialog.IsDlgButtonChecked(4321), BST_UNCHECKED) << "no such item";
    });
}

} // namespace
