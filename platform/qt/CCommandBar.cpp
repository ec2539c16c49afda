/*
 * Builds a command bar from resource tables: drop-down menu buttons on the left, toolbar buttons
 * after them, and shortcuts for the whole window. Menu items, toolbar buttons and shortcuts all
 * lead to SendCommand, which queues the command id for the owner window. The lists in
 * CCommandBarPrivate are tied together by index (menus with their buttons, tips with tool buttons)
 * or by command id (shortcuts with items and buttons). Insert the menus before loading
 * accelerators, because LoadAccelerators is what writes the keys beside the items.
 */
#include "CCommandBar.h"

#include "CCommandBarPrivate.h"
#include "PlatformDebug.h"

#include "CWnd.h"
#include "CWndPrivate.h"
#include "Gdi.h"
#include "GdiObjectData.h"
#include "MenuHopper.h"
#include "WideText.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ResourceTable.h"
#include "VirtualKeys.h"

namespace {

// Toolbar pictures are drawn on the classic button-face grey, which stands for "no paint".
constexpr QRgb kToolbarKey = qRgb(192, 192, 192);

constexpr int kWordsPerMenuButton = 7; // image, command, state, style, text id, 0, submenu
constexpr int kMenuTextPadding = 12;
constexpr int kToolbarGap = 4;

// Rounds to the nearest pixel: 12 at a scale of 1.25 gives 15, and 4 at 1.1 gives 4.
int Scaled(double value, double scale) {
    return int(std::lround(value * scale));
}

// Only an exact match with the key turns transparent, so a grey that is one step off stays
// visible.
QImage TransparentKey(const QImage& image) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    result.setAlphaChannel(image.createMaskFromColor(kToolbarKey, Qt::MaskOutColor));
    return result;
}

} // namespace

CCommandBarPrivate::CCommandBarPrivate(QWidget* window) : bar(new QWidget(window)) {
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Button);
    bar->show();
}

// The menus have no parent widget, so deleting the bar would not release them. The bar pointer is
// a QPointer: if the window has already destroyed the bar it is null, and the delete does nothing.
CCommandBarPrivate::~CCommandBarPrivate() {
    menus.clear();
    delete bar;
}

CCommandBar::CCommandBar(CWnd& owner)
    : m_owner(owner), m_qt(std::make_unique<CCommandBarPrivate>(CWndPrivate::Widget(owner))) {}

CCommandBar::~CCommandBar() = default;

// Works once per bar; a second call finds menu buttons and returns FALSE. The data is the menu id,
// the button count, then seven words for each button, so two buttons need 2 + 2 * 7 = 16 words.
BOOL CCommandBar::InsertMenuBar(UINT menuBarId) {
    const RawDataTemplate* data = FindRawData(menuBarId);
    PLATFORM_ASSERT(data, "InsertMenuBar: no menu-bar data %u", menuBarId);
    if (!data || data->wordCount < 2 || !m_qt->menuButtons.empty()) return FALSE;
    const MenuTemplate* menuTemplate = FindMenuTemplate(data->words[0]);
    const int count = data->words[1];
    if (!menuTemplate || data->wordCount < 2 + count * kWordsPerMenuButton) return FALSE;
    for (int i = 0; i < count; ++i) {
        const WORD* button = data->words + 2 + i * kWordsPerMenuButton;
        const int submenu = button[6];
        if (submenu >= menuTemplate->popupCount) return FALSE;
        const MenuPopupTemplate& popup = menuTemplate->popups[submenu];
        const WCHAR* text = FindString(button[4]);
        QMenu* menu = m_qt->menus.emplace_back(std::make_unique<QMenu>()).get();
        for (int item = 0; item < popup.itemCount; ++item) {
            const MenuItemTemplate& entry = popup.items[item];
            if (!entry.text) {
                menu->addSeparator();
                continue;
            }
            const UINT id = entry.id;
            QAction* action = menu->addAction(WideText::ToQString(entry.text));
            // ApplyShortcutTexts later finds the item's keys by this id.
            action->setData(id);
            // With the bar as context object, the connection ends when the bar is destroyed.
            QObject::connect(action, &QAction::triggered, m_qt->bar,
                             [this, id] { SendCommand(id); });
        }
        m_qt->AddMenuButton(WideText::ToQString(text ? text : popup.text), menu,
                            (button[2] & TBSTATE_ENABLED) != 0);
    }
    AddMenuKeys();
    Relayout();
    return TRUE;
}

// The bar owns the button as its child, and the list keeps a plain pointer. The caller adds the
// menu just before this, so one index names the same drop-down in both lists.
QToolButton* CCommandBarPrivate::AddMenuButton(const QString& text, QMenu* menu, bool enabled) {
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setAutoRaise(true);
    // A click must not take the keyboard focus from the control that has it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(enabled);
    QObject::connect(button, &QToolButton::clicked, bar,
                     [this, button, menu] { ShowMenu(button, menu); });
    button->show();
    menuButtons.push_back(button);
    return button;
}

