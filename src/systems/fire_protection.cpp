/*
 * Keeps the state that the fire steps and the handle and recharge functions share: fires, bottles,
 * squibs, countdowns and lamp levels. The initial values describe full bottles with no discharge
 * under way.
 */
#include "systems/fire_protection.h"
#include "base/load_values.h"

uint8_t g_eng_fire[2];
uint8_t g_apu_fire;

// Drops to 0 for the engine the bottle was sent to; both entries share the one charge below.
uint8_t g_engine_bottle_available[2][2] = {{1, 1}, {1, 1}};
int32_t g_engine_bottle_charge[2] = {72, 72};
// Opposite sense to the APU and cargo flags: 1 is dead here, so the zero start means live
// circuits.
uint8_t g_engine_bottle_squib_dead[2][2];
uint8_t g_apu_bottle_available = 1;
int32_t g_apu_bottle_charge = 72;
uint8_t g_apu_squib_live;
uint8_t g_cargo_bottle_available[2][2] = {{1, 1}, {1, 1}};
int32_t g_cargo_bottle_charge[2] = {72, 72};
uint8_t g_cargo_squib_live[2];
uint8_t g_cargo_fire_fwd, g_cargo_fire_aft;
int32_t g_eng_discharge_count[2];
// -1 means no discharge is pending; a discharge sets 180.
int32_t g_eng_discharge_timer[2] = {-1, -1};
int32_t g_apu_discharge_timer = -1;
uint8_t g_engine_fire_warning[2];
uint8_t g_apu_fire_handle_override;
uint8_t g_fire_lamps[kFireLampCount];
uint8_t g_eng_fire_light_cond[2], g_apu_fire_light_cond, g_eng_ovht_cond[2], g_wheel_well_fire_cond;
uint8_t g_eng_loop_a_fault[2], g_eng_loop_b_fault[2], g_apu_det_fault;
uint8_t g_cargo_loop_fault[4];
uint8_t g_cargo_discharge_light, g_cargo_squib_light[2], g_cargo_detector_fault_light;

LOAD_VALUES(g_apu_bottle_available, g_apu_bottle_charge, g_apu_det_fault, g_apu_discharge_timer, g_apu_fire,
            g_apu_fire_handle_override, g_apu_fire_light_cond, g_apu_squib_live, g_cargo_bottle_available,
            g_cargo_bottle_charge, g_cargo_detector_fault_light, g_cargo_discharge_light, g_cargo_fire_aft,
            g_cargo_fire_fwd, g_cargo_loop_fault, g_cargo_squib_light, g_cargo_squib_live, g_eng_discharge_count,
            g_eng_discharge_timer, g_eng_fire, g_eng_fire_light_cond, g_eng_loop_a_fault, g_eng_loop_b_fault,
            g_eng_ovht_cond, g_engine_bottle_available, g_engine_bottle_charge, g_engine_bottle_squib_dead,
            g_engine_fire_warning, g_fire_lamps, g_wheel_well_fire_cond)
