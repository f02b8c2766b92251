/*
 * Turns a press of a mode selector into changes of the shared autoflight state: the armed and
 * engaged pitch and roll modes, the thrust mode request, and the capture and target altitudes.
 * VNAV, LVL CHG and ALT HLD read the armed pitch mode (c) and the engaged one (d) once, then try
 * the cases in order: leave or cancel the mode, get out of a go-around, then arm it. When V/S or
 * APP is already armed, the new mode is engaged directly instead, so that the armed slot keeps its
 * mode. The order of the tests decides which rule wins.
 */
#include "autoflight/mcp_mode_select.h"

#include <cmath>

#include "autoflight/ap_engagement.h"
#include "autoflight/autoflight.h"
#include "autoflight/autopilot_channels.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/active_route.h"
#include "fmc/route/route_list.h"
#include "sim/sim_mirror.h"
#include "systems/air_ground.h"
#include "systems/autopilot_engaged.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Raises the pitch button flag with its count of 9, but only with a CMD engaged and the flag down,
// so a further call while it is up does not restart the count. With mode_test, no pitch mode or a
// plain hold leaves it down too.
void afds_resync(bool mode_test) {
    if (g_pitch_button_flag || !cmd_engaged()) return;
    if (mode_test && (g_afds_pitch_mode == PitchMode::kNone || g_afds_pitch_mode == PitchMode::kHold)) return;
    g_pitch_button_flag = 1;
    g_pitch_button_timer = 9;
}

// On false, feet is left untouched, so callers must test the result before using the height.
bool side_radio_altitude(double* feet) {
    int s = g_ap_side == 1 ? 1 : 0;
    if (!g_radio_altimeter_valid[s]) return false;
    *feet = g_radio_altitude[s];
    return true;
}

bool side_airborne() { return g_on_ground[g_ap_side == 1 ? 1 : 0] == 0; }

// The master channel stays: with A as master index 1 drops, with any other master index 0. A
// single engaged CMD is never dropped here.
void dual_drop(int32_t reason) {
    if (!g_ap_cmd_a || !g_ap_cmd_b) return;
    int drop = g_ap_channel == kFccMasterA ? 1 : 0;
    ap_cmd(drop) = 0;
    ap_disconnect_reason(drop) = reason;
}

// True when the roll is not in go-around, or when an autopilot takes a roll hold request in its
// place. Without an autopilot the go-around roll is cleared at once and false tells the caller to
// skip the dual channel drop.
bool leave_go_around_roll() {
    if (g_afds_roll_mode != kRollGoAround) return true;
    if (ap_engaged()) {
        g_afds_roll_armed = kRollHold;
        return true;
    }
    g_afds_roll_mode = kRollNone;
    return false;
}

bool at_gate() { return g_mcp_powered != 0 && g_at_armed != 0; }

const AdiruAirData& side_adiru() { return g_adiru[g_ap_side == 1 ? 1 : 0]; }

// Within about 8.3 ft/min: the side's vertical speed is scaled by 60 before the 500 test.
bool side_level() { return std::fabs(side_adiru().vertical_speed * 60.0) <= 500.0; }


bool vs_allowed_in_approach() {
    // V/S stays open in an approach on the FMC's final approach course until its glide path captures.
    return g_app_guidance_kind[g_ap_side == 1 ? 1 : 0] == kGuidanceIan && g_fma_pitch_mode != PitchFma::kGs &&
           g_fma_pitch_mode != PitchFma::kGp;
}

bool n1_limits_positive() { return g_n1_ref[0] > 0 && g_n1_ref[1] > 0; }

// Altitude hold that has captured exactly the window's altitude leaves no altitude change to fly,
// so LVL CHG and V/S are refused. Holding 10000 with 10000 in the window blocks them; turning the
// window to 11000 frees them.
bool alt_hold_holds_mcp() {
    return g_afds_pitch_mode == PitchMode::kAltHold && g_alt_hold_captured == 1 && g_capture_altitude == g_mcp_altitude;
}

// Deselects the roll mode: a roll hold request with an autopilot, else no roll mode.
void deselect_roll() {
    // A hold request would overwrite an armed VOR/LOC or approach localizer, so with one of those
    // armed the engaged mode is cleared instead and the armed one survives.
    if (g_afds_roll_armed != kRollVorLoc && g_afds_roll_armed != kRollAppLoc && ap_engaged())
        g_afds_roll_armed = kRollHold;
    else
        g_afds_roll_mode = kRollNone;
}

