/*
 * Derives, once per update, the flags, countdowns and scale sources for the annunciations of the
 * PFD and ND. update_pfd_nd_annunciations runs the stages in a fixed order, because later ones
 * read what earlier ones wrote: the performance scale decides the deviation scales, these and the
 * sources decide the flags and alert deviations, and the course and excess alerts judge those
 * deviations. Crossings are found by comparing with values saved in the previous update.
 * Countdowns are in updates, not seconds, and mostly rest at -1.
 */
#include "systems/pfd_nd_annunciations.h"
#include "fmc/core/mcp_course_records.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "base/geodesy.h"
#include "base/countdown.h"
#include "base/hysteresis.h"
#include "base/numeric.h"
#include "base/units.h"
#include "cdu/keys/nav_options.h"
#include "cdu/keys/vnav_entries.h"
#include "controls/mcp/efis_panel_records.h"
#include "systems/efis_clocks.h"
#include "controls/panel_steps.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/radios/nav_panel_records.h"
#include "systems/nav_frequencies.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "displays/display_unit.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/path/runway_lookup_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "hud/hgs_data.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "sim/sim_state.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

int32_t g_terr_retoggle_timer[2] = {-1, -1}, g_wxr_retoggle_timer[2] = {-1, -1};
double g_landing_field_elevation = -1000.0;
// The first index is the side whose altitude is tested, the second the EFIS panel whose minimums
// apply.
uint8_t g_baro_mins_alert[2][2], g_radio_mins_alert[2][2];
int32_t g_baro_mins_alert_timer[2][2] = {{-1, -1}, {-1, -1}}, g_radio_mins_alert_timer[2][2] = {{-1, -1}, {-1, -1}};
uint8_t g_wind_shown;
uint8_t g_flaps_up_airborne, g_ground_latch_a, g_ground_latch_b;
uint8_t g_ground_latch_c;
uint8_t g_mach_above_04[2];
uint8_t g_speed_trend_shown;
int32_t g_adr_loss_timer = 180;
uint8_t g_adr_loss_latch;
uint8_t g_ias_disagree, g_alt_disagree;
int32_t g_ra_2500_timer[2] = {-1, -1};
int32_t g_att_compare_timer[2] = {-1, -1};
uint8_t g_nps_active;
int32_t g_nps_lateral_timer = -1, g_nps_vertical_timer = -1;
uint8_t g_approach_receiver[2];
uint8_t g_loc_scale[2], g_gs_scale[2];
uint8_t g_loc_source[2], g_gs_source[2];
uint8_t g_loc_flag[2], g_gs_flag[2];
double g_loc_alert_deviation[2], g_gs_alert_deviation[2];
uint8_t g_loc_alert_deviation_exists[2], g_gs_alert_deviation_exists[2];
int32_t g_nav_freq_disagree_timer = 1080, g_nav_course_disagree_timer = 1080;
uint8_t g_course_alert[2];
int32_t g_excess_test_timer = -1;
uint8_t g_loc_excess[2], g_gs_excess[2];
uint8_t g_transition_reminder[2];

