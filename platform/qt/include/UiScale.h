#pragma once
// How large the handheld's pictures are shown on a desktop screen.

// The largest integer scale at which the device's fit height (see DeviceProfile) fills no more
// than about 85 % of the primary screen's height; at least 1.
int GetUiScale();
// Test seam: a fixed scale (0 restores the automatic one).
void SetUiScaleOverride(int scale);
