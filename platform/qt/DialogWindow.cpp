#include "DialogWindow.h"

#include "CDC.h"
#include "CDCPrivate.h"
#include "CDialog.h"
#include "CDialogPrivate.h"
#include "CWndPrivate.h"
#include "ScaledStyle.h"
#include "VirtualKeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// Device pixels per logical pixel at scale 1, rounded up to a whole number.
double SmallestDeviceScale(double ratio) {
    return std::max(1.0, std::ceil(ratio - 1e-6));
}

} // namespace

DialogWindow::DialogWindow(CDialog& owner, const Options& options, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_client(options.client), m_font(options.font),
      m_resizable(options.resizable), m_closeSendsOk(options.closeSendsOk),
      m_scale(std::max(1, options.scale)) {
    // Whole device pixels per logical pixel, also where the screen's pixel ratio is fractional.
    const double ratio = screen() ? screen()->devicePixelRatio() : 1.0;
    m_scale = std::max(SmallestDeviceScale(ratio), std::round(m_scale * ratio)) / ratio;
    setSizeGripEnabled(false);
    // The window paints every pixel itself; nothing is erased behind the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitSize();
}

void DialogWindow::Place(QWidget* widget, const QRect& logical,
                         std::function<void(double)> onScale) {
    // Widgets deleted since (a moved wait cursor) leave no entry behind.
    m_placed.erase(std::remove_if(m_placed.begin(), m_placed.end(),
                                  [](const Placed& placed) { return !placed.widget; }),
                   m_placed.end());
    m_placed.push_back({widget, logical, std::move(onScale)});
    widget->setGeometry(ToWidget(logical));
    if (m_placed.back().onScale) m_placed.back().onScale(m_scale);
}

void DialogWindow::SetBottomRows(int buttonRowHeight, int commandBarHeight) {
    if (buttonRowHeight == m_buttonRowHeight && commandBarHeight == m_commandBarHeight) return;
    m_buttonRowHeight = buttonRowHeight;
    m_commandBarHeight = commandBarHeight;
    FitSize();
}

QSize DialogWindow::LogicalSize() const {
    return QSize(m_client.width(), m_client.height() + m_buttonRowHeight + m_commandBarHeight);
}

void DialogWindow::FitSize() {
    const QSize logical = LogicalSize();
    const QSize scaled(int(std::lround(logical.width() * m_scale)),
                       int(std::lround(logical.height() * m_scale)));
    if (m_resizable) {
        const double smallest = SmallestDeviceScale(devicePixelRatioF()) / devicePixelRatioF();
        setMinimumSize(int(std::ceil(logical.width() * smallest)),
                       int(std::ceil(logical.height() * smallest)));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (isVisible())
            FitScaleToSize(); // the user's size stays
        else
            resize(scaled);
    } else {
        setFixedSize(scaled);
    }
    Relayout();
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_resizable) FitScaleToSize();
    Relayout();
}

void DialogWindow::FitScaleToSize() {
    // The largest scale that fits, in whole device pixels, so every logical pixel stays the
    // same size on the screen. The slack absorbs the window size's rounding.
    const QSize logical = LogicalSize();
    const double ratio = devicePixelRatioF();
    const double fit =
        std::min(width() * ratio / logical.width(), height() * ratio / logical.height());
    m_scale = std::max(SmallestDeviceScale(ratio), std::floor(fit + 0.02)) / ratio;
}

void DialogWindow::Relayout() {
    const QSize logical = LogicalSize();
    m_origin = QPointF(std::floor((width() - logical.width() * m_scale) / 2),
                       std::floor((height() - logical.height() * m_scale) / 2));
    QFont font = m_font;
    font.setPixelSize(std::max(1, int(std::lround(m_font.pixelSize() * m_scale))));
    setFont(font);
    ScaledStyle::SetScale(this, m_scale);
    // What the window paints stays as sharp as its controls at the new size.
    CWndPrivate::SetSurfaceScale(m_owner, DevicePixelsPerLogical());
    for (const Placed& placed : m_placed) {
        if (!placed.widget) continue;
        placed.widget->setGeometry(ToWidget(placed.logical));
        if (placed.onScale) placed.onScale(m_scale);
    }
    update();
}

