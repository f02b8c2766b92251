#include "controls/mcp/mcp_modes.h"
#include "base/load_values.h"
#include "controls/systems_panels/irs_panel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "autoflight/autoflight.h"
#include "fmc/route/active_route.h"
#include "fmc/core/scratchpad_messages.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "state/options.h"

uint8_t g_at_arm_switch;

namespace {

// Press and release of a lit mode button. The click plays on every fresh press whatever the play flag,
// which is kept only for the release click. True for a press.
bool mode_button(McpButton button, uint8_t play, int32_t release, uint8_t click_play = 1) {
    return button_command(g_mcp_buttons[button], play, release, "ButtonSmall", click_play, kLitPressMark);
}

bool plain_button(PushButton& b, uint8_t play, int32_t release) {
    return button_command(b, play, release, "ButtonSmall", 1);
}

bool at_gate() { return g_mcp_powered != 0 && g_at_armed != 0; }

const AdiruAirData& side_adiru() { return g_adiru[g_ap_side == 1 ? 1 : 0]; }

// Within about 8.3 ft/min: the side's vertical speed is scaled by 60 before the 500 test.
bool side_level() { return std::fabs(side_adiru().vertical_speed * 60.0) <= 500.0; }

bool both_on_ground() { return g_on_ground[0] != 0 && g_on_ground[1] != 0; }

bool vs_allowed_in_approach() {
    // V/S stays open in an approach on the FMC's final approach course until its glide path captures.
    return g_app_guidance_kind[g_ap_side == 1 ? 1 : 0] == kGuidanceIan && g_fma_pitch_mode != kPitchFmaGs &&
           g_fma_pitch_mode != kPitchFmaGp;
}

bool n1_limits_positive() { return g_n1_ref[0] > 0 && g_n1_ref[1] > 0; }

bool alt_hold_holds_mcp() {
    return g_afds_pitch_mode == kPitchAltHold && g_alt_hold_captured == 1 && g_capture_altitude == g_mcp_altitude;
}

// Deselects the roll mode: a roll hold request with an autopilot, else no roll mode.
void deselect_roll() {
    if (g_afds_roll_armed != kRollVorLoc && g_afds_roll_armed != kRollAppLoc && ap_engaged())
        g_afds_roll_armed = kRollHold;
    else
        g_afds_roll_mode = kRollNone;
}

// The request for a receiver-based roll mode: each side by its engaged CMD or F/D and the VHF NAV switch.
bool nav_side_available() {
    return ((g_ap_cmd_a || g_fd_switch[0]) && VHF_NAV_Switch_Status != 2) ||
           ((g_ap_cmd_b || g_fd_switch[1]) && VHF_NAV_Switch_Status != 0);
}

// The side's vertical speed cut to the window's steps, into the window and sent.
void take_side_vs() {
    const AdiruAirData& a = side_adiru();
    g_mcp_vs = a.air_data_valid ? mcp_vs_cut(a.vertical_speed) : 0.0;
    trigger_key_event(key_event::kApVsSet, static_cast<uint32_t>(static_cast<int32_t>(g_mcp_vs)));
}

// Route and performance checks of VNAV; each failure posts its message.
bool vnav_checks_pass() {
    if (g_cost_index < 0 || g_cruise_alt < 0 || g_gross_weight < 0) {
        post_message("PERF/VNAV UNAVAILABLE");
        return false;
    }
    FlightPlanLeg* first = active_route_first_leg();
    if (first == nullptr) {
        post_message("NO ACTIVE ROUTE");
        return false;
    }
    if (!leg_position_valid(first, active_route_slot())) {
        post_message("DISCONTINUITY");
        return false;
    }
    return true;
}

void vnav_engage_request() {
    afds_resync(true);
    g_vnav_reference = -10000;
    g_at_mode_request = kAtVnav;
    g_afds_pitch_armed = kPitchVnav;
    g_climb_mode_selected = 1;
}

void vnav_leave(int32_t c) {
    g_at_mode = kAtSpeed;
    g_at_mode_request = kAtNone;
    bool captures = side_level() && g_mcp_altitude == g_capture_altitude;
    bool small_command = std::fabs(g_afds_vs_command) <= 0.1;
    if (captures && (c == kPitchVs || c == kPitchApp)) {
        g_afds_pitch_mode = kPitchAltHold;
        g_alt_hold_captured = 1;
        g_capture_altitude = static_cast<int32_t>(side_adiru().altitude);
        if (small_command) {
            g_alt_capture_state = 2;
        } else if (g_alt_capture_state != 2) {
            g_alt_acq_timer = 0;
            g_alt_capture_state = 1;
        }
        return;
    }
    if (captures) {
        g_afds_pitch_armed = kPitchAltHold;
        g_alt_capture_state = small_command ? 2 : 1;
        return;
    }
    if (c == kPitchVs || c == kPitchApp)
        g_afds_pitch_mode = kPitchHold;
    else if (ap_engaged())
        g_afds_pitch_armed = kPitchHold;
    else
        g_afds_pitch_mode = kPitchNone;
}

void vnav_action() {
    int32_t c = g_afds_pitch_armed;
    int32_t d = g_afds_pitch_mode;
    if (c == kPitchVnav) {
        g_afds_pitch_armed = kPitchNone;
        return;
    }
    if (d == kPitchVnav) return vnav_leave(c);
    if (d == kPitchApp) return;
    double ra = 0;
    if (d == kPitchGoAround) {
        if (!side_radio_altitude(&ra) || ra < 400) return;
        if (vnav_checks_pass() && (side_airborne() || (g_fd_switch[0] && g_fd_switch[1]))) vnav_engage_request();
        g_lvl_chg_direction = kLvlChgNone;
        if (!leave_go_around_roll()) return;
        dual_drop(kDiscGaVnav);
        return;
    }
    if (!vnav_checks_pass()) return;
    if (c != kPitchVs && c != kPitchApp) {
        if (!side_airborne() && !(g_fd_switch[0] && g_fd_switch[1])) return;
        vnav_engage_request();
        return;
    }
    if (g_capture_altitude == g_target_altitude && g_cruise_alt > 0 && g_capture_altitude != g_cruise_alt &&
        d == kPitchAltHold) {
        const AdiruAirData& master = g_adiru[g_ap_channel == kFccMasterB ? 1 : 0];
        if (std::fabs(master.altitude - g_target_altitude) > 200) return;
    }
    if (!side_radio_altitude(&ra) || ra < 400) return;
    g_vnav_reference = -10000;
    g_at_mode_request = kAtVnav;
    g_afds_pitch_mode = kPitchVnav;
    g_climb_mode_selected = 1;
    CLB_N1_select_SEL = 0;
}

void lvl_chg_action() {
    int32_t c = g_afds_pitch_armed;
    int32_t d = g_afds_pitch_mode;
    if (c == kPitchLvlChg) {
        g_afds_pitch_armed = kPitchNone;
        return;
    }
    if (d == kPitchLvlChg) {
        g_at_mode = kAtSpeed;
        g_at_mode_request = kAtNone;
        if (ap_engaged())
            g_afds_pitch_armed = kPitchHold;
        else
            g_afds_pitch_mode = kPitchNone;
        return;
    }
    if (d == kPitchGoAround) {
        if (g_tok_radio_altitude.value.n <= 400 || !n1_limits_positive()) return;
        afds_resync(false);
        g_at_mode_request = kAtLvlChg;
        g_afds_pitch_armed = kPitchLvlChg;
        g_lvl_chg_direction = kLvlChgNone;
        if (!leave_go_around_roll()) {
            g_climb_mode_selected = 1;
            return;
        }
        dual_drop(kDiscGaLvlChg);
        g_climb_mode_selected = 1;
        return;
    }
    if (c != kPitchVs && c != kPitchApp) {
        if (d == kPitchApp || alt_hold_holds_mcp() || !n1_limits_positive()) return;
        afds_resync(true);
        g_at_mode_request = kAtLvlChg;
        g_afds_pitch_armed = kPitchLvlChg;
        g_lvl_chg_direction = kLvlChgNone;
        g_climb_mode_selected = 1;
        return;
    }
    if (d == kPitchApp && !vs_allowed_in_approach()) return;
    if (alt_hold_holds_mcp() || !n1_limits_positive()) return;
    if (g_capture_altitude != g_target_altitude || d != kPitchAltHold) {
        g_capture_altitude = g_target_altitude;
        g_afds_pitch_mode = kPitchLvlChg;
        g_lvl_chg_direction = g_target_altitude > side_adiru().altitude ? kLvlChgClimb : kLvlChgDescent;
        CLB_N1_select_SEL = 0;
        return;
    }
    g_afds_pitch_armed = kPitchNone;
}

bool app_may_act() {
    bool director = ap_engaged() || g_fd_available[0] || g_fd_available[1] || g_fd_available[2] ||
                    g_fd_available[3] || (g_fd_switch[0] && g_fcc_available[0]) ||
                    (g_fd_switch[1] && g_fcc_available[1]);
    int s = g_ap_side == 1 ? 1 : 0;
    return director && g_app_guidance_kind[s] != 0 && g_app_guidance_valid[s] != 0;
}

void (*g_app_armed_hook)() = nullptr;

void app_action() {
    if (!app_may_act()) return;
    g_app_button_timer = 6;
    int32_t c = g_afds_pitch_armed;
    int32_t d = g_afds_pitch_mode;
    bool newly_armed = false;
    bool localizer = true;
    if (c == kPitchApp) {
        g_afds_pitch_armed = kPitchNone;
    } else if (d == kPitchGoAround) {
        double ra = 0;
        if (valid_radio_altitude(&ra) && ra > 400) {
            afds_resync(false);
            g_afds_pitch_armed = kPitchApp;
            g_at_mode_request = kAtSpeed;
            g_alt_capture_state = 1;
            g_lvl_chg_direction = kLvlChgNone;
            if (leave_go_around_roll()) dual_drop(kDiscGaApp);
        }
    } else if (d != kPitchApp) {
        afds_resync(true);
        g_afds_pitch_armed = kPitchApp;
        g_alt_capture_state = d == kPitchAltHold ? 2 : 1;
        newly_armed = true;
    }
    if (g_afds_roll_mode == kRollAppLoc) {
        if (d != kPitchApp) g_afds_roll_armed = kRollHdgSel;
        localizer = false;
    }
    if (localizer && (g_afds_roll_armed != kRollAppLoc || newly_armed)) {
        if (nav_side_available()) {
            afds_resync(true);
            g_afds_roll_armed = kRollAppLoc;
        }
    } else if (localizer && g_afds_roll_armed == kRollAppLoc) {
        g_afds_roll_armed = kRollNone;
    }
}

void alt_hld_action() {
    int32_t c = g_afds_pitch_armed;
    int32_t d = g_afds_pitch_mode;
    if (d == kPitchAltHold) {
        if (c != kPitchApp && c != kPitchVs && ap_engaged())
            g_afds_pitch_armed = kPitchHold;
        else
            g_afds_pitch_mode = kPitchNone;
        return;
    }
    if (d == kPitchGoAround) {
        if (g_tok_radio_altitude.value.n <= 400) return;
        afds_resync(false);
        g_at_mode_request = kAtSpeed;
        g_afds_pitch_armed = kPitchAltHold;
        g_alt_hld_pressed = 1;
        g_lvl_chg_direction = kLvlChgNone;
        g_climb_mode_selected = 1;
        if (!leave_go_around_roll()) return;
        dual_drop(kDiscGaAltHld);
        return;
    }
    if (c == kPitchVs || c == kPitchApp) {
        if (d == kPitchApp && !vs_allowed_in_approach()) {
            g_afds_pitch_armed = kPitchNone;
            return;
        }
        const AdiruAirData& a = side_adiru();
        if (a.altitude_valid && std::fabs(a.altitude - g_target_altitude) > 250) {
            g_capture_altitude = static_cast<int32_t>(a.altitude);
            g_alt_hold_captured = 0;
        } else {
            g_capture_altitude = g_target_altitude;
            g_alt_hold_captured = 1;
        }
        if (std::fabs(g_afds_vs_command) > 0.1) {
            g_alt_capture_state = 1;
            g_alt_acq_timer = 0;
        } else {
            g_alt_capture_state = 2;
        }
        g_at_mode_request = kAtSpeed;
        g_afds_pitch_mode = kPitchAltHold;
        g_alt_hld_pressed = 1;
        CLB_N1_select_SEL = 0;
        g_climb_mode_selected = 1;
        return;
    }
    if (d == kPitchApp) return;
    afds_resync(true);
    g_at_mode_request = kAtSpeed;
    g_afds_pitch_armed = kPitchAltHold;
    g_alt_hld_pressed = 1;
    g_alt_capture_state = 1;
    g_climb_mode_selected = 1;
}

void vs_action() {
    int32_t c = g_afds_pitch_armed;
    int32_t d = g_afds_pitch_mode;
    if (c == kPitchVs) {
        g_afds_pitch_armed = kPitchNone;
        return;
    }
    if (d == kPitchVs) {
        if (c != kPitchApp && ap_engaged())
            g_afds_pitch_armed = kPitchHold;
        else
            g_afds_pitch_mode = kPitchNone;
        return;
    }
    if (d == kPitchGoAround) {
        double ra = 0;
        if (!side_radio_altitude(&ra) || ra <= 400) return;
        afds_resync(false);
        g_at_mode_request = kAtSpeed;
        g_afds_pitch_armed = kPitchVs;
        g_lvl_chg_direction = kLvlChgNone;
        take_side_vs();
        if (!leave_go_around_roll()) return;
        dual_drop(kDiscGaVs);
        return;
    }
    if (c == kPitchApp) {
        if (d == kPitchApp && !vs_allowed_in_approach()) return;
        if (d == kPitchAltHold && alt_hold_holds_mcp()) return;
        if (!n1_limits_positive() || g_mcp_vs == 0.0) return;
        g_at_mode_request = kAtSpeed;
        g_afds_pitch_mode = kPitchVs;
        g_capture_altitude = g_target_altitude;
        CLB_N1_select_SEL = 0;
        return;
    }
    if (d == kPitchApp || alt_hold_holds_mcp()) return;
    afds_resync(true);
    g_at_mode_request = kAtSpeed;
    g_afds_pitch_mode = kPitchVs;
    g_afds_pitch_armed = kPitchVs;
    take_side_vs();
}

void lnav_action() {
    int32_t r = g_afds_roll_mode;
    bool airborne = side_airborne();
    if (!airborne && r == kRollTakeoff) {
        if (g_afds_roll_armed == kRollLnav) g_afds_roll_armed = kRollNone;
        return;
    }
    if (r == kRollLnav) return deselect_roll();
    if (r == kRollGoAround) {
        double ra = 0;
        if (side_radio_altitude(&ra) && ra > 50) g_afds_roll_armed = kRollLnav;
        return;
    }
    if (g_lateral_mode == kArmedRollNone || g_lateral_mode == kArmedLnav || g_lateral_mode == kArmedLnavOnly) {
        g_afds_roll_armed = g_afds_roll_armed == kRollLnav ? kRollNone : kRollLnav;
        return;
    }
    FlightPlanLeg* first = active_route_first_leg();
    if (first == nullptr) {
        post_message("NO ACTIVE ROUTE");
        return;
    }
    if (!leg_position_valid(first, active_route_slot())) post_message("DISCONTINUITY");
}

void vor_loc_action() {
    g_app_button_timer = 6;
    int32_t r = g_afds_roll_mode;
    if (r == kRollVorLoc) return deselect_roll();
    if (r == kRollGoAround) {
        double ra = 0;
        if (!valid_radio_altitude(&ra) || ra <= 400) return;
    } else if (g_afds_roll_armed == kRollVorLoc) {
        g_afds_roll_armed = kRollNone;
        return;
    }
    if (nav_side_available()) g_afds_roll_armed = kRollVorLoc;
}

void hdg_sel_action() {
    int32_t r = g_afds_roll_mode;
    if (r == kRollHdgSel) return deselect_roll();
    if (r == kRollGoAround) {
        double ra = 0;
        if (valid_radio_altitude(&ra) && ra > 400) g_afds_roll_armed = kRollHdgSel;
        return;
    }
    if (g_afds_roll_armed == kRollLnav || g_afds_roll_armed == kRollVorLoc || g_afds_roll_armed == kRollAppLoc) {
        g_afds_roll_mode = kRollHdgSel;
        double d = g_mcp_heading - g_irs_heading;
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        g_hdg_sel_turn_dir = d >= 0 ? kTurnRight : kTurnLeft;
        return;
    }
    g_afds_roll_armed = kRollHdgSel;
}

// Synchronises the speed window to the aircraft when the autothrottle arms in the air.
void at_arm_speed_sync() {
    if (g_mcp_ias_mach == 1) {
        double ias = g_adiru[0].ias_valid ? g_adiru[0].ias : g_adiru[1].ias_valid ? g_adiru[1].ias : 0.0;
        int32_t kt = static_cast<int32_t>(ias + 0.5);
        g_mcp_speed = kt < 100 ? 100 : kt > 340 ? 340 : kt;
    } else {
        double mach = g_adiru[0].mach_valid ? g_adiru[0].mach : g_adiru[1].mach_valid ? g_adiru[1].mach : 0.0;
        int32_t m = static_cast<int32_t>(mach * 1000 + 0.5);
        g_mcp_speed = m < 600 ? 600 : m > 820 ? 820 : m;
    }
    mcp_send_speed();
}

// ---- ALT INTV

struct AltIntvPress {
    bool levelled;          // levelled at the old target when the press moved the target
    int32_t old_target;
};

bool altitude_constraint(const FlightPlanLeg* leg) { return leg->alt_kind >= kAltAtOrBelow && leg->alt_kind <= kAltAt; }
bool speed_constraint(const FlightPlanLeg* leg) {
    return leg->speed_kind != kSpeedNone && !(leg->speed_kind == kSpeedAt && !leg->speed_constraint);
}

int32_t constraint_altitude(const FlightPlanLeg* leg) { return leg->alt_kind == kAltAtOrAbove ? leg->alt2 : leg->alt1; }

// The first leg of the active route that carries a constraint or has no position; null at the end.
FlightPlanLeg* constraint_walk() {
    FlightPlanLeg* leg = active_route_first_leg();
    int route = active_route_slot();
    for (; leg != nullptr; leg = leg->next) {
        bool none = (leg->alt_kind == kAltNone || leg->alt_kind == kAltS) && !speed_constraint(leg);
        if (!none || !leg_position_valid(leg, route)) return leg;
    }
    return nullptr;
}

bool deletable(const FlightPlanLeg* leg, int32_t phase) {
    if (leg->flt_phase != phase || leg->type == kLegRunway || !altitude_constraint(leg)) return false;
    if (leg->speed_kind == kSpeedAt && leg->speed_constraint) return false;
    if (!leg_position_valid(leg, active_route_slot())) return false;
    return !(g_options.CantDelAppAltConstraint && (leg->waypoint_type == kWptApproach || leg->waypoint_type == kWptApproachTransition));
}

void recompute() { g_fmc_recompute[0] = g_fmc_recompute[1] = 1; }

void delete_constraint(FlightPlanLeg* leg) {
    leg->alt_kind = kAltNone;
    leg->alt1 = leg->alt2 = kNoAltitude;
    recompute();
}

bool any_mod_pending() { return g_mod_pending || g_mod_group2_pending || g_mod_group3_pending; }

void set_cruise_altitude() {
    g_cruise_alt = g_mcp_altitude;
    if (both_on_ground() && g_options.AutoFlightLandingAltitude) {
        bool raised = g_mcp_altitude > g_flt_alt;
        g_flt_alt = g_mcp_altitude;
        if (raised && g_press_state == PressState::kCruise) g_press_state = PressState::kClimb;
    }
    if (any_mod_pending())
        g_cruise_alt_mod = g_mcp_altitude;
    else
        recompute();
    char text[16];
    std::snprintf(text, sizeof text, g_cruise_alt < 10000 ? "%04d" : "%05d", g_cruise_alt);
    for (int cdu = 0; cdu < 2; ++cdu)
        if (std::strcmp(g_scratchpad[cdu], text) == 0) g_scratchpad[cdu][0] = '\0';
}

// The maximum altitude as the CDU writes it: a flight level above the transition altitude, else feet
// rounded to tens.
void max_altitude_text(char* out, size_t size) {
    int32_t max = g_max_alt;
    if (max > g_transition_altitude) {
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
    g_flight_phase = FlightPhase::Descent;
    g_descend_now_request = 1;
    for (int cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_page_group[cdu] == kCduGroupVnav) g_cdu_subpage[cdu][kCduGroupVnav] = 4;
    g_vnav_restriction_timer = 270;
    recompute();
}

bool tod_valid() { return latlon_valid(&g_td_marker.position); }

void alt_intv_cruise() {
    int32_t mcp = g_mcp_altitude;
    if (tod_valid() && g_td_marker.distance_from_aircraft < 50 && mcp < g_cruise_alt) return descend_now();
    if (mcp == g_cruise_alt) return;
    if (!max_altitude_allows()) return;
    for (FlightPlanLeg* leg = active_route_first_leg(); leg != nullptr; leg = leg->next) {
        if (!altitude_constraint(leg)) continue;
        if (mcp < constraint_altitude(leg)) return descend_now();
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
        if (leg == nullptr || !deletable(leg, 1)) return;
        int32_t v = constraint_altitude(leg);
        if (v < g_mcp_altitude && (!press.levelled || v == press.old_target)) delete_constraint(leg);
        return;
    }
    case FlightPhase::Cruise: return alt_intv_cruise();
    case FlightPhase::Descent:
    case FlightPhase::Approach: {
        if (g_capture_altitude <= 0) return;
        FlightPlanLeg* leg = constraint_walk();
        if (leg == nullptr || !deletable(leg, 3)) return;
        int32_t v = constraint_altitude(leg);
        if (v <= g_mcp_altitude) return;
        bool ok = press.levelled ? v == press.old_target
                                 : (leg->alt_kind == kAltAtOrBelow || v < g_tok_altitude.value.n + 200);
        if (ok) delete_constraint(leg);
        return;
    }
    default: return;
    }
}

}  // namespace

