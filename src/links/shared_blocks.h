// The five shared-memory blocks of the companion programs: opened by name, never created here.
#pragma once
#include <cstddef>
#include <cstdint>

#include "links/shared_block_records.h"
#include "platform/win.h"

constexpr size_t kSdkRecordSize = 3240;

struct SharedBlock {
    const char* name;
    size_t mapped_size;
    plat::Mapping mapping;
    uint8_t* view;
};

enum SharedBlockId { kBlockManager, kBlockSdk, kBlockSdkP3dv5, kBlockSdkQv, kBlockSdkMulticrew, kBlockCount };
extern SharedBlock g_shared_blocks[kBlockCount];

extern uint8_t* g_sdk_view;
extern uint8_t g_sdk_local[kSdkRecordSize];
extern uint8_t g_sdk_state[kSdkRecordSize];           // the record the export fills; first i32: valid flag

// Opens and maps a block while its handle is null.
void shared_block_open(SharedBlockId id);
void shared_block_close(SharedBlockId id);
// The local SDK copy and all four SDK views exist.
bool sdk_views_complete();

int32_t read_i32(const uint8_t* p);
void write_i32(uint8_t* p, int32_t v);
