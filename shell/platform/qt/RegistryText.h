#pragma once
// The .reg export text of the keys below HKEY_CURRENT_USER: writing it, and reading back
// whatever parses of a file that may be damaged.
#include "PlatformTypes.h"
#include <QByteArray>
#include <QString>
#include <vector>

struct RegistryValue {
    QString name; // empty: the key's default value
    DWORD type = 0;
    QByteArray data;
};

struct RegistryKeyData {
    QString path; // below HKEY_CURRENT_USER, e.g. "Software\\Talvex"; empty for the root
    std::vector<RegistryValue> values;
};

class CRegistryText {
  public:
    struct ParseResult {
        std::vector<RegistryKeyData> keys; // in file order, parents before their children
        bool clean = true;                 // false when any part of the text was not understood
    };

    static QByteArray Format(const std::vector<RegistryKeyData>& keys);
    static ParseResult Parse(const QByteArray& text);

    // Looks a key up ignoring case; adds it (after its missing parents) when asked to.
    static RegistryKeyData* FindKey(std::vector<RegistryKeyData>& keys, const QString& path);
    static RegistryKeyData* AddKeyWithParents(std::vector<RegistryKeyData>& keys,
                                              const QString& path);
    static bool IsValidPath(const QString& path);
    static const RegistryValue* FindValue(const RegistryKeyData& key, const QString& name);
    // Replaces a value of the same name (ignoring case) or adds it; true when anything changed.
    static bool StoreValue(RegistryKeyData& key, RegistryValue value);
};
