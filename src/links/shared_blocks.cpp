/*
 * Holds the handle and view of each named shared-memory block, and opens or closes one block at a
 * time by id. Both operations end by refreshing the separate view pointers that other layers read,
 * so these follow the table.
 */
#include "links/shared_blocks.h"
#include "base/load_values.h"

#include <cstring>

// Indexed by SharedBlockId, so the rows must keep that enum's order.
SharedBlock g_shared_blocks[kBlockCount] = {
    {"Jexa737VIZ_FileMappingObject", 441041, nullptr, nullptr},
    {"Jexa737VIZ_SDK_FileMappingObject", 3241, nullptr, nullptr},
    {"Jexa737VIZ_SDK_P3DV5_FileMappingObject", 169, nullptr, nullptr},
    {"Jexa737VIZ_SDK_QV_FileMappingObject", 17, nullptr, nullptr},
    {"Jexa737VIZ_SDK_MULTICREW_FileMappingObject", 49, nullptr, nullptr},
};

uint8_t* g_manager_view = nullptr;
uint8_t* g_sdk_view = nullptr;
uint8_t g_manager_image[kManagerRecordSize];
uint8_t g_sdk_local[kSdkRecordSize];
uint8_t g_sdk_state[kSdkRecordSize];

namespace {
void sync_view_aliases() {
    g_manager_view = g_shared_blocks[kBlockManager].view;
    g_sdk_view = g_shared_blocks[kBlockSdk].view;
}
}  // namespace

void shared_block_open(SharedBlockId id) {
    SharedBlock& b = g_shared_blocks[id];
    // A repeated open changes nothing, so a held handle is not overwritten and lost.
    if (b.mapping) return;
    b.mapping = plat::open_file_mapping(b.name);
    if (b.mapping) b.view = static_cast<uint8_t*>(plat::map_view(b.mapping, b.mapped_size));
    sync_view_aliases();
}

void shared_block_close(SharedBlockId id) {
    SharedBlock& b = g_shared_blocks[id];
    if (b.view) plat::unmap_view(b.view);
    if (b.mapping) plat::close_mapping(b.mapping);
    b.view = nullptr;
    b.mapping = nullptr;
    // Without this the two pointers could still hold unmapped addresses.
    sync_view_aliases();
}

bool sdk_views_complete() {
    // Starts past the manager block, which does not count here.
    for (int id = kBlockSdk; id < kBlockCount; ++id)
        if (!g_shared_blocks[id].view) return false;
    return true;
}

int32_t read_i32(const uint8_t* p) {
    int32_t v;
    // Copied bytewise because p may have any alignment.
    std::memcpy(&v, p, sizeof v);
    return v;
}

void write_i32(uint8_t* p, int32_t v) { std::memcpy(p, &v, sizeof v); }

LOAD_VALUES(g_manager_image, g_manager_view, g_sdk_local, g_sdk_state, g_sdk_view, g_shared_blocks)
