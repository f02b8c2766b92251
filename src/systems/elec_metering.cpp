/*
 * Holds the meter digits, the display text and the maintenance page's state and fault list, which
 * the metering step fills and the button code changes.
 */
#include "systems/elec_metering.h"
#include "base/load_values.h"

char g_elec_display[27];
int32_t g_dc_amps_digit[4];
int32_t g_dc_volts_digit[2];
int32_t g_ac_freq_digit[3];
int32_t g_ac_amps_digit[3];
int32_t g_ac_volts_digit[3];
ElecMaintState g_elec_maint_state;
// -1 is idle; 0 would count as an open press window and start the display test.
int32_t g_elec_maint_press_timer = -1;
int32_t g_elec_maint_countdown = -1;
int32_t g_elec_maint_hold = -1;
ElecFault* g_elec_fault_head;
ElecFault* g_elec_fault_cursor;

LOAD_VALUES(g_ac_amps_digit, g_ac_freq_digit, g_ac_volts_digit, g_dc_amps_digit, g_dc_volts_digit, g_elec_display,
            g_elec_fault_cursor, g_elec_fault_head, g_elec_maint_countdown, g_elec_maint_hold,
            g_elec_maint_press_timer, g_elec_maint_state)
