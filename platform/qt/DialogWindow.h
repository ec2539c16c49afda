#pragma once
// The Qt window of a running dialog. It shows the dialog's paint surface and its controls at
// the window's scale (crisp, no smoothing), and turns clicks, keys and the close button into
// the dialog's events. Layout is kept in logical pixels: the handheld's own pixels.
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <functional>
#include <vector>

class CDialog;

class DialogWindow : public QDialog {
  public:
    struct Options {
        QSize client;              // the shown part of the paint surface, logical pixels
        QFont font;                // the dialog font at scale 1
        int scale = 1;             // the starting scale
        bool resizable = false;    // the game window: any size, aspect ratio kept
        bool closeSendsOk = false; // the close button sends OK, and Escape does nothing
    };

    DialogWindow(CDialog& owner, const Options& options, QWidget* parent);

    // Keeps widget at a place given in logical pixels; onScale (if any) runs when the scale
    // changes, with the new scale.
    void Place(QWidget* widget, const QRect& logical, std::function<void(double)> onScale = {});
    // Rows under the client area: the frame's button row and the command bar (0 = none).
    void SetBottomRows(int buttonRowHeight, int commandBarHeight);
    // The part of the client (logical pixels) that message boxes keep clear of.
    void SetMessageBoxClearArea(const QRect& logical) { m_boxClearArea = logical; }
    // That part on the screen; empty when none was set.
    QRect MessageBoxClearAreaOnScreen() const;
    // Whether the command bar's rows show the paint surface's rows under the client area: its
    // place before the bar is built.
    void SetCommandBarRowsShowSurface(bool show) { m_barRowsShowSurface = show; }
    // Fills what the picture leaves free in a resized window.
    void SetMargin(const QColor& margin) { m_margin = margin; }
    int ButtonRowTop() const { return m_client.height(); }
    int CommandBarTop() const { return m_client.height() + m_buttonRowHeight; }
    int LogicalWidth() const { return m_client.width(); }
    // Whole device pixels per logical pixel at the current scale.
    int DevicePixelsPerLogical() const;

    // Where a widget position falls in logical client pixels (rounded down).
    QPoint ToLogical(const QPointF& widgetPos) const;
    bool IsInClient(const QPoint& logical) const;
    // Where logical client pixels are shown in the widget.
    QRect ToWidget(const QRect& logical) const;

    // A closed dialog or message box may have uncovered any open dialog: each paints again.
    static void RepaintOpenWindows();
    // Lays a word out in the font of each open dialog, so that the first controls put in one
    // later (a command bar at the first tap) find the font's shaping tables already open.
    static void WarmOpenWindowFonts();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect logical;
        std::function<void(double)> onScale;
    };

    QSize LogicalSize() const;
    void FitSize();
    void FitScaleToSize();
    void Relayout();
    bool DispatchPlainKey(const QKeyEvent& event); // true: the owner's key-down handler took it
    bool ClickEnterButton();                       // the focused push button, else the default one

    CDialog& m_owner;
    QSize m_client;
    QFont m_font;
    bool m_resizable;
    bool m_closeSendsOk;
    QColor m_margin;
    int m_buttonRowHeight = 0;
    int m_commandBarHeight = 0;
    double m_scale;
    QPointF m_origin;
    std::vector<Placed> m_placed;
    QRect m_boxClearArea;
    bool m_barRowsShowSurface = false;
};
