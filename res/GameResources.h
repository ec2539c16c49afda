#pragma once
// The game's resources: dialog templates, menu and menu bar, toolbar, strings, pictures, sounds
// and icon, for the layer to read once installed with SetResourceTable.
#include "ResourceTable.h"

const ResourceTable& GameResources();

// "Easy", "Normal", "Hard" for levels 0..2, as the Setting dialog lists them; "" otherwise.
const WCHAR* LevelName(int level);