namespace {

constexpr double kTestDeflection = 60.0;
constexpr double kUnmeasured = -100000.0;   // a deviation or cross-track never measured

// Last update's values the edges are taken from.
double g_baro_prev[2], g_radio_prev[2] = {-1e9, -1e9};
int32_t g_ias_disagree_timer = 90, g_alt_disagree_timer = 90;
uint8_t g_map_in_pfd_seen[2];
double g_flap_handle_prev;
// Starts true, so a session that begins in flight counts its first update as a lift-off.
bool g_sim_on_ground_prev = true;
// Far below any real height, so the first update cannot look like a descent through 1500 ft.
double g_radio_height_prev = -1e9;
bool g_loc_alert_is_test[2];     // this update's lateral value is the NAV TEST deflection

// ---- map heading

int irs_of(int side) {
    // Switch position 0 puts both sides on IRS 0, 2 puts both on IRS 1, and 1 leaves each side on
    // its own.
    if (side == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    return IRS_Switch_Status != 0 ? 1 : 0;
}

// The test position counts as usable whatever the alignment state, and the fault lights phase as
// unusable. In attitude mode a heading must have been entered (-1.0 means none) and the unit's
// timer must have run down.
bool heading_usable(int irs) {
    if (g_irs_test_state[irs] == IrsTestState::kTestPosition) return true;
    if (g_irs_test_state[irs] == IrsTestState::kFaultLights) return false;
    return g_irs_state[irs] == IrsState::kNavigating ||
           (g_irs_state[irs] == IrsState::kAttitude && g_irs_att_heading != -1.0 && g_irs_att_timer[irs] < 1);
}

// Both sides take the same heading value; only its validity depends on the side's IRS. -1.0 marks
// no heading, which cannot be confused with a real one.
void map_headings() {
    for (int side = 0; side < 2; ++side) {
        if (!heading_usable(irs_of(side))) {
            g_map_heading[side] = -1.0;
            continue;
        }
        double h = std::fmod(g_irs_heading, 360.0);
        // fmod keeps the sign of its argument, so -10 stays -10 here and becomes 350.
        if (h < 0.0) h += 360.0;
        g_map_heading[side] = h;
    }
}

// ---- the map moving between the ND and the PFD

// A map that moves to another unit is switched off there and back on a few updates later, so that its
// layer starts afresh on the unit that now shows it.
void map_moves() {
    for (int side = 0; side < 2; ++side) {
        if (g_map_in_pfd[side] == g_map_in_pfd_seen[side]) continue;
        g_map_in_pfd_seen[side] = g_map_in_pfd[side];
        // The call is a toggle, so it is made only for a layer that is on; a layer that was off
        // gets no timer and stays off after the move.
        if (g_efis_terr[side] && g_efis_panel_ok[side]) {
            efis_terr_toggle(side);
            single_efis_sync(side);
            g_terr_retoggle_timer[side] = 6;
        }
        if (g_efis_wxr[side]) {
            ctl_efis_wxr_press(0, side, 0, 0);
            g_wxr_retoggle_timer[side] = 6;
        }
    }
    // Runs after the loop above, so a timer set to 6 there is already counted once in the same
    // update.
    for (int side = 0; side < 2; ++side) {
        const bool terr_due = countdown_step(g_terr_retoggle_timer[side]);
        const bool wxr_due = countdown_step(g_wxr_retoggle_timer[side]);
        if (!g_efis_panel_ok[side] || (!terr_due && !wxr_due)) continue;
        if (terr_due) efis_terr_toggle(side);
        if (wxr_due) efis_wxr_toggle(side);
        single_efis_sync(side);
    }
}

// ---- landing field elevation

// The distance to a list's first runway; -1 when the list is empty or its position invalid.
double list_distance(const RunwayRecord* list) {
    if (!list[0].airport_ident[0] || !latlon_valid(&list[0].threshold) || !latlon_valid(&g_position)) return -1.0;
    return gc_distance_nm(&g_position, &list[0].threshold);
}

// Starts from the list's first runway, which remains the answer when nothing is selected or the
// designator is not found. The scan stops at the first empty airport ident.
double list_elevation(const RunwayRecord* list, const char* selected) {
    double e = list[0].elevation_ft;
    if (selected && selected[0])
        for (int i = 0; i < kRouteRunwayListSize && list[i].airport_ident[0]; ++i)
            if (std::strncmp(list[i].designator, selected, sizeof list[i].designator) == 0) e = list[i].elevation_ft;
    return e;
}

// Takes the origin's elevation near the departure and the destination's afterwards; -1000 means no
// elevation known.
void landing_field_elevation() {
    g_landing_field_elevation = -1000.0;
    if (g_active_route != 1 && g_active_route != 2) return;
    // Route 1 keeps its runway lists in slot 0 and route 2 in slot 2.
    const int slot = g_active_route == 1 ? 0 : 2;
    const double origin = list_distance(g_origin_runways[slot]), dest = list_distance(g_dest_runways[slot]);
    // With the origin 150 NM and the destination 300 NM away the origin is used; at 450 and 600 NM
    // the destination is, since the origin is no longer within 400. When the destination has no
    // valid distance, the origin serves at any range.
    if (origin >= 0.0 && ((origin < 400.0 && origin < dest) || dest == -1.0))
        g_landing_field_elevation = list_elevation(g_origin_runways[slot], g_dep_runway[slot]);
    else if (dest >= 0.0)
        g_landing_field_elevation = list_elevation(g_dest_runways[slot], nullptr);
}

// ---- minimums alerts

// An alert starts on passing down through the minimums and ends 75 ft above them, on an invalid
// altitude, on the ground or at MINS RST; so a second pass without climbing clear does not restart it.
void mins_alert(uint8_t& alert, int32_t& timer, bool selected, bool valid, double altitude, double previous,
                double minimums, bool ends) {
    if (!selected) {
        alert = 0;
        timer = -1;
        return;
    }
    if (alert) {
        if (!valid || altitude > minimums + 75.0 || ends) {
            alert = 0;
            timer = -1;
        }
    } else if (valid && previous >= minimums && altitude < minimums) {
        // With minimums of 200 ft, going from 201 to 199 starts the alert, and it ends only above
        // 275. The alert outlives its timer: minimums_alerts runs the 54 down to -1 while the flag
        // stays set.
        alert = 1;
        timer = 54;
    }
}

// Covers the four pairs of altitude side and EFIS panel, as either display can show the minimums
// of either panel. A pair without a ready display unit or a working panel is reset.
void minimums_alerts() {
    for (int s = 0; s < 2; ++s) {
        for (int n = 0; n < 2; ++n) {
            if (!g_deu_ready[s] || !g_efis_panel_ok[n]) {
                g_baro_mins_alert[s][n] = g_radio_mins_alert[s][n] = 0;
                g_baro_mins_alert_timer[s][n] = g_radio_mins_alert_timer[s][n] = -1;
                if (!g_efis_panel_ok[n]) efis_mins_shown_clear(n);
                continue;
            }
            const bool ends = g_on_ground[s] || g_efis_mins_rst[n].pressed;
            mins_alert(g_baro_mins_alert[s][n], g_baro_mins_alert_timer[s][n], g_efis_baro_mins_shown[n] != 0,
                       g_adr_altitude_valid[s] != 0, g_adiru[s].altitude, g_baro_prev[s], g_efis_baro_mins[n], ends);
            mins_alert(g_radio_mins_alert[s][n], g_radio_mins_alert_timer[s][n], g_efis_radio_mins_shown[n] != 0,
                       g_radio_altimeter_valid[s] != 0, g_radio_altitude[s], g_radio_prev[s], g_efis_radio_mins[n],
                       ends);
        }
    }
    for (auto* timers : {g_baro_mins_alert_timer, g_radio_mins_alert_timer})
        for (int s = 0; s < 2; ++s)
            for (int n = 0; n < 2; ++n)
                if (timers[s][n] >= 0) --timers[s][n];
    // Saved after both panels were tested, so that both see the same crossing, and saved even for
    // reset pairs, so that a descent made while a unit was off raises no late alert.
    for (int s = 0; s < 2; ++s) {
        g_baro_prev[s] = g_adiru[s].altitude;
        g_radio_prev[s] = g_radio_altitude[s];
    }
}

// ---- latches

void latches() {
    const double wind = tok(kTokWindSpeed);
    // Between 4 and 6 the previous state holds, which stops the wind display from flickering
    // around one limit.
    hysteresis(g_wind_shown, wind >= 6.0, wind < 4.0);

    // One unpowered ADR is enough to start the count. It reaches -1 after 181 updates, and the
    // latch then waits for both radio altitudes to be above 400 ft; once set, it holds until both
    // ADRs have power.
    if (!g_adr_unpowered[0] && !g_adr_unpowered[1]) {
        g_adr_loss_timer = 180;
        g_adr_loss_latch = 0;
    } else if (g_adr_loss_timer >= 0) {
        --g_adr_loss_timer;
    }
    if (g_adr_loss_timer < 0 && g_radio_altitude[0] > 400.0 && g_radio_altitude[1] > 400.0) g_adr_loss_latch = 1;

    const bool airborne = tok(kTokOnGround) == 0.0;
    const bool lift_off = airborne && g_sim_on_ground_prev;
    g_sim_on_ground_prev = !airborne;
    // Set in flight with the left flap fully up. It survives touchdown and clears below 60 kt on
    // the ground or at the next lift-off.
    hysteresis(g_flaps_up_airborne, !lift_off && airborne && g_te_flap_left == 0.0,
               lift_off || (!airborne && tok(kTokAirspeed) < 60.0));

    // The takeoff latches end when the flaps first retract, when the handle is up, or once a VREF is chosen.
    const double handle = tok(kTokFlapHandle);
    const bool both_ground = g_on_ground[0] && g_on_ground[1];
    const bool takeoff_over = handle < g_flap_handle_prev || std::trunc(handle) == 0.0 || g_approach_vref >= 0;
    g_flap_handle_prev = handle;
    if (both_ground) g_ground_latch_a = 1;
    else if (takeoff_over) g_ground_latch_a = 0;
    // Unlike latch a, this one needs less than 20 kt to set, so a landing sets it only once the
    // aircraft has slowed. On the ground above that speed it keeps its value.
    if (both_ground && tok(kTokGroundSpeed) < 20.0) g_ground_latch_b = 1;
    else if (!both_ground && takeoff_over) g_ground_latch_b = 0;
    if (g_on_ground[0] || g_on_ground[1]) g_ground_latch_c = 1;
    else g_ground_latch_c = 0;

    const uint8_t comparators[2] = {g_hgs.pitch_disagree, g_hgs.roll_disagree};
    for (int n = 0; n < 2; ++n) {
        if (comparators[n] && g_options.AttitudeComparatorFlashing) countdown_step(g_att_compare_timer[n]);
        else g_att_compare_timer[n] = kTimerIdle;
    }
    for (int n = 0; n < 2; ++n) {
        hysteresis(g_mach_above_04[n], g_irs_nav[n] && g_adiru[n].mach >= 0.4, !g_irs_nav[n] || g_adiru[n].mach < 0.38);
    }
    // The speed change over ten seconds at the present acceleration, knots.
    const double trend = std::fabs(g_accel_long * 0.3048 * 3.6 / 1.852 * 10.0);
    // One ft/s² of acceleration gives about 5.9 kt of trend, so the trend appears above roughly
    // 0.76 ft/s² and goes away below 0.59.
    hysteresis(g_speed_trend_shown, trend > 4.5, trend < 3.5);

    // A difference held for 90 updates; a smaller one restarts the count.
    auto disagree = [](uint8_t& flag, int32_t& timer, bool differs) {
        if (!differs) {
            timer = 90;
            flag = 0;
        } else if (timer > 0 && --timer == 0) {
            // The 90th differing update in a row raises the flag. The count then rests at 0 and
            // the flag stays until the difference drops below its limit.
            flag = 1;
        }
    };
    disagree(g_ias_disagree, g_ias_disagree_timer, std::fabs(g_adc_cas[0] - g_adc_cas[1]) >= 5.0);
    disagree(g_alt_disagree, g_alt_disagree_timer, std::fabs(g_adiru[0].altitude - g_adiru[1].altitude) >= 200.0);

    for (int n = 0; n < 2; ++n) {
        int32_t& t = g_ra_2500_timer[n];
        if (g_radio_altitude[n] > 2500.0) t = -1;
        else if (g_radio_altitude_prev[n] > 2500.0) t = 180;
        else if (t >= 0) --t;
    }
}

// ---- approach sources

struct Source {
    // 0 is the NAV 1 receiver, 1 is NAV 2.
    int receiver;
    int fmc;
};

// The source switch picks whose set a side uses, then the VHF NAV switch picks the receiver within
// it. With the source switch at 2 and VHF NAV at 1, side 0 gets receiver 1 and FMC 1; VHF NAV at 0
// or 2 forces both sides onto one receiver.
Source source_of(int side) {
    const bool as_side2 = (side == 0 && Source_Switch_Status == 2) || (side == 1 && Source_Switch_Status != 0);
    if (as_side2) return Source{VHF_NAV_Switch_Status != 0 ? 1 : 0, 1};
    return Source{VHF_NAV_Switch_Status == 2 ? 1 : 0, 0};
}

uint8_t active_type(int r) { return r == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }
uint32_t active_bcd(int r) {
    return static_cast<uint32_t>(saturate_to_i32(tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency)));
}
// Tuned to an approach aid at all, signal or not; receiving() asks for a signal as well.
bool usable(int r) { return active_type(r) == kNavGls || bcd_is_ils(active_bcd(r)); }
bool receiving(int r) { return usable(r) && tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0; }

// The needle the alerts use during the NAV TEST: up, then down, while the test runs.
bool test_deflection(int r, double& value) {
    // The two ranges adjoin: 495 to 548 gives 60 and 549 to 602 gives -60. Outside them the value
    // is left untouched, and above 602 approach_sources raises the flags instead.
    const int32_t t = g_mmr_test_timer[r];
    if (t >= 495 && t <= 548) value = kTestDeflection;
    else if (t >= 549 && t <= 602) value = -kTestDeflection;
    else return false;
    return true;
}

// The exists flags tell a centred needle from a missing one, since both leave a deviation of 0.0.
// It must run after the side's sources and flags are set, because a flagged scale yields no
// deviation.
void deviation_values(int side, int r) {
    g_loc_alert_deviation_exists[side] = g_gs_alert_deviation_exists[side] = 0;
    g_loc_alert_deviation[side] = g_gs_alert_deviation[side] = 0.0;
    g_loc_alert_is_test[side] = false;
    const uint8_t ls = g_loc_source[side], gs = g_gs_source[side];
    if ((ls == 1 || ls == 3) && !g_loc_flag[side]) {
        double v = 0.0;
        if (test_deflection(r, v)) {
            // Remembered so that course_alerts does not take the test needle for a real alignment.
            g_loc_alert_is_test[side] = true;
        } else {
            v = tok(r == 0 ? kTokNav1Needle : kTokNav2Needle);
            const uint32_t flags = static_cast<uint32_t>(saturate_to_i32(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags)));
            if (flags & 4u) v = -v;
        }
        g_loc_alert_deviation[side] = v;
        g_loc_alert_deviation_exists[side] = 1;
    } else if (ls == 2 && !g_loc_flag[side] && g_ian_cross_track != kUnmeasured) {
        g_loc_alert_deviation[side] = g_ian_lateral_dev_scaled;
        g_loc_alert_deviation_exists[side] = 1;
    }
    if ((gs == 1 || gs == 3) && !g_gs_flag[side]) {
        double v = 0.0;
        if (test_deflection(r, v)) {
            g_gs_alert_deviation_exists[side] = 1;
        } else if (tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) != 0.0 &&
                   tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0) {
            v = tok(r == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
            g_gs_alert_deviation_exists[side] = 1;
        }
        if (g_gs_alert_deviation_exists[side]) g_gs_alert_deviation[side] = v;
    } else if (gs == 2 && !g_gs_flag[side] && g_ian_vertical_dev_ft != kUnmeasured) {
        g_gs_alert_deviation[side] = g_ian_vertical_dev_scaled;
        g_gs_alert_deviation_exists[side] = 1;
    }
}

