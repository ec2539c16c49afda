#pragma once
// The common look of the secondary dialogs: a bold title over a thin blue rule.
#include "CDC.h"

// Title in color, bold, in (8, 0, screen width, 24); blue rule along row 24. The DC's font,
// text colour and pen are as they were afterwards.
void DrawDialogHeader(CDC* pDC, const WCHAR* title, COLORREF color);

// The blue of the header rule, which the dialogs also give their titles.
constexpr COLORREF kHeaderBlue = RGB(0, 0, 255);

// The caption of the boxes that tell a saved game could not be written or read.
constexpr const WCHAR* kFailureCaption = u"Failure";
