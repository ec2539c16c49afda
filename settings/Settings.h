#pragma once
// The three settings that survive restarts: read once at start, written once at a confirmed exit.
#include "PlatformTypes.h"

// Fills in the stored values, or the defaults 1, 0, 1 where nothing is stored. A missing key
// is created holding the defaults.
void LoadSettings(int& peopleFirst, int& computerLevel, int& sound);
// Stores the three values in the existing key; never creates it.
void SaveSettings(int peopleFirst, int computerLevel, int sound);
