/*
 * Turns presses of the mode buttons and the A/T ARM switch into autoflight mode selections. Each
 * button handler first runs the button's own press and release, so the button still moves when the
 * selection is refused. N1, SPEED and SPD INTV then go straight to the autoflight, while the other
 * mode selectors ask mcp_gate first. V/S and A/T arming also load a window from the air data and
 * send it to the simulator. ALT INTV goes further: in VNAV it edits the cruise altitude or the
 * route's constraints, by flight phase.
 */
#include "controls/mcp/mcp_modes.h"
#include "controls/panel_steps.h"
#include "autoflight/mcp_knob_entries.h"
#include "autoflight/mcp_records.h"
#include "base/load_values.h"
#include "controls/systems_panels/irs_panel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "autoflight/mcp_mode_select.h"
#include "fmc/route/active_route.h"
#include "fmc/core/scratchpad_messages.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/pressurisation_entries.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "fmc/core/panel_entries.h"
#include "cdu/keys/panel_requests.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"


namespace {

// Press and release of a lit mode button. The click plays on every fresh press whatever the play flag,
// which is kept only for the release click. True for a press.
bool mode_button(McpButton button, uint8_t play, int32_t release, uint8_t click_play = 1) {
    // The press is kept as kLitPressMark on top of the lamp level, because a lit button holds both
    // in one field; mcp_button_lights_show relies on the same mark.
    return button_command(g_mcp_buttons[button], play, release, "ButtonSmall", click_play, kLitPressMark);
}

bool plain_button(PushButton& b, uint8_t play, int32_t release) {
    return button_command(b, play, release, "ButtonSmall", 1);
}

bool both_on_ground() { return g_on_ground[0] != 0 && g_on_ground[1] != 0; }

// The side's vertical speed cut to the window's steps, into the window and sent.
void take_side_vs() {
    const AdiruAirData& a = g_adiru[g_ap_side == 1 ? 1 : 0];
    // Without valid air data the window opens at 0 rather than at a stale rate.
    mcp_vs_window_set(a.air_data_valid ? mcp_vs_cut(a.vertical_speed) : 0.0);
    // Sent from g_mcp_vs after the window is set, so the simulator gets the value as limited
    // there. The cast through int32_t keeps the sign bits of a descent: -850 goes out as
    // 0xFFFFFCAE.
    trigger_key_event(key_event::kApVsSet, static_cast<uint32_t>(static_cast<int32_t>(g_mcp_vs)));
}


void (*g_app_armed_hook)() = nullptr;

// Synchronises the speed window to the aircraft when the autothrottle arms in the air.
void at_arm_speed_sync() {
    if (g_mcp_ias_mach == 1) {
        // The first unit with a valid speed wins; with neither valid the 0 is lifted to the
        // window's lower limit of 100 knots.
        double ias = g_adiru[0].ias_valid ? g_adiru[0].ias : g_adiru[1].ias_valid ? g_adiru[1].ias : 0.0;
        int32_t kt = static_cast<int32_t>(ias + 0.5);
        mcp_speed_window_set(1, kt < 100 ? 100 : kt > 340 ? 340 : kt);
    } else {
        double mach = g_adiru[0].mach_valid ? g_adiru[0].mach : g_adiru[1].mach_valid ? g_adiru[1].mach : 0.0;
        int32_t m = static_cast<int32_t>(mach * 1000 + 0.5);
        // The Mach window counts in thousandths, held to 600..820: Mach 0.7846 gives 784.6,
        // rounded to 785.
        mcp_speed_window_set(0, m < 600 ? 600 : m > 820 ? 820 : m);
    }
    mcp_send_speed();
}

// ---- ALT INTV

struct AltIntvPress {
    bool levelled;          // levelled at the old target when the press moved the target
    int32_t old_target;
};

// A range test on the enumerators: a kind inserted between kAtOrBelow and kAt would count as an
// altitude constraint.
bool altitude_constraint(const FlightPlanLeg* leg) { return leg->alt_kind >= AltitudeConstraint::kAtOrBelow && leg->alt_kind <= AltitudeConstraint::kAt; }
bool speed_constraint(const FlightPlanLeg* leg) {
    // An "at" speed of zero counts as no constraint.
    return leg->speed_kind != SpeedConstraint::kNone && !(leg->speed_kind == SpeedConstraint::kAt && !leg->speed_constraint);
}

int32_t constraint_altitude(const FlightPlanLeg* leg) { return leg->alt_kind == AltitudeConstraint::kAtOrAbove ? leg->alt2 : leg->alt1; }

// The first leg of the active route that carries a constraint or has no position; null at the end.
FlightPlanLeg* constraint_walk() {
    FlightPlanLeg* leg = active_route_first_leg();
    int route = active_route_slot();
    for (; leg != nullptr; leg = leg->next) {
        bool none = (leg->alt_kind == AltitudeConstraint::kNone || leg->alt_kind == AltitudeConstraint::kS) && !speed_constraint(leg);
        // A leg without a position stops the walk, and deletable then refuses it, so nothing
        // beyond it is removed. A leg with only a speed constraint blocks later ones in the same
        // way.
        if (!none || !leg_position_valid(leg, route)) return leg;
    }
    return nullptr;
}

bool deletable(const FlightPlanLeg* leg, LegPhase phase) {
    if (leg->flt_phase != phase || leg->type == LegType::kRunway || !altitude_constraint(leg)) return false;
    // Deleting clears the altitude only, so a leg that also has an "at" speed is left whole.
    if (leg->speed_kind == SpeedConstraint::kAt && leg->speed_constraint) return false;
    if (!leg_position_valid(leg, active_route_slot())) return false;
    return !(g_options.CantDelAppAltConstraint && (leg->waypoint_type == WaypointType::kApproach || leg->waypoint_type == WaypointType::kApproachTransition));
}

void recompute() { fmc_recompute_request(); }

void delete_constraint(FlightPlanLeg* leg) {
    leg->alt_kind = AltitudeConstraint::kNone;
    leg->alt1 = leg->alt2 = kNoAltitude;
    recompute();
}

void set_cruise_altitude() {
    fmc_mcp_cruise_altitude(g_mcp_altitude);
    if (both_on_ground() && g_options.AutoFlightLandingAltitude) {
        flt_alt_cruise_set(g_mcp_altitude);
    }
    // The text follows g_cruise_alt as it stands after the FMC call, written as four digits below
    // 10000 (800 gives "0800") and five above.
    char text[16];
    std::snprintf(text, sizeof text, g_cruise_alt < 10000 ? "%04d" : "%05d", g_cruise_alt);
    cdu_scratchpad_withdraw(text);
}

// The maximum altitude as the CDU writes it: a flight level above the transition altitude, else feet
// rounded to tens.
void max_altitude_text(char* out, size_t size) {
    int32_t max = g_max_alt;
    if (max > g_transition_altitude) {
        // Rounds to the nearest flight level: 34649 ft gives FL346.
        int32_t fl = static_cast<int32_t>(max / 100.0 + 0.5);
        if (fl < 0)
            std::snprintf(out, size, "-FL%03d", -fl);
        else
            std::snprintf(out, size, "FL%03d", fl);
        return;
    }
    std::snprintf(out, size, "%d", static_cast<int32_t>(std::lround(max / 10.0)) * 10);
}

int32_t max_altitude_value(const char* text) {
    const char* fl = std::strstr(text, "FL");
    if (fl != nullptr) return std::atoi(fl + 2) * 100;
    return std::atoi(text);
}

// False (with the MAX ALT message) when the MCP altitude is above the maximum altitude.
bool max_altitude_allows() {
    char text[16];
    max_altitude_text(text, sizeof text);
    // Compares with the rounded figure the crew reads, not the raw maximum: with 34649 shown as
    // FL346, 34600 passes and 34700 is refused. A maximum below 1 sets no limit.
    if (g_max_alt < 1 || max_altitude_value(text) >= g_mcp_altitude) return true;
    char message[32];
    std::snprintf(message, sizeof message, "MAX ALT %s", text);
    post_message(message);
    return false;
}

void raise_cruise_altitude() {
    if (max_altitude_allows()) set_cruise_altitude();
}

void descend_now() {
    fmc_descend_now();
    cdu_vnav_show_descent();
    vnav_descend_now_start();
    recompute();
}

bool tod_valid() { return latlon_valid(&g_td_marker.position); }

// The order of the tests decides the result. Close to the top of descent, any lower altitude
// starts the descent. Further out, only one below the first altitude constraint does; otherwise it
// becomes the new cruise altitude. Cruising at 35000 with a first constraint of 24000, 33000 is a
// new cruise altitude and 22000 a descent.
void alt_intv_cruise() {
    int32_t mcp = g_mcp_altitude;
    if (tod_valid() && g_td_marker.distance_from_aircraft < 50 && mcp < g_cruise_alt) return descend_now();
    if (mcp == g_cruise_alt) return;
    if (!max_altitude_allows()) return;
    for (FlightPlanLeg* leg = active_route_first_leg(); leg != nullptr; leg = leg->next) {
        if (!altitude_constraint(leg)) continue;
        if (mcp < constraint_altitude(leg)) return descend_now();
        // Only the first leg with an altitude constraint counts.
        break;
    }
    set_cruise_altitude();
}

void alt_intv_action(const AltIntvPress& press) {
    switch (g_flight_phase) {
    case FlightPhase::Preflight:
    case FlightPhase::Climb: {
        if (g_mcp_altitude > g_cruise_alt) return raise_cruise_altitude();
        FlightPlanLeg* leg = constraint_walk();
        if (leg == nullptr || !deletable(leg, LegPhase::kClimb)) return;
        int32_t v = constraint_altitude(leg);
        // Only a constraint strictly below the MCP altitude goes. When the press left a level-off,
        // it must also be the altitude held: levelled at 10000 with 15000 set, a constraint of
        // 10000 is deleted but one of 12000 stays.
        if (v < g_mcp_altitude && (!press.levelled || v == press.old_target)) delete_constraint(leg);
        return;
    }
    case FlightPhase::Cruise: return alt_intv_cruise();
    case FlightPhase::Descent:
    case FlightPhase::Approach: {
        if (g_capture_altitude <= 0) return;
        FlightPlanLeg* leg = constraint_walk();
        if (leg == nullptr || !deletable(leg, LegPhase::kDescent)) return;
        int32_t v = constraint_altitude(leg);
        if (v <= g_mcp_altitude) return;
        // The mirror of the climb case after a level-off. Otherwise an "at or below" constraint
        // can go at once, but the other kinds only when less than 200 above g_tok_altitude: with
        // 9900 there, 10000 goes and 10100 stays.
        bool ok = press.levelled ? v == press.old_target
                                 : (leg->alt_kind == AltitudeConstraint::kAtOrBelow || v < g_tok_altitude.value.n + 200);
        if (ok) delete_constraint(leg);
        return;
    }
    default: return;
    }
}

}  // namespace

