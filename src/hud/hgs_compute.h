// The head-up guidance computer's per-update data step: what it reads of the aircraft, gathered once into
// HgsInputs, and the step that fills g_hgs from it. Keeping the reads apart lets the computation be checked
// on exact values, and the gathering through the running module.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// One receiver's simulator values and the radio step's state for it (0 NAV 1, 1 NAV 2).
struct HgsNavReceiver {
    uint32_t frequency_bcd;    // four BCD digits without the leading 1
    uint8_t gls;               // a GLS channel is tuned (no frequency)
    double signal;             // non-zero while a station is received
    uint32_t code_bits;        // bit 0 DME, bit 7 localizer
    uint32_t flag_bits;        // bit 2 back course
    double gs_valid;
    double cdi, gsi;           // needles
    double dme_nm;
    double vor_rel_bearing;
    int32_t receiver_state;    // 3 receiving
    uint8_t receiver_down;
    int32_t display_state;     // 1 or 2 hide the distance
    int32_t vor_test_countdown;
    int32_t ils_test_countdown;
    uint8_t lat_test, vert_test;
    int32_t to_from;           // 1 TO, 2 FROM
};

struct HgsApproachSide {
    uint8_t lat_display, vert_display;
    int32_t lat_source, vert_source;   // 2 the FMC's deviations; 1 or 3 a receiver
    int32_t receiver;                  // 0 NAV 1, 1 NAV 2, other none
    uint8_t lat_unavail, vert_unavail;
};

