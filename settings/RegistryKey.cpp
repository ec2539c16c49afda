#include "RegistryKey.h"

#include <algorithm>
#include <new>

namespace {

std::unique_ptr<WCHAR[]> CopyText(const WCHAR* text) {
    const WCHAR* end = text;
    while (*end)
        ++end;
    std::unique_ptr<WCHAR[]> copy(new (std::nothrow) WCHAR[end - text + 1]);
    if (copy) std::copy(text, end + 1, copy.get());
    return copy;
}

} // namespace

CRegistryKey::CRegistryKey() : m_hKey(nullptr) {}

CRegistryKey::~CRegistryKey() {
    if (m_hKey) Close();
}

BOOL CRegistryKey::Open(HKEY parent, const WCHAR* subKey, BOOL create) {
    HKEY key = nullptr;
    LONG result;
    if (create) {
        DWORD disposition = 0;
        result = RegCreateKeyEx(parent, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                &disposition);
    } else {
        result = RegOpenKeyEx(parent, subKey, 0, KEY_ALL_ACCESS, &key);
    }
    if (result != ERROR_SUCCESS) return FALSE;
    m_hKey = key;
    m_pszSubKey = CopyText(subKey);
    return TRUE;
}

BOOL CRegistryKey::Close() {
    if (!m_hKey) return TRUE;
    m_pszSubKey.reset();
    const LONG result = RegCloseKey(m_hKey);
    m_hKey = nullptr;
    return result == ERROR_SUCCESS;
}

BOOL CRegistryKey::QueryValueSize(const WCHAR* name, DWORD* size) {
    return RegQueryValueEx(m_hKey, name, nullptr, nullptr, nullptr, size) == ERROR_SUCCESS;
}

BOOL CRegistryKey::SetBinaryValue(const WCHAR* name, const BYTE* data, DWORD count) {
    return RegSetValueEx(m_hKey, name, 0, REG_BINARY, data, count) == ERROR_SUCCESS;
}

BOOL CRegistryKey::QueryBinaryValue(const WCHAR* name, BYTE* buffer, DWORD size) {
    DWORD type = 0;
    const LONG result = RegQueryValueEx(m_hKey, name, nullptr, &type, buffer, &size);
    return result == ERROR_SUCCESS && type == REG_BINARY;
}
