// The manager program's block as the module's other layers read it: its mapped view and the module's image.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kManagerRecordSize = 441040;   // each mapping is one byte longer than its record

extern uint8_t* g_manager_view;                         // null while the block is not mapped
extern uint8_t g_manager_image[kManagerRecordSize];   // first i32: the block's attached flag
