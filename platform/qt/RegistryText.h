#pragma once
// The .reg export text of the keys below HKEY_CURRENT_USER: writing it, and reading back
// whatever parses of a file that may be damaged. Reading is linear in the text: every lookup
// goes through a hash of the case-folded name, and a text past any limit below is damaged
// as a whole, so nothing it holds is stored.
#include "PlatformTypes.h"
#include <QByteArray>
#include <QHash>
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
    QHash<QString, size_t> valueIndex; // case-folded name -> position in values
};

// The keys in file order, parents before their children.
struct RegistryTree {
    std::vector<RegistryKeyData> keys;
    QHash<QString, size_t> keyIndex; // case-folded path -> position in keys
    size_t valueCount = 0;
};

class CRegistryText {
  public:
    // Far beyond a real settings file (a few hundred keys of a few levels), small enough that
    // the largest tree these allow is read in a moment.
    static constexpr int kMaxDepth = 16;
    static constexpr int kMaxNameChars = 255; // one path part, or a value name
    static constexpr size_t kMaxKeys = 1000;
    static constexpr size_t kMaxValues = 4000;
    static constexpr int kMaxDataBytes = 4096;
    static constexpr int kMaxLineChars = 16384; // after joining continued lines
    // Larger files are not settings of ours; a text that would write back larger is damaged,
    // so that whatever is read can be written again.
    static constexpr qsizetype kMaxFileBytes = 1 << 20;

    struct ParseResult {
        RegistryTree tree;
        bool clean = true; // false when any part was not understood; past a limit or not
                           // decodable, the tree is also left empty
    };

    static QByteArray Format(const RegistryTree& tree);
    // Whether the tree, written, stays within kMaxFileBytes.
    static bool FitsInFile(const RegistryTree& tree);
    static ParseResult Parse(const QByteArray& text);

    // Looks a key up ignoring case; adds it (after its missing parents) when asked to. Adding
    // fails (null) when the tree would hold more than kMaxKeys.
    static RegistryKeyData* FindKey(RegistryTree& tree, const QString& path);
    static RegistryKeyData* AddKeyWithParents(RegistryTree& tree, const QString& path);
    // Paths: parts of 1..kMaxNameChars printable characters joined by '\', at most kMaxDepth.
    // Printable excludes control characters and lone surrogates.
    static bool IsValidPath(const QString& path);
    // Value names: at most kMaxNameChars printable characters.
    static bool IsValidName(const QString& name);
    static const RegistryValue* FindValue(const RegistryKeyData& key, const QString& name);
    // Replaces a value of the same name (ignoring case) or adds it; false when nothing
    // changed. A new value past kMaxValues, or data past kMaxDataBytes, is refused (full).
    enum class StoreResult { Unchanged, Changed, Full };
    static StoreResult StoreValue(RegistryTree& tree, RegistryKeyData& key, RegistryValue value);
};
