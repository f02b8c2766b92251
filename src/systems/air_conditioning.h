// The air conditioning packs.
#pragma once
#include <cstdint>

extern uint8_t g_pack_running[2];      // left, right: 1 while the pack operates
extern int32_t g_pack_flow[2];         // 0 none, 1 normal, 2 high, 3 high on the ground from the APU
