/*
 * Joins a CWnd to its Qt widget, the image its paint handlers draw into, its timers and its posted
 * messages. Invalidation gathers one rectangle and a pending flag; the window takes the flag
 * before dispatching the paint, and the paint's DC takes the rectangle. Events are packed into
 * MessageArgs and looked up in the message map by Dispatch, and some kinds fall back to a virtual
 * handler when the map has no entry. AttachWindow creates the image and opens the posted messages,
 * and with a null widget takes both down; AttachControl links a widget without giving it an image.
 */
#include "CWnd.h"

#include "CDCPrivate.h"
#include "CWinApp.h"
#include "CWndPrivate.h"
#include "ControlAdapter.h"
#include "DialogWindow.h"
#include "Gdi.h"
#include "GdiObjectData.h"
#include "MessageBoxRunner.h"
#include "PostedMessageTarget.h"
#include "RectConversion.h"
#include "WaitCursorArea.h"
#include "WideText.h"
#include "WindowPlacement.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr UINT kMinimumTimerPeriodMs = 10;

} // namespace

// The widget is not owned: the QPointer turns null when Qt deletes it, which is why methods here
// test it before use. The surface holds device pixels, with its ratio set so that painting and
// GetClientRect work in logical ones.
struct CWnd::QtParts {
    explicit QtParts(CWnd& wnd)
        : posted([&wnd](UINT message, WPARAM wParam, LPARAM lParam) {
              wnd.DispatchPosted(message, wParam, lParam);
          }) {}

    QPointer<QWidget> widget;
    QImage surface;
    std::map<UINT, std::unique_ptr<QTimer>> timers;
    PostedMessageTarget posted;
    WaitCursorArea waitCursor;
};

CWnd::CWnd() : m_qt(std::make_unique<QtParts>(*this)) {}

CWnd::~CWnd() = default;

QWidget* CWndPrivate::Widget(const CWnd& wnd) {
    return wnd.m_qt->widget;
}

QImage& CWndPrivate::PaintSurface(CWnd& wnd) {
    return wnd.m_qt->surface;
}

CWnd* CWnd::GetDlgItem(UINT) const {
    return nullptr;
}

void CWnd::SetWindowText(const WCHAR* text) {
    ControlAdapter::SetText(m_qt->widget, WideText::ToQString(text));
}

int CWnd::GetWindowText(WCHAR* buffer, int maxCount) const {
    return WideText::CopyTo(ControlAdapter::Text(m_qt->widget), buffer, maxCount);
}

int CWnd::GetWindowTextLength() const {
    return int(ControlAdapter::Text(m_qt->widget).size());
}

// Icons are kept in the CWnd itself, so that they can be set before there is a window; other
// messages go to the widget.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETICON)
        return reinterpret_cast<LRESULT>(
            SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG));
    return ControlAdapter::Send(m_qt->widget, message, wParam, lParam);
}

void CWnd::Invalidate(BOOL) {
    // Set even without a widget, and the whole client area replaces whatever smaller rectangle was
    // waiting.
    m_paintPending = true;
    GetClientRect(&m_invalid);
    if (!m_qt->widget) return;
    m_qt->widget->update();
    // Without X shared memory, Qt sends any flushed rectangle short of the whole window through a
    // copy in a buffer it keeps at its largest: the picture without the command bar would leave a
    // megabyte there for good. A window redrawn whole is sent whole, straight from its image.
    if (m_qt->widget->isWindow())
        for (QWidget* child : m_qt->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL bErase) {
    if (!rect || !m_qt->widget) return Invalidate(bErase);
    RECT client{};
    GetClientRect(&client);
    const QRect logical = ToQRect(*rect) & ToQRect(client);
    if (logical.isEmpty()) return;
    m_paintPending = true;
    // One rectangle stands for everything waiting: (0,0)-(10,10) and then (20,20)-(30,30) give
    // (0,0)-(30,30), so the area between them is repainted too.
    m_invalid = ToRECT(logical | ToQRect(m_invalid));
    // A scaled picture may blend the rectangle's edge pixels into their neighbours.
    auto* window = dynamic_cast<DialogWindow*>(m_qt->widget.data());
    m_qt->widget->update(window ? window->ToWidget(logical).adjusted(-1, -1, 1, 1) : logical);
}

RECT CWnd::TakeInvalidRect() {
    RECT invalid = std::exchange(m_invalid, RECT{});
    // With nothing recorded, as when a second DC is made in one paint, the whole client area
    // counts as invalid, so the drawing is not clipped away.
    if (invalid.right <= invalid.left || invalid.bottom <= invalid.top) GetClientRect(&invalid);
    return invalid;
}

bool CWnd::TakePaintRequest() {
    const bool pending = m_paintPending;
    // Cleared before the handler runs, so an Invalidate made while painting asks for another paint
    // instead of being lost.
    m_paintPending = false;
    return pending;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_qt->posted.Post(message, wParam, lParam) ? TRUE : FALSE;
}

void CWnd::ShowWaitCursor(const RECT* area) {
    RECT client{};
    GetClientRect(&client);
    m_qt->waitCursor.Show(m_qt->widget, ToQRect(area ? *area : client) & ToQRect(client));
}

void CWnd::HideWaitCursor() {
    m_qt->waitCursor.Hide();
}

UINT CWnd::SetTimer(UINT id, UINT elapseMs) {
    if (!m_qt->widget) return 0;
    // An id already running keeps its QTimer and is only restarted with the new period; connecting
    // once, on creation, keeps a repeated SetTimer from firing twice per period.
    std::unique_ptr<QTimer>& timer = m_qt->timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { DispatchTimer(id); });
    }
    // Periods under the minimum are raised: 0 or 5 ms both run at 10 ms, where a zero QTimer would
    // fire on every pass of the event loop.
    timer->start(int(std::max(elapseMs, kMinimumTimerPeriodMs)));
    return id;
}

