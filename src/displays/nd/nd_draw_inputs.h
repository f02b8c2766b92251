// What one ND call reads of the module's records, copied under the state lock before it draws: the records its
// elements read, the mirror's token values, the map's projection terms, the nearby lists and the traffic as far
// as they are filled, the active waypoint's values, what the radio texts and bearing pointers derive from
// records of other units, and the route layer's scene. The elements read only this copy (and constant tables:
// the magnetic variation grid, the layouts), so the picture is drawn outside the lock and shows one update.
#pragma once
#include <cstdint>
#include <vector>

#include "displays/display_snapshot.h"
#include "displays/du_map_layers.h"
#include "displays/du_pws_icon.h"
#include "displays/map_geometry.h"
#include "displays/nd/nd_receiver.h"
#include "displays/nd/nd_route.h"
#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "cdu/keys/nav_options.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/efis_selections.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/panel_switches.h"
#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/radios/wxr_panel.h"
#include "controls/systems_panels/levers.h"
#include "controls/warning_panel.h"
#include "displays/nd/nd_inputs.h"
#include "displays/nd/nd_map_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "perf/wind_components.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/traffic_records.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/fmc_work_records.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/radio_panels.h"

#define ND_RECORDS(X) \
    X(ADF_1_Mode_Switch_Status) X(ADF_2_Mode_Switch_Status) X(EFIS_1_ND_ARPT) X(EFIS_1_ND_POS) X(EFIS_1_ND_STA) \
    X(EFIS_1_ND_WPT) X(EFIS_1_TFC) X(EFIS_2_ND_ARPT) X(EFIS_2_ND_POS) X(EFIS_2_ND_STA) X(EFIS_2_ND_WPT) \
    X(EFIS_2_TFC) X(FMC_Switch_Status) X(Transponder_Reply_Selector_Status) X(Transponder_Selector_Status) \
    X(Transponder_TCAS_Airspace_Selector_Status) X(VHF_NAV_Switch_Status) X(g_active_route) X(g_adf1_bearing_base) \
    X(g_adf2_bearing_base) X(g_adf_radial) X(g_adf_signal) X(g_adf_status) X(g_adf_status_flag) X(g_adf_test_timer) \
    X(g_adiru) X(g_adr_airspeed_valid) X(g_adr_altitude_valid) X(g_anp) X(g_approach_ident) X(g_approach_receiver) \
    X(g_bank_deg) X(g_dest_elevation) X(g_dest_runways) X(g_deu_ready) X(g_dme_inop) X(g_dme_test_display) \
    X(g_drift_angle) X(g_efis_terr) X(g_efis_vor_adf_l) X(g_efis_vor_adf_r) X(g_efis_wxr) X(g_fix_abeam_delay) \
    X(g_fix_abeam_shown) X(g_fix_info) X(g_flight_phase) X(g_fmc_failed) X(g_fmc_msg) X(g_gear_lever) \
    X(g_gear_pos_nose) X(g_gls_channel) X(g_gps_installed) X(g_gps_invalid) X(g_gps_position) X(g_gpws_alert) \
    X(g_gpws_alert_obstacle) X(g_gpws_inhibit) X(g_gpws_test_phase) X(g_gpws_test_timer) X(g_gs_flag) X(g_gs_source) \
    X(g_heading_is_magnetic) X(g_ian_distance) X(g_ian_final_course) X(g_ian_lateral_dev_scaled) \
    X(g_ian_runway_name) X(g_ian_vertical_dev_scaled) X(g_indicated_altitude) X(g_irs_att_heading) \
    X(g_irs_att_timer) X(g_irs_display_test) X(g_irs_heading) X(g_irs_position) X(g_irs_state) X(g_irs_test_state) \
    X(g_irs_track) X(g_irs_vs_valid) X(g_lnav_hdg_display_timer) X(g_loc_flag) X(g_loc_source) X(g_map_heading) \
    X(g_map_in_pfd) X(g_mcp_altitude) X(g_mcp_heading) X(g_mmr_test_timer) X(g_nav1_course_line) \
    X(g_nav2_course_line) X(g_nav_gs_inhibit) X(g_nav_loc_inhibit) X(g_nav_tofrom) X(g_nd_mode_mismatch) \
    X(g_on_ground) X(g_on_taxiway_alert) X(g_options) X(g_origin_runways) X(g_pfd_track) X(g_position) \
    X(g_pws_fault_count) X(g_pws_level) X(g_pws_position) X(g_pws_range_m) X(g_radio_altimeter_valid) X(g_rnp) \
    X(g_short_runway_alert) X(g_short_runway_alert_2) X(g_tcas_alert_level) X(g_tcas_available) X(g_tcas_failed) \
    X(g_tcas_low_alt) X(g_tcas_mode) X(g_tcas_test_timer) X(g_terrain_fail) X(g_terrain_peak_high) \
    X(g_terrain_peak_low) X(g_tla_below_64) X(g_tok_heading) X(g_tok_radio_altitude) X(g_track_points) \
    X(g_vert_rnp_ft) X(g_vertical_anp) X(g_vnav_path_dev_display) X(g_vor1_bearing_base) X(g_vor2_bearing_base) \
    X(g_vor_latlon) X(g_vor_status) X(g_vor_test_timer) X(g_wind_shown) X(g_wxr_control) X(g_wxr_gain) X(g_wxr_mode) \
    X(g_wxr_on) X(g_wxr_source_active) X(g_wxr_test_flag) X(g_wxr_test_state) X(g_wxr_tilt) X(g_xpdr_failed) \
    X(g_xtk_error)

namespace nd {

// A nearby list's entries as far as its count reaches (the count kept as it was).
template <typename Entry>
struct ListCopy {
    Entry entries[kNdListCapacity];
    int32_t count;

    void take(const NdList<Entry>& list) {
        count = list.count;
        const int32_t n = count < 0 ? 0 : count > kNdListCapacity ? kNdListCapacity : count;
        for (int32_t i = 0; i < n; ++i) entries[i] = list.entries[i];
    }
};

// The active route's head leg, when it has a position.
struct ActiveWaypoint {
    bool shown;
    char name[20], name1[20];
    double lat, lon;
    int32_t pred_time;
};

struct DrawInputs {
    ND_RECORDS(DISPLAY_SNAPSHOT_MEMBER)
    TokenSnapshot tokens;
    MapView view;
    ListCopy<NdFix> fixes;
    ListCopy<NavaidRecord> far_navaids, near_navaids;
    ListCopy<AirportRecord> airports;
    PwsIcon pws;
    // The targets in list order, with no links: a damaged list (a loop, or more than the table holds) ends
    // the copy as it ends the walk.
    TrafficTarget traffic[kTrafficMaxTargets];
    int32_t traffic_count;
    ActiveWaypoint active;
    Receiver nav[2];
    bool nav_ils[2];         // each receiver's frequency is a landing aid's
    bool pointer[2];         // bearing pointers 1 and 2 of the control-panel side: shown, bearing, colour
    double pointer_bearing[2];
    int32_t pointer_entry[2];
    bool radio_altitude_valid;
    double radio_altitude;
    char adf_ident[2][16];
    double adf_signal[2];
    char adf_freq[2][32];
    int64_t utc_now;
    double vor_line_range_nm;   // nd_range_nm of the control-panel side, half table in PLAN, not the PFD map
    std::vector<RouteItem> route;   // the route layer's scene, when the ND draws it

    double tok(int32_t token) const { return tokens.tok(token); }
};

struct Frame;
// Takes the copy for the frame prepared; the caller holds the state lock.
void draw_inputs_take(DrawInputs& s, const Frame& f);

}  // namespace nd
