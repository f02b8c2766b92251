// The module's own resources (id and type, as its PE file's resource section holds them). The module registers
// its table when it is loaded and withdraws it when it is unloaded, as the system's loader maps the section.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

struct ResourceBytes {
    const uint8_t* data;
    size_t size;
};

// The type is compared without regard to ASCII case, as resource type names are. False (and `out` untouched)
// when no registered table holds the pair.
bool find_resource(int32_t id, const char* type, ResourceBytes* out);

struct ResourceEntry {
    int32_t id;
    const char* type;
    const uint8_t* data;
    size_t size;
};
// The table and its bytes must stay until it is withdrawn. A later table's entry hides an earlier one's.
void register_module_resources(const ResourceEntry* table, size_t count);
void withdraw_module_resources(const ResourceEntry* table);

}  // namespace plat
