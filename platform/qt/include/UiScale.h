#pragma once
// How large the handheld's pictures are shown on a desktop screen.

// The scale the player chose with FIVORA_SCALE (a whole number from 1), or else the largest
// whole scale at which the window, its frame included, fits the primary screen's available
// area; at least 1.
int GetUiScale();
// The largest whole scale, at least 1, at which the device's width and fit height (see
// DeviceProfile) with a window frame around them fit an area of the given size in pixels.
int ScaleThatFits(int availableWidth, int availableHeight);
