#pragma once
// Message boxes: owner, text, caption and style. MB_OK answers IDOK; MB_YESNO answers IDYES,
// or IDNO however else the box is closed.
#include "WindowMessages.h"

class QWidget;

class MessageBoxRunner {
  public:
    static int Run(QWidget* owner, const WCHAR* text, const WCHAR* caption, UINT type);
};

// A box with the string-table text of stringId and the application title as caption, owned
// by the application's main window.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