bool autoland_shown() { return g_autoland_fma_shown == 6 || g_autoland_fma_shown == 7; }

void afds_resync(bool mode_test) {
    if (g_pitch_button_flag || !cmd_engaged()) return;
    if (mode_test && (g_afds_pitch_mode == kPitchNone || g_afds_pitch_mode == kPitchHold)) return;
    g_pitch_button_flag = 1;
    g_pitch_button_timer = 9;
}

bool valid_radio_altitude(double* feet) {
    for (int s = 0; s < 2; ++s) {
        if (g_radio_altimeter_valid[s] && g_side_instrument_ok[s]) {
            *feet = g_radio_altitude[s];
            return true;
        }
    }
    return false;
}

bool side_radio_altitude(double* feet) {
    int s = g_ap_side == 1 ? 1 : 0;
    if (!g_radio_altimeter_valid[s]) return false;
    *feet = g_radio_altitude[s];
    return true;
}

bool side_airborne() { return g_on_ground[g_ap_side == 1 ? 1 : 0] == 0; }

void dual_drop(int32_t reason) {
    if (!g_ap_cmd_a || !g_ap_cmd_b) return;
    int drop = g_ap_channel == kFccMasterA ? 1 : 0;
    ap_cmd(drop) = 0;
    ap_disconnect_reason(drop) = reason;
}

