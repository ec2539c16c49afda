#pragma once
// What the tests reach inside the platform layer, from outside its public headers: the Qt
// widgets behind windows and command bars, paint surfaces, the pixels behind bitmap handles
// and the settings file. The game's tests use this; only the platform's own tests and this
// library see the layer's private headers.
#include "CCommandBar.h"
#include "CDC.h"
#include "CDialog.h"
#include "Gdi.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <vector>

class QToolButton;
class QWidget;

class PlatformProbe {
  public:
    static QWidget* Widget(const CWnd& wnd);
    static QWidget* Widget(const CCommandBar& bar);
    static QImage& PaintSurface(CWnd& wnd);
    // Delivers command id to the window's message map; false when the map has no entry.
    static bool SendCommand(CWnd& wnd, UINT id);
    // The drop-down and toolbar buttons, left to right.
    static std::vector<QToolButton*> Buttons(const CCommandBar& bar);
    // Runs the paint that Invalidate asked for, as the window would.
    static void RunPendingPaint(CDialog& dlg);
    // Draws into target (not owned) until detached with nullptr, and lets it be read.
    static void AttachSurface(CDC& dc, QImage* target);
    static void FinishDrawingInto(const QImage* image);
    static const QImage& BitmapImage(HBITMAP bitmap);
    static const QFont& Font(HFONT font);
    static QString RegistryFilePath();
};
