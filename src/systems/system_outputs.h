// Outputs of the per-frame system steps that the cockpit controls and the key-event handler read. Each
// record is written only by the step named beside it.
#pragma once
#include <cstdint>

#include "systems/outside_inputs.h"
#include "systems/system_records.h"

// IRS step: per ADIRU (0, 1) the air data with their validity flags.
struct AdiruAirData {
    double altitude;         // feet
    double vertical_speed;   // ft/min
    double mach;
    double ias;              // knots
    double pitch;            // degrees
    double bank;             // degrees
    uint8_t air_data_valid;
    uint8_t altitude_valid;
    uint8_t mach_valid;
    uint8_t ias_valid;
};
extern AdiruAirData g_adiru[2];
extern double g_irs_heading;
extern uint8_t g_side_instrument_ok[2];   // the side's own instruments may be used
extern uint8_t g_radio_altitude_valid[2];

// Approach guidance step.
extern int32_t g_app_guidance_kind[2];    // 0 none, 1 ILS, 2 IAN, 3 GLS
extern uint8_t g_app_guidance_valid[2];
extern uint8_t g_route_approach_ready;

// Hydraulic and gear steps.
extern uint8_t g_hyd_pressure_a;
extern uint8_t g_hyd_pressure_b;
extern uint8_t g_alternate_steering;
extern uint8_t g_steering_enabled;
extern uint8_t g_gear_lever_lock;
extern uint8_t g_manual_extension_active;
extern uint8_t g_manual_uplock_released;
extern uint8_t g_manual_door_open;

// Flaps step.
extern double g_flap_position[2];         // above 0 extended

// Thrust lever and engine state steps, per engine.
extern double g_lever_min_fraction[2];
extern double g_lever_max_fraction[2];    // 0 or less: none
extern double g_rated_n1_limit[2];        // 0 or less: none
extern uint8_t g_reverse_enabled[2];
extern uint8_t g_lever_recording[2];

// Speed brake step.
extern uint8_t g_speedbrake_powered[3];   // all set: powered
extern uint8_t g_speedbrake_arm_inhibit;
extern int32_t g_speedbrake_last_axis;
extern uint8_t g_speedbrake_disarm_echo;

// Autobrake step.
extern int32_t g_autobrake_armed;
extern int32_t g_autobrake_braking_state;
extern int32_t g_autobrake_braking_timer;
extern int32_t g_autobrake_disarm_timer;
extern uint8_t g_autobrake_disarm_latch;

// Navigation radio step.
extern int32_t g_mins_accel_state[2];     // 0 slow, 1 medium, 2 fast
extern int32_t g_nav_display_state[2][4]; // four per-side display state pairs read by the PFD and VSD
extern uint8_t g_nd_on_outboard[2];       // the side's ND is on its outboard display unit
extern uint8_t g_display_electronics_ready[2];   // the side's display electronics work
extern int32_t g_parking_brake_timer;     // parking brake step's set window; -1 idle

// Flight control step.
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
