/*
 * Holds the electrical panel's state as plain globals with their starting values, which the panel
 * handlers then read and change directly. The start is a panel at rest: both generator breakers
 * closed, the tie, APU and external breakers open, the sprung switches centred and the guarded
 * levers under closed covers. A guarded switch is kept in two variables, the state shown and the
 * lever beneath, so that a closed cover can show 0 without losing the lever's position.
 */
#include "controls/electrical/electrical_panel.h"
#include "base/load_values.h"

// A closed generator breaker does not by itself put a generator on its bus: the handlers also ask
// for a connected drive, a running engine and no failure.
uint8_t GCB1_Close = 1, GCB2_Close = 1;
uint8_t APB_Close = 0;
uint8_t BTB1_Close = 0, BTB2_Close = 0;
uint8_t EPC_Close = 0;
uint8_t Battery_Switch_Status = 0;
uint8_t Bus_Transfer_Switches_Status = 0;
uint8_t STANDBY_POWER_Switch_Status = 0;
uint8_t CAB_UTIL_Switch_Status = 1;
uint8_t IFE_PASS_SEAT_Switch_Status = 1;
uint8_t DC_Meters_Selector_Status = 0;
uint8_t AC_Meters_Selector_Status = 0;
uint8_t Ignition_Select_Switch_Status = 1;
uint8_t Ground_Service_Switch_Status = 0;

uint8_t g_gen_switch[2] = {1, 1};
// Timers start at -1, which is idle; 0 would not compare equal to the idle value.
int32_t g_gen_switch_timer[2] = {-1, -1};
uint8_t g_gen_switch_click[2];
uint8_t g_apu_gen_switch[2] = {1, 1};
int32_t g_apu_gen_switch_timer[2] = {-1, -1};
uint8_t g_apu_gen_switch_click[2];
uint8_t g_grd_power_switch = 1;
int32_t g_grd_power_timer = -1;
uint8_t g_grd_power_click;

// The lever stands at 2 (ON) while Battery_Switch_Status is 0, so the first click only uncovers it
// and shows 2.
uint8_t g_battery_switch = 2;
int32_t g_battery_guard_timer = -1;
uint8_t g_battery_guard_click;
uint8_t g_bus_transfer_switch = 2;
int32_t g_bus_transfer_guard_timer = -1;
uint8_t g_bus_transfer_guard_click;
// This switch has three positions, and its cover closes over 3 (AUTO), not 2 as on the battery and
// bus transfer switches.
uint8_t g_standby_power_switch = 3;
int32_t g_standby_guard_timer = -1;
uint8_t g_standby_guard_click;

uint8_t g_drive_disc_guard[2];
int32_t g_drive_disc_timer[2] = {-1, -1};
uint8_t g_drive_disc_click[2];


uint8_t g_elec_maint_button;
int32_t g_elec_maint_timer = -1;
uint8_t g_elec_maint_click;

int32_t g_press_grd_power_avail = -1;
int32_t g_press_drive[2] = {-1, -1};
int32_t g_press_stby_pwr_off = -1;
int32_t g_press_gen_off_bus[2] = {-1, -1};
int32_t g_press_transfer_bus_off[2] = {-1, -1};
int32_t g_press_source_off[2] = {-1, -1};
int32_t g_press_apu_gen_off_bus = -1;
int32_t g_press_bat_discharge = -1;
int32_t g_press_tr_unit = -1;
int32_t g_press_elec = -1;
// Indexed by the light's number, the same index that picks its press timer in the handlers.
uint8_t g_elec_light_click[kElecLightCount];

// Names each variable defined above, so a new panel state needs an entry here as well as its
// definition.
LOAD_VALUES(AC_Meters_Selector_Status, APB_Close, BTB1_Close, BTB2_Close, Battery_Switch_Status,
            Bus_Transfer_Switches_Status, CAB_UTIL_Switch_Status, DC_Meters_Selector_Status, EPC_Close, GCB1_Close,
            GCB2_Close, Ground_Service_Switch_Status, IFE_PASS_SEAT_Switch_Status, Ignition_Select_Switch_Status,
            STANDBY_POWER_Switch_Status, g_apu_gen_switch, g_apu_gen_switch_click,
            g_apu_gen_switch_timer, g_battery_guard_click, g_battery_guard_timer, g_battery_switch,
            g_bus_transfer_guard_click, g_bus_transfer_guard_timer, g_bus_transfer_switch, g_drive_disc_click,
            g_drive_disc_guard, g_drive_disc_timer, g_elec_light_click, g_elec_maint_button, g_elec_maint_click,
            g_elec_maint_timer, g_gen_switch, g_gen_switch_click, g_gen_switch_timer, g_grd_power_click,
            g_grd_power_switch, g_grd_power_timer, g_press_apu_gen_off_bus, g_press_bat_discharge, g_press_drive,
            g_press_elec, g_press_gen_off_bus, g_press_grd_power_avail, g_press_source_off, g_press_stby_pwr_off,
            g_press_tr_unit, g_press_transfer_bus_off, g_standby_guard_click, g_standby_guard_timer,
            g_standby_power_switch)