void CCommandBarPrivate::ShowMenu(QToolButton* button, QMenu* menu) {
    // The bar is at the bottom: its menus open upwards, like the handheld's.
    menu->setFont(bar->font());
    // The height is asked for after the font is set, since it depends on it. With the button's top
    // at 500 and a menu 120 high, the menu starts at 380 and ends where the button begins.
    const QPoint above = button->mapToGlobal(QPoint(0, -menu->sizeHint().height()));
    menu->popup(above);
}

void CCommandBar::AddMenuKeys() {
    // F10 opens the first drop-down, as the menu bar of any desktop window does.
    auto* f10 =
        new QShortcut(QKeySequence(Qt::Key_F10), m_qt->bar, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, m_qt->bar, [this] { OpenMenuFromKeyboard(0); });
    auto* hopper = new MenuHopper(m_qt->bar, [this](size_t index) { OpenMenuFromKeyboard(index); });
    std::vector<QMenu*> menus;
    for (const std::unique_ptr<QMenu>& menu : m_qt->menus)
        menus.push_back(menu.get());
    // The menus are handed over in button order, so an index from the hopper fits
    // OpenMenuFromKeyboard. They must exist by now, which is why InsertMenuBar calls this after
    // its loop.
    hopper->Watch(menus);
}

void CCommandBar::OpenMenuFromKeyboard(size_t index) {
    // F10 asks for index 0 even if the resource had no drop-downs, and a disabled button keeps its
    // menu shut for the keyboard as it does for the mouse.
    if (index >= m_qt->menus.size() || !m_qt->menuButtons[index]->isEnabled()) return;
    QMenu* menu = m_qt->menus[index].get();
    m_qt->ShowMenu(m_qt->menuButtons[index], menu);
    // The first item is chosen, so Enter works at once and the arrows start from it.
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            menu->setActiveAction(action);
            break;
        }
    }
}

// The bitmap has the same id as the toolbar and holds the pictures side by side in command order.
// With pictures 16 wide, the third command's picture starts at x = 32.
BOOL CCommandBar::LoadToolBar(UINT toolbarId) {
    const ToolbarTemplate* toolbar = FindToolbarTemplate(toolbarId);
    PLATFORM_ASSERT(toolbar, "LoadToolBar: no toolbar %u", toolbarId);
    HBITMAP bitmap = toolbar ? LoadBitmap(toolbarId) : nullptr;
    if (!bitmap) return FALSE;
    const QImage strip = TransparentKey(Data(bitmap)->image);
    // The strip is an image of its own by now, so the bitmap is no longer needed.
    DeleteObject(bitmap);
    for (int i = 0; i < toolbar->commandCount; ++i) {
        const UINT id = toolbar->commands[i];
        auto* button = new QToolButton(m_qt->bar);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, m_qt->bar, [this, id] { SendCommand(id); });
        button->show();
        m_qt->toolButtons.push_back(
            {button,
             strip.copy(i * toolbar->imageWidth, 0, toolbar->imageWidth, toolbar->imageHeight),
             id});
    }
    ApplyToolTips();
    Relayout();
    return TRUE;
}

// Both sizes are unscaled; Relayout multiplies them by the window's scale.
void CCommandBar::SetSizes(CSize button, CSize image) {
    m_buttonSize = button;
    m_imageSize = image;
    Relayout();
}

// Takes one table per bar: once an entry is stored, later calls return FALSE. Keys without a Qt
// equivalent come back as an empty sequence and are left out.
BOOL CCommandBar::LoadAccelerators(UINT acceleratorId) {
    const AcceleratorTemplate* table = FindAcceleratorTemplate(acceleratorId);
    PLATFORM_ASSERT(table, "LoadAccelerators: no accelerator table %u", acceleratorId);
    if (!table || !m_qt->shortcuts.empty()) return FALSE;
    for (int i = 0; i < table->entryCount; ++i) {
        const AcceleratorEntry& entry = table->entries[i];
        const QKeySequence keys = VirtualKeys::ToSequence(entry.modifiers, entry.key);
        if (keys.isEmpty()) continue;
        // Looked up before the entry is added, or it would find itself. Qt treats two active
        // shortcuts on the same keys as ambiguous and activates neither normally, so the first
        // entry gets the key and a later one is just listed for its text.
        const bool taken =
            std::any_of(m_qt->shortcuts.begin(), m_qt->shortcuts.end(),
                        [&keys](const CCommandBarPrivate::Shortcut& s) { return s.keys == keys; });
        m_qt->shortcuts.push_back({keys, entry.command});
        if (taken) continue;
        // The whole window's key, not the bar's: it works wherever the focus is in it.
        auto* shortcut = new QShortcut(keys, m_qt->bar, nullptr, nullptr, Qt::WindowShortcut);
        const UINT id = entry.command;
        QObject::connect(shortcut, &QShortcut::activated, m_qt->bar,
                         [this, id] { SendCommand(id); });
    }
    ApplyShortcutTexts();
    ApplyToolTips();
    return TRUE;
}

