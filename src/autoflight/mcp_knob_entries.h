// The MCP's knobs as the autoflight takes them: the speed, heading, altitude and vertical speed windows'
// changes move the autoflight's targets, alerts and modes. The controls turn the knobs and keep the windows.
#pragma once
#include <cstdint>

// The speed window shows `speed` (knots when ias_mach is 1, else Mach x 1000): a knob's click, an entry, the
// changeover or a synchronisation to the airplane's speed, each with its own limits.
void mcp_speed_window_set(uint8_t ias_mach, int32_t speed);
// A loaded state's heading window and altitude target, taken as they stand.
void mcp_heading_window_restore(int32_t heading);
void afds_target_altitude_restore(int32_t altitude);
// The V/S window shows `vs` ft/min, held within -7900..6000.
void mcp_vs_window_set(double vs);
// The speed window turned or set: the FMC's copy of the MCP speed waits 30 updates for the knob to settle.
void afds_speed_knob_turned();
// A speed taken by the window; in the takeoff's climb-out under TO/GA pitch, it becomes the pilot's
// takeoff speed.
void afds_speed_selected();
// The heading window changed: the map shows the selected heading for 180 updates.
void afds_heading_selected();
// The heading knob moved the window from old_heading to new_heading (one turn at most outside 0..359): the turn
// direction is taken afresh, toward the new heading the short way, when none is held or the airplane's
// heading lies between the two, and the map shows the selection.
void mcp_heading_select(int32_t old_heading, int32_t new_heading);
// The A/T ARM switch moved to its other position.
void at_arm_switch_toggle();
// The altitude window now holds `altitude`: the altitude alert, the captured altitude's reaction (a V/S
// engagement off a held altitude, with the V/S window's value sent when `send_vs`), the cruise altitude's
// highlight on the CDU and VNAV's step out of its altitude hold. `send_flag` sends the altitude and V/S to the
// simulator's autopilot first.
void afds_mcp_altitude_set(int32_t altitude, bool send_flag, bool send_vs);
// The V/S wheel turned off a selected altitude hold: V/S arms, or engages where an armed V/S or approach
// allows it, and the V/S window opens. False when no altitude hold is selected, which leaves the window shut.
bool afds_vs_wheel_select();
