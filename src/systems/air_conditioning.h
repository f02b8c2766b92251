// The air conditioning packs and the bleed air states that the engine start reads.
#pragma once
#include <cstdint>

extern uint8_t g_pack_on[2];           // left, right: 1 while the pack operates
extern int32_t g_pack_flow[2];         // 0 none, 1 normal, 2 high, 3 high on the ground from the APU
extern double g_duct_pressure[2];      // psi, left and right
extern uint8_t g_eng_bleed_supply[2];  // the engine bleed valve supplies its duct
extern uint8_t g_apu_bleed_supply;
extern uint8_t g_isolation_valve_open;
extern uint8_t g_ground_air_supply;    // the pneumatic cart supplies the ducts
