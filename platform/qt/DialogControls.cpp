#include "DialogControls.h"

#include "ControlAdapter.h"
#include "RadioGroup.h"
#include "WideText.h"
#include "WindowMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

DialogControls::DialogControls(QWidget* parent) : m_parent(parent) {}

QWidget* DialogControls::Create(const DialogItemTemplate& item) {
    if (item.style & WS_GROUP) m_radioGroup = nullptr;
    QWidget* control = nullptr;
    switch (item.controlClass) {
    case ControlClass::Button:
        control = CreateButton(item);
        break;
    case ControlClass::Static:
        control = CreateStatic(item);
        break;
    case ControlClass::Edit:
        control = CreateEdit(item);
        break;
    case ControlClass::ListBox:
        control = CreateListBox(item);
        break;
    case ControlClass::ComboBox:
        control = CreateComboBox(item);
        break;
    }
    if (!control) return nullptr;
    // Tab order is template order, as Qt's is creation order; only tab stops take Tab. A radio
    // group chooses its own stop.
    if (!IsRadioButton(item))
        control->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    return control;
}

UINT DialogControls::CtlColorKind(const DialogItemTemplate& item) {
    switch (item.controlClass) {
    case ControlClass::Edit:
        return CTLCOLOR_EDIT;
    case ControlClass::ListBox:
    case ControlClass::ComboBox:
        return CTLCOLOR_LISTBOX;
    case ControlClass::Button:
        return IsPushButton(item) ? CTLCOLOR_BTN : CTLCOLOR_STATIC;
    case ControlClass::Static:
        return CTLCOLOR_STATIC;
    }
    return CTLCOLOR_STATIC;
}

bool DialogControls::IsPushButton(const DialogItemTemplate& item) {
    const DWORD type = item.style & BS_TYPEMASK;
    return item.controlClass == ControlClass::Button &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool DialogControls::IsRadioButton(const DialogItemTemplate& item) {
    return item.controlClass == ControlClass::Button &&
           (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

QWidget* DialogControls::CreateButton(const DialogItemTemplate& item) {
    const QString text = WideText::ToQString(item.text);
    switch (item.style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
        return new QCheckBox(text, m_parent);
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(text, m_parent);
        CurrentRadioGroup()->Add(radio);
        return radio;
    }
    case BS_GROUPBOX: {
        auto* group = new QGroupBox(text, m_parent);
        // A frame drawn behind the controls it surrounds; it never takes their clicks.
        group->lower();
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    default: {
        auto* button = new QPushButton(text, m_parent);
        button->setAutoDefault(false);
        button->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return button;
    }
    }
}

QWidget* DialogControls::CreateStatic(const DialogItemTemplate& item) {
    auto* label = new QLabel(m_parent);
    const DWORD type = item.style & SS_TYPEMASK;
    if (type == SS_ICON) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label; // the dialog gives it its picture at the window's scale
    }
    label->setText(WideText::ToQString(item.text));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment((type == SS_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QWidget* DialogControls::CreateEdit(const DialogItemTemplate& item) {
    auto* edit = new QLineEdit(WideText::ToQString(item.text), m_parent);
    edit->setFrame((item.style & WS_BORDER) != 0);
    return edit; // a line edit scrolls its text sideways by itself
}

QWidget* DialogControls::CreateListBox(const DialogItemTemplate& item) {
    auto* list = new QListWidget(m_parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape((item.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    ControlAdapter::SetSorted(list, (item.style & LBS_SORT) != 0);
    return list;
}

QWidget* DialogControls::CreateComboBox(const DialogItemTemplate&) {
    // Only the drop-down list kind is made: the user picks, never types.
    auto* combo = new QComboBox(m_parent);
    combo->setEditable(false);
    combo->setMaxVisibleItems(8);
    return combo;
}

RadioGroup* DialogControls::CurrentRadioGroup() {
    if (!m_radioGroup) m_radioGroup = new RadioGroup(m_parent);
    return m_radioGroup;
}