// Off the localizer and glide slope (VNAV, or HDG SEL, LNAV, takeoff and go-around roll) the deviation
// scales show navigation performance instead.
bool performance_scale() {
    // Reads the flag nps_active() set earlier in the same update.
    if (!g_nps_active) return false;
    const int32_t roll = g_afds_roll_mode;
    return g_afds_pitch_mode == PitchMode::kVnav || roll == kRollHdgSel || roll == kRollLnav || roll == kRollTakeoff ||
           roll == kRollGoAround;
}

void approach_sources() {
    for (int side = 0; side < 2; ++side) {
        const Source src = source_of(side);
        const int r = src.receiver;
        const bool rx = receiving(r);
        const bool fmc = g_options.WithIAN && g_ian_available;
        // Source codes: 0 none, 1 ILS receiver, 2 FMC path, 3 GLS receiver.
        const uint8_t radio_kind = active_type(r) == kNavGls ? 3 : 1;
        // Scale codes: 0 hidden, 1 approach deviation, 2 navigation performance. Performance wins
        // even while a localizer is being received.
        const uint8_t scale = performance_scale() ? 2 : (rx || fmc ? 1 : 0);
        g_gs_scale[side] = scale;
        // G/S OFF on the approach pages flies the approach on the FMC's path, whatever the receiver gives.
        g_gs_source[side] = rx && g_approach_gs[0] ? radio_kind : (fmc ? 2 : 0);
        g_loc_scale[side] = scale;
        g_loc_source[side] = rx ? radio_kind : (fmc ? 2 : 0);
        // Kept from the last update with reception, so course_alerts still compares with the right
        // MCP course when the signal is lost.
        if (rx) g_approach_receiver[side] = static_cast<uint8_t>(r);
        const bool test_flag = g_mmr_test_timer[r] > 602;
        // A hidden scale or an absent source never shows a flag. A radio source is flagged by its
        // receiver or by the test, an FMC source by failure of the FMC this side is switched to.
        auto flag = [&](uint8_t scale, uint8_t source, uint8_t invalid) -> uint8_t {
            if (!scale) return 0;
            if (source == 1 || source == 3) return invalid || test_flag;
            if (source == 2) return g_fmc_failed[src.fmc];
            return 0;
        };
        g_gs_flag[side] = flag(g_gs_scale[side], g_gs_source[side], g_gs_invalid[r]);
        g_loc_flag[side] = flag(g_loc_scale[side], g_loc_source[side], g_loc_invalid[r]);
        deviation_values(side, r);
    }
}

