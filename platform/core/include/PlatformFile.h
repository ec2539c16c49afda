#pragma once
// Files, as the game asks for them. Paths are UTF-16 with '\' as the separator;
// they are turned into UTF-8 POSIX paths ('\' becomes '/') before they reach the system.
#include "PlatformTypes.h"
#include <cstddef>
#include <cstdint>

using HANDLE = intptr_t;
constexpr HANDLE INVALID_HANDLE_VALUE = -1;

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD CREATE_NEW = 1;    // fails when the name exists; never truncates or follows a link
constexpr DWORD OPEN_EXISTING = 3; // fails when the name does not exist; never creates
constexpr DWORD OPEN_ALWAYS = 4;   // opens, or creates an empty file
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD MAX_PATH = 260;

HANDLE CreateFile(const WCHAR* path, DWORD access, DWORD share, DWORD disposition,
                  DWORD attributes);
BOOL ReadFile(HANDLE file, void* buffer, DWORD toRead, DWORD* read);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written);
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh); // 0xFFFFFFFF on failure
BOOL CloseHandle(HANDLE file);
BOOL DeleteFile(const WCHAR* path);
BOOL CreateDirectory(const WCHAR* path, const void* securityAttributes);

// A file that holds all of the bytes or is not there: they go to a temporary file in the same
// folder, reach the disk, and only then take the name. A kill or a crash on the way leaves no
// file under the name, only the temporary ("<name>.tmp.<process id>.XXXXXX", the name cut short
// where the whole would be too long for the folder), which the next write into that folder
// removes once its process has ended. A write past the disk's space or the process's file-size
// limit fails the same way, the old file kept. With replace false the name must be free (an
// existing file or link is never replaced) and the file gets mode less the process's umask, as a
// file opened with that mode would. With replace true the file there is replaced whole and keeps
// its own mode; a link at the name is written through (its target replaced in the target's
// folder, the link kept); a file its owner may not write is not replaced (false). The native
// path is '/'-separated UTF-8.
bool WriteWholeFile(const char* nativePath, const void* bytes, size_t size, bool replace,
                    unsigned mode);
// A write past the file-size limit (ulimit -f) then fails with EFBIG, as a full disk does,
// instead of ending the process by SIGXFSZ. The programs call it once at start.
void IgnoreFileSizeLimitSignal();
// The same for a game path: a new file only, readable by all (0644 less the umask) as a file
// made by CreateFile is; FALSE when the name exists or anything fails.
BOOL CreateWholeFile(const WCHAR* path, const void* bytes, DWORD size);

struct WIN32_FIND_DATA {
    DWORD dwFileAttributes;
    WCHAR cFileName[MAX_PATH];
};
// Pattern: a folder, '\', and a wildcard name ('*' and '?'; "*.*" matches every name).
// "." and ".." are never returned.
HANDLE FindFirstFile(const WCHAR* pattern, WIN32_FIND_DATA* data);
BOOL FindNextFile(HANDLE find, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE find);

// TRUE when the folder exists and this user may add files to it, or does not exist and could
// be made there: nothing else holds its name and its parent folder takes new entries.
BOOL CanUseFolder(const WCHAR* path);

// The user's folder for application data ($XDG_DATA_HOME, else ~/.local/share), '\'-separated,
// with the same truncation as GetModuleFileName; 0 when neither is known. It may not exist yet.
DWORD GetUserDataFolder(WCHAR* buffer, DWORD capacity);

// Full path of the running program file, '\'-separated, truncated to capacity-1 characters
// and terminated; returns the number of characters copied. A path with a '\' in one of its
// names cannot be told apart from one separated there: it gives 0 and an empty buffer.
DWORD GetModuleFileName(WCHAR* buffer, DWORD capacity);
// Test seam: makes GetModuleFileName answer with this path (nullptr restores the real one).
void SetModuleFileNameOverride(const WCHAR* path);
// The same with the path as the system would give it ('/'-separated UTF-8).
void SetNativeModuleFileNameOverride(const char* path);
