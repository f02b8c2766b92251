// The PFD tests' canvas: unit 0 in level flight at 10000 ft and 250 kt with every source valid, and
// look-ups over what one draw_pfd call drew.
#pragma once
#include <gtest/gtest.h>
#include "autoflight/mcp_records.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "displays/pfd/pfd.h"

#include "autoflight/autoflight.h"
#include "autoflight/fd_checks.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "systems/du_page_items.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/transponder_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_map_layers.h"
#include "displays/du_surface_state.h"
#include "displays/pfd/pfd_kit.h"
#include "displays/pfd/pfd_sources.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "frame/graphics_state.h"
#include "hud/hgs_data.h"
#include "perf/vref.h"
#include "perf/wind_components.h"
#include "sim/altimeter_mirror.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/option_files.h"
#include "state/options.h"
#include "support/golden.h"
#include "surveillance/alert_table.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/raas.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/radio_panels.h"
#include "controls/display_controls.h"
#include "controls/systems_panels/irs_panel.h"
#include "controls/warning_panel.h"
#include "displays/nd/nd_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "systems/efis_clocks.h"
#include "systems/nav_radios.h"
#include "systems/speedbrake.h"
#include "sim/token_ids.h"
#include "display_drawing.h"

namespace pfd_test {

using namespace drawing;
namespace gfx = plat::gfx;


// Level at 10000 ft and 250 kt climbing 1500 ft/min, both IRSs navigating, every source valid.
// Heading 123 on both sides, no approach source, radio altimeters valid above 2500 ft, both display units
// ready, the VOR/ADF selectors off, no mode annunciated and no warning.
inline void pfd_instruments_resting() {
    // Both sides get the same values, so a test that wants them to differ changes one index after
    // SetUp(). A radio altitude of 10000 is above the 2500 at which the readout appears, and a
    // g_ra_2500_timer of -1 leaves no outline running.
    for (int s = 0; s < 2; ++s) {
        g_pfd_heading[s] = 123;
        g_deu_ready[s] = 1;
        g_radio_altimeter_valid[s] = 1;
        g_radio_altitude[s] = 10000;
        g_ra_2500_timer[s] = -1;
        // 1 is the off position of these selectors; the radio block tests choose VOR with 0 and
        // ADF with 2.
        g_efis_vor_adf_l[s] = g_efis_vor_adf_r[s] = 1;
        g_loc_scale[s] = g_gs_scale[s] = g_loc_source[s] = g_gs_source[s] = g_loc_flag[s] = g_gs_flag[s] = 0;
        g_approach_receiver[s] = 0;
        g_gs_excess[s] = g_loc_excess[s] = g_course_alert[s] = 0;
        g_clock_failed[s] = 0;
        g_et_elapsed[s] = 0;
        g_chrono_state[s] = ChronoState::kReset;
        g_chrono_elapsed[s] = 0;
    }
    g_pfd_track = 125;
    g_heading_is_magnetic = 1;
    g_tru_box_timer = 0;
    g_lnav_hdg_display_timer = -1;
    g_mcp_heading = 130;
    // 1 is the normal position of these three switches. At 0 or 2 the first brings up DSPLY SOURCE
    // 1 or 2, the IRS switch at 0 brings up INSTR SWITCH, and the VHF NAV switch at 0 or 2 puts
    // both VOR blocks on one receiver.
    Source_Switch_Status = 1;
    IRS_Switch_Status = 1;
    VHF_NAV_Switch_Status = 1;
    g_aoa_disagree = g_ias_disagree = g_alt_disagree = 0;
    g_hgs.pitch_disagree = g_hgs.roll_disagree = 0;
    g_att_compare_timer[0] = g_att_compare_timer[1] = -1;
    // These two rest at 1080, not at -1 like the timers around them: a frequency timer of -1 is
    // what turns the identifier amber in the source block test.
    g_nav_freq_disagree_timer = g_nav_course_disagree_timer = 1080;
    g_vnav_path_dev_display = kNoVpathDeviation;
    g_vert_rnp_ft = 400;
    g_vpath_alert_timer = -1;
    g_fma_shown = FmaShown{};
    g_lateral_mode = g_pitch_mode = 0;
    // Code 14 brings up no warning text, as its rows in WarningByPriority show.
    g_gpws_alert_code = 14;
    g_gpws_test_long_timer = -1;
    g_gpws_test_cursor = 0;
    g_pws_state = 0;
    g_speedbrake_alert = g_raas_max_brakes = g_raas_overrun = 0;
    set_token(kTokMarker, 0);
    // Flashing elements such as PITCH and AUTOPILOT take their phase from this token, so a fixed
    // value makes a drawing repeatable. The flash tests set it to pick an on or an off phase.
    set_token(kTokTick18, 0);
    set_token(kTokZuluHour, 9);
    set_token(kTokZuluMinute, 41);
    set_token(kTokZuluSecond, 7);
}

// The state is global and keeps whatever the previous test left, so it is written afresh before a
// test. A new global that the PFD reads needs a resting value here or in
// pfd_instruments_resting(), or results can depend on the order of the tests.
inline void level_flight() {
    // Runs first, because it would otherwise bring back the defaults of the options switched off
    // below.
    set_option_defaults();
    // The goldens are drawn with the optional elements off; their own tests switch each on.
    g_options.RisingRunway = g_options.LandingAltitudeReferenceBar = g_options.PLI = g_options.NPS = 0;
    g_options.SpeedBug_80 = g_options.VSI_TCAS = g_options.AttitudeComparatorFlashing = g_options.AOA = 0;
    g_options.RangeArcs = g_options.EnableHUD = g_options.ACARS = 0;
    for (int s = 0; s < 2; ++s) {
        g_bank_deg[s] = {0, 0};
        g_pitch_deg[s] = {0, 0};
        g_irs_state[s] = IrsState::kNavigating;
        g_irs_att_timer[s] = -1;
        g_irs_test_state[s] = IrsTestState::kIdle;
        g_irs_display_test[s] = 0;
        g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = 1;
        g_irs_vs_valid[s] = 1;
        g_adc_cas[s] = 250;
        g_indicated_altitude[s] = {10000, 10000};
        g_efis_panel_ok[s] = 1;
        g_fcc_available[s] = 1;
        g_fd_pitch_ok[s] = g_fd_roll_ok[s] = 0;
        g_on_ground[s] = 0;
        g_aoa_failed[s] = 0;
        g_stall_warn_valid[s] = 1;
        g_mach_above_04[s] = 0;
        g_efis_mins_mode[s] = MinsMode::kRadio;
        g_efis_baro_mins_shown[s] = g_efis_radio_mins_shown[s] = 0;
        g_efis_baro_std[s] = 0;
        g_efis_baro_units[s] = 0;
        // The pilots' altimeter settings sit at indexes 1 and 2, unlike the other per-side arrays
        // here, which start at 0. Both values stand for standard pressure.
        g_altimeter_inhg[s + 1] = 29.92;
        g_altimeter_mb[s + 1] = 1013;
        g_alt_alert_state[s] = AltAlert::kInactive;
        g_fmc_failed[s] = 0;
        for (int n = 0; n < 2; ++n) {
            g_baro_mins_alert[s][n] = g_radio_mins_alert[s][n] = 0;
            g_baro_mins_alert_timer[s][n] = g_radio_mins_alert_timer[s][n] = -1;
        }
    }
    EFIS_1_FPV = EFIS_2_FPV = EFIS_1_MTRS = EFIS_2_MTRS = 0;
    g_ra_climb_vs = g_ra_descend_vs = kNoVsLimit;
    g_map_in_pfd[0] = g_map_in_pfd[1] = 0;
    g_total_vertical_speed = 1500;
    set_token(kTokAttitudeFailure, 0);
    set_token(kTokSlipBall, 0);
    set_token(kTokMach, 0.45);
    set_token(kTokAoa, 0.05);
    // 10 is scaled so that 12 would come to 32767, which gives about 27306.
    set_token(kTokAoaMargin, 10 * 32767.0 / 12.0);
    // With Mach 0.45 this fixes the true airspeed that the wind readout test works out:
    // sqrt(268.15) * 0.45 * 38.967854, about 287 kt.
    g_tok_oat.value.n = -5;
    g_mcp_powered = 1;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 250;
    g_mcp_altitude = 12000;
    g_mcp_vs_window_open = 0;
    g_bank_upset = 0;
    g_tcas_failed = 0;
    g_tcas_mode = TcasMode::kStandby;
    g_tcas_test_timer = -1;
    g_gpws_alert_code = kGpwsNone;
    g_vmax_speed = g_max_manoeuvre_speed = g_stick_shaker_speed = g_min_manoeuvre_speed = -1;
    g_speed_limits_valid[0] = g_speed_limits_valid[1] = 1.0;   // both sources good: no SPD LIM flag
    g_min_manoeuvre_shown = g_airborne_settled = 0;
    g_speed_trend_shown = 0;
    g_afds_pitch_mode = PitchMode::kNone;
    g_afds_roll_mode = kRollNone;
    g_approach_state = GlidePath::kNone;
    g_ap_cmd_a = g_ap_cmd_b = g_ap_cws_a = g_ap_cws_b = 0;
    g_drift_angle = 0;
    g_flight_path_angle = 0;
    g_te_flap_left = g_te_flap_right = 0;
    g_ground_latch_c = 0;
    g_flap_lever = 0;
    g_flaps_up_airborne = g_ground_latch_a = g_ground_latch_b = 0;
    g_v1 = g_vr = g_v2 = -1;
    g_v1_set = g_vr_set = g_v2_set = 0;
    g_gross_weight = -1;
    g_approach_vref = -1;
    g_landing_flap = -1;
    g_spd_ref_mode = kSpdRefAuto;
    g_spd_ref_v1 = g_spd_ref_vr = g_spd_ref_wt_kg = g_spd_ref_vref = g_spd_ref_marker = -1;
    g_landing_field_elevation = -1000;
    g_transition_reminder[0] = g_transition_reminder[1] = 0;
    // Called last, so its values win where both functions write the same variable, as with
    // g_gpws_alert_code.
    pfd_instruments_resting();
}

// The limit itself counts as near. A NaN on either side makes the comparison false, so a position
// that is not a number matches nothing.
inline bool near(float a, double b, double tol = 0.05) { return std::fabs(a - b) <= tol; }

// Drawing calls of a kind in a colour with a vertex at (x, y).
inline int count_at(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb, double x, double y,
             double tol = 0.05) {
    int n = 0;
    for (const DrawRecord& r : rs) {
        if (r.op != op || r.argb != argb) continue;
        for (const gfx::PointF& p : r.points)
            if (near(p.x, x, tol) && near(p.y, y, tol)) {
                ++n;
                // A record counts once even when several of its vertices lie at the point, as in
                // an outline that ends where it began. The result is therefore a number of drawing
                // calls, not of vertices.
                break;
            }
    }
    return n;
}
// A line in a colour from (x1, y1) to (x2, y2), either way round.
inline bool has_line(const std::vector<DrawRecord>& rs, uint32_t argb, double x1, double y1, double x2, double y2) {
    for (const DrawRecord& r : rs) {
        if (r.op != "line" || r.argb != argb || r.points.size() < 2) continue;
        // The first and last points stand for the whole line; points between them are not looked
        // at.
        const gfx::PointF a = r.points.front(), b = r.points.back();
        if ((near(a.x, x1) && near(a.y, y1) && near(b.x, x2) && near(b.y, y2)) ||
            (near(a.x, x2) && near(a.y, y2) && near(b.x, x1) && near(b.y, y1)))
            return true;
    }
    return false;
}
// The texts drawn at an anchor x, top to bottom by anchor y.
inline std::vector<std::pair<float, std::string>> column(const std::vector<DrawRecord>& rs, double x, uint32_t argb) {
    std::vector<std::pair<float, std::string>> out;
    for (const DrawRecord& r : rs)
        if (r.op == "text" && r.argb == argb && !r.points.empty() && near(r.points[0].x, x))
            out.push_back({r.points[0].y, r.text});
    // Pairs sort by y first, which grows downward, and by text where two share the same y.
    std::sort(out.begin(), out.end());
    return out;
}
// Joins the texts with commas in the order given, so a whole column can be compared with one
// string; no entries give an empty string.
inline std::string texts_of(const std::vector<std::pair<float, std::string>>& c) {
    std::string s;
    for (const auto& e : c) s += (s.empty() ? "" : ",") + e.second;
    return s;
}
inline bool text_at(const std::vector<DrawRecord>& rs, const std::string& text, double x, double y) {
    for (const DrawRecord* r : texts(rs, text))
        if (near(r->points[0].x, x) && near(r->points[0].y, y)) return true;
    return false;
}

// Tests change globals after SetUp() and then call draw(), which shows the state of that moment.
// One test can therefore draw many times, changing one thing between calls.
class Pfd : public Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        level_flight();
    }
    // Unit 0, left half, wide format unless told otherwise: x0 = 0, y0 = 0, xc = 230, yc = 168.
    std::vector<DrawRecord> draw(int32_t format = 2, int32_t half = 0, int32_t unit = 0) {
        // Discards what earlier calls recorded, so the returned list holds this one drawing.
        take();
        // draw_pfd() takes the half before the format, the reverse of the order in draw().
        // Swapping the two still compiles, since both are integers.
        draw_pfd(g, unit, 0, 0, 0, half, format);
        return take();
    }
    // The numbers are palette entries; the helpers return the resolved colour, which is what a
    // record's argb is compared with.
    uint32_t white() const { return colour(1); }
    uint32_t amber() const { return colour(2); }
    uint32_t green() const { return colour(9); }
    uint32_t red() const { return colour(10); }
    uint32_t magenta() const { return colour(8); }
};

}  // namespace pfd_test