void ctl_mcp_at_arm_toggle(uint8_t play) {
    sound_play("MCPAutothrottleSwitch", play);
    at_arm_switch_toggle();
    if (!g_at_arm_switch || !g_mcp_powered || !g_at_available) return;
    // afds_at_arm must stay first in the condition: it does the arming, which has to happen even
    // while paused or slewing, when only the speed sync is skipped.
    if (afds_at_arm() && !g_sim_paused && !g_slew_active) at_arm_speed_sync();
}

void ctl_mcp_at_arm_set(uint8_t play, int32_t arm) {
    if ((arm != 0) == (g_at_arm_switch != 0)) return;
    ctl_mcp_at_arm_toggle(play);
}

void ctl_mcp_n1_press(uint8_t play, int32_t release) {
    // Unlike the other lit buttons, N1 passes its play flag on for the press click too.
    if (mode_button(kMcpN1, play, release, play)) afds_n1_select();
}

void ctl_mcp_speed_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpSpeed, play, release)) afds_speed_select();
}

void ctl_mcp_spd_intv_press(uint8_t play, int32_t release) {
    if (plain_button(g_mcp_spd_intv, play, release)) afds_spd_intv_toggle();
}

void ctl_mcp_vnav_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpVnav, play, release) && mcp_gate()) afds_vnav_select();
}

