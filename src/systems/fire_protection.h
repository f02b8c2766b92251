// The fire models' records that the fire protection controls read and change. Bottle 0 is the left engine
// bottle, 1 the right; compartment 0 forward, 1 aft. A charge count above 18 means the bottle holds pressure.
#pragma once
#include <cstdint>

extern uint8_t g_eng_fire[2];   // the simulator reports the engine on fire, or its fire failure is active
extern uint8_t g_apu_fire;

extern uint8_t g_engine_bottle_available[2][2];     // [bottle][engine]
extern int32_t g_engine_bottle_charge[2];
extern uint8_t g_engine_bottle_squib_dead[2][2];    // [bottle][circuit]
extern uint8_t g_apu_bottle_available;
extern int32_t g_apu_bottle_charge;
extern uint8_t g_apu_squib_live;
extern uint8_t g_cargo_bottle_available[2][2];      // [bottle][compartment]
extern int32_t g_cargo_bottle_charge[2];
extern uint8_t g_cargo_squib_live[2];
extern uint8_t g_cargo_fire_fwd, g_cargo_fire_aft;   // the compartment's fire failure is active
extern int32_t g_eng_discharge_count[2];
extern int32_t g_eng_discharge_timer[2];         // 180
extern int32_t g_apu_discharge_timer;               // 180
extern uint8_t g_engine_fire_warning[2];            // the fire or overheat light's condition: the handle pulls
extern uint8_t g_apu_fire_handle_override;          // the virtual cockpit's override, held

// Fire and overheat detection and the fire panel's annunciators: levels 0 dark, 1 dim, 2 bright, in the
// order of their press-to-test buttons: WHEEL WELL, FAULT, APU DET INOP, ENG 1 OVERHEAT, ENG 2 OVERHEAT,
// L BOTTLE DISCHARGE, R BOTTLE DISCHARGE, APU BOTTLE DISCHARGE, EXT L, EXT R, EXT APU, LAVATORY SMOKE.
constexpr int kFireLampCount = 12;
extern uint8_t g_fire_lamps[kFireLampCount];
extern uint8_t g_eng_fire_light_cond[2], g_apu_fire_light_cond, g_eng_ovht_cond[2], g_wheel_well_fire_cond;
extern uint8_t g_eng_loop_a_fault[2], g_eng_loop_b_fault[2], g_apu_det_fault;
// Cargo: loops forward A, forward B, aft A, aft B; DISCHARGE, the squib test lights 1 and 2, DETECTOR FAULT.
extern uint8_t g_cargo_loop_fault[4];
extern uint8_t g_cargo_discharge_light, g_cargo_squib_light[2], g_cargo_detector_fault_light;
