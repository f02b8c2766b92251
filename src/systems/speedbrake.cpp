/*
 * Defines the speed brake and rudder trim records, with the starting values that hold until the
 * first update.
 */
#include "systems/speedbrake.h"
#include "base/load_values.h"

#include "base/countdown.h"

uint8_t g_speedbrake_auto_deployed;
int32_t g_spoiler_axis_cmd = kSpoilerAxisNone;
uint8_t g_speedbrake_armed_cond;
uint8_t g_speedbrake_alert;
// Starts at the full count that the alert step reloads, so the alert cannot appear at once.
int32_t g_speedbrake_alert_timer = 54;
int32_t g_spoiler_stow_timer = kTimerIdle;
// Both start loaded because a value below 0 means thrust has been advanced for some time.
int32_t g_tla30_timer = 270, g_tla40_timer = 36;
uint8_t g_speedbrake_armed_lamp, g_speedbrake_do_not_arm_lamp, g_speedbrakes_extended_lamp;
uint8_t g_stab_out_of_trim_lamp;
uint8_t g_speedbrake_disarm_echo;
double g_rudder_trim_needle;
uint8_t g_rudder_trim_off;

LOAD_VALUES(g_rudder_trim_needle, g_rudder_trim_off, g_speedbrake_alert, g_speedbrake_alert_timer,
            g_speedbrake_armed_cond, g_speedbrake_armed_lamp, g_speedbrake_auto_deployed, g_speedbrake_disarm_echo,
            g_speedbrake_do_not_arm_lamp, g_speedbrakes_extended_lamp, g_spoiler_axis_cmd, g_spoiler_stow_timer,
            g_stab_out_of_trim_lamp, g_tla30_timer, g_tla40_timer)