// The request for a receiver-based roll mode: each side by its engaged CMD or F/D and the VHF NAV switch.
bool nav_side_available() {
    // The switch at 2 rules out side A and at 0 side B; at its other position either side will do.
    // CMD A alone with the switch at 2 gives false.
    return ((g_ap_cmd_a || g_fd_switch[0]) && VHF_NAV_Switch_Status != 2) ||
           ((g_ap_cmd_b || g_fd_switch[1]) && VHF_NAV_Switch_Status != 0);
}

// Route and performance checks of VNAV; each failure posts its message.
bool vnav_checks_pass() {
    // Zero passes here; a negative value in any of the three fails. The first failed check
    // returns, so a press posts one message at most.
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

// Only asks for VNAV through the armed slot and the thrust request; the engaged pitch mode is left
// as it is, unlike the direct engagement at the end of vnav_action.
void vnav_engage_request() {
    afds_resync(true);
    g_vnav_reference = -10000;
    g_at_mode_request = AtMode::kVnav;
    g_afds_pitch_armed = PitchMode::kVnav;
    g_climb_mode_selected = 1;
}

// Ends an engaged VNAV, with c the mode armed at the press. Thrust goes to speed first in every
// case. Level at a captured altitude that is also the window's, pitch goes to altitude hold;
// otherwise to a plain hold, or to none without an autopilot when neither V/S nor APP is armed.
void vnav_leave(PitchMode c) {
    g_at_mode = AtMode::kSpeed;
    g_at_mode_request = AtMode::kNone;
    bool captures = side_level() && g_mcp_altitude == g_capture_altitude;
    bool small_command = std::fabs(g_afds_vs_command) <= 0.1;
    // With V/S or APP armed, altitude hold is written as the engaged mode, since arming it would
    // wipe out the waiting one.
    if (captures && (c == PitchMode::kVs || c == PitchMode::kApp)) {
        g_afds_pitch_mode = PitchMode::kAltHold;
        g_alt_hold_captured = 1;
        // The cast drops the fraction: 9998.7 ft is held as 9998.
        g_capture_altitude = static_cast<int32_t>(side_adiru().altitude);
        // A vertical speed command within 0.1 of zero counts as levelled, so the hold begins at
        // once. Otherwise the acquisition starts with its timer at zero, unless the state is
        // already holding.
        if (small_command) {
            g_alt_capture_state = AltCapture::kHolding;
        } else if (g_alt_capture_state != AltCapture::kHolding) {
            g_alt_acq_timer = 0;
            g_alt_capture_state = AltCapture::kAcquiring;
        }
        return;
    }
    // No V/S or APP is waiting here, so altitude hold can go through the armed slot.
    if (captures) {
        g_afds_pitch_armed = PitchMode::kAltHold;
        g_alt_capture_state = small_command ? AltCapture::kHolding : AltCapture::kAcquiring;
        return;
    }
    if (c == PitchMode::kVs || c == PitchMode::kApp)
        g_afds_pitch_mode = PitchMode::kHold;
    else if (ap_engaged())
        g_afds_pitch_armed = PitchMode::kHold;
    else
        g_afds_pitch_mode = PitchMode::kNone;
}

void vnav_action() {
    PitchMode c = g_afds_pitch_armed;
    PitchMode d = g_afds_pitch_mode;
    if (c == PitchMode::kVnav) {
        g_afds_pitch_armed = PitchMode::kNone;
        return;
    }
    if (d == PitchMode::kVnav) return vnav_leave(c);
    if (d == PitchMode::kApp) return;
    double ra = 0;
    if (d == PitchMode::kGoAround) {
        // In a go-around the press is ignored below 400 ft or without a valid radio altitude;
        // exactly 400 ft is accepted.
        if (!side_radio_altitude(&ra) || ra < 400) return;
        if (vnav_checks_pass() && (side_airborne() || (g_fd_switch[0] && g_fd_switch[1]))) vnav_engage_request();
        g_lvl_chg_direction = kLvlChgNone;
        if (!leave_go_around_roll()) return;
        dual_drop(kDiscGaVnav);
        return;
    }
    if (!vnav_checks_pass()) return;
    if (c != PitchMode::kVs && c != PitchMode::kApp) {
        // On the ground VNAV can be asked for only with both F/D switches on; in the air the
        // switches do not matter.
        if (!side_airborne() && !(g_fd_switch[0] && g_fd_switch[1])) return;
        vnav_engage_request();
        return;
    }
    // Reached with V/S or APP armed. In altitude hold at a target other than the cruise altitude,
    // VNAV waits until the master side is within 200 ft of it: with a target of 10000, a press at
    // 10250 does nothing and one at 10150 goes on.
    if (g_capture_altitude == g_target_altitude && g_cruise_alt > 0 && g_capture_altitude != g_cruise_alt &&
        d == PitchMode::kAltHold) {
        const AdiruAirData& master = g_adiru[g_ap_channel == kFccMasterB ? 1 : 0];
        if (std::fabs(master.altitude - g_target_altitude) > 200) return;
    }
    if (!side_radio_altitude(&ra) || ra < 400) return;
    // VNAV is engaged directly and the armed V/S or APP is left in its slot.
    g_vnav_reference = -10000;
    g_at_mode_request = AtMode::kVnav;
    g_afds_pitch_mode = PitchMode::kVnav;
    g_climb_mode_selected = 1;
    CLB_N1_select_SEL = 0;
}

void lvl_chg_action() {
    PitchMode c = g_afds_pitch_armed;
    PitchMode d = g_afds_pitch_mode;
    if (c == PitchMode::kLvlChg) {
        g_afds_pitch_armed = PitchMode::kNone;
        return;
    }
    // A press with LVL CHG engaged leaves it: thrust returns to speed, and pitch goes to a hold
    // request with an autopilot or to no mode without one.
    if (d == PitchMode::kLvlChg) {
        g_at_mode = AtMode::kSpeed;
        g_at_mode_request = AtMode::kNone;
        if (ap_engaged())
            g_afds_pitch_armed = PitchMode::kHold;
        else
            g_afds_pitch_mode = PitchMode::kNone;
        return;
    }
    if (d == PitchMode::kGoAround) {
        // Exactly 400 ft is refused here, and both N1 references must be above zero.
        if (g_tok_radio_altitude.value.n <= 400 || !n1_limits_positive()) return;
        afds_resync(false);
        g_at_mode_request = AtMode::kLvlChg;
        g_afds_pitch_armed = PitchMode::kLvlChg;
        g_lvl_chg_direction = kLvlChgNone;
        if (!leave_go_around_roll()) {
            g_climb_mode_selected = 1;
            return;
        }
        dual_drop(kDiscGaLvlChg);
        g_climb_mode_selected = 1;
        return;
    }
    if (c != PitchMode::kVs && c != PitchMode::kApp) {
        // An engaged approach, a hold at the window's altitude or a missing N1 reference each
        // refuse the press before any state changes.
        if (d == PitchMode::kApp || alt_hold_holds_mcp() || !n1_limits_positive()) return;
        afds_resync(true);
        g_at_mode_request = AtMode::kLvlChg;
        g_afds_pitch_armed = PitchMode::kLvlChg;
        g_lvl_chg_direction = kLvlChgNone;
        g_climb_mode_selected = 1;
        return;
    }
    if (d == PitchMode::kApp && !vs_allowed_in_approach()) return;
    if (alt_hold_holds_mcp() || !n1_limits_positive()) return;
    // With V/S or APP armed, LVL CHG engages at once toward the target. Holding 10000 with a
    // target of 12000, the capture altitude becomes 12000 and the direction climb; an airplane
    // exactly at the target gets descent, as the test is strictly greater.
    if (g_capture_altitude != g_target_altitude || d != PitchMode::kAltHold) {
        g_capture_altitude = g_target_altitude;
        g_afds_pitch_mode = PitchMode::kLvlChg;
        g_lvl_chg_direction = g_target_altitude > side_adiru().altitude ? kLvlChgClimb : kLvlChgDescent;
        CLB_N1_select_SEL = 0;
        return;
    }
    // Reached only in an altitude hold at the target itself, where the press cancels the armed V/S
    // or APP instead.
    g_afds_pitch_armed = PitchMode::kNone;
}

// Needs two things: an autopilot or some form of flight director, where a F/D switch counts only
// with its own FCC available, and approach guidance that is both selected and valid on the
// autopilot's side.
bool app_may_act() {
    bool director = ap_engaged() || g_fd_available[0] || g_fd_available[1] || g_fd_available[2] ||
                    g_fd_available[3] || (g_fd_switch[0] && g_fcc_available[0]) ||
                    (g_fd_switch[1] && g_fcc_available[1]);
    int s = g_ap_side == 1 ? 1 : 0;
    return director && g_app_guidance_kind[s] != 0 && g_app_guidance_valid[s] != 0;
}

void app_action() {
    if (!app_may_act()) return;
    g_app_button_timer = 6;
    PitchMode c = g_afds_pitch_armed;
    PitchMode d = g_afds_pitch_mode;
    // Tells the roll part below that this press armed APP, so a localizer already armed stays
    // armed; without it that part would take the press as a cancel.
    bool newly_armed = false;
    bool localizer = true;
    if (c == PitchMode::kApp) {
        g_afds_pitch_armed = PitchMode::kNone;
    } else if (d == PitchMode::kGoAround) {
        double ra = 0;
        if (valid_radio_altitude(&ra) && ra > 400) {
            afds_resync(false);
            g_afds_pitch_armed = PitchMode::kApp;
            g_at_mode_request = AtMode::kSpeed;
            g_alt_capture_state = AltCapture::kAcquiring;
            g_lvl_chg_direction = kLvlChgNone;
            if (leave_go_around_roll()) dual_drop(kDiscGaApp);
        }
    } else if (d != PitchMode::kApp) {
        afds_resync(true);
        g_afds_pitch_armed = PitchMode::kApp;
        // Coming out of altitude hold the airplane is already on its altitude, so the state stays
        // holding; from other modes it starts acquiring.
        g_alt_capture_state = d == PitchMode::kAltHold ? AltCapture::kHolding : AltCapture::kAcquiring;
        newly_armed = true;
    }
    // An engaged approach localizer is not armed again. The press asks for HDG SEL in its place,
    // unless pitch is in the approach too, where the roll is left alone.
    if (g_afds_roll_mode == kRollAppLoc) {
        if (d != PitchMode::kApp) g_afds_roll_armed = kRollHdgSel;
        localizer = false;
    }
    // Arms the localizer, or disarms it when it was armed before and this press did not newly arm
    // APP; a second press thus drops both APP and its localizer.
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
    PitchMode c = g_afds_pitch_armed;
    PitchMode d = g_afds_pitch_mode;
    if (d == PitchMode::kAltHold) {
        // An armed APP or V/S must not be overwritten by the hold request, so pitch is cleared
        // directly when one is waiting.
        if (c != PitchMode::kApp && c != PitchMode::kVs && ap_engaged())
            g_afds_pitch_armed = PitchMode::kHold;
        else
            g_afds_pitch_mode = PitchMode::kNone;
        return;
    }
    if (d == PitchMode::kGoAround) {
        if (g_tok_radio_altitude.value.n <= 400) return;
        afds_resync(false);
        g_at_mode_request = AtMode::kSpeed;
        g_afds_pitch_armed = PitchMode::kAltHold;
        g_alt_hld_pressed = 1;
        g_lvl_chg_direction = kLvlChgNone;
        g_climb_mode_selected = 1;
        if (!leave_go_around_roll()) return;
        dual_drop(kDiscGaAltHld);
        return;
    }
    if (c == PitchMode::kVs || c == PitchMode::kApp) {
        // Once the approach's vertical path no longer allows V/S, the press only cancels the armed
        // mode.
        if (d == PitchMode::kApp && !vs_allowed_in_approach()) {
            g_afds_pitch_armed = PitchMode::kNone;
            return;
        }
        const AdiruAirData& a = side_adiru();
        // More than 250 ft off the target, the present altitude is held and marked as not
        // captured: with a target of 10000, 10300.6 holds 10300. At 10200, or without a valid
        // altitude, the target itself is held. An uncaptured hold leaves LVL CHG and V/S
        // available, since alt_hold_holds_mcp needs the capture mark.
        if (a.altitude_valid && std::fabs(a.altitude - g_target_altitude) > 250) {
            g_capture_altitude = static_cast<int32_t>(a.altitude);
            g_alt_hold_captured = 0;
        } else {
            g_capture_altitude = g_target_altitude;
            g_alt_hold_captured = 1;
        }
        if (std::fabs(g_afds_vs_command) > 0.1) {
            g_alt_capture_state = AltCapture::kAcquiring;
            g_alt_acq_timer = 0;
        } else {
            g_alt_capture_state = AltCapture::kHolding;
        }
        g_at_mode_request = AtMode::kSpeed;
        g_afds_pitch_mode = PitchMode::kAltHold;
        g_alt_hld_pressed = 1;
        CLB_N1_select_SEL = 0;
        g_climb_mode_selected = 1;
        return;
    }
    if (d == PitchMode::kApp) return;
    afds_resync(true);
    g_at_mode_request = AtMode::kSpeed;
    g_afds_pitch_armed = PitchMode::kAltHold;
    g_alt_hld_pressed = 1;
    g_alt_capture_state = AltCapture::kAcquiring;
    g_climb_mode_selected = 1;
}

// The return value tells the caller whether the V/S window must take the side's vertical speed;
// this function does not write the window.
VsPress vs_action() {
    PitchMode c = g_afds_pitch_armed;
    PitchMode d = g_afds_pitch_mode;
    if (c == PitchMode::kVs) {
        g_afds_pitch_armed = PitchMode::kNone;
        return VsPress::kNone;
    }
    if (d == PitchMode::kVs) {
        if (c != PitchMode::kApp && ap_engaged())
            g_afds_pitch_armed = PitchMode::kHold;
        else
            g_afds_pitch_mode = PitchMode::kNone;
        return VsPress::kNone;
    }
    if (d == PitchMode::kGoAround) {
        double ra = 0;
        if (!side_radio_altitude(&ra) || ra <= 400) return VsPress::kNone;
        afds_resync(false);
        g_at_mode_request = AtMode::kSpeed;
        g_afds_pitch_armed = PitchMode::kVs;
        g_lvl_chg_direction = kLvlChgNone;
        // The go-around roll is still in force on return; the caller sets the window first, then
        // ends the roll by afds_vs_go_around_roll_leave.
        return VsPress::kTakeSideVsInGoAround;
    }
    if (c == PitchMode::kApp) {
        if (d == PitchMode::kApp && !vs_allowed_in_approach()) return VsPress::kNone;
        if (d == PitchMode::kAltHold && alt_hold_holds_mcp()) return VsPress::kNone;
        // With APP armed, V/S flies the value already in the window, so a window at zero refuses
        // it.
        if (!n1_limits_positive() || g_mcp_vs == 0.0) return VsPress::kNone;
        g_at_mode_request = AtMode::kSpeed;
        g_afds_pitch_mode = PitchMode::kVs;
        g_capture_altitude = g_target_altitude;
        CLB_N1_select_SEL = 0;
        return VsPress::kNone;
    }
    if (d == PitchMode::kApp || alt_hold_holds_mcp()) return VsPress::kNone;
    afds_resync(true);
    g_at_mode_request = AtMode::kSpeed;
    g_afds_pitch_mode = PitchMode::kVs;
    g_afds_pitch_armed = PitchMode::kVs;
    return VsPress::kTakeSideVs;
}

void lnav_action() {
    int32_t r = g_afds_roll_mode;
    bool airborne = side_airborne();
    // On the ground in the takeoff roll mode a press can take away an armed LNAV but not arm one.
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
    // LNAV toggles only while the lateral mode shows nothing armed or LNAV itself. In other states
    // no mode changes, and the press only posts a message when the route has no first leg or its
    // position is not valid.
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
    // In a go-around above 400 ft the press goes on to arm, even with VOR/LOC armed already; the
    // toggle that cancels it applies outside a go-around.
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
    // An armed LNAV or localizer keeps its slot, so HDG SEL is engaged directly and the turn
    // direction must be set here as well.
    if (g_afds_roll_armed == kRollLnav || g_afds_roll_armed == kRollVorLoc || g_afds_roll_armed == kRollAppLoc) {
        g_afds_roll_mode = kRollHdgSel;
        // Folds the difference to the short way round: window 10 and heading 350 give -340, then
        // 20, a right turn. Exactly 180 turns right and -180 left.
        double d = g_mcp_heading - g_irs_heading;
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        g_hdg_sel_turn_dir = d >= 0 ? kTurnRight : kTurnLeft;
        return;
    }
    g_afds_roll_armed = kRollHdgSel;
}

}  // namespace