QRect DialogWindow::ToWidget(const QRect& logical) const {
    const auto edge = [this](double origin, int value) {
        return int(std::lround(origin + value * m_scale));
    };
    const int left = edge(m_origin.x(), logical.left());
    const int top = edge(m_origin.y(), logical.top());
    return QRect(left, top, edge(m_origin.x(), logical.left() + logical.width()) - left,
                 edge(m_origin.y(), logical.top() + logical.height()) - top);
}

QRect DialogWindow::MessageBoxClearAreaOnScreen() const {
    if (m_boxClearArea.isEmpty()) return QRect();
    const QRect area = ToWidget(m_boxClearArea);
    return QRect(mapToGlobal(area.topLeft()), area.size());
}

int DialogWindow::DevicePixelsPerLogical() const {
    return std::max(1, int(std::lround(m_scale * devicePixelRatioF())));
}

QPoint DialogWindow::ToLogical(const QPointF& widgetPos) const {
    return QPoint(int(std::floor((widgetPos.x() - m_origin.x()) / m_scale)),
                  int(std::floor((widgetPos.y() - m_origin.y()) / m_scale)));
}

bool DialogWindow::IsInClient(const QPoint& logical) const {
    return QRect(QPoint(0, 0), m_client).contains(logical);
}

void DialogWindow::RepaintOpenWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<DialogWindow*>(widget); window && window->isVisible())
            window->m_owner.Invalidate(FALSE);
}

void DialogWindow::WarmOpenWindowFonts() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<DialogWindow*>(widget); window && window->isVisible())
            QFontMetrics(window->font()).boundingRect(QRect(), Qt::TextShowMnemonic, "&Menu");
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    CDialogPrivate::RunPendingPaint(m_owner);
    QImage& surface = CWndPrivate::PaintSurface(m_owner);
    CDCPrivate::FinishDrawingInto(&surface);
    QPainter painter(this);
    const int surfaceRows = int(surface.deviceIndependentSize().height());
    const QSize shown(m_client.width(),
                      m_barRowsShowSurface
                          ? std::min(surfaceRows, m_client.height() + m_commandBarHeight)
                          : m_client.height());
    const QRectF target(m_origin, QSizeF(shown) * m_scale);
    // A paint within the client area (each clock tick's) is all picture: nothing else shows.
    if (!target.contains(QRectF(event->rect()))) {
        painter.fillRect(rect(), m_margin);
        const QSize logical = LogicalSize();
        // The rows under the client area (buttons, command bar) have the window's own colour.
        painter.fillRect(
            QRectF(m_origin, QSizeF(logical.width() * m_scale, logical.height() * m_scale)),
            palette().window());
    }
    painter.drawImage(target, surface,
                      QRectF(QPointF(0, 0), QSizeF(shown) * surface.devicePixelRatio()));
}

void DialogWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint logical = ToLogical(event->position());
    if (IsInClient(logical))
        CWndPrivate::DispatchLButtonDown(m_owner, MK_LBUTTON, CPoint(logical.x(), logical.y()));
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (DispatchPlainKey(*event)) return;
    // The desktop's Quit key (Ctrl+Q on Linux desktops, whatever the theme says) does what the
    // close button does, until an accelerator takes it.
    const bool quitKey = event->matches(QKeySequence::Quit) ||
                         event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q);
    if (m_closeSendsOk && quitKey) {
        CWndPrivate::DispatchCommand(m_owner, IDOK);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // The game window ignores Escape: a stray key must never end a game.
        if (!m_closeSendsOk) CWndPrivate::DispatchCommand(m_owner, IDCANCEL);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!ClickEnterButton()) CWndPrivate::DispatchCommand(m_owner, IDOK);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool DialogWindow::DispatchPlainKey(const QKeyEvent& event) {
    // Keys held with Ctrl or Alt are the accelerators' own.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const UINT key = VirtualKeys::FromKeyEvent(event);
    return key && CWndPrivate::DispatchKeyDown(m_owner, key);
}

bool DialogWindow::ClickEnterButton() {
    // A push button with the focus stands in for the default one, as on the handheld.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused->window() == this && focused->isVisible() && focused->isEnabled()) {
        focused->click();
        return true;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The dialog decides: its OK or Cancel handler ends the run, or keeps it going.
    event->ignore();
    CWndPrivate::DispatchCommand(m_owner, m_closeSendsOk ? IDOK : IDCANCEL);
}
