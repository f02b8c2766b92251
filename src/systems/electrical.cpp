/*
 * Holds the state of the electrical network that outlives an update, with two small calls through
 * which the autoflight and the APU generator switches change it. electrical_update solves the
 * network over these variables, and each pass reads flags the previous one left, so relay and bus
 * flags are inputs as well as results. The starting values therefore decide what the first pass
 * sees.
 */
#include "systems/electrical.h"
#include "base/load_values.h"

#include "systems/electrical_control.h"

uint8_t g_bus_powered[kBusCount];
uint8_t g_circuit_breakers[kBreakerCount];
uint8_t g_circuit_breaker_companion[kBreakerCount];
// Both drives start connected; at 0 the generators could not come on, since gen_produces tests
// this flag.
uint8_t g_drive_connected[2] = {1, 1};
uint8_t g_dc_control_power;
uint8_t g_charger_on[2];
uint8_t g_gen_available[2];
uint8_t g_gen_online[2];
uint8_t g_apu_gcu_power, g_apu_gen_online;
uint8_t g_epc_control_power, g_ext_power_online;
uint8_t g_apu_both_buses_latch;
uint8_t g_tr_output[3];
uint8_t g_tr3_transfer;
uint8_t g_dc_bus_tie;
uint8_t g_ground_service_relay;
uint8_t g_battery_relay;
uint8_t g_batbus_tr3_relay, g_batbus_battery_relay;
uint8_t g_stby_normal_relay, g_stby_battery_relay;
uint8_t g_inverter_enable;
uint8_t g_aux_bat_connected;
int32_t g_xfer_source[2];
uint8_t g_fd_bus_transfer_flag[2];
uint8_t g_ap_bus_transfer_drop[2];
int32_t g_bus_sound_source[2];
double g_bat_minutes[2];
// Charge and voltage must match entry 0 of the battery tables, because g_bat_minutes starts at 0
// and battery_step takes the current from the change in charge.
double g_bat_ah[2] = {53.501, 53.501};
double g_bat_volts[2] = {31.028, 31.028};
double g_bat_amps[2];
double g_bat_amps_filtered[2];
uint8_t g_charger_fault[2];
int32_t g_charger_fault_count[2];
uint8_t g_inverter_fault, g_spcu_fault;
int32_t g_bat_discharge_count[3];
uint8_t g_lamp_stby_pwr_off, g_cond_stby_pwr_off;
uint8_t g_lamp_apu_gen_off_bus, g_cond_apu_gen_off_bus;
uint8_t g_lamp_bat_discharge, g_cond_bat_discharge;
uint8_t g_lamp_tr_unit, g_cond_tr_unit;
uint8_t g_lamp_elec, g_cond_elec;
uint8_t g_lamp_grd_power_avail, g_cond_grd_power_avail;
uint8_t g_ground_power_avail, g_ground_power_waiting;
uint8_t g_apu_gen_selected[2];

// The network step sets this flag but does not clear it, so without this call a drop would stay
// pending.
void elec_ap_bus_transfer_taken(int32_t channel) { g_ap_bus_transfer_drop[channel] = 0; }

// apu_generator clears both sides while the APU breaker is open, so a selection lasts only as long
// as that breaker stays closed.
void elec_apu_gen_select(int32_t side, bool selected) { g_apu_gen_selected[side] = selected ? 1 : 0; }

LOAD_VALUES(g_ap_bus_transfer_drop, g_apu_both_buses_latch, g_apu_gcu_power, g_apu_gen_online, g_apu_gen_selected,
            g_aux_bat_connected, g_bat_ah, g_bat_amps, g_bat_amps_filtered, g_bat_discharge_count, g_bat_minutes,
            g_bat_volts, g_batbus_battery_relay, g_batbus_tr3_relay, g_battery_relay, g_bus_powered,
            g_bus_sound_source, g_charger_fault, g_charger_fault_count, g_charger_on, g_circuit_breaker_companion,
            g_circuit_breakers, g_cond_apu_gen_off_bus, g_cond_bat_discharge, g_cond_elec, g_cond_grd_power_avail,
            g_cond_stby_pwr_off, g_cond_tr_unit, g_dc_bus_tie, g_dc_control_power, g_drive_connected,
            g_epc_control_power, g_ext_power_online, g_fd_bus_transfer_flag, g_gen_available, g_gen_online,
            g_ground_power_avail, g_ground_power_waiting, g_ground_service_relay, g_inverter_enable,
            g_inverter_fault, g_lamp_apu_gen_off_bus, g_lamp_bat_discharge, g_lamp_elec, g_lamp_grd_power_avail,
            g_lamp_stby_pwr_off, g_lamp_tr_unit, g_spcu_fault, g_stby_battery_relay, g_stby_normal_relay,
            g_tr3_transfer, g_tr_output, g_xfer_source)
