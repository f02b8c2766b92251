/*
 * Holds the MCP's selected values and applies what follows when a knob, wheel or switch changes
 * them. An altitude change does the most: it restarts timers, updates altitude alerting, and may
 * take the autopilot out of altitude hold or VNAV. That path sets g_alt_hold_sel_flag, which
 * afds_vs_wheel_select needs before it will arm or engage V/S. Timers loaded here are counted down
 * by the housekeeping step, which also draws the windows from these globals.
 */
#include "autoflight/mcp_knob_entries.h"
#include "base/load_values.h"

#include <cmath>

#include "autoflight/autoflight.h"
#include "base/geodesy.h"
#include "base/numeric.h"
#include "cdu/screen/cdu_screen.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

int32_t g_mcp_speed = 100;
uint8_t g_mcp_ias_mach = 1;
double g_mcp_vs;
int32_t g_mcp_heading;
// Zero means no direction chosen yet; mcp_heading_select then picks one.
uint8_t g_hdg_sel_turn_dir;
uint8_t g_at_arm_switch;
uint8_t g_mcp_vs_window_open;


namespace {

constexpr uint32_t kEventAltitude = key_event::kApAltitudeSet;
constexpr uint32_t kEventVs = key_event::kApVsSet;

void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }

// Drops the fraction toward zero, so -149.6 becomes -149.
int32_t vs_truncated() { return static_cast<int32_t>(g_mcp_vs); }

bool takeoff_speed_conditions() {
    return g_takeoff_phase == TakeoffPhase::kSpeed && g_afds_pitch_mode == PitchMode::kTakeoff && g_on_ground[0] == 0 && g_on_ground[1] == 0;
}

// The ADIRU a side's altitude alerting uses, by the IRS transfer switch.
int alert_source(int side) {
    // Position 2 puts both sides on ADIRU 1 and position 0 puts both on ADIRU 0; otherwise each
    // side keeps its own.
    if (side == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    return IRS_Switch_Status == 0 ? 0 : 1;
}

void altitude_alert(int32_t altitude) {
    for (int side = 0; side < 2; ++side) {
        const AdiruAirData& a = g_adiru[alert_source(side)];
        if (!a.air_data_valid || !a.altitude_valid || !g_side_instrument_ok[side]) continue;
        // Only near-level flight changes the alert here. At 10000 with 11000 selected the
        // difference is -1000, so the state becomes far below; within 900 either way the old state
        // stands.
        if (std::fabs(a.vertical_speed) >= 250) continue;
        double d = a.altitude - altitude;
        if (d > 900) g_alt_alert_state[side] = AltAlert::kFarAbove;
        if (d < -900) g_alt_alert_state[side] = AltAlert::kFarBelow;
    }
}

const AdiruAirData* first_valid_air_data() {
    if (g_adiru[0].air_data_valid) return &g_adiru[0];
    if (g_adiru[1].air_data_valid) return &g_adiru[1];
    return nullptr;
}

// Reacts to a new altitude selected in altitude hold. Once the hold is established it only raises
// the flag that lets the wheel select V/S. During acquisition it drops the capture, takes the new
// target and, if nearly level, arms V/S at the present rate.
void alt_hold_reaction(int32_t altitude, bool send_vs) {
    if (g_afds_pitch_mode != PitchMode::kAltHold || g_capture_altitude == altitude) {
        g_alt_hold_sel_flag = 0;
        return;
    }
    if (g_alt_capture_state != AltCapture::kAcquiring) {
        g_alt_hold_sel_flag = 1;
        return;
    }
    if (!g_pitch_button_flag && (g_ap_cmd_a || g_ap_cmd_b)) {
        g_pitch_button_flag = 1;
        g_pitch_button_timer = 9;
    }
    g_alt_capture_state = AltCapture::kNone;
    g_target_altitude = altitude;
    const AdiruAirData* a = first_valid_air_data();
    // By now the capture is dropped and the target changed; without valid data or near-level
    // flight, only the V/S arming is skipped.
    if (a == nullptr || std::fabs(a->vertical_speed) >= 250) return;
    g_at_mode_request = AtMode::kSpeed;
    g_afds_pitch_armed = PitchMode::kVs;
    // Rounds toward zero in steps of 50: 230 gives 200 and -230 gives -200.
    double vs = std::trunc(a->vertical_speed / 50) * 50;
    mcp_vs_window_set(vs);
    if (send_vs) send(kEventVs, vs_truncated());
}

bool vs_allowed_in_approach() {
    // V/S stays open in an approach on the FMC's final approach course until its glide path captures.
    return g_app_guidance_kind[g_ap_side == 1 ? 1 : 0] == kGuidanceIan && g_fma_pitch_mode != PitchFma::kGs &&
           g_fma_pitch_mode != PitchFma::kGp;
}

}  // namespace