BOOL CWnd::KillTimer(UINT id) {
    return m_qt->timers.erase(id) ? TRUE : FALSE;
}

// The first owner found wins: the caller's, the CWnd parent, the widget's Qt parent, then the
// application's main window unless that is this one. The owner may still be null when it reaches
// CentreWindowOn.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    if (!m_qt->widget) return;
    const QWidget* owner = nullptr;
    if (alternateOwner)
        owner = CWndPrivate::Widget(*alternateOwner);
    else if (m_parent)
        owner = CWndPrivate::Widget(*m_parent);
    else if (const QWidget* parent = m_qt->widget->parentWidget())
        owner = parent; // a dialog's owner, as its window was made with it
    else if (const CWinApp* app = AfxGetApp(); app && app->m_pMainWnd && app->m_pMainWnd != this)
        owner = CWndPrivate::Widget(*app->m_pMainWnd);
    CentreWindowOn(m_qt->widget, owner);
}

CWnd* CWnd::GetDesktopWindow() {
    static CWnd desktop;
    return &desktop;
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    // Slot 1 holds the big icon and slot 0 the small one. They outlast the window, and
    // AttachWindow applies them to the next one.
    HICON& slot = m_icons[bigIcon ? 1 : 0];
    HICON previous = slot;
    slot = icon;
    ApplyIcons();
    return previous;
}

void CWnd::ApplyIcons() {
    if (!m_qt->widget) return;
    // Qt keeps one icon with every size; the big one gives it, else the small one.
    const HICON icon = m_icons[1] ? m_icons[1] : m_icons[0];
    m_qt->widget->setWindowIcon(icon ? Data(icon)->icon : QIcon());
}

void CWnd::KeepClearOfMessageBoxes(const RECT& rect) {
    if (auto* window = dynamic_cast<DialogWindow*>(m_qt->widget.data()))
        window->SetMessageBoxClearArea(ToQRect(rect));
}

int CWnd::MessageBox(const WCHAR* text, const WCHAR* caption, UINT type) {
    return MessageBoxRunner::Run(m_qt->widget, text, caption ? caption : u"Error", type);
}

void CWnd::SetFocus() {
    if (m_qt->widget) m_qt->widget->setFocus(Qt::OtherFocusReason);
}

void CWnd::GetClientRect(RECT* rect) const {
    // The client size comes from the image, not the widget: 480x640 pixels at ratio 2 give
    // 240x320, however large the widget is shown. Without an image, as for a control, the
    // rectangle is empty.
    const QSize logical = m_qt->surface.deviceIndependentSize().toSize();
    if (rect) *rect = RECT{0, 0, logical.width(), logical.height()};
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

void CWnd::OnLButtonDown(UINT, CPoint) {}

void CWnd::OnTimer(UINT) {}

void CWnd::OnKeyDown(UINT, UINT, UINT) {
    // Tells DispatchKeyDown that the key was not used: a handler that calls this base version
    // passes the key on.
    m_keyPassedOn = true;
}

bool CWnd::Dispatch(MessageKind kind, UINT id, MessageArgs& args) {
    const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), kind, id);
    if (!entry) return false;
    entry->thunk(this, args);
    return true;
}

