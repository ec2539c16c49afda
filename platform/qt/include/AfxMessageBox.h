#pragma once
// Message boxes: owner, text, caption and style. MB_OK answers IDOK; MB_YESNO answers IDYES,
// or IDNO however else the box is closed.
#include "WindowMessages.h"

// A box with the string-table text of stringId and the application title as caption, owned
// by the application's main window.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