// ---- NAV agreement

void active_text(int r, char (&text)[16]) {
    if (active_type(r) == kNavGls) {
        std::snprintf(text, sizeof text, "%05d", r == 0 ? NAV_1_Actice_ID_GLS : NAV_2_Actice_ID_GLS);
        return;
    }
    // The frequency is in BCD, so printing it in hexadecimal gives its digits: 0x1030 becomes
    // "1030". A GLS channel prints at least five characters, so a GLS and an ILS tuning never
    // compare equal.
    std::snprintf(text, sizeof text, "%04X", active_bcd(r) & 0xFFFFu);
}

// Frequencies are compared only when both receivers are tuned to an approach aid; otherwise they
// count as agreeing. The courses are compared regardless of tuning. Either timer falls below 0
// after 1081 differing updates in a row.
void nav_agreement() {
    bool differs = false;
    if (usable(0) && usable(1)) {
        char a[16], b[16];
        active_text(0, a);
        active_text(1, b);
        differs = std::strcmp(a, b) != 0;
    }
    if (!differs) g_nav_freq_disagree_timer = 1080;
    else if (g_nav_freq_disagree_timer >= 0) --g_nav_freq_disagree_timer;
    if (g_mcp_course_1 == g_mcp_course_2) g_nav_course_disagree_timer = 1080;
    else if (g_nav_course_disagree_timer >= 0) --g_nav_course_disagree_timer;
}

