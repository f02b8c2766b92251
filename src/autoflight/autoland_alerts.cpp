/*
 * Watches an approach and keeps the autoland status, its two alerts and the annunciation code.
 * approach_monitoring runs its steps in a fixed order, eligibility, status, alerts, annunciation,
 * because the later ones read globals the earlier ones have just set. The status also depends on
 * the availability byte, which autoland_availability sets separately. The alert step and the
 * cancel/recall switch share a cancel state and a countdown. The glide-slope check stands apart
 * and works on the active route's selected procedures.
 */
#include "autoflight/autoland_alerts.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/nav_sources.h"
#include "base/frame_rate.h"
#include "controls/mcp/efis_panel_records.h"
#include "autoflight/engage_permission.h"
#include "autoflight/autopilot_channels.h"
#include "fmc/route/active_route.h"
#include "fmc/route/glide_slope_entries.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

uint8_t g_no_autoland_alert, g_land2_alert;
uint8_t g_dual_approach_ok;
uint8_t g_autoland_status;
int32_t g_autoland_fma;
uint8_t g_autoland_available;
uint8_t g_autoland_alert_pending;
int32_t g_autoland_cancel_recall;
int32_t g_autoland_recall_timer = -1;

namespace {

// The side's radio altimeter and receiver by the display source switch.
int source_side(int side) {
    // Position 2 puts side 0 on source 1 and position 0 puts side 1 on source 0; otherwise a side
    // keeps its own.
    if (side == 0) return Source_Switch_Status == 2 ? 1 : 0;
    return Source_Switch_Status == 0 ? 0 : 1;
}

bool irs_nav(int side) { return g_irs_state[channel_irs(side)] == IrsState::kNavigating; }

bool radio_valid_below(int side, double ft) {
    int r = source_side(side);
    return g_radio_altimeter_valid[r] && g_radio_altitude[r] <= ft;
}

bool side_qualifies(int side) {
    // Rounding to a tenth comes before the limit: a bank of 6.04 counts as 6.0 and passes, 6.06
    // counts as 6.1 and fails.
    double bank = std::round(signed_angle(g_adiru[channel_irs(side)].bank) * 10) / 10;
    return irs_nav(side) && std::fabs(bank) <= 6 && radio_valid_below(side, 1500);
}

// A receiver's kind: 0 not good, 1 on an ILS frequency, 2 on a channel.
int receiver_kind(int r) {
    bool signal = tok(r == 0 ? kTokNav1Signal : kTokNav2Signal) != 0;
    bool flags_clear = !g_gs_invalid[r] && !g_loc_invalid[r];
    bool gs = tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) != 0;
    bool loc = (static_cast<int32_t>(tok(r == 0 ? kTokNav1Code : kTokNav2Code)) & 0x80) != 0;
    if (!signal || !flags_clear || !(gs || loc)) return 0;
    return receiver_is_localizer(r) ? 1 : 2;
}

bool cmd_both() { return g_ap_cmd_a && g_ap_cmd_b; }

void dual_eligibility() {
    if (g_afds_pitch_mode != PitchMode::kApp || g_afds_roll_mode != kRollAppLoc) {
        g_dual_approach_ok = 0;
        return;
    }
    // A latch: once set, a steeper bank or a lost radio altimeter on one side no longer clears it
    // here; leaving the approach pitch or roll mode does.
    if (!g_dual_approach_ok && side_qualifies(0) && side_qualifies(1)) g_dual_approach_ok = 1;
}

void status_update() {
    if (!(g_ap_cmd_a || g_ap_cmd_b) || g_afds_pitch_mode != PitchMode::kApp || !g_options.FailOperatrionalAutoland) {
        g_autoland_status = 0;
        return;
    }
    const int k1 = receiver_kind(0), k2 = receiver_kind(1);
    const int good = (k1 != 0) + (k2 != 0);
    const int irs = irs_nav(0) + irs_nav(1);
    const bool radios = g_radio_altimeter_valid[0] && g_radio_altimeter_valid[1];
    const bool all_good = g_autoland_available && cmd_both() && good == 2 && k1 == k2 && radios && irs == 2;
    // Gates the downgrades from status 1 and 2. At radio height 150 and ground speed 130 a failure
    // leaves the status alone, while the upgrades below are not held back.
    const bool change = tok(kTokRadioHeight) > 200 || (running() && tok(kTokGroundSpeed) < 40);
    uint8_t& st = g_autoland_status;
    switch (st) {
        case 0:
            // Receivers and IRS are not asked for here; the next call tests them in case 1, as a
            // call makes one transition at most.
            if (cmd_both() && radios && g_radio_altitude[0] < 1500 && g_radio_altitude[1] < 1500) st = 1;
            break;
        case 1:
            if (all_good || !change) break;
            if (!g_autoland_available)
                st = 3;
            else if (cmd_both() || (!g_ap_cmd_a && !g_ap_cmd_b))
                st = irs == 1 ? 2 : 3;
            else
                st = 2;
            break;
        case 2:
            if (all_good) {
                st = 1;
            } else if (change) {
                // Two good receivers both on a channel do not keep status 2; one good receiver, or
                // two with at least one on an ILS, does if an IRS navigates.
                bool keep = irs >= 1 && (good == 1 || (good == 2 && (k1 == 1 || k2 == 1)));
                st = keep && g_autoland_available ? 2 : 3;
            }
            break;
        case 3:
            if (g_autoland_available && cmd_both()) {
                if (all_good)
                    st = 1;
                else if (good == 1 && irs >= 1)
                    st = 2;
            }
            break;
        default: st = 0;
    }
}