struct HgsInputs {
    uint32_t now_ms;
    // Power and failure.
    uint8_t powered;
    uint8_t failed;
    // Switches.
    int32_t irs_transfer;          // 2 BOTH ON R
    int32_t source_switch;         // 2 BOTH ON 2
    int32_t vhf_nav_switch;        // 0 BOTH ON 1, 1 NORMAL, 2 BOTH ON 2
    int32_t control_panel_switch;  // 2 BOTH ON 2
    int32_t adf_mode_switch[2];
    int32_t lights_test;           // 0 TEST, 1, 2; other values keep the last
    // IRS and air data, per side.
    int32_t irs_state[2];
    int32_t irs_att_delay[2];
    uint8_t adiru_failed[2];
    uint8_t adiru_test[2];
    uint8_t adc_test[2];           // air-data self-test
    uint8_t adc_failed[2];
    uint8_t irs_nav[2];            // navigation mode without an ADIRU fault
    uint8_t att_failed[2];         // both attitude-failure flags of the side
    uint8_t alt_valid[2];
    uint8_t vs_valid;              // the captain's
    uint8_t instr_fail;
    double airspeed[2];
    double baro_alt;               // the captain's altimeter
    double irs_vs[2];
    double irs_bank[2];            // 0..360, left wing down positive
    double irs_heading;
    double irs_track;
    double fpa;
    uint8_t heading_ref_flag;      // 1 while the IRS gives magnetic headings (its normal reference)
    double magvar;                 // positive east: magnetic = true - magvar
    // Simulator tokens.
    double pitch, slip, mach, aoa_rad, aoa_indicator, wind_speed, wind_dir, marker, cas, ground_speed;
    double heading_cmp_a, heading_cmp_b;
    double cas_prev, ground_speed_prev;   // the tokens' values one refresh earlier
    // Air/ground.
    uint8_t on_ground[2];
    uint8_t on_ground_at_start;
    int32_t ground_update_count;
    uint8_t paused, slewing;
    double along_track_accel;      // ft/s2
    double tailwind_kt;
    // Speeds.
    double vmax, vmax_manoeuvre, min_manoeuvre, stick_shaker;
    uint8_t min_manoeuvre_shown, airborne_settled;
    uint8_t fcc_operational[2];
    uint8_t fcc_valid[2];
    uint8_t irs_fault[2];
    int32_t mcp_speed;
    uint8_t mcp_ias;
    int32_t vref;                  // -1 none
    int32_t variant;               // 0 737-7
    uint8_t radio_side_valid[2];
    double v1, vr, v2;
    uint8_t v1_set, vr_set, v2_set, takeoff_bugs_shown;
    int32_t speed_ref_selector;
    double speed_ref_value;
    uint8_t bug80_active;
    double gross_weight_fmc;       // -1 none
    double gross_weight_kg;
    int32_t flap_detent;
    uint8_t flap_bugs_alternate;
    uint8_t flap_valid;
    double flap_position;          // 0..200
    // MCP and EFIS.
    int32_t mcp_course, mcp_heading, mcp_altitude;
    uint8_t efis_valid[2];
    int32_t efis_vor_adf[2][2];
    int32_t mins_selector[2];
    uint8_t radio_mins_set[2], baro_mins_set[2];
    int32_t radio_mins[2], baro_mins[2];
    double altimeter_hpa[2];
    uint8_t baro_std[2], baro_units[2];
    // Radios.
    HgsNavReceiver nav[2];
    uint8_t adf_powered[2], adf_signal[2];
    double adf_rel_bearing[2];
    int32_t adf_test_countdown[2];
    double bearing_ref[4];
    uint8_t ra_valid[2];
    double radio_altitude[2];
    HgsApproachSide apch[2];
    double ian_lateral_dev, ian_vertical_dev;
    // Alerts.
    int32_t gpws_alert_code;
    uint8_t pws_active;
    int32_t gpws_test_timer, gpws_test_cursor;
    uint8_t gpws_bank_alert;
    // Autoflight.
    uint8_t ap_engaged[2], cws_engaged[2];
    uint8_t fd_valid, roll_guidance_valid;
    int32_t fma_thrust, fma_pitch, fma_roll, pitch_armed, lateral_armed;
    uint8_t cws_pitch, cws_roll;
    int32_t afds_status;
    int32_t afds_pitch_code, afds_roll_code;
    int32_t flare_state;
    double fd_pitch_cmd, fd_roll_cmd;
    // FMC and route.
    int32_t active_route;          // 1, 2; other none
    uint8_t fmc_failed;
    LatLon position;
    LatLon first_leg;
    uint8_t has_first_leg;
    int32_t dest_length_ft, dest_elevation_ft;
    double route_gs_angle;         // the first runway leg's path angle; 0 none
    LatLon fmc_threshold;
    double fmc_runway_heading;
    LatLon origin_threshold, dest_threshold;
    int32_t origin_course, dest_course;
    uint8_t origin_valid, dest_valid;
    double dest_magvar;            // magvar_at the destination threshold
    double origin_magvar;
    double vnav_path_dev;
    int32_t flight_phase;
    // Surveillance and the rest.
    uint8_t simconnect_open, tcas_failed;
    int32_t tcas_mode, tcas_test_countdown;
    double ra_climb_vs, ra_descend_vs;
    double combiner;
    uint8_t raas_max_brakes, raas_overrun, speedbrake_alert;
    // Options.
    uint8_t opt_units_kg, opt_speed_bug_80, opt_cmp_flashing, opt_fail_op_autoland;
    // The mode step's results of the previous update.
    int32_t selected_mode, armed_mode;
    uint8_t aiii_conditions_ok, aiii_approach_ok, aiii_armed;
    uint32_t aiii_change_ms;
    int32_t approach_state;
    uint8_t aiii_capable;
};

// The module's records as this update's inputs.
void hgs_gather_inputs(HgsInputs& in);
// One update of g_hgs, g_hgs_previous and the own state; may change the mode records (TO/GA, AIII arming).
void hgs_compute(const HgsInputs& in);
// The chain's step: gather, then compute; during an ADIRU self-test it also forces the IRS heading and state.
void hgs_compute_step();

// Own state kept between updates.
extern uint8_t g_hgs_powered;
extern uint8_t g_hgs_operational;
extern int32_t g_hgs_lights_test;   // 2 at TEST, 0 and 1 the other positions
extern float g_hgs_other_ias, g_hgs_other_pitch, g_hgs_other_roll, g_hgs_alt_2;
// The tick at which each compared pair last agreed; 0 at load, so a pair differing from the start is reported.
extern uint32_t g_hgs_ias_agree_ms, g_hgs_alt_agree_ms, g_hgs_pitch_agree_ms, g_hgs_roll_agree_ms, g_hgs_loc_agree_ms;
extern int32_t g_pitch_cmp_flash, g_roll_cmp_flash;   // 180 when a comparator trips
