// The aircraft systems' per-frame steps (besides electrical power and the failure scheduler), in chain order.
#pragma once
#include <cstdint>

extern uint8_t g_on_ground[2];                  // per side, 1 on the ground; written by the gear step
extern double g_position[2];                    // latitude, longitude; -200.0 not set
extern int32_t g_engine_start_sequence[2];      // 0..121, 121 started
extern int32_t g_engine_start_indication[2][3];
extern uint8_t g_parking_brake_set_flag;

struct DoorState {
    uint8_t open;        // the door's open flag
    double position;     // 0..100, moved toward the flag by the door step
};
constexpr int kDoorCount = 13;
extern DoorState g_doors[kDoorCount];

void update_air_conditioning();
void update_pressurisation();
void update_equipment_cooling();
void update_fuel_system();
void update_fuel_tanks();
void update_engine_start();
void update_engine_thrust();
void update_engine_state();
void update_apu();
void update_hydraulics();
void update_gear_and_brake_temps();
void update_autobrake();
void update_parking_brake();
void update_flight_controls();
void update_flaps();
void update_speedbrake();
void update_rudder_trim_indicator();
void update_ice_rain();
void update_passenger_signs();
void update_lights();
void update_doors();
void update_comm_radios();
void update_fire_protection();
void update_nav_radios();
void update_irs();
void update_adf_panel_display();
void update_nav_freq_types();
void update_transponder_tcas();
void update_panel_aural_timers();
void update_nav_autotune();
void update_nd_nearby_airports();
void update_engine_indication_timers();
void update_fire_panel();

// Seeds an engine's start sequence once, after the 15th counted frame: running engines count as started.
void engine_start_seed(int engine, bool running);
void reset_fmc_work_records();
void flight_controls_reset_working_values();

// The APU model's records read and written by the engine and APU controls and the fire handles.
extern double g_apu_egt;                    // exhaust temperature, degrees C
extern uint8_t g_apu_control_powered;
extern uint8_t g_apu_fault[2];              // the two APU fault failure effects
extern uint8_t g_apu_fire_detected;
extern uint8_t g_apu_shutdown_flag;
extern int32_t g_apu_start_sequence_timer;  // loaded with 162 by a cold START
extern int32_t g_apu_cooldown_timer;        // 1080 from a shutdown of a running APU
extern int32_t g_apu_fire_shutdown_timer;   // 540 from the fire handle

// The engine models' records that the engine controls load.
extern uint8_t g_engine_start_switch_copy[2];   // the engine start step's working copy of each start switch
extern int32_t g_engine_grd_hold_timer[2];      // 18 on entering GRD
extern uint8_t g_engine_start_flag[2];
extern int32_t g_engine_start_timer[2];         // 180 from the start lever while the start flag is set
extern int32_t g_engine_fuel_on_timer[2];       // 90 from the start lever on the ground
extern uint8_t g_engine_fuel_valve_closed[2];
extern int32_t g_engine_fuel_valve_timer[2];
extern uint8_t g_spar_valve_closed[2];
extern int32_t g_spar_valve_timer[2];
extern uint8_t g_eng_secondary_shown;           // the engine display shows the secondary indications
extern double g_engine_full_forward_lever[2];   // lever fractions kept by the thrust lever step
extern double g_engine_idle_lever[2];
extern double g_thrust_lever_position[2];       // -1..1, the lever as the engine and autothrottle read it
extern int32_t g_thrust_lever_manual_hold[2];   // updates the autothrottle leaves the lever alone

// The fuel model's crossfeed valve: its failure effects and its transit timer (18 from the selector).
extern uint8_t g_crossfeed_failed_closed;
extern uint8_t g_crossfeed_failed_open;
extern int32_t g_crossfeed_transit_timer;

// Hydraulic, gear, autobrake and parking brake models' records that the gear and brake controls read.
extern double g_manual_gear_door_progress;      // 0..100
extern double g_manual_gear_handle_position[3]; // nose, left, right; 0 at rest
extern int32_t g_autobrake_rto_test_timer;      // 24
extern uint8_t g_autobrake_ready[3];
extern uint8_t g_autobrake_fault[2];
extern uint8_t g_engine_lever_at_idle[2];       // the thrust lever angle is below 44
extern int32_t g_irs_state[2];                  // 6 aligned and navigating

