#include "SavedGamesFolder.h"

#include "PlatformFile.h"

#include <algorithm>
#include <string>

namespace {

const WCHAR kFolderName[] = u"GamesSaved";

int Length(const WCHAR* text) {
    return int(std::char_traits<WCHAR>::length(text));
}

// Appends text at position at when it fits with a terminator; false (buffer untouched) if not.
bool AppendAt(WCHAR* buffer, int capacity, int at, const WCHAR* text) {
    const int n = Length(text);
    if (at + n >= capacity) return false;
    std::copy(text, text + n + 1, buffer + at);
    return true;
}

const WCHAR kUserGamesFolder[] = u"\\fivora\\GamesSaved";
// A program whose folder holds this is a copy in the folder it was built in.
const WCHAR kBuildFolderMark[] = u"CMakeCache.txt";

// <user data>\fivora\GamesSaved, with the folders above GamesSaved made so that Save only has
// to make the last one, as it does beside the program. Empty when it would not fit.
void GetUserGamesFolder(WCHAR* buffer, int capacity) {
    std::fill(buffer, buffer + capacity, WCHAR(0));
    const int at = int(GetUserDataFolder(buffer, DWORD(capacity)));
    if (at == 0 || !AppendAt(buffer, capacity, at, kUserGamesFolder)) {
        std::fill(buffer, buffer + capacity, WCHAR(0));
        return;
    }
    for (int i = 1; i < Length(buffer); ++i) {
        if (buffer[i] != u'\\') continue;
        buffer[i] = 0;
        CreateDirectory(buffer, nullptr);
        buffer[i] = u'\\';
    }
}

// folder is <program folder>\GamesSaved.
bool IsInBuildFolder(const WCHAR* folder) {
    WCHAR mark[kSavedGamePathCapacity] = {};
    const int at = Length(folder) - Length(kFolderName);
    if (at <= 0 || at >= kSavedGamePathCapacity || folder[at - 1] != u'\\') return false;
    std::copy(folder, folder + at, mark);
    if (!AppendAt(mark, kSavedGamePathCapacity, at, kBuildFolderMark)) return false;
    const HANDLE file = CreateFile(mark, GENERIC_READ, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

} // namespace

void GetProgramGamesFolder(WCHAR* buffer, int capacity) {
    if (capacity <= 0) return;
    std::fill(buffer, buffer + capacity, WCHAR(0));
    // A path that filled the buffer may have been cut short: its folder would be the wrong one.
    if (GetModuleFileName(buffer, DWORD(capacity)) >= DWORD(capacity - 1)) {
        std::fill(buffer, buffer + capacity, WCHAR(0));
        return;
    }
    for (int i = capacity - 1; i >= 0; --i) {
        if (buffer[i] != u'\\') continue;
        std::fill(buffer + i + 1, buffer + capacity, WCHAR(0));
        if (!AppendAt(buffer, capacity, i + 1, kFolderName))
            std::fill(buffer, buffer + capacity, WCHAR(0));
        return;
    }
}

// An installed copy keeps its games in the user's data folder, also where it could write beside
// itself (root can write into /usr/bin, which the package would then leave behind). A program
// whose own path is unknown (or holds a '\' in a name) gets no folder at all, so nothing is
// saved in a place it cannot name.
void GetSavedGamesFolder(WCHAR* buffer, int capacity) {
    GetProgramGamesFolder(buffer, capacity);
    WCHAR probe[2];
    const bool programKnown = GetModuleFileName(probe, 2) > 0;
    if (capacity > 0 && programKnown && !(IsInBuildFolder(buffer) && CanUseFolder(buffer)))
        GetUserGamesFolder(buffer, capacity);
}

bool HasPathSeparator(const WCHAR* name) {
    for (; *name; ++name) {
        if (*name == u'\\' || *name == u'/') return true;
    }
    return false;
}

BOOL BuildSavedGamePath(const WCHAR* name, WCHAR* path, int capacity) {
    if (capacity <= 0) return FALSE;
    GetSavedGamesFolder(path, capacity);
    return BuildSavedGamePathIn(path, name, path, capacity);
}

BOOL BuildSavedGamePathIn(const WCHAR* folder, const WCHAR* name, WCHAR* path, int capacity) {
    if (capacity <= 0) return FALSE;
    const int at = Length(folder);
    if (at >= capacity) {
        path[0] = 0;
        return FALSE;
    }
    if (path != folder) std::copy(folder, folder + at + 1, path);
    const bool built = at > 0 && !HasPathSeparator(name) && AppendAt(path, capacity, at, u"\\") &&
                       AppendAt(path, capacity, at + 1, name) &&
                       AppendAt(path, capacity, at + 1 + Length(name), kSavedGameExtension);
    if (!built) path[0] = 0;
    return built ? TRUE : FALSE;
}
