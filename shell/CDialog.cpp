#include "CDialog.h"

#include "CDC.h"
#include "CWinApp.h"
#include "DialogControls.h"
#include "DialogUnits.h"
#include "DialogWindow.h"
#include "Gdi.h"
#include "ScaledStyle.h"
#include "UiScale.h"
#include "WideText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "../res/ResourceTable.h"

namespace {

// The frame's OK / Cancel row under a template that has no such buttons, in logical pixels.
constexpr int kButtonRowHeight = 28;
constexpr int kFrameButtonWidth = 50;
constexpr int kFrameButtonHeight = 20;
constexpr int kFrameButtonGap = 6;
constexpr int kIconPixels = 32; // an icon static shows the icon at its standard size

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}
COLORREF ToColorRef(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

QPalette::ColorRole TextRole(UINT ctlColor) {
    switch (ctlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
        return QPalette::Text;
    case CTLCOLOR_BTN:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

bool HasOwnOkOrCancel(const DialogTemplate& dialog) {
    return std::any_of(
        dialog.items, dialog.items + dialog.itemCount,
        [](const DialogItemTemplate& item) { return item.id == IDOK || item.id == IDCANCEL; });
}

// A closed combo box is as tall as its text; the template's height is its open list's.
QRect ControlRect(const DialogItemTemplate& item, const DialogUnits& units) {
    QRect rect = units.ToPixels(item.x, item.y, item.cx, item.cy);
    if (item.controlClass == ControlClass::ComboBox) rect.setHeight(units.ToPixelsY(12));
    if (item.controlClass == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON)
        rect.setSize(QSize(kIconPixels, kIconPixels));
    return rect;
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() {
    DestroyWindow();
}

int CDialog::DoModal() {
    if (m_window) return -1;
    m_template = FindDialogTemplate(m_templateId);
    if (!m_template) return -1;
    m_ended = false;
    m_result = IDCANCEL;
    CreateWindow(*m_template);
    const BOOL defaultFocus = OnInitDialog();
    RefreshControlColours();
    if (!m_ended) {
        m_window->show();
        m_window->activateWindow();
        if (defaultFocus) SetDefaultFocus();
        m_window->exec();
    }
    const int result = m_ended ? m_result : int(IDCANCEL);
    DestroyWindow();
    return result;
}

BOOL CDialog::OnInitDialog() {
    FillFromInitData();
    return TRUE;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_window) m_window->done(result);
}

CWnd* CDialog::GetDlgItem(UINT id) const {
    for (const Item& item : m_items)
        if (item.wnd->GetDlgCtrlID() == id) return item.wnd.get();
    return nullptr;
}

void CDialog::CheckDlgButton(UINT id, UINT check) {
    SendDlgItemMessage(id, BM_SETCHECK, check);
}

UINT CDialog::IsDlgButtonChecked(UINT id) const {
    CWnd* button = GetDlgItem(id);
    return button ? UINT(button->SendMessage(BM_GETCHECK)) : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(UINT firstId, UINT lastId, UINT checkId) {
    for (UINT id = firstId; id <= lastId && id >= firstId; ++id)
        if (GetDlgItem(id)) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

LRESULT CDialog::SendDlgItemMessage(UINT id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

int CDialog::GetDlgItemText(UINT id, WCHAR* buffer, int maxCount) const {
    if (CWnd* item = GetDlgItem(id)) return item->GetWindowText(buffer, maxCount);
    WideText::CopyTo(QString(), buffer, maxCount);
    return 0;
}

void CDialog::SetDlgItemText(UINT id, const WCHAR* text) {
    if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

CCommandBar* CDialog::GetCommandBar() {
    if (!m_window) return nullptr;
    if (!m_commandBar) {
        m_commandBar = std::make_unique<CCommandBar>(*this, m_window.get());
        m_window->SetBottomRows(IsGameWindow() || HasOwnOkOrCancel(*m_template) ? 0
                                                                                : kButtonRowHeight,
                                kCommandBarHeight);
        CCommandBar* bar = m_commandBar.get();
        m_window->Place(
            bar->GetWidget(),
            QRect(0, m_window->CommandBarTop(), m_window->LogicalWidth(), kCommandBarHeight),
            [bar](double scale) { bar->SetScale(scale); });
    }
    return m_commandBar.get();
}

void CDialog::RunPendingPaint() {
    if (!TakePaintRequest()) return;
    DispatchPaint();
    RefreshControlColours();
}

bool CDialog::IsGameWindow() const {
    return m_template && (m_template->exStyle & WS_EX_APPWINDOW);
}

void CDialog::CreateWindow(const DialogTemplate& dialog) {
    const QFont font = DialogUnits::TemplateFont(dialog.fontPoints, dialog.fontFace);
    const DialogUnits units(font);
    const bool game = IsGameWindow();

    DialogWindow::Options options;
    options.font = font;
    options.scale = GetUiScale();
    options.resizable = game;
    options.closeSendsOk = (dialog.exStyle & WS_EX_CAPTIONOKBTN) != 0;
    // The game picture has its own size; a dialog is at least as wide as the handheld screen,
    // where every dialog filled the width.
    options.client = game ? QSize(kGamePictureWidth, kGamePictureHeight)
                          : QSize(std::max(kGamePictureWidth, units.ToPixelsX(dialog.cx)),
                                  units.ToPixelsY(dialog.cy));
    const QSize surface = game ? QSize(kGamePictureWidth, kGameSurfaceHeight) : options.client;

    QWidget* owner = m_parentWnd ? m_parentWnd->GetWidget() : nullptr;
    if (const CWinApp* app = AfxGetApp();
        !owner && app && app->m_pMainWnd && app->m_pMainWnd != this)
        owner = app->m_pMainWnd->GetWidget();
    ScaledStyle::Install(); // before the window exists, so it is made with the style it keeps
    m_window = std::make_unique<DialogWindow>(*this, options, owner);
    // Dialogs are white, as on the handheld, where a fresh paint surface matches them.
    const QColor background = game ? QColor(Qt::black) : QColor(Qt::white);
    if (!game) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, background);
        m_window->setPalette(palette);
    }
    m_window->SetMargin(background);
    m_window->setWindowTitle(WideText::ToQString(dialog.caption));
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (game)
        flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    m_window->setWindowFlags(flags);
    // Modal from its first showing: the windows under it take no input while it runs.
    m_window->setWindowModality(Qt::ApplicationModal);
    AttachWindow(m_window.get(), surface, background);

    CreateControls(dialog, units);
    if (game)
        m_window->SetBottomRows(0, kCommandBarHeight); // the bar's place, empty until it is built
    else if (!HasOwnOkOrCancel(dialog))
        CreateFrameButtons();

    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, m_window.get(),
                                    [this](QWidget* old, QWidget* now) {
                                        for (const Item& item : m_items) {
                                            QWidget* control = item.wnd->GetWidget();
                                            if (!qobject_cast<QLineEdit*>(control)) continue;
                                            if (control == old)
                                                DispatchEditFocus(item.wnd->GetDlgCtrlID(), false);
                                            if (control == now)
                                                DispatchEditFocus(item.wnd->GetDlgCtrlID(), true);
                                        }
                                    });
}

void CDialog::CreateControls(const DialogTemplate& dialog, const DialogUnits& units) {
    DialogControls controls(m_window.get());
    for (int i = 0; i < dialog.itemCount; ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        QWidget* widget = controls.Create(item);
        if (!widget) continue;
        std::function<void(double)> onScale;
        if (auto* label = qobject_cast<QLabel*>(widget); label && item.iconId) {
            QIcon icon;
            if (HICON loaded = LoadIcon(item.iconId)) {
                icon = loaded->icon;
                DeleteObject(loaded);
            }
            onScale = [label, icon](double scale) {
                const int pixels = int(std::lround(kIconPixels * scale));
                label->setPixmap(icon.pixmap(QSize(pixels, pixels), label->devicePixelRatioF()));
            };
        }
        m_window->Place(widget, ControlRect(item, units), onScale);
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && item.id != IDC_STATIC) {
            const UINT id = item.id;
            QObject::connect(button, &QAbstractButton::clicked, m_window.get(),
                             [this, id] { DispatchCommand(id); });
        }
        auto wnd = std::make_unique<CWnd>();
        wnd->AttachControl(widget, item.id, this);
        const UINT ctlColor = DialogControls::CtlColorKind(item);
        const QPalette::ColorRole role = TextRole(ctlColor);
        m_items.push_back(
            {std::move(wnd), item.style, ctlColor, role, widget->palette().color(role)});
    }
}

void CDialog::CreateFrameButtons() {
    m_window->SetBottomRows(kButtonRowHeight, 0);
    const int top = m_window->ButtonRowTop() + (kButtonRowHeight - kFrameButtonHeight) / 2;
    int left = m_window->LogicalWidth() - 2 * (kFrameButtonWidth + kFrameButtonGap);
    for (const auto& [id, text] :
         {std::pair<UINT, const char*>{IDOK, "OK"}, {IDCANCEL, "Cancel"}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), m_window.get());
        button->setAutoDefault(false);
        button->setDefault(id == IDOK);
        const UINT command = id;
        QObject::connect(button, &QPushButton::clicked, m_window.get(),
                         [this, command] { DispatchCommand(command); });
        m_window->Place(button, QRect(left, top, kFrameButtonWidth, kFrameButtonHeight));
        left += kFrameButtonWidth + kFrameButtonGap;
    }
}

void CDialog::FillFromInitData() {
    if (!m_template || !m_template->initData) return;
    for (int i = 0; i < m_template->initDataCount; ++i) {
        const DialogInitData& data = m_template->initData[i];
        CWnd* control = GetDlgItem(data.controlId);
        if (!control) continue;
        const UINT add =
            qobject_cast<QComboBox*>(control->GetWidget()) ? CB_ADDSTRING : LB_ADDSTRING;
        for (int s = 0; s < data.count; ++s)
            control->SendMessage(add, 0, reinterpret_cast<LPARAM>(data.strings[s]));
    }
}

void CDialog::SetDefaultFocus() {
    for (const Item& item : m_items) {
        QWidget* control = item.wnd->GetWidget();
        if ((item.style & WS_TABSTOP) && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::RefreshControlColours() {
    for (const Item& item : m_items) {
        QWidget* control = item.wnd->GetWidget();
        CDC dc;
        dc.SetTextColor(ToColorRef(item.platformText));
        DispatchCtlColor(&dc, item.wnd.get(), item.ctlColor);
        const QColor wanted = ToQColor(dc.GetTextColor());
        if (control->palette().color(item.textRole) == wanted) continue;
        QPalette palette = control->palette();
        palette.setColor(item.textRole, wanted);
        control->setPalette(palette);
    }
}

void CDialog::DestroyWindow() {
    if (!m_window) return;
    QObject::disconnect(m_focusWatch);
    m_commandBar.reset();
    m_items.clear();
    AttachWindow(nullptr, QSize(), QColor());
    m_window.reset();
}
