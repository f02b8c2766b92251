// The head-up guidance computer's data record: everything the head-up display draws, gathered once per update.
#pragma once
#include <cstdint>

// How far the HUD shows: not at all, shown with the combiner still moving, the combiner deployed.
enum class HgsDisplay : int32_t { kHidden = 0, kShown = 1, kDeployed = 2 };

struct HgsData {
    char hcp_mode_text[8];
    char hcp_armed_text[8];
    char hcp_runway_text[8];
    char hcp_gs_text[8];
    uint8_t hcp_text_attr[32];
    uint8_t hcp_runway_typed;
    uint8_t hcp_gs_typed;
    int32_t hcp_reserved;
    uint8_t ann_aiii;
    uint8_t ann_rollout;
    uint8_t ann_reserved;
    uint8_t ann_no_aiii;
    uint8_t ann_ro_ctn;
    uint8_t ann_to_ctn;
    uint8_t ann_flare;
    uint8_t ann_ro_arm;
    uint8_t ann_apch_warn;
    uint8_t ann_to_warn;
    uint8_t ann_hgs_fail;
    uint8_t clr_selected;
    float ias_kt;
    float accel_ftps2;
    uint8_t on_ground;
    float vmax_kt;
    float vmax_manoeuvre_kt;
    float mach;
    int32_t mode;
    float selected_speed;
    float vref_plus20_kt;
    float vref_kt;
    float min_manoeuvre_kt;
    float stick_shaker_kt;
    uint8_t ias_disagree;
    float v1_kt;
    float vr_kt;
    float v2_plus15_kt;
    float manual_ref_speed_kt;
    int32_t bug80_kt;
    float ground_speed_kt;
    float flaps_up_speed_kt;
    float flap_speed_kt[6];
    float wind_speed_kt;
    float wind_dir_deg;
    float track_deg;
    uint8_t heading_a_differs;
    float heading_a_deg;
    uint8_t heading_b_differs;
    float heading_b_deg;
    int32_t heading_use_a;
    uint8_t attitude_invalid;
    uint8_t pitch_invalid;
    float pitch_deg;
    uint8_t roll_invalid;
    float roll_deg;
    float toga_pitch_cue;
    float aux_cue;
    int32_t mcp_course_deg;
    int32_t to_from;
    int32_t mcp_heading_deg;
    int32_t bearing1_source;
    int32_t bearing2_source;
    float vor1_bearing_deg;
    float vor2_bearing_deg;
    float adf1_bearing_deg;
    float adf2_bearing_deg;
    uint8_t guidance_valid;
    float guidance_pitch;
    float guidance_lateral;
    int32_t fpv_state;
    float fpv_pitch;
    float drift_deg;
    int32_t runway_elevation_ft;
    int32_t runway_length_m;
    int32_t units_metric;
    float gs_angle_deg;
    float radio_alt_ft;
    int32_t loc_dev_excessive;
    int32_t runway_remaining_m;
    uint8_t spare_flag;
    float aoa_deg;
    float aoa_indicator;
    float aoa_limit;
    float flap_angle_deg;
    float slip_pct;
    float baro_alt_ft;
    int32_t mcp_altitude_ft;
    float vertical_speed_fpm;
    uint8_t mins_selector;
    int32_t baro_minimums_ft;
    float baro_setting_hpa;
    int32_t baro_display;
    uint8_t alt_disagree;
    uint8_t pitch_disagree;
    uint8_t roll_disagree;
    uint8_t loc_disagree;
    uint8_t windshear;
    uint8_t pull_up;
    uint8_t apch_warn_cue;
    int32_t radio_minimums_ft;
    uint8_t tailstrike;
    int32_t marker_beacon;
    float dme_nm;
    int32_t distance_label;
    float waypoint_distance_nm;
    int32_t approach_source;
    float loc_dev;
    float loc_dev_2;
    float vnav_path_dev;
    float gs_dev;
    float gs_dev_2;
    uint8_t layout_swap;
    int32_t fma_thrust;
    int32_t fma_pitch;
    int32_t fma_pitch_armed;
    int32_t fma_roll;
    int32_t fma_roll_armed;
    int32_t fma_afds;
    int32_t fma_cws_pitch;
    int32_t fma_cws_roll;
    double rwy_lat;
    double rwy_lon;
    int32_t rwy_elevation_ft;
    double rwy_heading_deg;
    int32_t rwy_length_ft;
    double aircraft_lat;
    double aircraft_lon;
    int32_t ra_descend_vs_fpm;
    int32_t ra_descend_state;
    int32_t ra_climb_vs_fpm;
    int32_t ra_climb_state;
    uint8_t aiii_arm_latch;
    int32_t aiii_arm_state;
    uint8_t no_aiii_pending;
    HgsDisplay display_state;
    int32_t hgs_runway_length_ft;
    int32_t hgs_runway_elevation_ft;
    uint8_t test_active;
    int32_t test_page;
    int32_t test_select_a;
    int32_t test_select_b;
    char aircraft_id[8];
    int32_t test_index;
    uint8_t aiii_na_cue;
    uint8_t aiii_approach_ok;
    uint8_t aiii_conditions_ok;
    uint8_t aiii_ils_ok;
    uint8_t aiii_armed;
    uint8_t aiii_capable;
    int32_t approach_state;
    float fpv_blend_case;
    int32_t aiii_reason_1;
    int32_t aiii_reason_2;
    int32_t aiii_reason_3;
    int32_t aiii_reason_4;
    uint8_t guidance_pitch_invalid;
    uint8_t guidance_lateral_invalid;
    uint8_t irs_not_nav;
    uint8_t fcc_a_operational;
    int32_t irs_transfer;
    double stop_scale_ft;
    uint8_t stop_scale_enable;
    double rotation_cue;
    uint8_t raas_max_brakes;
    uint8_t raas_overrun;
    uint8_t speedbrake_alert;
    int32_t hcp_refresh;
    double view_distance;
    double view_width;
    double view_height;
    double view_y_offset;
    double view_x_offset;
    double pitch_scale;
    double heading_coefficient;
    int32_t hcp_entry_field;
    int32_t hcp_entry_length;
};

