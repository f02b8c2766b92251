// The fuel system's records: boost pumps, crossfeed, the tanks feeding each engine and the engines' fuel
// supply, the fuel panel lamps, the LOW, CONFIG and IMBAL alerts, fuel temperature, the quantity indication
// and the aircraft fuel file.
#pragma once
#include <cstdint>

constexpr double kMainTankCapacityKg = 3869.0;
constexpr double kCenterTankCapacityKg = 12990.0;

// The controls' crossfeed selector records.
extern uint8_t g_crossfeed_failed_closed;
extern int32_t g_crossfeed_transit;   // 18 from the selector, -1 idle

extern double g_ctr_pump_pressure[2];   // 0..1
extern uint8_t g_ctr_l_pump_on, g_ctr_r_pump_on;
extern uint8_t g_l_fwd_pump_on, g_l_aft_pump_on, g_r_fwd_pump_on, g_r_aft_pump_on;
extern int32_t g_ctr_lowp_start_timer[2];
extern uint8_t g_ctr_lowp_flicker[2];   // lit ticks out of 18 with the centre tank nearly empty
extern uint8_t g_crossfeed_valve_open;
extern int32_t g_engine_feed_tank[2];   // 1 centre, 2 left main, 3 right main
extern int32_t g_feed_sync_timer;
extern int32_t g_eng_valve_delay;
extern uint8_t g_fuel_shutoff[2];
extern uint8_t g_fuel_low[2];
extern uint8_t g_fuel_config;
extern int32_t g_fuel_imbalance;        // 0 none, 1 main 1 holds no more than main 2, 2 main 1 holds more
extern int32_t g_imbalance_timer;
extern double g_fuel_temp;
extern double g_fuel_temp_display;      // -56 without power
extern uint8_t g_fqis_powered;
extern uint8_t g_fuel_qty_fail[3];      // main 1, main 2, centre
extern int32_t g_seat_map;
extern int32_t g_fuel_file_delay;
extern uint8_t g_fuel_file_done;

// Lamps 0 dark, 1 dim, 2 bright, each with its condition before the lights test and dimming; their
// press-to-test timers are the fuel panel's (controls/systems_panels/fuel_panel.h).
extern uint8_t g_lamp_eng_valve_closed[2], g_cond_eng_valve[2];
extern uint8_t g_lamp_spar_valve_closed[2], g_cond_spar_valve[2];
extern uint8_t g_lamp_filter_bypass[2], g_cond_filter_bypass[2];
extern uint8_t g_lamp_xfeed_valve_open, g_cond_xfeed_valve;
extern uint8_t g_lamp_ctr_l_low_press, g_cond_ctr_l_low_press;
extern uint8_t g_lamp_ctr_r_low_press, g_cond_ctr_r_low_press;
extern uint8_t g_lamp_l_fwd_low_press, g_cond_l_fwd_low_press;
extern uint8_t g_lamp_l_aft_low_press, g_cond_l_aft_low_press;
extern uint8_t g_lamp_r_fwd_low_press, g_cond_r_fwd_low_press;
extern uint8_t g_lamp_r_aft_low_press, g_cond_r_aft_low_press;