void afds_vnav_select() { vnav_action(); }
void afds_lvl_chg_select() { lvl_chg_action(); }
void afds_app_select() { app_action(); }
void afds_alt_hld_select() { alt_hld_action(); }
VsPress afds_vs_select() { return vs_action(); }

void afds_vs_go_around_roll_leave() {
    if (!leave_go_around_roll()) return;
    dual_drop(kDiscGaVs);
}

void afds_lnav_select() { lnav_action(); }
void afds_vor_loc_select() { vor_loc_action(); }
void afds_hdg_sel_select() { hdg_sel_action(); }

bool afds_at_arm() {
    g_at_arm_hold_timer = 12;
    // With LVL CHG or VNAV flying the pitch, the thrust request must match that mode, so the speed
    // window is not asked to follow the airplane.
    if (g_afds_pitch_mode == PitchMode::kLvlChg || g_afds_pitch_mode == PitchMode::kVnav) {
        g_at_mode_request = g_afds_pitch_mode == PitchMode::kLvlChg ? AtMode::kLvlChg : AtMode::kVnav;
        return false;
    }
    // Both sides must read ground for a plain arm; if either reads air, SPEED is requested.
    const bool ground = g_on_ground[0] != 0 && g_on_ground[1] != 0;
    g_at_mode_request = ground ? AtMode::kArmed : AtMode::kSpeed;
    return !ground;
}

