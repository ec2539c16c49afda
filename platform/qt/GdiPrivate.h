#pragma once
// What the layer itself asks of the drawing objects. Defined with Gdi.
#include "Gdi.h"

// A bitmap made here, of the given size, black, Format_RGB32.
// Black, width x height logical pixels of pixelsPerLogical squared device pixels each.
HBITMAP CreateBitmapOfSize(int width, int height, int pixelsPerLogical = 1);
// Lays a few digits out in the stock font and every font made so far, so that their files,
// glyphs and shaping are ready before the first text is drawn.
void WarmLiveFonts();
