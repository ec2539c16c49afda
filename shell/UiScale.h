#pragma once
// How large the handheld's picture is shown on a desktop screen.

// The game window's picture and the bar below it, in logical pixels.
constexpr int kGamePictureWidth = 240;
constexpr int kGamePictureHeight = 272;
constexpr int kGameSurfaceHeight = 320; // the paint surface; rows below the picture are not shown
constexpr int kCommandBarHeight = 26;

// The largest integer scale at which the game window fits in about 85 % of the primary screen's
// height; at least 1.
int GetUiScale();
// Test seam: a fixed scale (0 restores the automatic one).
void SetUiScaleOverride(int scale);
