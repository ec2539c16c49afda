#pragma once
// One open registry key at a time, closed again when the object goes.
#include "Registry.h"

#include <memory>

class CRegistryKey {
  public:
    CRegistryKey();
    virtual ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Opens an existing key, or with create also makes it (and its parents) when missing.
    // Each object is opened once: a key already held is not released here.
    virtual BOOL Open(HKEY parent, const WCHAR* subKey, BOOL create);
    virtual BOOL Close();
    virtual BOOL QueryValueSize(const WCHAR* name, DWORD* size);
    virtual BOOL SetBinaryValue(const WCHAR* name, const BYTE* data, DWORD count);
    // Fills buffer with the value's data when it fits, whatever its type; TRUE only for
    // REG_BINARY. The size the registry reports back stays here.
    virtual BOOL QueryBinaryValue(const WCHAR* name, BYTE* buffer, DWORD size);

  private:
    HKEY m_hKey;
    std::unique_ptr<WCHAR[]> m_pszSubKey; // the name it was opened with
};