// ---- navigation performance

void nps_active() {
    // The cross-track limit is twice the RNP but at most 1.0: an RNP of 0.3 allows 0.6. An
    // unmeasured cross-track, stored as -100000, fails the test by its size.
    g_nps_active = g_options.NPS && std::fabs(g_xtk_error) <= 1.0 && std::fabs(g_xtk_error) <= 2.0 * g_rnp;
}

// A performance deviation inside what the actual performance leaves of the scale keeps its timer full;
// outside, the timer runs out. The required performance is tested above the actual one before it divides.
void nps_timer(int32_t& timer, bool scaled, double deviation, double required, double actual) {
    if (scaled && required > actual) {
        // With 1.0 required and 0.2 actual the limit is 40. A deviation of 0.5 shows as 28.5 and
        // refills the timer; 0.8 shows as 45.6 and lets it run down.
        const double limit = 50.0 - std::fmin(50.0, 50.0 * actual / required);
        const double shown = std::fmin(std::fabs(std::clamp(deviation, -99.99, 99.99) / required * 57.0), 50.0);
        if (limit > shown) {
            timer = 360;
            return;
        }
    }
    countdown_step(timer);
}

void nps_timers() {
    const bool lateral = g_loc_scale[0] == 2 || g_loc_scale[1] == 2;
    const bool vertical = g_gs_scale[0] == 2 || g_gs_scale[1] == 2;
    nps_timer(g_nps_lateral_timer, lateral && g_xtk_error != kUnmeasured, g_xtk_error, g_rnp, g_anp);
    // The vertical timer is refilled only in the phases after cruise; before them it runs down
    // like an unscaled one.
    nps_timer(g_nps_vertical_timer, vertical && g_vnav_path_dev != kUnmeasured && g_flight_phase > FlightPhase::Cruise,
              g_vnav_path_dev, g_vert_rnp_ft, g_vertical_anp);
}