// The flight control model's timers that the flight control panel loads.
extern int32_t g_yaw_damper_engage_timer;   // 18 when the yaw damper is switched on

// The flight control and speed brake models' records that the trim switches and levers use.
extern int32_t g_trim_wheel_motion;          // raised by 3 by trim switch presses from the virtual cockpit
extern uint8_t g_speedbrake_arm_permission;

// The fire models' records that the fire protection controls read and change. Bottle 0 is the left engine
// bottle, 1 the right; compartment 0 forward, 1 aft. A charge count above 18 means the bottle holds pressure.
extern uint8_t g_engine_bottle_available[2][2];     // [bottle][engine]
extern int32_t g_engine_bottle_charge[2];
extern uint8_t g_engine_bottle_squib_dead[2][2];    // [bottle][circuit]
extern uint8_t g_apu_bottle_available;
extern int32_t g_apu_bottle_charge;
extern uint8_t g_apu_squib_live;
extern uint8_t g_cargo_bottle_available[2][2];      // [bottle][compartment]
extern int32_t g_cargo_bottle_charge[2];
extern uint8_t g_cargo_squib_live[2];
extern uint8_t g_cargo_discharge_flag[2];           // [compartment]
extern int32_t g_engine_discharge_count[2];
extern int32_t g_engine_discharge_timer[2];         // 180
extern int32_t g_apu_discharge_timer;               // 180
extern uint8_t g_engine_fire_handle_unlocked[2];
extern uint8_t g_engine_fire_warning[2];
extern uint8_t g_apu_fire_handle_override;          // the virtual cockpit's override, held

// Per engine, the engine start step allows the generator drive to be disconnected (start state past 2).
extern uint8_t g_gen_drive_disconnect_permit[2];

// Per NAV side: 1 an ILS frequency, 2 a VOR frequency, 0 a GLS channel (the GLS data replace the radio's).
extern int32_t g_nav_freq_type[2];
// The GLS approach selected by a side's channel, kept by the GLS step.
struct GlsApproachData {
    double gs_latitude;
    double gs_longitude;
    double station_latitude;
    double station_longitude;
    double course;          // final approach course, degrees
    double gs_altitude_ft;
    double gs_angle;        // degrees
    double deviation;       // degrees
    uint8_t received;
    int32_t list_index;     // index of the channel in the GLS list; -1 none
};
extern GlsApproachData g_gls_approach[2];

// Failure effects and system states that the variable mirror applies to the simulator's raw values.
struct MirrorInputs {
    uint8_t pitot_blocked[2];
    uint8_t nav_failed[2];              // the side's first NAV failure
    uint8_t vor_receiver_failed[2];
    uint8_t ils_receiver_failed[2][2];
    uint8_t gs_receiver_failed[2];
    uint8_t gs_failed[2];
    uint8_t adf_failed;
    uint8_t adf_unavailable[2];
    uint8_t needle_damping;
    uint8_t radio_altitude_valid[2];
    double n1_failure_factor[2];        // 0 normal, 1 no N1
    double engine_failure_blend[2];     // 0 normal, 1 failed
    uint8_t engine_turning[2];
    double engine_indication_offset[2];
    uint8_t gear_leg_hold[3];           // the gear step holds the leg's position
    uint8_t gear_uplock_released[3];
    uint8_t gear_manual_extension;
    double steering_input;
    int32_t nav_test_countdown[2];      // NAV TEST, 756 at the press
};
extern MirrorInputs g_mirror_inputs;

// Engine indication shaping, called by the mirror right after it refreshes each engine's records.
double n1_altitude_curve_a(double n1_percent, double altitude_ft);
double n1_display_curve(double n2_percent);
void engine_start_indication(int32_t engine);
void engine_n2_indication(int32_t engine);
void engine_egt_indication(int32_t engine);
void engine_ignition_indication(int32_t engine);
void doors_reset();
