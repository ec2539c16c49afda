// Any text as the settings file: reading it must end, bounded, and what was read must come back
// unchanged through a write and a second read, the write no larger than a file that is read.
#include "FuzzTarget.h"
#include "RegistryText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The root key is implied in the written text when it holds no values.
std::vector<const RegistryKeyData*> StoredKeys(const RegistryTree& tree) {
    std::vector<const RegistryKeyData*> keys;
    for (const RegistryKeyData& key : tree.keys)
        if (!key.path.isEmpty() || !key.values.empty()) keys.push_back(&key);
    return keys;
}

bool SameValues(const RegistryKeyData& a, const RegistryKeyData& b) {
    if (a.values.size() != b.values.size()) return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const RegistryValue &x = a.values[i], &y = b.values[i];
        if (x.name != y.name || x.type != y.type || x.data != y.data) return false;
    }
    return true;
}

bool SameTrees(const RegistryTree& a, const RegistryTree& b) {
    const std::vector<const RegistryKeyData*> x = StoredKeys(a), y = StoredKeys(b);
    if (x.size() != y.size() || a.valueCount != b.valueCount) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i]->path != y[i]->path || !SameValues(*x[i], *y[i])) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const CRegistryText::ParseResult first = CRegistryText::Parse(text);
    if (first.tree.keys.size() > CRegistryText::kMaxKeys ||
        first.tree.valueCount > CRegistryText::kMaxValues)
        std::abort();
    const QByteArray written = CRegistryText::Format(first.tree);
    if (written.size() > CRegistryText::kMaxFileBytes) std::abort();
    const CRegistryText::ParseResult again = CRegistryText::Parse(written);
    if (!again.clean || !SameTrees(first.tree, again.tree)) std::abort();
    return 0;
}