// ---- localizer course alignment

void course_alerts() {
    // The alert latches: it is set once the aircraft is aligned with the localizer and then stays
    // on through later drift, until one of the resets below applies. Without the
    // ExpandedLocalizerLOC option the roll mode does not matter.
    const int32_t roll = g_afds_roll_mode;
    const bool localizer = !g_options.ExpandedLocalizerLOC || roll == kRollVorLoc || roll == kRollAppLoc;
    const bool stopped = tok(kTokGroundSpeed) < 30.0 && !g_sim_paused && !g_slew_active;
    for (int side = 0; side < 2; ++side) {
        const int irs = irs_of(side);
        uint8_t& alert = g_course_alert[side];
        if (!g_loc_alert_deviation_exists[side] || !g_irs_nav[irs] ||
            g_irs_test_state[irs] == IrsTestState::kFaultLights) {
            alert = 0;
            continue;
        }
        if (!localizer || (g_radio_altimeter_valid[irs] && g_radio_altitude[irs] > 200.0) || stopped) {
            alert = 0;
            continue;
        }
        const int32_t course = g_approach_receiver[side] == 0 ? g_mcp_course_1 : g_mcp_course_2;
        // Comparing cosines avoids the wrap at north: course 2 and track 358 differ by 4 degrees
        // and pass the 5 degree limit, although the plain difference is 356.
        if (!g_loc_alert_is_test[side] && std::fabs(g_loc_alert_deviation[side]) < 31.75 &&
            std::cos(deg_to_rad(course - g_irs_track)) > std::cos(deg_to_rad(5.0)))
            alert = 1;
    }
}