bool leave_go_around_roll() {
    if (g_afds_roll_mode != kRollGoAround) return true;
    if (ap_engaged()) {
        g_afds_roll_armed = kRollHold;
        return true;
    }
    g_afds_roll_mode = kRollNone;
    return false;
}

void ctl_mcp_at_arm_toggle(uint8_t play) {
    sound_play("MCPAutothrottleSwitch", play);
    g_at_arm_switch = g_at_arm_switch ? 0 : 1;
    if (!g_at_arm_switch || !g_mcp_powered || !g_at_available) return;
    g_at_arm_hold_timer = 12;
    if (g_afds_pitch_mode == kPitchLvlChg || g_afds_pitch_mode == kPitchVnav) {
        g_at_mode_request = g_afds_pitch_mode;
        return;
    }
    g_at_mode_request = both_on_ground() ? kAtArmed : kAtSpeed;
    if (!both_on_ground() && !g_sim_paused && !g_slew_active) at_arm_speed_sync();
}

void ctl_mcp_at_arm_set(uint8_t play, int32_t arm) {
    if ((arm != 0) == (g_at_arm_switch != 0)) return;
    ctl_mcp_at_arm_toggle(play);
}

void ctl_mcp_n1_press(uint8_t play, int32_t release) {
    if (!mode_button(kMcpN1, play, release, play) || !at_gate()) return;
    if (g_at_mode == kAtLvlChg || g_at_mode == kAtVnav || g_at_mode == kAtN1) {
        g_at_mode_request = kAtArmed;
        return;
    }
    if (g_at_mode == kAtToga && g_toga_thrust_state != 3) {
        g_at_mode_request = kAtArmed;
        return;
    }
    if (g_at_mode != kAtToga && g_afds_pitch_mode == kPitchApp) {
        double ra = 0;
        if (valid_radio_altitude(&ra) && ra < 50) return;
        g_at_mode_request = kAtN1;
        g_climb_mode_selected = 1;
        return;
    }
    if (g_afds_pitch_mode == kPitchGoAround) {
        g_at_mode_request = kAtToga;
        g_ga_full_thrust = 1;
    } else {
        g_at_mode_request = kAtN1;
    }
    g_climb_mode_selected = 1;
}

