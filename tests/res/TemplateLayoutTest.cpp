// Every dialog template's controls fit inside the dialog and keep apart, except where a group
// box frames the controls it groups. A combo box's height in the template is its open list's;
// closed, it is one line tall.
#include "GameResources.h"

#include <gtest/gtest.h>

namespace {

struct Box {
    int left, top, right, bottom;
};

constexpr int kClosedComboHeight = 12;

Box BoxOf(const DialogItemTemplate& item) {
    const int height = item.controlClass == ControlClass::ComboBox ? kClosedComboHeight : item.cy;
    return {item.x, item.y, item.x + item.cx, item.y + height};
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsGroupBox(const DialogItemTemplate& item) {
    return item.controlClass == ControlClass::Button && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

TEST(TemplateLayout, ControlsLieInsideTheirDialog) {
    const ResourceTable& table = GameResources();
    for (int d = 0; d < table.dialogCount; ++d) {
        const DialogTemplate& dialog = table.dialogs[d];
        for (int i = 0; i < dialog.itemCount; ++i) {
            const Box box = BoxOf(dialog.items[i]);
            EXPECT_GE(box.left, 0) << "dialog " << dialog.id << " control " << i;
            EXPECT_GE(box.top, 0) << "dialog " << dialog.id << " control " << i;
            EXPECT_LE(box.right, dialog.cx) << "dialog " << dialog.id << " control " << i;
            EXPECT_LE(box.bottom, dialog.cy) << "dialog " << dialog.id << " control " << i;
        }
    }
}

TEST(TemplateLayout, ControlsOverlapOnlyInsideAGroupBox) {
    const ResourceTable& table = GameResources();
    for (int d = 0; d < table.dialogCount; ++d) {
        const DialogTemplate& dialog = table.dialogs[d];
        for (int i = 0; i < dialog.itemCount; ++i) {
            for (int j = i + 1; j < dialog.itemCount; ++j) {
                const DialogItemTemplate& a = dialog.items[i];
                const DialogItemTemplate& b = dialog.items[j];
                if (IsGroupBox(a) || IsGroupBox(b)) continue;
                EXPECT_FALSE(Overlap(BoxOf(a), BoxOf(b)))
                    << "dialog " << dialog.id << ": controls " << i << " and " << j;
            }
        }
    }
}

} // namespace
