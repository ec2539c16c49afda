#pragma once
// The game's resources: dialog templates, menu and menu bar, toolbar, strings, pictures, sounds
// and icon, for the layer to read once installed with SetResourceTable.
#include "ResourceTable.h"

const ResourceTable& GameResources();