void ctl_mcp_speed_press(uint8_t play, int32_t release) {
    if (!mode_button(kMcpSpeed, play, release) || !at_gate()) return;
    if (g_at_mode == kAtSpeed)
        g_at_mode_request = kAtArmed;
    else if (g_at_mode != kAtLvlChg && g_at_mode != kAtVnav && g_at_mode != kAtToga)
        g_at_mode_request = kAtSpeed;
}

void ctl_mcp_spd_intv_press(uint8_t play, int32_t release) {
    if (!plain_button(g_mcp_spd_intv, play, release) || !at_gate()) return;
    if (g_afds_pitch_mode == kPitchVnav) g_spd_intv = g_spd_intv ? 0 : 1;
}

void ctl_mcp_vnav_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpVnav, play, release) && mcp_gate()) vnav_action();
}

void ctl_mcp_lvl_chg_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpLvlChg, play, release) && mcp_gate()) lvl_chg_action();
}

void ctl_mcp_app_press(uint8_t play, int32_t release) {
    if (!mode_button(kMcpApp, play, release) || !mcp_gate()) return;
    app_action();
    if (g_afds_pitch_armed == kPitchApp && g_app_armed_hook) g_app_armed_hook();
}

void mcp_set_app_armed_hook(void (*hook)()) { g_app_armed_hook = hook; }

