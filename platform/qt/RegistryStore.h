#pragma once
// The keys and values behind the registry functions, and the file they live in.
#include "Registry.h"
#include "RegistryText.h"
#include <memory>
#include <vector>

struct RegistryKeyHandle {
    QString path; // below HKEY_CURRENT_USER
};

class CRegistryStore {
  public:
    static CRegistryStore& Instance();

    LONG Open(HKEY parent, const WCHAR* subKey, bool create, HKEY* result, DWORD* disposition);
    LONG Query(HKEY key, const WCHAR* name, DWORD* type, BYTE* data, DWORD* size);
    LONG Set(HKEY key, const WCHAR* name, DWORD type, const BYTE* data, DWORD size);
    LONG Close(HKEY key);

    void Reload();
    // Empty when there is no usable home: the settings then live for the run only.
    QString FilePath() const;

  private:
    void EnsureLoaded();
    void ReadFile();
    bool IsOpenHandle(HKEY key) const;
    RegistryKeyData* KeyOf(HKEY key);
    LONG KeepChange(bool made, RegistryTree&& before);
    LONG Save();
    bool SetAsideDamagedFile() const;

    bool m_loaded = false;
    bool m_fileNeedsSettingAside = false; // the file on disk holds what we could not read
    bool m_changed = false;               // not yet written; closing a key writes
    QString m_path;
    RegistryTree m_tree;
    std::vector<std::unique_ptr<RegistryKeyHandle>> m_handles;
};
