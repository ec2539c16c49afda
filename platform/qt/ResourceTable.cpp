/*
 * Finds the program's resources by id in a single table that SetResourceTable registers for the
 * whole process. Only the pointer is kept, so the table must outlive every lookup and every
 * pointer handed out. Until a table is set, the Find functions return null.
 */
#include "ResourceTable.h"

namespace {

const ResourceTable* g_table = nullptr;

// A linear scan that needs no sorted ids; when an id occurs twice, the first entry wins.
template <typename T> const T* FindById(const T* entries, int count, UINT id) {
    for (int i = 0; i < count; ++i)
        if (entries[i].id == id) return &entries[i];
    return nullptr;
}

} // namespace

void SetResourceTable(const ResourceTable* table) {
    g_table = table;
}

const ResourceTable* GetResourceTable() {
    return g_table;
}

const DeviceProfile& GetDeviceProfile() {
    // Lets callers use the reference without a null check even before a table is set.
    static const DeviceProfile kNone{};
    return g_table ? g_table->device : kNone;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    return g_table ? FindById(g_table->dialogs, g_table->dialogCount, id) : nullptr;
}

const MenuTemplate* FindMenuTemplate(UINT id) {
    return g_table ? FindById(g_table->menus, g_table->menuCount, id) : nullptr;
}

const ToolbarTemplate* FindToolbarTemplate(UINT id) {
    return g_table ? FindById(g_table->toolbars, g_table->toolbarCount, id) : nullptr;
}

const RawDataTemplate* FindRawData(UINT id) {
    return g_table ? FindById(g_table->rawData, g_table->rawDataCount, id) : nullptr;
}

const AcceleratorTemplate* FindAcceleratorTemplate(UINT id) {
    return g_table ? FindById(g_table->accelerators, g_table->acceleratorCount, id) : nullptr;
}

const WCHAR* FindString(UINT id) {
    const StringResource* entry =
        g_table ? FindById(g_table->strings, g_table->stringCount, id) : nullptr;
    return entry ? entry->text : nullptr;
}

const BinaryResource* FindBinaryResource(BinaryKind kind, UINT id) {
    if (!g_table) return nullptr;
    for (int i = 0; i < g_table->binaryCount; ++i) {
        const BinaryResource& entry = g_table->binaries[i];
        // Both must match, so binaries of different kinds may share an id.
        if (entry.kind == kind && entry.id == id) return &entry;
    }
    return nullptr;
}