void ctl_mcp_lvl_chg_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpLvlChg, play, release) && mcp_gate()) afds_lvl_chg_select();
}

void ctl_mcp_app_press(uint8_t play, int32_t release) {
    if (!mode_button(kMcpApp, play, release) || !mcp_gate()) return;
    afds_app_select();
    // Read after the selection, so a press that leaves the approach unarmed does not run the hook.
    if (g_afds_pitch_armed == PitchMode::kApp && g_app_armed_hook) g_app_armed_hook();
}

void mcp_set_app_armed_hook(void (*hook)()) { g_app_armed_hook = hook; }

void ctl_mcp_alt_hld_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpAltHld, play, release) && mcp_gate()) afds_alt_hld_select();
}

void ctl_mcp_vs_press(uint8_t play, int32_t release) {
    if (!mode_button(kMcpVs, play, release) || !mcp_gate()) return;
    const VsPress press = afds_vs_select();
    // With nothing to take over, the window and the simulator keep their present rate.
    if (press == VsPress::kNone) return;
    take_side_vs();
    if (press == VsPress::kTakeSideVsInGoAround) afds_vs_go_around_roll_leave();
}

void ctl_mcp_alt_intv_press(uint8_t play, int32_t release) {
    if (!plain_button(g_mcp_alt_intv, play, release)) return;
    // The old target is copied before the next call, which can move g_target_altitude.
    AltIntvPress press{false, g_target_altitude};
    press.levelled = afds_alt_intv_target_set();
    // The target is already set by now; the gate and the VNAV test hold back only the cruise
    // altitude and constraint changes.
    if (!mcp_gate() || g_afds_pitch_mode != PitchMode::kVnav) return;
    alt_intv_action(press);
}

void ctl_mcp_lnav_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpLnav, play, release) && mcp_gate()) afds_lnav_select();
}

void ctl_mcp_vor_loc_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpVorLoc, play, release) && mcp_gate()) afds_vor_loc_select();
}

void ctl_mcp_hdg_sel_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpHdgSel, play, release) && mcp_gate()) afds_hdg_sel_select();
}

LOAD_VALUES(g_app_armed_hook)
