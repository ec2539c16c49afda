#pragma once
// Where saved games live: the folder "GamesSaved" beside a program run from its build folder,
// else (an installed copy, or a build folder that cannot be written) in the user's data folder.
#include "PlatformTypes.h"

constexpr int kSavedGamePathCapacity = 256;
// What every saved game's file name ends in.
constexpr WCHAR kSavedGameExtension[] = u".dat";
constexpr int kSavedGameExtensionLength = int(sizeof kSavedGameExtension / sizeof(WCHAR)) - 1;

// The program's folder, '\' and "GamesSaved", without a trailing '\'. Left empty when that
// would not fit in capacity characters with its terminator. Does not create the folder.
void GetProgramGamesFolder(WCHAR* buffer, int capacity);

// The folder beside the program when the program is in its build folder (CMake's cache beside
// it) and the folder exists and can be written, or could be made; else
// <user data>\fivora\GamesSaved (the folders above it made). Either is left empty when it
// would not fit. Does not create GamesSaved itself.
void GetSavedGamesFolder(WCHAR* buffer, int capacity);

// True when a name could lead out of the folder: it holds a '\' or '/'.
bool HasPathSeparator(const WCHAR* name);

// The saved game's full path: folder, '\', name, ".dat". FALSE, with path emptied, when the
// folder is unknown, the name holds a separator, or the whole would not fit in capacity.
BOOL BuildSavedGamePath(const WCHAR* name, WCHAR* path, int capacity);
// The same in a folder already found with GetSavedGamesFolder (path may be that folder's buffer).
BOOL BuildSavedGamePathIn(const WCHAR* folder, const WCHAR* name, WCHAR* path, int capacity);
