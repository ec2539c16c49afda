#pragma once
// A header of the window, above the engine.
void Show();
