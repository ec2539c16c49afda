#pragma once
// The bytes of a file the program embeds, found through the resource table.
#include "ResourceTable.h"

#include <QByteArray>

// The program's own bytes, valid for the whole run: every embedded file is stored uncompressed.
// Empty for an id without a file.
QByteArray EmbeddedFile(BinaryKind kind, UINT id);
