#pragma once
// The handheld's on-screen input panel. A desktop has none: reading its information fails,
// so callers leave it alone.
#include "PlatformTypes.h"

class CWnd;

struct SIPINFO {
    DWORD cbSize; // 48
    BYTE rest[44];
};
static_assert(sizeof(SIPINFO) == 48, "the information record is 48 bytes");

constexpr int SIP_UP = 0;
constexpr int SIP_FORCEDOWN = 2;

BOOL SipGetInfo(SIPINFO* info);                // FALSE: there is no input panel
BOOL SipSetInfo(SIPINFO* info);                // FALSE: there is no input panel
BOOL SHSipPreference(CWnd* window, int state); // FALSE: there is no input panel
