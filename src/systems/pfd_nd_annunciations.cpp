#include "systems/pfd_nd_annunciations.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/geodesy.h"
#include "base/countdown.h"
#include "base/numeric.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/nav_panel.h"
#include "controls/systems_panels/irs_panel.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

int32_t g_terr_retoggle_timer[2] = {-1, -1}, g_wxr_retoggle_timer[2] = {-1, -1};
double g_landing_field_elevation = -1000.0;
uint8_t g_baro_mins_alert[2][2], g_radio_mins_alert[2][2];
int32_t g_baro_mins_alert_timer[2][2] = {{-1, -1}, {-1, -1}}, g_radio_mins_alert_timer[2][2] = {{-1, -1}, {-1, -1}};
uint8_t g_wind_shown;
uint8_t g_ground_latch_c;
uint8_t g_mach_above_04[2];
uint8_t g_speed_trend_shown;
int32_t g_adr_loss_timer = 180;
uint8_t g_adr_loss_latch;
uint8_t g_ias_disagree, g_alt_disagree;
int32_t g_ra_2500_timer[2] = {-1, -1};
uint8_t g_ian_available;
uint8_t g_approach_receiver[2];
uint8_t g_loc_scale[2], g_gs_scale[2];
uint8_t g_loc_source[2], g_gs_source[2];
uint8_t g_loc_flag[2], g_gs_flag[2];
double g_loc_alert_deviation[2], g_gs_alert_deviation[2];
uint8_t g_loc_alert_deviation_exists[2], g_gs_alert_deviation_exists[2];
int32_t g_nav_freq_disagree_timer = 1080, g_nav_course_disagree_timer = 1080;