// Replaces each action's whole key list, so an item without an entry ends with none. Separators
// get an empty list too.
void CCommandBar::ApplyShortcutTexts() {
    for (const std::unique_ptr<QMenu>& menu : m_qt->menus) {
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys;
            for (const CCommandBarPrivate::Shortcut& shortcut : m_qt->shortcuts)
                if (!action->isSeparator() && shortcut.command == action->data().toUInt())
                    keys.push_back(shortcut.keys);
            // Shown beside the item; while its menu is open the key chooses the item.
            action->setShortcuts(keys);
            // Limits the key to the menu widget itself; otherwise it would compete with the
            // window-wide QShortcut on the same keys.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
    }
}

// Several keys for one command are joined in table order, such as "F2, Ctrl+N". No key gives an
// empty string, which ApplyToolTips tests for.
QString CCommandBarPrivate::ShortcutText(UINT command) const {
    QStringList keys;
    for (const Shortcut& shortcut : shortcuts)
        if (shortcut.command == command)
            keys.push_back(shortcut.keys.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

// Handles one message: wParam is the number of tips and lParam points to an array of that many
// strings. The new list replaces the old one entirely.
LRESULT CCommandBar::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != TB_SETTOOLTIPS || !lParam) return FALSE;
    const auto* texts = reinterpret_cast<const WCHAR* const*>(lParam);
    m_qt->toolTips.clear();
    for (WPARAM i = 0; i < wParam; ++i)
        m_qt->toolTips.push_back(WideText::ToQString(texts[i]));
    ApplyToolTips();
    return TRUE;
}

std::vector<QToolButton*> CCommandBarPrivate::Buttons(const CCommandBar& bar) {
    std::vector<QToolButton*> buttons = bar.m_qt->menuButtons;
    for (const ToolButton& tool : bar.m_qt->toolButtons)
        buttons.push_back(tool.button);
    return buttons;
}

void CCommandBarPrivate::SetScale(CCommandBar& bar, double scale) {
    bar.m_scale = scale;
    bar.Relayout();
}

// The call waits in the event queue with the bar as its context, so it is dropped if the bar is
// destroyed first.
void CCommandBar::SendCommand(UINT id) {
    // Like a posted command: the menu has closed, the click has finished.
    QMetaObject::invokeMethod(
        m_qt->bar, [this, id] { CWndPrivate::DispatchCommand(m_owner, id); }, Qt::QueuedConnection);
}

// Works from the stored lists each time, so buttons, tips and accelerators may arrive in any
// order. A tip "New" with the key F2 becomes "New (F2)"; a button without a tip shows its keys
// alone.
void CCommandBar::ApplyToolTips() {
    for (size_t i = 0; i < m_qt->toolButtons.size(); ++i) {
        QString tip = i < m_qt->toolTips.size() ? m_qt->toolTips[i] : QString();
        const QString keys = m_qt->ShortcutText(m_qt->toolButtons[i].command);
        if (!keys.isEmpty()) tip = tip.isEmpty() ? keys : tip + " (" + keys + ")";
        m_qt->toolButtons[i].button->setToolTip(tip);
    }
}

// Measures with the bar's height and font as they are now, so both must be set before a call that
// should reflect them.
void CCommandBar::Relayout() {
    // The window may have destroyed the bar already.
    if (!m_qt->bar) return;
    const int barHeight = m_qt->bar->height();
    int x = 0;
    const QFontMetrics metrics(m_qt->bar->font());
    for (QToolButton* button : m_qt->menuButtons) {
        const int width =
            metrics.horizontalAdvance(button->text()) + Scaled(kMenuTextPadding, m_scale);
        button->setGeometry(x, 0, width, barHeight);
        x += width;
    }
    if (!m_qt->menuButtons.empty()) x += Scaled(kToolbarGap, m_scale);

    const double ratio = m_qt->bar->devicePixelRatioF();
    const QSize icon(Scaled(m_imageSize.cx, m_scale), Scaled(m_imageSize.cy, m_scale));
    // Device pixels are worked out from the unscaled size, so rounding happens once. At scale 1.5
    // and ratio 2, a side of 16 is 24 logical and 48 device pixels.
    const QSize device(Scaled(m_imageSize.cx, m_scale * ratio),
                       Scaled(m_imageSize.cy, m_scale * ratio));
    const int width = Scaled(m_buttonSize.cx, m_scale);
    const int height = Scaled(m_buttonSize.cy, m_scale);
    for (const CCommandBarPrivate::ToolButton& tool : m_qt->toolButtons) {
        // The picture sits at the top left of its image slot, unscaled within it.
        QImage slot(int(m_imageSize.cx), int(m_imageSize.cy), QImage::Format_ARGB32);
        slot.fill(Qt::transparent);
        {
            // The inner block ends this painter before the slot is read below.
            QPainter painter(&slot);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, tool.image);
        }
        QPixmap pixmap =
            QPixmap::fromImage(slot.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // Without the ratio the picture would count as 48 logical pixels wide instead of 24.
        pixmap.setDevicePixelRatio(ratio);
        tool.button->setIcon(QIcon(pixmap));
        tool.button->setIconSize(icon);
        // Centred in the bar's height: a button 30 high in a bar of 40 starts at y = 5.
        tool.button->setGeometry(x, (barHeight - height) / 2, width, height);
        x += width;
    }
}
