// The flight control model: control limits, rudder limiter and stabilizer trim, and the timers that the
// flight control panel and the trim switches load.
#pragma once
#include <cstdint>

extern uint8_t g_control_limit_flag;      // while set the elevator and aileron answers are skipped
extern uint8_t g_rudder_limiter;          // rudder limiter on
extern uint8_t g_rudder_limit_active;     // second rudder-limit flag
extern double g_rudder_travel_fraction;   // the fraction of the rudder limit a command may use
extern double g_rudder_command;           // degrees, while the limiter is off
extern double Trim;                       // stabilizer trim, units
extern uint8_t g_main_elec_trim_available;
extern uint8_t g_trim_high_rate;
extern int32_t g_trim_motion_timer;       // negative idle; 6 from an electric trim step
extern double g_held_trim;                // degrees
extern int32_t g_trim_mode;
extern int32_t g_yaw_damper_engage_timer; // 18 when the yaw damper is switched on
extern uint8_t g_yd_computer_valid[2];   // yaw damper computer powered, its IRS navigating, not failed
extern int32_t g_trim_wheel_motion;       // raised by 3 by trim switch presses from the virtual cockpit
extern uint8_t g_spoiler_power;           // speed brake actuation powered
extern uint8_t g_spoiler_sys_a_ok, g_spoiler_sys_b_ok;   // spoiler systems available
extern uint8_t g_stab_trim_elec_ok;       // main electric stabilizer trim available
