/*
 * Storage for the alert table and the flags around it, all zero at start but for the three APU
 * timers, which begin idle at -1; the variables are also handed to LOAD_VALUES.
 */
#include "surveillance/alert_table.h"
#include "base/load_values.h"

AlertGroup g_alert_groups[kAlertGroupCount];
uint8_t g_master_caution_flag;
uint8_t g_master_caution_second;
uint8_t g_recall_flags[kRecallFlagCount];
uint8_t g_irs_status_pair[2];
uint8_t g_nav_radio_pairs[2][2];
uint8_t g_flight_control_source_flags[2];
int32_t g_apu_annunciation_timers[3] = {-1, -1, -1};
int32_t g_gear_horn_state;
uint8_t g_gs_inhibit;

LOAD_VALUES(g_alert_groups, g_apu_annunciation_timers, g_flight_control_source_flags, g_gear_horn_state,
            g_gs_inhibit,
            g_irs_status_pair, g_master_caution_flag, g_master_caution_second, g_nav_radio_pairs, g_recall_flags)
