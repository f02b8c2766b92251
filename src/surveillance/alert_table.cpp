#include "surveillance/alert_table.h"

AlertGroup g_alert_groups[kAlertGroupCount];
uint8_t g_master_caution;
uint8_t g_master_caution_second;
uint8_t g_recall_flags[kRecallFlagCount];
uint8_t g_irs_status_pair[2];
uint8_t g_nav_radio_pairs[2][2];
uint8_t g_flight_control_pair[2];
uint8_t g_fuel_pump_aft_running[2], g_fuel_pump_fwd_running[2];
uint8_t g_flight_control_source_flags[2];
int32_t g_apu_annunciation_timers[3] = {-1, -1, -1};
int32_t g_gpws_alert_state;
uint8_t g_gs_inhibit;
int32_t g_gpws_test_state = -1;
uint8_t g_gpws_test_cancel;
int32_t g_gpws_test_hold = -1;
int32_t g_gpws_test_timers[2] = {-1, -1};
int32_t g_gpws_hold_counter = -1;
