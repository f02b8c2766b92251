// Bleed air and air conditioning: the engine and APU bleeds, the pneumatic cart, the isolation valve, the
// packs, the three zones with trim air, the ram air doors, the duct pressures and the panel's lamps. Index 0
// is engine, pack or side 1.
#pragma once
#include <cstdint>

// The compressor stage each engine's bleed is taken from.
enum class BleedStage : uint8_t { kLow = 0, kHigh = 1 };
extern BleedStage g_bleed_hp_stage[2];
extern uint8_t g_bleed_valve_power[2];
extern uint8_t g_bleed_trip[2], g_bleed_trip_prev[2];
extern uint8_t g_dual_bleed[2];
extern uint8_t g_bleed_valve_shut[2], g_bleed_valve_open[2];
extern uint8_t g_eng_bleed_supply[2];      // the engine bleed delivers air to its duct
extern uint8_t g_apu_bleed_valve_open, g_apu_bleed_supply;
extern uint8_t g_ground_air_supply;        // the pneumatic cart supplies the ducts
extern uint8_t g_isolation_valve_open;
extern uint8_t g_duct_pressurized[2];      // cleared below 10 psi
extern double g_duct_pressure[2];          // psi, left and right
extern double g_duct_pressure_needle[2];   // psi, the dual duct pressure indicator
extern uint8_t g_pack_control_power[2];
extern uint8_t g_pack_trip[2];
extern uint8_t g_pack_valve_open[2];
extern uint8_t g_pack_on[2];               // the pack runs: its duct pressurized and its valve open
// APU high is the high flow both packs take from the APU on the ground.
enum class PackFlow : int32_t { kOff = 0, kNormal = 1, kHigh = 2, kApuHigh = 3 };
extern PackFlow g_pack_flow_mode[2];
extern uint8_t g_pack_auto_off[2];
extern int32_t g_pack_auto_off_count[2];
extern double g_zone_target_temp[3], g_zone_duct_temp[3], g_zone_temp[3];   // flight deck, fwd, aft; deg C
extern double g_pack_outlet_temp[2];
extern uint8_t g_trim_air_on, g_trim_valve_active[3];
extern uint8_t g_zone_duct_ovht[3];
extern double g_air_temp_indicator;        // deg C, 0..100
extern double g_ram_door_position[2];      // 0..100
extern uint8_t g_ram_door_unpowered[2];

// Lamps 0 dark, 1 dim, 2 bright, with their conditions before the test and dimming.
extern uint8_t g_lamp_bleed_trip_off[2], g_lamp_wing_body_ovht[2], g_lamp_pack[2], g_lamp_zone_temp[3],
    g_lamp_dual_bleed;
extern uint8_t g_cond_bleed_trip_off[2], g_cond_wing_body_ovht[2], g_cond_pack[2], g_cond_zone_temp[3],
    g_cond_dual_bleed;
