// The speed brake and the rudder trim indicator: the spoiler axis sent to the simulator, the automatic
// deployment and stowing, the SPEEDBRAKE alert and the speed brake lamps.
#pragma once
#include <cstdint>

constexpr int32_t kSpoilerAxisNone = -10000;   // no spoiler axis sent in this update

extern uint8_t g_speedbrake_auto_deployed;   // deployed by the landing or rejected-takeoff function
extern int32_t g_spoiler_axis_cmd;           // the spoiler axis sent this update, kSpoilerAxisNone when none
extern uint8_t g_speedbrake_armed_cond;      // the ARMED condition, kept for the next update's landing deployment
extern uint8_t g_speedbrake_alert;           // the PFD's "SPEEDBRAKE"
extern int32_t g_speedbrake_alert_timer;
extern int32_t g_spoiler_stow_timer;         // after the simulator's spoilers leave the deployed range
extern int32_t g_tla30_timer, g_tla40_timer; // held while both thrust levers are below 30 / 40 degrees
extern uint8_t g_speedbrake_armed_lamp, g_speedbrake_do_not_arm_lamp, g_speedbrakes_extended_lamp;
extern uint8_t g_stab_out_of_trim_lamp;
extern uint8_t g_speedbrake_disarm_echo;     // the module's own spoiler-disarm event is on its way back
extern double g_rudder_trim_needle;          // units
extern uint8_t g_rudder_trim_off;            // the indicator's OFF flag