void afds_n1_select() {
    if (!at_gate()) return;
    // N1 pressed in a mode listed here takes the thrust mode back to armed.
    if (g_at_mode == AtMode::kLvlChg || g_at_mode == AtMode::kVnav || g_at_mode == AtMode::kN1) {
        g_at_mode_request = AtMode::kArmed;
        return;
    }
    if (g_at_mode == AtMode::kToga && g_toga_thrust_state != TogaThrust::kArm) {
        g_at_mode_request = AtMode::kArmed;
        return;
    }
    // Below 50 ft in an approach the press is refused; without a valid radio altitude it goes
    // ahead.
    if (g_at_mode != AtMode::kToga && g_afds_pitch_mode == PitchMode::kApp) {
        double ra = 0;
        if (valid_radio_altitude(&ra) && ra < 50) return;
        g_at_mode_request = AtMode::kN1;
        g_climb_mode_selected = 1;
        return;
    }
    // In a go-around the button asks for TOGA with full thrust instead of N1.
    if (g_afds_pitch_mode == PitchMode::kGoAround) {
        g_at_mode_request = AtMode::kToga;
        g_ga_full_thrust = 1;
    } else {
        g_at_mode_request = AtMode::kN1;
    }
    g_climb_mode_selected = 1;
}

// SPEED toggles between speed and armed, and does nothing in LVL CHG, VNAV or TOGA.
void afds_speed_select() {
    if (!at_gate()) return;
    if (g_at_mode == AtMode::kSpeed)
        g_at_mode_request = AtMode::kArmed;
    else if (g_at_mode != AtMode::kLvlChg && g_at_mode != AtMode::kVnav && g_at_mode != AtMode::kToga)
        g_at_mode_request = AtMode::kSpeed;
}

void afds_spd_intv_toggle() {
    if (!at_gate()) return;
    if (g_afds_pitch_mode == PitchMode::kVnav) g_spd_intv = g_spd_intv ? 0 : 1;
}

bool afds_alt_intv_target_set() {
    const int32_t old_target = g_target_altitude;
    if (old_target == g_mcp_altitude) return false;
    // Must be worked out before the target moves. With target and capture at 10000 and the
    // airplane at 10150, a window of 12000 moves the target and returns true; at 9700 the target
    // still moves but the result is false.
    const bool levelled = g_capture_altitude == old_target && std::fabs(g_tok_altitude.value.n - old_target) <= 200;
    g_target_altitude = g_mcp_altitude;
    return levelled;
}