// Unit and speed are written together because the number means nothing without its unit. No range
// is applied, so the caller supplies a valid value.
void mcp_speed_window_set(uint8_t ias_mach, int32_t speed) {
    g_mcp_ias_mach = ias_mach;
    g_mcp_speed = speed;
}

void mcp_heading_window_restore(int32_t heading) { g_mcp_heading = heading; }

void afds_target_altitude_restore(int32_t altitude) { g_target_altitude = altitude; }

// Limits the selection to -7900 through 6000, which also keeps it within the four digit cells.
void mcp_vs_window_set(double vs) { g_mcp_vs = vs < -7900 ? -7900 : vs > 6000 ? 6000 : vs; }

void afds_speed_knob_turned() { g_speed_sync_timer = 30; }

void afds_speed_selected() {
    if (takeoff_speed_conditions()) g_takeoff_speed_selected = 1;
}

void afds_heading_selected() { g_lnav_hdg_display_timer = 180; }

void mcp_heading_select(int32_t old_heading, int32_t new_heading) {
    double irs = g_irs_heading;
    double lo = old_heading < new_heading ? old_heading : new_heading;
    double hi = old_heading < new_heading ? new_heading : old_heading;
    // The direction is kept from earlier steps, so winding the knob beyond 180 degrees does not
    // reverse the turn. It is chosen afresh only if none is set or the selection has swept past
    // the present heading.
    if (g_hdg_sel_turn_dir == 0 || (irs > lo && irs < hi)) {
        double d = new_heading - irs;
        // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes 20, a
        // right turn.
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        g_hdg_sel_turn_dir = d >= 0 ? kTurnRight : kTurnLeft;
    }
    afds_heading_selected();
    g_mcp_heading = wrap_degrees_once(new_heading);
}

void at_arm_switch_toggle() { g_at_arm_switch = g_at_arm_switch ? 0 : 1; }

void afds_mcp_altitude_set(int32_t altitude, bool send_flag, bool send_vs) {
    g_mcp_alt_knob_timer = 10;
    g_alt_alert_knob_timer = 54;
    // Must precede the after-capture reset below: a side now more than 900 feet away may already
    // have become far above or below, and the reset then leaves it alone.
    altitude_alert(altitude);
    if (send_flag) {
        send(kEventAltitude, altitude);
        // Sends the vertical speed as it stood before this change; alt_hold_reaction may load a
        // new one and send that afterwards.
        send(kEventVs, vs_truncated());
    }
    for (int side = 0; side < 2; ++side)
        if (g_alt_alert_state[side] == AltAlert::kAboveAfterCapture || g_alt_alert_state[side] == AltAlert::kBelowAfterCapture)
            g_alt_alert_state[side] = AltAlert::kWithin300;
    alt_hold_reaction(altitude, send_vs);
    for (int cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_page_group[cdu] == kCduGroupVnav && g_cdu_subpage[cdu][kCduGroupVnav] == 1 && altitude != g_cruise_alt)
            g_crz_alt_highlight_timer[cdu] = 54;
    // Without the option, a new altitude while VNAV is acquiring or holding one falls back to
    // altitude hold. This follows alt_hold_reaction, so the acquiring state set here is not acted
    // on until a later altitude change.
    if (g_options.WithVnavAlt == 0 && g_afds_pitch_mode == PitchMode::kVnav && (g_vnav_state == PitchFma::kAltAcq || g_vnav_state == PitchFma::kAltHold)) {
        g_at_mode = AtMode::kSpeed;
        g_at_mode_request = AtMode::kNone;
        g_afds_pitch_mode = PitchMode::kAltHold;
        g_afds_pitch_armed = PitchMode::kAltHold;
        g_alt_hold_sel_flag = 1;
        g_alt_capture_state = AltCapture::kAcquiring;
    }
}

bool afds_vs_wheel_select() {
    if (!g_alt_hold_sel_flag) return false;
    // The first wheel movement arms V/S and a further one engages it. With approach already armed
    // it engages directly, unless approach is also the active mode and vs_allowed_in_approach
    // refuses.
    if (g_afds_pitch_armed != PitchMode::kVs && g_afds_pitch_armed != PitchMode::kApp)
        g_afds_pitch_armed = PitchMode::kVs;
    else if (!(g_afds_pitch_mode == PitchMode::kApp && !vs_allowed_in_approach()))
        g_afds_pitch_mode = PitchMode::kVs;
    g_mcp_vs_window_open = 1;
    return true;
}

LOAD_VALUES(g_at_arm_switch, g_hdg_sel_turn_dir, g_mcp_heading, g_mcp_ias_mach, g_mcp_speed, g_mcp_vs,
            g_mcp_vs_window_open)
