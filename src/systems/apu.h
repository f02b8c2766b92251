// The APU model's records, read and written by the engine and APU controls and the fire handles.
#pragma once
#include <cstdint>

// The run state: the generator and the bleed are usable only while running; cooling down ends in off.
enum class ApuState : int32_t { kOff = 0, kStarting = 1, kRunning = 2, kCoolingDown = 3 };

extern ApuState g_apu_state;
extern double g_apu_n;                      // speed, percent
extern double g_apu_egt;                    // exhaust temperature, degrees C
extern uint8_t g_apu_egt_peak_armed;        // the next start shows the EGT start peak
extern double g_apu_load_egt;               // EGT added by the bleed and electrical loads
extern double g_apu_door;                   // air inlet door, 0 closed; 45 open on the ground, 17 in flight
extern uint8_t g_apu_ecu_powered;
extern uint8_t g_apu_fault;                 // the fire shutdown or the APU fault failure
extern uint8_t g_apu_fire_shutdown;         // the fire protection shut the APU down (fire with its power)
extern double g_apu_fuel_used;              // kilograms
extern int32_t g_apu_start_delay;           // loaded with 162 by a cold START
extern int32_t g_apu_runup_hold;            // 630 at full speed before the APU counts as running
extern int32_t g_apu_cooldown_timer;        // 1080 from a shutdown of a running APU, in simulated time
extern int32_t g_apu_low_oil_window;        // loaded by the fire shutdown
extern int32_t g_apu_fault_hold_off;        // 5400, counted while the switch is OFF
extern int32_t g_apu_fault_hold_rate;       // 5400, counted in simulated time
extern int32_t g_apu_door_fault_delay;      // 180
// APU DOOR, LOW OIL PRESSURE, FAULT, OVER SPEED: levels 0 dark, 1 dim, 2 bright, and their conditions.
extern uint8_t g_apu_light_level[4];
extern uint8_t g_apu_light_cond[4];
