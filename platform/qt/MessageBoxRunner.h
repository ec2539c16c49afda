#pragma once
// The box behind every message box of the layer, owned by a widget. Defined with AfxMessageBox.
#include "WindowMessages.h"

class QWidget;

class MessageBoxRunner {
  public:
    static int Run(QWidget* owner, const WCHAR* text, const WCHAR* caption, UINT type);
};
