#pragma once
// For the platform's and the game's tests: a fixed scale for this process, before and above
// FIVORA_SCALE (0 restores the chosen one).
void SetUiScaleOverride(int scale);
