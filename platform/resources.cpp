/*
 * Keeps a list of registered resource tables and searches it by id and type under one lock. Only
 * pointers are stored, and a lookup returns a pointer into the table's own bytes, so a result must
 * not be used after its table is withdrawn.
 */
#include "platform/resources.h"

#include <strings.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace plat {

namespace {

struct Table {
    const ResourceEntry* entries;
    size_t count;
};

std::mutex& tables_lock() {
    static std::mutex m;
    return m;
}
// Reached from the module's load and unload, which may come before or after this library's own statics.
std::vector<Table>& tables() {
    static auto* t = new std::vector<Table>();
    return *t;
}

}  // namespace

bool find_resource(int32_t id, const char* type, ResourceBytes* out) {
    if (!type || !out) return false;
    std::lock_guard<std::mutex> lock(tables_lock());
    const auto& list = tables();
    // Searching from the newest table back lets a later registration hide an earlier one.
    for (auto t = list.rbegin(); t != list.rend(); ++t) {
        for (size_t i = 0; i < t->count; ++i) {
            const ResourceEntry& e = t->entries[i];
            if (e.id != id || !e.type || strcasecmp(e.type, type) != 0) continue;
            *out = ResourceBytes{e.data, e.size};
            return true;
        }
    }
    return false;
}

void register_module_resources(const ResourceEntry* table, size_t count) {
    if (!table) return;
    std::lock_guard<std::mutex> lock(tables_lock());
    tables().push_back(Table{table, count});
}

void withdraw_module_resources(const ResourceEntry* table) {
    std::lock_guard<std::mutex> lock(tables_lock());
    auto& list = tables();
    // Tables are matched by address, so one registered twice goes entirely, and an unknown or null
    // pointer removes nothing.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Table& t) { return t.entries == table; }), list.end());
}

}  // namespace plat
