#include "ControlAdapter.h"

#include "WideText.h"
#include "WindowMessages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const char* const kSortedProperty = "fivoraSorted";

// Windows' default edit limit when EM_LIMITTEXT is given 0.
constexpr int kMaxEditLength = 0x7FFFFFFE;

// Case-insensitive order; texts equal but for case keep a fixed order between them.
bool SortsBefore(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
}

bool IsIndex(WPARAM index, int count) {
    return index < WPARAM(count);
}

} // namespace

QString ControlAdapter::Text(const QWidget* control) {
    if (!control) return {};
    if (control->isWindow()) return control->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    return {};
}

void ControlAdapter::SetText(QWidget* control, const QString& text) {
    if (!control) return;
    if (control->isWindow())
        control->setWindowTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

LRESULT ControlAdapter::Send(QWidget* control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto* list = qobject_cast<QListWidget*>(control))
        return SendToListBox(list, message, wParam, lParam);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return SendToComboBox(combo, message, wParam, lParam);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return SendToEdit(edit, message, wParam);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return SendToButton(button, message, wParam);
    return 0;
}

void ControlAdapter::SetSorted(QListWidget* list, bool sorted) {
    list->setProperty(kSortedProperty, sorted);
}

LRESULT ControlAdapter::SendToListBox(QListWidget* list, UINT message, WPARAM wParam,
                                      LPARAM lParam) {
    const int count = list->count();
    switch (message) {
    case LB_ADDSTRING: {
        const QString text = WideText::ToQString(reinterpret_cast<const WCHAR*>(lParam));
        const int row =
            list->property(kSortedProperty).toBool() ? SortedInsertRow(list, text) : count;
        // A row holds its text whole at any scale: the style's rows are as tall as the font's
        // ascent and descent alone, which underscores and descenders reach past.
        const QFontMetrics metrics(list->font());
        auto* entry = new QListWidgetItem(text);
        entry->setSizeHint(QSize(metrics.horizontalAdvance(text) + metrics.height(),
                                 metrics.height() + metrics.descent()));
        list->insertItem(row, entry);
        return row;
    }
    case LB_DELETESTRING: {
        if (!IsIndex(wParam, count)) return LB_ERR;
        const int row = int(wParam);
        const bool wasSelected = list->item(row)->isSelected();
        delete list->takeItem(row);
        if (wasSelected) SelectRow(list, -1);
        return list->count();
    }
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_SETCURSEL:
        if (!IsIndex(wParam, count)) {
            SelectRow(list, -1); // -1 clears the selection, and still answers LB_ERR
            return LB_ERR;
        }
        SelectRow(list, int(wParam));
        return LRESULT(wParam);
    case LB_GETCURSEL: {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.first());
    }
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
        if (!IsIndex(wParam, count)) return LB_ERR;
        const QString text = list->item(int(wParam))->text();
        if (message == LB_GETTEXT) // the caller's buffer holds LB_GETTEXTLEN + 1 characters
            WideText::CopyTo(text, reinterpret_cast<WCHAR*>(lParam), int(text.size()) + 1);
        return text.size();
    }
    case LB_GETCOUNT:
        return count;
    default:
        return 0;
    }
}

LRESULT ControlAdapter::SendToComboBox(QComboBox* combo, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    switch (message) {
    case CB_ADDSTRING: {
        // A drop-down list gains no selection from being filled.
        const int selected = combo->currentIndex();
        combo->addItem(WideText::ToQString(reinterpret_cast<const WCHAR*>(lParam)));
        combo->setCurrentIndex(selected);
        return combo->count() - 1;
    }
    case CB_SETCURSEL:
        if (!IsIndex(wParam, combo->count())) {
            combo->setCurrentIndex(-1);
            return CB_ERR;
        }
        combo->setCurrentIndex(int(wParam));
        return LRESULT(wParam);
    case CB_GETCURSEL:
        return combo->currentIndex() < 0 ? CB_ERR : combo->currentIndex();
    case CB_GETCOUNT:
        return combo->count();
    default:
        return 0;
    }
}

LRESULT ControlAdapter::SendToEdit(QLineEdit* edit, UINT message, WPARAM wParam) {
    if (message == EM_LIMITTEXT)
        edit->setMaxLength(wParam == 0 || wParam > WPARAM(kMaxEditLength) ? kMaxEditLength
                                                                          : int(wParam));
    return 0;
}

LRESULT ControlAdapter::SendToButton(QAbstractButton* button, UINT message, WPARAM wParam) {
    switch (message) {
    case BM_GETCHECK:
        return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK: {
        // An exclusive group refuses to clear its checked button; step outside it for a moment.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive) group->setExclusive(false);
        button->setChecked(wParam == BST_CHECKED);
        if (exclusive) group->setExclusive(true);
        return 0;
    }
    default:
        return 0;
    }
}

int ControlAdapter::SortedInsertRow(const QListWidget* list, const QString& text) {
    int low = 0, high = list->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (SortsBefore(text, list->item(mid)->text()))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

void ControlAdapter::SelectRow(QListWidget* list, int row) {
    if (row < 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(row);
    }
}
