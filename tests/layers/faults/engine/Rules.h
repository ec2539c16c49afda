#pragma once
// A header of the engine's own.
int Rule();