// ---- excessive deviation

void excess_alerts() {
    const int32_t roll = g_afds_roll_mode;
    const double height = tok(kTokRadioHeight);
    if (g_afds_pitch_mode == PitchMode::kApp || roll == kRollVorLoc || roll == kRollAppLoc) {
        // Passing down through 1500 ft in an approach mode starts a test of 36 updates, during
        // which both excess flags show if an autopilot is engaged. Leaving those modes cancels it.
        if (g_radio_height_prev > 1500.0 && height <= 1500.0) g_excess_test_timer = 36;
        else countdown_step(g_excess_test_timer);
    } else {
        g_excess_test_timer = kTimerIdle;
    }
    // Saved in every mode, so selecting an approach mode when already below 1500 ft does not count
    // as a crossing.
    g_radio_height_prev = height;
    const bool test = g_excess_test_timer >= 0;
    const bool engaged = g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b;
    const bool flare = g_approach_state == GlidePath::kFlare || g_approach_state == GlidePath::kOnGround;
    for (int side = 0; side < 2; ++side) {
        const int s = irs_of(side);
        const double ra = g_radio_altitude[s];
        const bool low = g_radio_altimeter_valid[s] && !g_on_ground[side];
        const bool gs_band = low && ra > 50.0 && ra < 200.0;
        // The localizer is watched in the same 50 to 200 ft band as the glide slope, and up to
        // 1000 ft when LNAV is the roll mode and the approach state is flare or on ground.
        const bool loc_band = gs_band || (low && ra >= 50.0 && ra <= 1000.0 && roll == kRollLnav && flare);
        const bool gs = (gs_band && g_gs_alert_deviation_exists[side] && std::fabs(g_gs_alert_deviation[side]) > 100.0);
        const bool loc =
            (loc_band && g_loc_alert_deviation_exists[side] && std::fabs(g_loc_alert_deviation[side]) > 100.0);
        g_gs_excess[side] = engaged && (gs || test);
        g_loc_excess[side] = engaged && (loc || test);
    }
}

