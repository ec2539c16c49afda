#include "InputPanel.h"

#include "PlatformInputPanel.h"

namespace {

void SetInputPanelPreference(CWnd* wnd, int preference) {
    SIPINFO info{};
    info.cbSize = sizeof info;
    if (!SipGetInfo(&info)) return; // no panel to move
    SipSetInfo(&info);
    SHSipPreference(wnd, preference);
}

} // namespace

void ShowInputPanel(CWnd* wnd) {
    SetInputPanelPreference(wnd, SIP_UP);
}

void HideInputPanel(CWnd* wnd) {
    SetInputPanelPreference(wnd, SIP_FORCEDOWN);
}
