#include "PlatformProbe.h"

#include "CCommandBarPrivate.h"
#include "CDCPrivate.h"
#include "CDialogPrivate.h"
#include "CWndPrivate.h"
#include "GdiObjectData.h"
#include "RegistryStore.h"

QWidget* PlatformProbe::Widget(const CWnd& wnd) {
    return CWndPrivate::Widget(wnd);
}

QWidget* PlatformProbe::Widget(const CCommandBar& bar) {
    return CCommandBarPrivate::Widget(bar);
}

QImage& PlatformProbe::PaintSurface(CWnd& wnd) {
    return CWndPrivate::PaintSurface(wnd);
}

bool PlatformProbe::SendCommand(CWnd& wnd, UINT id) {
    return CWndPrivate::DispatchCommand(wnd, id);
}

std::vector<QToolButton*> PlatformProbe::Buttons(const CCommandBar& bar) {
    return CCommandBarPrivate::Buttons(bar);
}

void PlatformProbe::RunPendingPaint(CDialog& dlg) {
    CDialogPrivate::RunPendingPaint(dlg);
}

void PlatformProbe::AttachSurface(CDC& dc, QImage* target) {
    CDCPrivate::AttachSurface(dc, target);
}

void PlatformProbe::FinishDrawingInto(const QImage* image) {
    CDCPrivate::FinishDrawingInto(image);
}

const QImage& PlatformProbe::BitmapImage(HBITMAP bitmap) {
    return Data(bitmap)->image;
}

const QFont& PlatformProbe::Font(HFONT font) {
    return Data(font)->font;
}

QString PlatformProbe::RegistryFilePath() {
    return CRegistryStore::Instance().FilePath();
}
