#include "MessageMap.h"

const MessageMapEntry* FindMessageEntry(const MessageMap* map, MessageKind kind, UINT id) {
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->kind != MessageKind::End; ++entry)
            if (entry->kind == kind && entry->id == id) return entry;
    }
    return nullptr;
}
