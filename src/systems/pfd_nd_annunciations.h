// What the PFD and ND annunciation step decides for the displays, the head-up guidance and the autoflight:
// the map heading, the landing field elevation, minimums alerts, approach deviation sources, scales and flags,
// the deviations the alerts use, and the disagree annunciations. Per-side arrays: 0 captain, 1 first officer.
#pragma once
#include <cstdint>

extern int32_t g_terr_retoggle_timer[2], g_wxr_retoggle_timer[2];   // a map switched back on after a move
extern double g_landing_field_elevation;   // feet of the nearer route airport's runway; -1000 none
// [air data source][side]: the alert, and its countdown of 54 from the start.
extern uint8_t g_baro_mins_alert[2][2], g_radio_mins_alert[2][2];
extern int32_t g_baro_mins_alert_timer[2][2], g_radio_mins_alert_timer[2][2];
extern uint8_t g_wind_shown;
extern uint8_t g_flaps_up_airborne;        // airborne with the flaps up since the lift-off
extern uint8_t g_ground_latch_a;           // on the ground, until the flaps first retract or a VREF is selected
extern uint8_t g_ground_latch_b;           // the same, set only below 20 kt: before the takeoff roll
extern uint8_t g_ground_latch_c;           // either side on the ground
extern uint8_t g_mach_above_04[2];
extern uint8_t g_speed_trend_shown;
extern int32_t g_adr_loss_timer;
extern uint8_t g_adr_loss_latch;
extern uint8_t g_ias_disagree, g_alt_disagree;
extern int32_t g_ra_2500_timer[2];
extern int32_t g_att_compare_timer[2];    // pitch, roll comparator: counting while it flashes; -1 idle
extern uint8_t g_nps_active;               // navigation performance scales in use
extern int32_t g_nps_lateral_timer, g_nps_vertical_timer;   // 360 while the deviation is beyond its limit
extern uint8_t g_approach_receiver[2];     // NAV receiver 0 or 1 of the side's approach deviations
extern uint8_t g_loc_scale[2], g_gs_scale[2];     // 0 none, 1 standard, 2 performance scale
extern uint8_t g_loc_source[2], g_gs_source[2];   // 0 none, 1 ILS, 2 FMC, 3 GLS
extern uint8_t g_loc_flag[2], g_gs_flag[2];
// The deviations the excessive-deviation alerts use; a value exists only while its flag is clear.
extern double g_loc_alert_deviation[2], g_gs_alert_deviation[2];
extern uint8_t g_loc_alert_deviation_exists[2], g_gs_alert_deviation_exists[2];
extern int32_t g_nav_freq_disagree_timer, g_nav_course_disagree_timer;   // 1080 while the receivers agree
extern uint8_t g_course_alert[2];          // aligned with the localizer course: the expanded scale
extern int32_t g_excess_test_timer;        // the excessive-deviation test after passing 1500 ft; -1 idle
extern uint8_t g_loc_excess[2], g_gs_excess[2];   // excessive deviation alerts
extern uint8_t g_transition_reminder[2];   // the altimeter setting is due at the transition

void update_pfd_nd_annunciations();