void ctl_mcp_alt_hld_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpAltHld, play, release) && mcp_gate()) alt_hld_action();
}

void ctl_mcp_vs_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpVs, play, release) && mcp_gate()) vs_action();
}

void ctl_mcp_alt_intv_press(uint8_t play, int32_t release) {
    if (!plain_button(g_mcp_alt_intv, play, release)) return;
    AltIntvPress press{false, g_target_altitude};
    if (g_target_altitude != g_mcp_altitude) {
        press.levelled = g_capture_altitude == press.old_target &&
                         std::fabs(g_tok_altitude.value.n - press.old_target) <= 200;
        g_target_altitude = g_mcp_altitude;
    }
    if (!mcp_gate() || g_afds_pitch_mode != kPitchVnav) return;
    alt_intv_action(press);
}

void ctl_mcp_lnav_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpLnav, play, release) && mcp_gate()) lnav_action();
}

void ctl_mcp_vor_loc_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpVorLoc, play, release) && mcp_gate()) vor_loc_action();
}

void ctl_mcp_hdg_sel_press(uint8_t play, int32_t release) {
    if (mode_button(kMcpHdgSel, play, release) && mcp_gate()) hdg_sel_action();
}

LOAD_VALUES(g_app_armed_hook, g_at_arm_switch)
