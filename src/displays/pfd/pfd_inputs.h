// What one PFD call reads of the module's records, copied under the state lock before it draws: the records
// its elements read, the mirror's token values, and what the radio texts and the maneuver speeds derive from
// records of other units. The elements read only this copy (and constant tables), so the picture is drawn
// outside the lock and still shows one update's values.
#pragma once
#include <cstdint>

#include "displays/display_snapshot.h"
#include "displays/pfd/pfd_info_texts.h"
#include "displays/pfd/pfd_receivers.h"
#include "autoflight/autoflight.h"
#include "autoflight/fd_command_records.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "controls/du_page_items.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/systems_panels/levers.h"
#include "controls/warning_panel.h"
#include "displays/display_unit.h"
#include "displays/du_surface_state.h"
#include "displays/nd/nd_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_rnp.h"
#include "hud/hgs_data.h"
#include "perf/wind_components.h"
#include "sim/altimeter_mirror.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/alert_table.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/radio_panels.h"
#include "systems/speedbrake.h"

#define PFD_RECORDS(X) \
    X(EFIS_1_FPV) X(EFIS_1_MTRS) X(EFIS_2_FPV) X(EFIS_2_MTRS) X(IRS_Switch_Status) X(Source_Switch_Status) \
    X(TO_FLAP) X(VHF_NAV_Switch_Status) X(g_accel_long) X(g_adf_status) X(g_adf_status_flag) X(g_adf_test_timer) \
    X(g_adiru) X(g_afds_land_stage) X(g_afds_pitch_mode) X(g_afds_roll_mode) X(g_alt_alert_state) X(g_alt_disagree) \
    X(g_altimeter_inhg) X(g_altimeter_mb) X(g_aoa_disagree) X(g_aoa_failed) X(g_ap_cmd_a) X(g_ap_cmd_b) \
    X(g_ap_cws_a) X(g_ap_cws_b) X(g_approach_ident) X(g_approach_receiver) X(g_approach_vref) X(g_att_compare_timer) \
    X(g_bank_upset) X(g_baro_mins_alert) X(g_baro_mins_alert_timer) X(g_course_alert) X(g_deu_ready) \
    X(g_display_units) X(g_drift_angle) X(g_du_height) X(g_du_width) X(g_efis_baro_mins) X(g_efis_baro_mins_shown) \
    X(g_efis_baro_preselect) X(g_efis_baro_preselect_on) X(g_efis_baro_std) X(g_efis_baro_units) X(g_efis_mins_mode) \
    X(g_efis_panel_ok) X(g_efis_radio_mins) X(g_efis_radio_mins_shown) X(g_efis_vor_adf_l) X(g_efis_vor_adf_r) \
    X(g_fcc_available) X(g_fd_pitch_cmd) X(g_fd_pitch_ok) X(g_fd_roll_command) X(g_fd_roll_ok) X(g_flap_lever) \
    X(g_flaps_up_airborne) X(g_flight_path_angle) X(g_flight_phase) X(g_fma_shown) X(g_fmc_failed) X(g_gls_channel) \
    X(g_go_around_alert) X(g_gpws_alert) X(g_gpws_alert_state) X(g_gpws_test_phase) X(g_gpws_test_timer) \
    X(g_gross_weight) X(g_gross_weight_kg) X(g_ground_latch_a) X(g_ground_latch_b) X(g_ground_latch_c) \
    X(g_gs_excess) X(g_gs_flag) X(g_gs_scale) X(g_gs_source) X(g_heading_is_magnetic) X(g_hgs) X(g_hgs_box_timers) \
    X(g_ian_distance) X(g_ian_final_course) X(g_ian_lateral_dev_scaled) X(g_ian_runway_name) \
    X(g_ian_vertical_dev_scaled) X(g_ias_disagree) X(g_irs_display_test) X(g_irs_vs_valid) \
    X(g_landing_field_elevation) X(g_landing_flap) X(g_lateral_mode) X(g_lnav_hdg_display_timer) X(g_loc_excess) \
    X(g_loc_flag) X(g_loc_scale) X(g_loc_source) X(g_mach_above_04) X(g_max_reverse_alert) X(g_mcp_altitude) \
    X(g_mcp_heading) X(g_mcp_ias_mach) X(g_mcp_powered) X(g_mcp_speed) X(g_mcp_vs) X(g_mcp_vs_window_open) \
    X(g_nav_course_disagree_timer) X(g_nav_freq_disagree_timer) X(g_on_ground) X(g_options) X(g_pfd_heading) \
    X(g_pfd_track) X(g_pitch_mode) X(g_pws_level) X(g_ra_2500_timer) X(g_radio_altimeter_valid) X(g_radio_altitude) \
    X(g_radio_mins_alert) X(g_radio_mins_alert_timer) X(g_rnp) X(g_spd_lim) X(g_spd_ref_marker) X(g_spd_ref_mode) \
    X(g_spd_ref_v1) X(g_spd_ref_vr) X(g_spd_ref_vref) X(g_spd_ref_wt_kg) X(g_speed_limits) X(g_speed_trend_shown) \
    X(g_speedbrake_alert) X(g_stall_warn_valid) X(g_tcas_failed) X(g_tcas_mode) X(g_tcas_ra_vs_limits) \
    X(g_tcas_test_timer) X(g_te_flap_left) X(g_te_flap_right) X(g_tok_altitude) X(g_tok_ground_speed) \
    X(g_tok_heading) X(g_tok_oat) X(g_tok_tick18) X(g_total_vertical_speed) X(g_transition_reminder) \
    X(g_tru_box_timer) X(g_v1) X(g_v1_set) X(g_v2) X(g_v2_set) X(g_variant) X(g_vert_rnp_ft) X(g_vertical_anp) \
    X(g_vnav_path_dev_display) X(g_vpath_alert_timer) X(g_vr) X(g_vr_set)

// The flaps whose maneuver speeds the speed tape can mark.
constexpr int32_t kPfdBugFlaps[] = {1, 2, 5, 10, 15, 25};
constexpr int32_t kPfdBugFlapCount = 6;
constexpr int32_t pfd_bug_flap_index(int32_t flap) {
    for (int32_t i = 0; i < kPfdBugFlapCount; ++i)
        if (kPfdBugFlaps[i] == flap) return i;
    return 0;
}

struct PfdInputs {
    PFD_RECORDS(DISPLAY_SNAPSHOT_MEMBER)
    TokenSnapshot tokens;
    PfdNavReceiver nav[2];
    bool dme_failed[2];
    bool dme_dashed;
    char adf_ident[2][16];
    double adf_signal[2];
    char adf_freq[2][32];
    // The maneuver speeds at the speed bugs' weight and the control-panel side's altitude, by flap.
    double flap_maneuver[kPfdBugFlapCount];
    double flaps_up_maneuver;
    InfoTexts info;
    HgsTexts hgs;

    double tok(int32_t token) const { return tokens.tok(token); }
};

struct PfdSources;
// Takes the copy; the caller holds the state lock.
void pfd_inputs_take(PfdInputs& s, const PfdSources& p);