// ---- transition reminder

void transition_reminders() {
    // Phases before descent are judged by the transition altitude, later ones by the transition
    // level.
    const bool climbing = g_flight_phase < FlightPhase::Descent;
    for (int side = 0; side < 2; ++side) {
        const int s = irs_of(side);
        const double alt = g_adiru[s].altitude;
        bool due = false;
        if (g_adr_altitude_valid[s]) {
            // With a transition altitude of 18,000 ft, a climb still on the local setting is
            // reminded from 18,300 ft. STD is questioned in a climb at 17,700 ft or below, but
            // only if the MCP altitude is also below 18,000, so setting STD early for a climb
            // through it raises nothing.
            if (g_efis_baro_std[side])
                due = climbing ? alt <= g_transition_altitude - 300.0 && g_mcp_altitude < g_transition_altitude
                               : alt <= g_transition_level - 300.0;
            else
                due = climbing ? alt >= g_transition_altitude + 300.0
                               : alt >= g_transition_level + 300.0 && g_transition_level < g_mcp_altitude;
        }
        g_transition_reminder[side] = due;
    }
}

}  // namespace

// nps_active must precede approach_sources, which must precede nps_timers, course_alerts and
// excess_alerts; otherwise these would judge the previous update's scales and deviations.
void update_pfd_nd_annunciations() {
    map_headings();
    map_moves();
    landing_field_elevation();
    minimums_alerts();
    latches();
    nps_active();
    approach_sources();
    nps_timers();
    course_alerts();
    nav_agreement();
    excess_alerts();
    transition_reminders();
}

LOAD_VALUES(g_adr_loss_latch, g_adr_loss_timer, g_alt_disagree, g_alt_disagree_timer, g_approach_receiver,
            g_att_compare_timer, g_baro_mins_alert, g_baro_mins_alert_timer, g_baro_prev, g_course_alert,
            g_excess_test_timer, g_flap_handle_prev, g_flaps_up_airborne, g_ground_latch_a, g_ground_latch_b,
            g_ground_latch_c, g_gs_alert_deviation, g_gs_alert_deviation_exists, g_gs_excess, g_gs_flag, g_gs_scale,
            g_gs_source, g_ias_disagree, g_ias_disagree_timer, g_landing_field_elevation,
            g_loc_alert_deviation, g_loc_alert_deviation_exists, g_loc_alert_is_test, g_loc_excess, g_loc_flag,
            g_loc_scale, g_loc_source, g_mach_above_04, g_map_in_pfd_seen, g_nav_course_disagree_timer,
            g_nav_freq_disagree_timer, g_nps_active, g_nps_lateral_timer, g_nps_vertical_timer, g_ra_2500_timer,
            g_radio_height_prev, g_radio_mins_alert, g_radio_mins_alert_timer, g_radio_prev, g_sim_on_ground_prev,
            g_speed_trend_shown, g_terr_retoggle_timer, g_transition_reminder, g_wind_shown, g_wxr_retoggle_timer)
