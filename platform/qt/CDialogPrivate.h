#pragma once
// The layer's own access to a dialog.
#include "CDialog.h"

class CDialogPrivate {
  public:
    // The window runs the paint that Invalidate asked for.
    static void RunPendingPaint(CDialog& dialog) { dialog.RunPendingPaint(); }
};
