#include "CDialog.h"

#include "AfterModal.h"
#include "CCommandBarPrivate.h"
#include "CDC.h"
#include "CWinApp.h"
#include "CWndPrivate.h"
#include "ColorConversion.h"
#include "DialogControls.h"
#include "DialogUnits.h"
#include "DialogWindow.h"
#include "EmbeddedFile.h"
#include "Gdi.h"
#include "IconDecoder.h"
#include "PlatformDebug.h"
#include "ScaledStyle.h"
#include "UiScale.h"
#include "WideText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ResourceTable.h"

namespace {

// The frame's OK / Cancel row under a template that has no such buttons, in logical pixels.
constexpr int kButtonRowHeight = 28;
constexpr int kFrameButtonWidth = 50;
constexpr int kFrameButtonHeight = 20;
constexpr int kFrameButtonGap = 6;
constexpr int kIconPixels = 32; // an icon static shows the icon at its standard size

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
    // An icon has its own size, in the middle of its template's box.
    if (item.controlClass == ControlClass::Static && (item.style & SS_TYPEMASK) == SS_ICON) {
        const QPoint centre = rect.center();
        rect.setSize(QSize(kIconPixels, kIconPixels));
        rect.moveCenter(centre);
    }
    return rect;
}

// Where the controls end on the right; 0 without controls.
int ControlsWidth(const DialogTemplate& dialog, const DialogUnits& units) {
    QRect group;
    for (int i = 0; i < dialog.itemCount; ++i)
        group |= ControlRect(dialog.items[i], units);
    return group.isEmpty() ? 0 : group.right() + 1;
}

// A dialog widened to the screen has its controls, as a group, in its middle: what the
// template centres is centred in the window. 0 when they fill the width.
int CentringShift(const DialogTemplate& dialog, const DialogUnits& units, int width) {
    QRect group;
    for (int i = 0; i < dialog.itemCount; ++i)
        group |= ControlRect(dialog.items[i], units);
    return group.isEmpty() ? 0 : std::max(0, (width - group.width()) / 2 - group.left());
}

} // namespace

struct CDialog::Controls {
    struct Item {
        std::unique_ptr<CWnd> wnd;
        DWORD style;
        UINT ctlColor;
        QPalette::ColorRole textRole;
        QColor platformText; // the control's own text colour, before any handler changed it
    };
    std::vector<Item> items;
    QMetaObject::Connection focusWatch;
};

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId), m_parentWnd(parent), m_controls(std::make_unique<Controls>()) {}

CDialog::~CDialog() {
    DestroyWindow();
}

int CDialog::DoModal() {
    PLATFORM_ASSERT(!m_window, "DoModal: dialog %u is running already", m_templateId);
    if (m_window) return -1;
    m_template = FindDialogTemplate(m_templateId);
    PLATFORM_ASSERT(m_template, "DoModal: no dialog template %u", m_templateId);
    if (!m_template) return -1;
    const AfterModal afterModal;
    m_ended = false;
    m_result = IDCANCEL;
    CreateWindow(*m_template);
    const BOOL defaultFocus = OnInitDialog();
    RefreshControlColours();
    if (!m_ended) {
        m_window->show();
        CenterWindow(); // once shown, when the frame around it is known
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
    for (const Controls::Item& item : m_controls->items)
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
        m_commandBar = std::make_unique<CCommandBar>(*this);
        m_window->SetCommandBarRowsShowSurface(false);
        const int barHeight = CommandBarHeight();
        m_window->SetBottomRows(
            m_template->picture || HasOwnOkOrCancel(*m_template) ? 0 : kButtonRowHeight, barHeight);
        CCommandBar* bar = m_commandBar.get();
        m_window->Place(CCommandBarPrivate::Widget(*bar),
                        QRect(0, m_window->CommandBarTop(), m_window->LogicalWidth(), barHeight),
                        [bar](double scale) { CCommandBarPrivate::SetScale(*bar, scale); });
    }
    return m_commandBar.get();
}

void CDialog::RunPendingPaint() {
    if (!CWndPrivate::TakePaintRequest(*this)) return;
    CWndPrivate::DispatchPaint(*this);
    RefreshControlColours();
}

int CDialog::CommandBarHeight() const {
    return m_template->picture ? m_template->picture->commandBarHeight : kButtonRowHeight;
}

