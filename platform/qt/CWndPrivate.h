#pragma once
// The layer's own access to a window: its widget and paint surface, attaching it to the Qt
// side, and the entry points by which that side delivers events to its message map. The
// functions that reach the window's Qt parts live with CWnd, which alone sees them.
#include "CWnd.h"

class QColor;
class QImage;
class QSize;
class QWidget;

class CWndPrivate {
  public:
    static QWidget* Widget(const CWnd& wnd);
    // The client area, drawn into by the paint handler (CPaintDC) in logical pixels; it may hold
    // several device pixels per logical one (its device pixel ratio), so that text is crisp.
    static QImage& PaintSurface(CWnd& wnd);
    static void AttachControl(CWnd& wnd, QWidget* widget, UINT id, CWnd* parent);
    // The window now exists as widget (nullptr: it is gone, and its timers with it). Its paint
    // surface is surfaceSize logical pixels of surfaceScale x surfaceScale device pixels each.
    static void AttachWindow(CWnd& wnd, QWidget* widget, const QSize& surfaceSize,
                             const QColor& background, int surfaceScale = 1);

    // The surface again at this many device pixels per logical one, to be painted whole; nothing
    // when it has them already or the window has none.
    static void SetSurfaceScale(CWnd& wnd, int surfaceScale);

    // The part of the client (logical pixels) invalidated since the last paint began, now
    // forgotten; the whole client when none was (a paint handler called directly).
    static RECT TakeInvalidRect(CWnd& wnd) { return wnd.TakeInvalidRect(); }
    static bool TakePaintRequest(CWnd& wnd) { return wnd.TakePaintRequest(); }

    // Events from the Qt side, routed through the message map.
    static void DispatchPaint(CWnd& wnd) { wnd.DispatchPaint(); }
    static HBRUSH DispatchCtlColor(CWnd& wnd, CDC* dc, CWnd* control, UINT ctlColor) {
        return wnd.DispatchCtlColor(dc, control, ctlColor);
    }
    static void DispatchLButtonDown(CWnd& wnd, UINT flags, CPoint point) {
        wnd.DispatchLButtonDown(flags, point);
    }
    // Returns whether a handler took the key (bound it and did not pass it on).
    static bool DispatchKeyDown(CWnd& wnd, UINT key) { return wnd.DispatchKeyDown(key); }
    // Returns whether the map bound the command.
    static bool DispatchCommand(CWnd& wnd, UINT id) { return wnd.DispatchCommand(id); }
    static void DispatchEditFocus(CWnd& wnd, UINT controlId, bool gained) {
        wnd.DispatchEditFocus(controlId, gained);
    }
};
