/*
 * Defines the storage for the fuel records that fuel.h declares and names each of them to
 * LOAD_VALUES. No logic runs here: the fuel step works out pumps, valves, feed, alerts and lamps
 * from these records and writes the results back to them. Records without an initialiser start at
 * zero, so pumps are off and lamps dark before the first step; the others start at a value the
 * step's timers or displays need.
 */
#include "systems/fuel.h"
#include "base/load_values.h"

uint8_t g_crossfeed_failed_closed;
int32_t g_crossfeed_transit = -1;

double g_ctr_pump_pressure[2];
uint8_t g_ctr_l_pump_on, g_ctr_r_pump_on;
uint8_t g_l_fwd_pump_on, g_l_aft_pump_on, g_r_fwd_pump_on, g_r_aft_pump_on;
// Idle has to be -1: pressure_lamps takes 0 and up as a pump still starting and lights its low
// pressure lamp.
int32_t g_ctr_lowp_start_timer[2] = {-1, -1};
uint8_t g_ctr_lowp_flicker[2];
uint8_t g_crossfeed_valve_open;
int32_t g_engine_feed_tank[2] = {2, 3};
int32_t g_feed_sync_timer = 1;
int32_t g_eng_valve_delay = -1;
uint8_t g_fuel_shutoff[2];
uint8_t g_fuel_low[2];
uint8_t g_fuel_config;
int32_t g_fuel_imbalance;
// No imbalance can be raised until these 1080 updates, a minute at 18 a second, have run down.
int32_t g_imbalance_timer = 1080;
double g_fuel_temp;
double g_fuel_temp_display = -56.0;
uint8_t g_fqis_powered;
uint8_t g_fuel_qty_fail[3];
int32_t g_seat_map;
// Holds the fuel file back for 36 updates, two seconds at 18 a second.
int32_t g_fuel_file_delay = 36;
uint8_t g_fuel_file_done;

uint8_t g_lamp_eng_valve_closed[2], g_cond_eng_valve[2];
uint8_t g_lamp_spar_valve_closed[2], g_cond_spar_valve[2];
uint8_t g_lamp_filter_bypass[2], g_cond_filter_bypass[2];
uint8_t g_lamp_xfeed_valve_open, g_cond_xfeed_valve;
uint8_t g_lamp_ctr_l_low_press, g_cond_ctr_l_low_press;
uint8_t g_lamp_ctr_r_low_press, g_cond_ctr_r_low_press;
uint8_t g_lamp_l_fwd_low_press, g_cond_l_fwd_low_press;
uint8_t g_lamp_l_aft_low_press, g_cond_l_aft_low_press;
uint8_t g_lamp_r_fwd_low_press, g_cond_r_fwd_low_press;
uint8_t g_lamp_r_aft_low_press, g_cond_r_aft_low_press;

LOAD_VALUES(g_cond_ctr_l_low_press, g_cond_ctr_r_low_press, g_cond_eng_valve, g_cond_filter_bypass,
            g_cond_l_aft_low_press, g_cond_l_fwd_low_press, g_cond_r_aft_low_press, g_cond_r_fwd_low_press,
            g_cond_spar_valve, g_cond_xfeed_valve, g_crossfeed_failed_closed,
            g_crossfeed_transit, g_crossfeed_valve_open, g_ctr_l_pump_on, g_ctr_lowp_flicker,
            g_ctr_lowp_start_timer, g_ctr_pump_pressure, g_ctr_r_pump_on, g_eng_valve_delay, g_engine_feed_tank,
            g_feed_sync_timer, g_fqis_powered, g_fuel_config, g_fuel_file_delay, g_fuel_file_done, g_fuel_imbalance,
            g_fuel_low, g_fuel_qty_fail, g_fuel_shutoff, g_fuel_temp, g_fuel_temp_display, g_imbalance_timer,
            g_l_aft_pump_on, g_l_fwd_pump_on, g_lamp_ctr_l_low_press, g_lamp_ctr_r_low_press,
            g_lamp_eng_valve_closed, g_lamp_filter_bypass, g_lamp_l_aft_low_press, g_lamp_l_fwd_low_press,
            g_lamp_r_aft_low_press, g_lamp_r_fwd_low_press, g_lamp_spar_valve_closed, g_lamp_xfeed_valve_open,
            g_r_aft_pump_on, g_r_fwd_pump_on, g_seat_map)
