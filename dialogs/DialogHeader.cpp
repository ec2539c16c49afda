#include "DialogHeader.h"

namespace {

constexpr int kTitleLeft = 8;
constexpr int kRuleRow = 24;

void DrawTitle(CDC* pDC, const WCHAR* title, COLORREF color, int width) {
    LOGFONT logFont{};
    GetObject(pDC->GetCurrentFont(), sizeof logFont, &logFont);
    logFont.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirect(&logFont);
    HFONT previousFont = pDC->SelectObject(bold);
    const COLORREF previousColor = pDC->SetTextColor(color);
    RECT rect{kTitleLeft, 0, width, kRuleRow};
    pDC->DrawText(title, -1, &rect, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(previousColor);
    pDC->SelectObject(previousFont);
    DeleteObject(bold);
}

void DrawRule(CDC* pDC, int width) {
    HPEN pen = CreatePen(PS_SOLID, 1, kHeaderBlue);
    HPEN previousPen = pDC->SelectObject(pen);
    pDC->MoveTo(0, kRuleRow);
    pDC->LineTo(width, kRuleRow);
    pDC->SelectObject(previousPen);
    DeleteObject(pen);
}

} // namespace

void DrawDialogHeader(CDC* pDC, const WCHAR* title, COLORREF color) {
    const int width = pDC->GetDeviceCaps(HORZRES);
    DrawTitle(pDC, title, color, width);
    DrawRule(pDC, width);
}
