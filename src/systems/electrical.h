// Electrical system and power gating: the only writer of the bus flags. A powered function works only when
// its breaker n is closed and its bus m is powered: g_circuit_breakers[n] and g_bus_powered[m] (elec_powered).
#pragma once
#include <cstdint>

#include "systems/electrical_ids.h"

constexpr int kBusCount = 41;
constexpr int kBreakerCount = 958;

extern uint8_t g_bus_powered[kBusCount];            // 1 powered
extern uint8_t g_circuit_breakers[kBreakerCount];   // 1 closed
extern uint8_t g_circuit_breaker_companion[kBreakerCount];

// Generator drives: cleared by the drive disconnect switch, restored by the simulator menu.
extern uint8_t g_drive_connected[2];

// Sources and relays of the network solution.
extern uint8_t g_dc_control_power;
extern uint8_t g_charger_on[2];
extern uint8_t g_gen_available[2];
extern uint8_t g_gcu_power[2], g_gcu_on[2];
extern uint8_t g_gen_online[2];
extern uint8_t g_apu_gcu_power, g_apu_gen_online;
extern uint8_t g_epc_control_power, g_ext_power_online;
extern uint8_t g_apu_both_buses_latch;
extern uint8_t g_tr_output[3];
extern uint8_t g_tr3_transfer;
extern uint8_t g_dc_bus_tie;
extern uint8_t g_ground_service_relay;
extern uint8_t g_battery_relay;
extern uint8_t g_batbus_tr3_relay, g_batbus_battery_relay;
extern uint8_t g_stby_normal_relay, g_stby_battery_relay;
extern uint8_t g_inverter_enable;
extern uint8_t g_aux_bat_connected;
// Transfer bus sources: 0 none, 1 own generator, 2 the other generator through both ties, 3 APU, 4 external.
extern int32_t g_xfer_source[2];
// A bus transfer's power interrupt, per side, as the autoflight takes it: the flight directors' VNAV and LOC
// guidance lost, and a VNAV autopilot to drop; the autoflight clears the drop once taken.
extern uint8_t g_fd_bus_transfer_flag[2];
extern uint8_t g_ap_bus_transfer_drop[2];
extern int32_t g_bus_sound_source[2];

// Batteries: 0 main, 1 auxiliary. Minutes of discharge 0..70 drive the charge and voltage tables.
extern double g_bat_minutes[2];
extern double g_bat_ah[2];
extern double g_bat_volts[2];
extern double g_bat_amps[2];
extern double g_bat_amps_filtered[2];
extern uint8_t g_charger_fault[2];
extern int32_t g_charger_fault_count[2];
extern uint8_t g_inverter_fault, g_spcu_fault;
extern int32_t g_bat_discharge_count[3];   // updates above 5 A, 15 A and 100 A of discharge

// Panel annunciators (0 dark, 1 dim, 2 bright) and their conditions before test and dimming.
extern uint8_t g_lamp_drive[2], g_cond_drive[2];
extern uint8_t g_lamp_stby_pwr_off, g_cond_stby_pwr_off;
extern uint8_t g_lamp_gen_off_bus[2], g_cond_gen_off_bus[2];
extern uint8_t g_lamp_transfer_bus_off[2], g_cond_transfer_bus_off[2];
extern uint8_t g_lamp_source_off[2], g_cond_source_off[2];
extern uint8_t g_lamp_apu_gen_off_bus, g_cond_apu_gen_off_bus;
extern uint8_t g_lamp_bat_discharge, g_cond_bat_discharge;
extern uint8_t g_lamp_tr_unit, g_cond_tr_unit;
extern uint8_t g_lamp_elec, g_cond_elec;
extern uint8_t g_lamp_grd_power_avail, g_cond_grd_power_avail;

extern uint8_t g_ground_power_avail, g_ground_power_waiting;
extern uint8_t g_apu_gen_selected[2];         // the APU generator was put on that transfer bus
