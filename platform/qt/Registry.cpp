#include "Registry.h"
#include "RegistryReload.h"
#include "RegistryStore.h"

LONG RegOpenKeyEx(HKEY parent, const WCHAR* subKey, DWORD, DWORD, HKEY* result) {
    return CRegistryStore::Instance().Open(parent, subKey, false, result, nullptr);
}

LONG RegCreateKeyEx(HKEY parent, const WCHAR* subKey, DWORD, const WCHAR*, DWORD, DWORD,
                    const void*, HKEY* result, DWORD* disposition) {
    return CRegistryStore::Instance().Open(parent, subKey, true, result, disposition);
}

LONG RegQueryValueEx(HKEY key, const WCHAR* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    return CRegistryStore::Instance().Query(key, name, type, data, size);
}

LONG RegSetValueEx(HKEY key, const WCHAR* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    return CRegistryStore::Instance().Set(key, name, type, data, size);
}

LONG RegCloseKey(HKEY key) {
    return CRegistryStore::Instance().Close(key);
}

void RegistryReloadForTests() {
    CRegistryStore::Instance().Reload();
}
