// The flight control model: control limits, rudder limiter and stabilizer trim, and the timers that the
// flight control panel and the trim switches load.
#pragma once
#include <cstdint>

extern uint8_t g_control_limit_flag;      // while set the elevator and aileron answers are skipped
extern uint8_t g_rudder_limiter;          // rudder limiter on
extern uint8_t g_rudder_limit_active;     // second rudder-limit flag
extern double g_rudder_limit_factor;   // the fraction of the rudder limit a command may use
extern double g_rudder_command;           // degrees, while the limiter is off
extern double g_trim_units;                       // stabilizer trim, units
extern uint8_t g_stab_trim_elec_ok;
extern uint8_t g_trim_high_rate;
extern int32_t g_trim_motion_timer;       // negative idle; 6 from an electric trim step
extern double g_held_trim;                // degrees
// Set when a trim step is answered with the held trim instead of moving the stabilizer.
enum class TrimMode : int32_t { kNone = 0, kHeldTrim = 3 };
extern TrimMode g_trim_mode;
extern int32_t g_yaw_damper_trip_inhibit; // 18 when the yaw damper is switched on
extern uint8_t g_yd_computer_valid[2];   // yaw damper computer powered, its IRS navigating, not failed
extern uint8_t g_flight_control_pair[2];  // the per-side flags a recall compares: the yaw damper computers
extern int32_t g_trim_wheel_motion;       // raised by 3 by trim switch presses from the virtual cockpit

extern uint8_t g_flt_ctl_a_not_on, g_flt_ctl_b_not_on;           // FLT CONTROL at STBY RUD or OFF
extern uint8_t g_flt_ctl_a_pressurised, g_flt_ctl_b_pressurised;
extern uint8_t g_spoiler_a_off, g_spoiler_b_off;
extern uint8_t g_spoiler_sys_a_ok, g_spoiler_sys_b_ok;
extern uint8_t g_spoiler_power;                                  // speed brake actuation powered
extern int32_t g_yd_power_timer[2];
extern uint8_t g_yd_computer_on[2], g_yd_computer_adr[2];
extern uint8_t g_yaw_damper_engaged, g_yaw_damper_engaged_prev;
extern int32_t g_yaw_damper_test_timer;
extern uint8_t g_rudder_reducer_active;
extern uint8_t g_rudder_hyd_powered;
extern double g_trim_wheel_angle;                                // units x 3600
extern int32_t g_trim_wheel_dir;                                 // 0 still, 1 nose up, 2 nose down
extern double g_trim_sound_level;
extern uint8_t g_trim_sound_playing;
extern uint8_t g_trim_switch_active;
extern double g_stab_trim_ref;                                   // degrees
extern int32_t g_hyd_lost_timer;                                 // 36 while system A or B is pressurised

// The flight control panel's lamps, 0 dark, 1 dim, 2 bright.
enum FltControlLamp {
    kLampYawDamper,
    kLampFltControlALowPressure,
    kLampFltControlBLowPressure,
    kLampSpoilers,
    kLampStbyHydLowQuantity,
    kLampStbyHydLowPressure,
    kLampStbyRudOn,
    kLampFeelDiffPress,
    kLampMachTrimFail,
    kLampSpeedTrimFail,
    kLampAssistOn,
    kFltControlLampCount,
};
extern uint8_t g_flt_control_lamps[kFltControlLampCount];
// Each lamp's condition with its power, without the press-to-test and the lights test: the faults the alerts follow.
extern uint8_t g_cond_flt_control[kFltControlLampCount];
