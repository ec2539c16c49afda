#pragma once
// The handheld's on-screen input panel, raised while a text field has the focus. Where the
// platform has no input panel these do nothing.
class CWnd;

void ShowInputPanel(CWnd* wnd);
void HideInputPanel(CWnd* wnd);
