// The fire models' records that the fire protection controls read and change. Bottle 0 is the left engine
// bottle, 1 the right; compartment 0 forward, 1 aft. A charge count above 18 means the bottle holds pressure.
#pragma once
#include <cstdint>

extern uint8_t g_engine_bottle_available[2][2];     // [bottle][engine]
extern int32_t g_engine_bottle_charge[2];
extern uint8_t g_engine_bottle_squib_dead[2][2];    // [bottle][circuit]
extern uint8_t g_apu_bottle_available;
extern int32_t g_apu_bottle_charge;
extern uint8_t g_apu_squib_live;
extern uint8_t g_cargo_bottle_available[2][2];      // [bottle][compartment]
extern int32_t g_cargo_bottle_charge[2];
extern uint8_t g_cargo_squib_live[2];
extern uint8_t g_cargo_discharge_flag[2];           // [compartment]
extern int32_t g_engine_discharge_count[2];
extern int32_t g_engine_discharge_timer[2];         // 180
extern int32_t g_apu_discharge_timer;               // 180
extern uint8_t g_engine_fire_handle_unlocked[2];
extern uint8_t g_engine_fire_warning[2];
extern uint8_t g_apu_fire_handle_override;          // the virtual cockpit's override, held