void CDialog::CreateWindow(const DialogTemplate& dialog) {
    const QFont font = DialogUnits::TemplateFont(dialog.fontPoints, dialog.fontFace);
    const DialogUnits units(font);
    const PictureLayout* picture = dialog.picture;

    DialogWindow::Options options;
    options.font = font;
    options.scale = GetUiScale();
    options.resizable = picture != nullptr;
    options.closeSendsOk = (dialog.exStyle & WS_EX_CAPTIONOKBTN) != 0;
    // A picture has its own size, and its paint surface the rows of its command bar below it,
    // which it shows until the bar is built; a dialog is as wide as the screen, where every
    // dialog filled the width, unless its controls reach past it.
    const DeviceProfile& device = GetDeviceProfile();
    options.client = picture
                         ? QSize(picture->width, picture->height)
                         : QSize(std::max(int(device.screenWidth), ControlsWidth(dialog, units)),
                                 units.ToPixelsY(dialog.cy));
    const QSize surface = picture
                              ? QSize(picture->width, picture->height + picture->commandBarHeight)
                              : options.client;

    QWidget* owner = m_parentWnd ? CWndPrivate::Widget(*m_parentWnd) : nullptr;
    if (const CWinApp* app = AfxGetApp();
        !owner && app && app->m_pMainWnd && app->m_pMainWnd != this)
        owner = CWndPrivate::Widget(*app->m_pMainWnd);
    ScaledStyle::Install(); // before the window exists, so it is made with the style it keeps
    m_window = std::make_unique<DialogWindow>(*this, options, owner);
    // Dialogs are white, as on the handheld, where a fresh paint surface matches them.
    const QColor background = picture ? QColor(Qt::black) : QColor(Qt::white);
    if (!picture) {
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, background);
        m_window->setPalette(palette);
    }
    m_window->SetMargin(background);
    m_window->setWindowTitle(WideText::ToQString(dialog.caption));
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (picture)
        flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    m_window->setWindowFlags(flags);
    // Modal from its first showing: the windows under it take no input while it runs.
    m_window->setWindowModality(Qt::ApplicationModal);
    // A dialog's surface has the window's device pixels, so that what its paint handler draws is
    // as crisp as its controls; the game window's picture is drawn in logical pixels and enlarged.
    CWndPrivate::AttachWindow(*this, m_window.get(), surface, background,
                              m_window->DevicePixelsPerLogical());

    CreateControls(dialog, units);
    if (picture) {
        // The bar's place: until the bar is built, the picture's paint handler draws it.
        m_window->SetBottomRows(0, CommandBarHeight());
        m_window->SetCommandBarRowsShowSurface(true);
    } else if (!HasOwnOkOrCancel(dialog))
        CreateFrameButtons();

    m_controls->focusWatch = QObject::connect(
        qApp, &QApplication::focusChanged, m_window.get(), [this](QWidget* old, QWidget* now) {
            for (const Controls::Item& item : m_controls->items) {
                QWidget* control = CWndPrivate::Widget(*item.wnd);
                if (!qobject_cast<QLineEdit*>(control)) continue;
                if (control == old)
                    CWndPrivate::DispatchEditFocus(*this, item.wnd->GetDlgCtrlID(), false);
                if (control == now)
                    CWndPrivate::DispatchEditFocus(*this, item.wnd->GetDlgCtrlID(), true);
            }
        });
}

void CDialog::CreateControls(const DialogTemplate& dialog, const DialogUnits& units) {
    DialogControls controls(m_window.get());
    const int left = CentringShift(dialog, units, m_window->LogicalWidth());
    for (int i = 0; i < dialog.itemCount; ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        QWidget* widget = controls.Create(item);
        if (!widget) continue;
        std::function<void(double)> onScale;
        if (auto* label = qobject_cast<QLabel*>(widget); label && item.iconId) {
            // Frames up to twice the size shown at this window's scale (past a window icon's),
            // so that a larger one is scaled down rather than a smaller one up.
            const QIcon icon =
                IconDecoder::Decode(EmbeddedFile(BinaryKind::Icon, item.iconId),
                                    2 * kIconPixels * m_window->DevicePixelsPerLogical());
            onScale = [label, icon](double scale) {
                const int pixels = int(std::lround(kIconPixels * scale));
                label->setPixmap(icon.pixmap(QSize(pixels, pixels), label->devicePixelRatioF()));
            };
        }
        m_window->Place(widget, ControlRect(item, units).translated(left, 0), onScale);
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && item.id != IDC_STATIC) {
            const UINT id = item.id;
            QObject::connect(button, &QAbstractButton::clicked, m_window.get(),
                             [this, id] { CWndPrivate::DispatchCommand(*this, id); });
        }
        auto wnd = std::make_unique<CWnd>();
        CWndPrivate::AttachControl(*wnd, widget, item.id, this);
        const UINT ctlColor = DialogControls::CtlColorKind(item);
        const QPalette::ColorRole role = TextRole(ctlColor);
        m_controls->items.push_back(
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
                         [this, command] { CWndPrivate::DispatchCommand(*this, command); });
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
            qobject_cast<QComboBox*>(CWndPrivate::Widget(*control)) ? CB_ADDSTRING : LB_ADDSTRING;
        for (int s = 0; s < data.count; ++s)
            control->SendMessage(add, 0, reinterpret_cast<LPARAM>(data.strings[s]));
    }
}

void CDialog::SetDefaultFocus() {
    for (const Controls::Item& item : m_controls->items) {
        QWidget* control = CWndPrivate::Widget(*item.wnd);
        if ((item.style & WS_TABSTOP) && control->isEnabled()) {
            // Marked from the start, so a keyboard user sees where the keys go.
            m_window->setAttribute(Qt::WA_KeyboardFocusChange);
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::RefreshControlColours() {
    for (const Controls::Item& item : m_controls->items) {
        QWidget* control = CWndPrivate::Widget(*item.wnd);
        CDC dc;
        dc.SetTextColor(ToColorRef(item.platformText));
        CWndPrivate::DispatchCtlColor(*this, &dc, item.wnd.get(), item.ctlColor);
        const QColor wanted = ToQColor(dc.GetTextColor());
        if (control->palette().color(item.textRole) == wanted) continue;
        QPalette palette = control->palette();
        palette.setColor(item.textRole, wanted);
        control->setPalette(palette);
    }
}

void CDialog::DestroyWindow() {
    if (!m_window) return;
    QObject::disconnect(m_controls->focusWatch);
    m_commandBar.reset();
    m_controls->items.clear();
    CWndPrivate::AttachWindow(*this, nullptr, QSize(), QColor());
    m_window.reset();
}