namespace {

constexpr double kTestDeflection = 60.0;

// Last update's values the edges are taken from.
double g_baro_prev[2], g_radio_prev[2] = {-1e9, -1e9};
int32_t g_ias_disagree_timer = 90, g_alt_disagree_timer = 90;
uint8_t g_map_in_pfd_seen[2];

// ---- map heading

int irs_of(int side) {
    if (side == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    return IRS_Switch_Status != 0 ? 1 : 0;
}

bool heading_usable(int irs) {
    if (g_irs_test_state[irs] == 3) return true;
    if (g_irs_test_state[irs] == 2) return false;
    return g_irs_state[irs] == 6 || (g_irs_state[irs] == 7 && g_irs_att_heading != -1.0 && g_irs_att_timer[irs] < 1);
}

void map_headings() {
    for (int side = 0; side < 2; ++side) {
        if (!heading_usable(irs_of(side))) {
            g_map_heading[side] = -1.0;
            continue;
        }
        double h = std::fmod(g_irs_heading, 360.0);
        if (h < 0.0) h += 360.0;
        g_map_heading[side] = h;
    }
}

// ---- the map moving between the ND and the PFD

// A map that moves to another unit is switched off there and back on a few updates later, so that its
// layer starts afresh on the unit that now shows it.
void map_moves() {
    for (int side = 0; side < 2; ++side) {
        if (g_pfd_map_mode[side] == g_map_in_pfd_seen[side]) continue;
        g_map_in_pfd_seen[side] = g_pfd_map_mode[side];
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

double list_elevation(const RunwayRecord* list, const char* selected) {
    double e = list[0].elevation_ft;
    if (selected && selected[0])
        for (int i = 0; i < kRouteRunwayListSize && list[i].airport_ident[0]; ++i)
            if (std::strncmp(list[i].designator, selected, sizeof list[i].designator) == 0) e = list[i].elevation_ft;
    return e;
}

void landing_field_elevation() {
    g_landing_field_elevation = -1000.0;
    if (g_active_route != 1 && g_active_route != 2) return;
    const int slot = g_active_route == 1 ? 0 : 2;
    const double origin = list_distance(g_origin_runways[slot]), dest = list_distance(g_dest_runways[slot]);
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
        alert = 1;
        timer = 54;
    }
}

void minimums_alerts() {
    for (int s = 0; s < 2; ++s) {
        for (int n = 0; n < 2; ++n) {
            if (!g_deu_ready[s] || !g_efis_panel_ok[n]) {
                g_baro_mins_alert[s][n] = g_radio_mins_alert[s][n] = 0;
                g_baro_mins_alert_timer[s][n] = g_radio_mins_alert_timer[s][n] = -1;
                if (!g_efis_panel_ok[n]) g_efis_baro_mins_shown[n] = g_efis_radio_mins_shown[n] = 0;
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
    for (int s = 0; s < 2; ++s) {
        g_baro_prev[s] = g_adiru[s].altitude;
        g_radio_prev[s] = g_radio_altitude[s];
    }
}

// ---- latches

void latches() {
    const double wind = tok(kTokWindSpeed);
    if (wind >= 6.0) g_wind_shown = 1;
    else if (wind < 4.0) g_wind_shown = 0;

    if (!g_adr_unpowered[0] && !g_adr_unpowered[1]) {
        g_adr_loss_timer = 180;
        g_adr_loss_latch = 0;
    } else if (g_adr_loss_timer >= 0) {
        --g_adr_loss_timer;
    }
    if (g_adr_loss_timer < 0 && g_radio_altitude[0] > 400.0 && g_radio_altitude[1] > 400.0) g_adr_loss_latch = 1;

    if (g_on_ground[0] || g_on_ground[1]) g_ground_latch_c = 1;
    else g_ground_latch_c = 0;
    for (int n = 0; n < 2; ++n) {
        if (g_irs_nav[n] && g_adiru[n].mach >= 0.4) g_mach_above_04[n] = 1;
        else if (!g_irs_nav[n] || g_adiru[n].mach < 0.38) g_mach_above_04[n] = 0;
    }
    // The speed change over ten seconds at the present acceleration, knots.
    const double trend = std::fabs(g_accel_long * 0.3048 * 3.6 / 1.852 * 10.0);
    if (trend > 4.5) g_speed_trend_shown = 1;
    else if (trend < 3.5) g_speed_trend_shown = 0;

    // A difference held for 90 updates; a smaller one restarts the count.
    auto disagree = [](uint8_t& flag, int32_t& timer, bool differs) {
        if (!differs) {
            timer = 90;
            flag = 0;
        } else if (timer > 0 && --timer == 0) {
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
    int receiver;
    int fmc;
};

Source source_of(int side) {
    const bool as_side2 = (side == 0 && Source_Switch_Status == 2) || (side == 1 && Source_Switch_Status != 0);
    if (as_side2) return Source{VHF_NAV_Switch_Status != 0 ? 1 : 0, 1};
    return Source{VHF_NAV_Switch_Status == 2 ? 1 : 0, 0};
}

uint8_t active_type(int r) { return r == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type; }
uint32_t active_bcd(int r) {
    return static_cast<uint32_t>(saturate_to_i32(tok(r == 0 ? kTokNav1Frequency : kTokNav2Frequency)));
}
bool usable(int r) { return active_type(r) == kNavGls || bcd_is_ils(active_bcd(r)); }
bool receiving(int r) { return usable(r) && tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0; }

// The needle the alerts use during the NAV TEST: up, then down, while the test runs.
bool test_deflection(int r, double& value) {
    const int32_t t = g_mmr_test_timer[r];
    if (t >= 495 && t <= 548) value = kTestDeflection;
    else if (t >= 549 && t <= 602) value = -kTestDeflection;
    else return false;
    return true;
}

void deviation_values(int side, int r) {
    g_loc_alert_deviation_exists[side] = g_gs_alert_deviation_exists[side] = 0;
    g_loc_alert_deviation[side] = g_gs_alert_deviation[side] = 0.0;
    const uint8_t ls = g_loc_source[side], gs = g_gs_source[side];
    if ((ls == 1 || ls == 3) && !g_loc_flag[side]) {
        double v;
        if (!test_deflection(r, v)) {
            v = tok(r == 0 ? kTokNav1Needle : kTokNav2Needle);
            const uint32_t flags = static_cast<uint32_t>(saturate_to_i32(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags)));
            if (flags & 4u) v = -v;
        }
        g_loc_alert_deviation[side] = v;
        g_loc_alert_deviation_exists[side] = 1;
    }
    if ((gs == 1 || gs == 3) && !g_gs_flag[side]) {
        double v;
        if (test_deflection(r, v)) {
            g_gs_alert_deviation_exists[side] = 1;
        } else if (tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) != 0.0 &&
                   tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0.0) {
            v = tok(r == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
            g_gs_alert_deviation_exists[side] = 1;
        }
        if (g_gs_alert_deviation_exists[side]) g_gs_alert_deviation[side] = v;
    }
}

void approach_sources() {
    for (int side = 0; side < 2; ++side) {
        const Source src = source_of(side);
        const int r = src.receiver;
        const bool rx = receiving(r);
        const bool fmc = g_options.WithIAN && g_ian_available;
        const uint8_t radio_kind = active_type(r) == kNavGls ? 3 : 1;
        g_gs_scale[side] = rx || fmc ? 1 : 0;
        g_gs_source[side] = rx && g_route_app_flag ? radio_kind : (fmc ? 2 : 0);
        g_loc_scale[side] = rx || fmc ? 1 : 0;
        g_loc_source[side] = rx ? radio_kind : (fmc ? 2 : 0);
        if (rx) g_approach_receiver[side] = static_cast<uint8_t>(r);
        const bool test_flag = g_mmr_test_timer[r] > 602;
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
    std::snprintf(text, sizeof text, "%04X", active_bcd(r) & 0xFFFFu);
}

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

}  // namespace

void update_pfd_nd_annunciations() {
    map_headings();
    map_moves();
    landing_field_elevation();
    minimums_alerts();
    latches();
    approach_sources();
    nav_agreement();
}