extern HgsData g_hgs;
extern HgsData g_hgs_previous;

// The runway data the HGS uses, kept in step with the active route while the pilot's entered flag is clear
// (the CDU's HGS DATA page sets the values with their flags; DELETE clears a flag).
extern int32_t g_hgs_runway_length_ft;
extern int32_t g_hgs_runway_elevation_ft;
extern float g_hgs_gs_angle_deg;   // positive
extern uint8_t g_hgs_length_entered;
extern uint8_t g_hgs_elevation_entered;
extern uint8_t g_hgs_gs_angle_entered;
extern uint8_t g_hgs_available;      // powered and not failed: the HGS pages show and take values only then
extern uint8_t g_hgs_display_test;   // the CDU's HGS display test is on
// The HGS control panel's test state: while the TEST key is held the CDU's test key does not toggle the test.
enum class HgsTestState : int32_t { kIdle = 0, kKeyHeld = 2 };
extern HgsTestState g_hgs_test_state;

// The mode choice, selected on the CDU's HGS MODES page and, for AIII, by the mode logic; the armed (next)
// mode in the same codes.
enum class HgsMode : int32_t { kPri = 0, kAiii = 2, kImc = 4, kVmc = 5 };
extern HgsMode g_hgs_selected_mode;
extern HgsMode g_hgs_armed_mode;
extern uint8_t g_aiii_armed;
extern int32_t g_aiii_engage_countdown;   // 90 from the AIII key, -1 idle
extern uint8_t g_aiii_conditions_ok;      // this update's AIII checks
extern uint8_t g_aiii_approach_ok;
extern uint8_t g_aiii_ils_ok;             // AIII may be armed
