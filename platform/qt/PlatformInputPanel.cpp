#include "PlatformInputPanel.h"

BOOL SipGetInfo(SIPINFO*) {
    return FALSE;
}

BOOL SipSetInfo(SIPINFO*) {
    return FALSE;
}

BOOL SHSipPreference(CWnd*, int) {
    return FALSE;
}
