// Records the aircraft systems' steps write and other units read (APU, packs, gear, hydraulic pumps); the
// APU state is in outside_inputs.h.
#pragma once
#include <cstdint>

extern double g_apu_speed;             // percent
extern uint8_t g_pack_running[2];      // left, right: 1 while the pack operates
extern int32_t g_pack_flow[2];         // 0 none, 1 normal, 2 high, 3 high on the ground from the APU
extern double g_gear_extension_nose;   // percent, 100 down and locked
extern double g_gear_extension_main[2];
extern uint8_t g_hyd_pump_running[5];  // engine-driven and electric of A and B, the standby pump