void CWnd::DispatchPaint() {
    MessageArgs args;
    Dispatch(MessageKind::Paint, 0, args);
}

HBRUSH CWnd::DispatchCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    MessageArgs args;
    args.dc = dc;
    args.control = control;
    args.ctlColor = ctlColor;
    if (!Dispatch(MessageKind::CtlColor, 0, args)) return OnCtlColor(dc, control, ctlColor);
    return args.brush;
}

void CWnd::DispatchLButtonDown(UINT flags, CPoint point) {
    MessageArgs args;
    args.flags = flags;
    args.point = point;
    if (!Dispatch(MessageKind::LButtonDown, 0, args)) OnLButtonDown(flags, point);
}

void CWnd::DispatchTimer(UINT id) {
    MessageArgs args;
    args.timerId = id;
    // The map is searched with id 0 for every timer; the handler tells them apart by the timerId
    // in its arguments.
    if (!Dispatch(MessageKind::Timer, 0, args)) OnTimer(id);
}

LRESULT CWnd::DispatchPosted(UINT message, WPARAM wParam, LPARAM lParam) {
    MessageArgs args;
    args.wParam = wParam;
    args.lParam = lParam;
    Dispatch(MessageKind::Message, message, args);
    return args.result;
}

bool CWnd::DispatchKeyDown(UINT key) {
    MessageArgs args;
    args.key = key;
    args.repeat = 1; // every press is its own event
    // A handler may cause another key to be dispatched to this window before it returns; saving
    // and restoring the flag keeps the inner key's outcome out of the outer one's.
    const bool outer = m_keyPassedOn;
    m_keyPassedOn = false;
    const bool taken = Dispatch(MessageKind::KeyDown, 0, args) && !m_keyPassedOn;
    m_keyPassedOn = outer;
    return taken;
}

bool CWnd::DispatchCommand(UINT id) {
    MessageArgs args;
    return Dispatch(MessageKind::Command, id, args);
}

void CWnd::DispatchEditFocus(UINT controlId, bool gained) {
    MessageArgs args;
    Dispatch(gained ? MessageKind::EditSetFocus : MessageKind::EditKillFocus, controlId, args);
}

void CWndPrivate::AttachControl(CWnd& wnd, QWidget* widget, UINT id, CWnd* parent) {
    wnd.m_qt->widget = widget;
    wnd.m_id = id;
    wnd.m_parent = parent;
}

// Remakes the image for a new pixel ratio while its logical size, and so the client rectangle,
// stays the same: 240x320 goes from 240x320 pixels to 480x640 at scale 2. The old picture is not
// copied, so the window is invalidated to be drawn again.
void CWndPrivate::SetSurfaceScale(CWnd& wnd, int surfaceScale) {
    QImage& surface = wnd.m_qt->surface;
    const int scale = std::max(1, surfaceScale);
    if (surface.isNull() || int(surface.devicePixelRatio()) == scale) return;
    // A painter still active on the image must end before its pixels are replaced.
    CDCPrivate::FinishDrawingInto(&surface);
    const QSize logical = surface.deviceIndependentSize().toSize();
    QImage finer(logical * scale, QImage::Format_RGB32);
    finer.setDevicePixelRatio(scale);
    finer.fill(Qt::black);
    surface = std::move(finer);
    wnd.Invalidate(FALSE);
}

void CWndPrivate::AttachWindow(CWnd& wnd, QWidget* widget, const QSize& surfaceSize,
                               const QColor& background, int surfaceScale) {
    CWnd::QtParts& qt = *wnd.m_qt;
    qt.widget = widget;
    if (!widget) {
        // Posted messages and timers stop with the window, so a CWnd shown again starts without
        // the last run's timers or pending paint.
        qt.posted.Close();
        qt.timers.clear();
        qt.surface = QImage();
        wnd.m_paintPending = false;
        wnd.m_invalid = RECT{};
        return;
    }
    const int scale = std::max(1, surfaceScale);
    qt.surface = QImage(surfaceSize * scale, QImage::Format_RGB32);
    qt.surface.setDevicePixelRatio(scale);
    qt.surface.fill(background);
    wnd.m_paintPending = true; // the first showing paints
    wnd.GetClientRect(&wnd.m_invalid);
    wnd.ApplyIcons();
    qt.posted.Open();
}
