#pragma once
// The registry as the game uses it: keys below HKEY_CURRENT_USER with binary and number values,
// kept in a .reg text file in the application's folder (ResourceTable::registryFolder) under
// the user's configuration folder ($XDG_CONFIG_HOME, else $HOME/.config; empty counts as
// unset, and with neither the keys live for the run only). The file is read at first use and
// replaced, atomically and once for all changes, whenever a key is closed, as the platform's
// registry flushes. Key and value names ignore case; names and paths with control characters
// are refused.
#include "PlatformTypes.h"

struct RegistryKeyHandle;
using HKEY = RegistryKeyHandle*;
extern const HKEY HKEY_CURRENT_USER;

constexpr DWORD KEY_ALL_ACCESS = 0xF003Fu;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NOT_ENOUGH_QUOTA = 1816; // past the store's key, value or size limits

// subKey null or empty: the parent key itself. Missing keys: ERROR_FILE_NOT_FOUND.
LONG RegOpenKeyEx(HKEY parent, const WCHAR* subKey, DWORD options, DWORD access, HKEY* result);
// Creates the key and any missing parents; disposition (may be null) tells which happened.
// The new key serves this run even when the file cannot be written.
LONG RegCreateKeyEx(HKEY parent, const WCHAR* subKey, DWORD reserved, const WCHAR* keyClass,
                    DWORD options, DWORD access, const void* security, HKEY* result,
                    DWORD* disposition);
// type and data may be null; *size is the buffer size in and the data size out. The data is
// copied whenever it fits, whatever its type; ERROR_MORE_DATA when it does not.
LONG RegQueryValueEx(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* size);
// name null or empty: the key's default value.
LONG RegSetValueEx(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD size);
// Writes the changes made so far; ERROR_WRITE_FAULT when they could not be stored in the file
// (they still hold for this run, and the next close retries).
LONG RegCloseKey(HKEY key);