void engine_display_alerts() {
    const bool option = g_options.FailOperatrionalAutoland != 0;
    auto raise = [](uint8_t& alert, bool on) {
        // Just the rising edge resets the cancel state: a steady alert stays cancelled, but going
        // from status 2 to 3 shows afresh.
        if (on && !alert) g_autoland_cancel_recall = 0;
        alert = on ? 1 : 0;
    };
    raise(g_no_autoland_alert, option && g_autoland_status == 3);
    raise(g_land2_alert, option && g_autoland_status == 2);
    if (g_autoland_recall_timer >= 0) --g_autoland_recall_timer;
    g_autoland_alert_pending = g_no_autoland_alert || g_land2_alert;
    if (!g_autoland_alert_pending) g_autoland_cancel_recall = 0;
}

bool fd_valid(int side) { return g_fd_pitch_ok[side] || g_fd_roll_ok[side]; }

int32_t annunciation() {
    const bool cmd_a = g_ap_cmd_a, cmd_b = g_ap_cmd_b;
    if (g_fd_takeoff[0] && g_fd_takeoff[1] && fd_valid(0) && fd_valid(1) && !cmd_a && !cmd_b) return 2;
    const bool app = g_afds_pitch_mode == PitchMode::kApp;
    // Status 1, 2 and 3 become codes 6, 7 and 8. With status 0, both channels engaged and the
    // latch set, the tests below fall through to 1.
    if (app && g_dual_approach_ok && g_options.FailOperatrionalAutoland && g_autoland_status != 0)
        return 5 + g_autoland_status;
    if (app && ((cmd_a != cmd_b) || (cmd_a && cmd_b && !g_dual_approach_ok))) {
        const int side = cmd_a ? 0 : 1;
        int r = side;
        if (VHF_NAV_Switch_Status == 0) r = 0;
        if (VHF_NAV_Switch_Status == 2) r = 1;
        const bool channel_mode = !receiver_is_localizer(r) && !g_loc_invalid[r];
        if (!g_options.WithIAN || !g_app_guidance_valid[side] || channel_mode) return 3;
        return tok(kTokRadioHeight) < 100 ? 5 : 4;
    }
    if (cmd_a || cmd_b) return 1;
    return fd_valid(0) || fd_valid(1) ? 2 : 0;
}

}  // namespace

// Accepts I, G, L, X or B before two digits, or one of four prefixes: "I27" and "LOC27" pass,
// "VOR27" does not. A null name is refused like a short one.
bool approach_needs_glideslope(const char* n) {
    if (n == nullptr || std::strlen(n) < 3) return false;
    const bool two_digits = n[1] >= '0' && n[1] <= '9' && n[2] >= '0' && n[2] <= '9';
    if (two_digits && std::strchr("IGLXB", n[0]) != nullptr) return true;
    for (const char* p : {"ILS", "IGS", "LOC", "LDA"})
        if (std::strncmp(n, p, 3) == 0) return true;
    return false;
}

void approach_monitoring() {
    dual_eligibility();
    status_update();
    engine_display_alerts();
    g_autoland_fma = annunciation();
}

void autoland_availability() {
    g_autoland_available = g_options.FailOperatrionalAutoland && dual_channel_power() ? 1 : 0;
}

void glide_slope_selection_check() {
    if (!g_options.WithIAN) {
        route_glide_slope_on();
        return;
    }
    if (g_approach_gs[0] != 0 || !route_active()) return;
    // Routes count from 1 and take ten slots each: route 1 looks at 4 and 8, route 2 at 14 and 18.
    const int base = (g_active_route - 1) * 10;
    for (int kind : {base + 4, base + 8}) {
        const ProcedureLeg* p = g_selected_procedures[kind][0];
        if (p != nullptr && p->name[0] != '\0' && !approach_needs_glideslope(p->name)) route_glide_slope_on();
    }
}

void autoland_alert_cancel_recall() {
    // Repeated presses go 0, 1, 2, 1, 2. With no alert pending the state stays put, yet the
    // countdown still starts.
    if (g_autoland_alert_pending) g_autoland_cancel_recall = g_autoland_cancel_recall == 1 ? 2 : 1;
    g_autoland_recall_timer = kFramesPerSecond;
}

LOAD_VALUES(g_autoland_alert_pending, g_autoland_available, g_autoland_cancel_recall, g_autoland_fma,
            g_autoland_recall_timer, g_autoland_status, g_dual_approach_ok, g_land2_alert,
            g_no_autoland_alert)
