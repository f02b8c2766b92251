// The mode requests of the MCP buttons, the TO/GA logic and the laws, in the order autothrottle, pitch, roll:
// each is engaged when its conditions hold, refused with its CDU message when they cannot, or left pending
// (armed) until a capture test passes.
#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/nav_sources.h"
#include "controls/keys/key_event_records.h"
#include "fmc/route/active_route.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_modes_records.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/path/runway_lookup.h"
#include "fmc/route/route_list.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr double kFtPerNm = 6076.11568;

// CWS counts as engaged here as well as CMD, so a channel that only holds attitude still lets
// pitch and roll requests through.
bool any_channel() { return g_ap_cmd_a || g_ap_cmd_b || g_ap_cws_a || g_ap_cws_b; }
// Anything but 1 maps to 0, so the result can index the two-sided arrays whatever g_ap_side holds.
int side() { return g_ap_side == 1 ? 1 : 0; }
const AdiruAirData& side_air() { return g_adiru[law_side()]; }
// A negative value marks a missing entry, so a cost index of 0 passes.
bool perf_data() { return g_cost_index >= 0 && g_cruise_alt >= 0 && g_gross_weight >= 0; }
// An invalid altimeter counts as not above, which keeps height-gated requests waiting or ignored.
bool ra_above(int s, double ft) { return g_radio_altimeter_valid[s] && g_radio_altitude[s] > ft; }

void send(uint32_t event, int32_t v) { trigger_key_event(event, static_cast<uint32_t>(v)); }

// The active route's first leg has a position; else posts "NO ACTIVE ROUTE" (no route or no first leg) or,
// when asked, "DISCONTINUITY".
bool first_leg_usable(bool discontinuity_message) {
    const FlightPlanLeg* first = active_route_first_leg();
    if (first == nullptr) {
        post_message("NO ACTIVE ROUTE");
        return false;
    }
    if (leg_position_valid(first, active_route_slot())) return true;
    if (discontinuity_message) post_message("DISCONTINUITY");
    return false;
}

// ---- Autothrottle.

void sync_mcp_speed_to_aircraft() {
    // The MCP speed takes the left side's air data, capped at 340 knots or Mach 0.820. Mach is
    // held in thousandths while the event takes hundredths, so 0.785 is stored as 785 and sent as
    // 78. Invalid data leaves the window alone, and an unchanged value sends no event.
    if (g_mcp_ias_mach) {
        if (!g_adiru[0].ias_valid) return;
        int32_t v = std::min(static_cast<int32_t>(std::lround(g_adiru[0].ias)), 340);
        if (v != g_mcp_speed) {
            g_mcp_speed = v;
            send(key_event::kApSpeedSet, v);
        }
    } else {
        if (!g_adiru[0].mach_valid) return;
        int32_t m = std::min(static_cast<int32_t>(std::lround(g_adiru[0].mach * 1000)), 820);
        if (m != g_mcp_speed) {
            g_mcp_speed = m;
            send(key_event::kApMachSet, m / 10);
        }
    }
}

void at_requests() {
    // Disarming drops a waiting request too, so nothing engages by itself when the autothrottle is
    // armed again.
    if (!g_at_armed) {
        g_at_mode = AtMode::kNone;
        g_at_mode_request = AtMode::kNone;
        return;
    }
    AtMode r = g_at_mode_request, m = g_at_mode;
    if (r == AtMode::kNone) return;
    // Modes placed after kToga in the enum refuse every request, so this test depends on the order
    // of AtMode.
    if (m > AtMode::kToga) {
        g_at_mode_request = AtMode::kNone;
        return;
    }
    switch (r) {
    case AtMode::kArmed:
    case AtMode::kSpeed:
        g_at_mode = r;
        break;
    case AtMode::kLvlChg:
        // From SPEED the MCP speed is already the one flown.
        if (m != AtMode::kSpeed) sync_mcp_speed_to_aircraft();
        g_lvl_chg_small = std::fabs(g_mcp_altitude - g_adiru[0].altitude) <= 1100;
        g_at_mode = AtMode::kLvlChg;
        break;
    case AtMode::kVnav:
        if (!perf_data()) {
            post_message("PERF/VNAV UNAVAILABLE");
        } else if (first_leg_usable(false)) {
            // Returning here skips the clearing at the end of the function, which is what keeps
            // the request alive for the next update. Missing performance data or an unusable first
            // leg drops the request instead.
            if (!ra_above(0, 400)) return;   // pending until 400 ft
            g_at_mode = AtMode::kVnav;
        }
        break;
    case AtMode::kN1:
        // LVL CHG and VNAV keep the autothrottle, and TO/GA keeps it up to 400 ft. The request is
        // discarded in both cases, not left waiting.
        if (m == AtMode::kLvlChg || m == AtMode::kVnav) break;
        if (m == AtMode::kToga && !ra_above(0, 400)) break;
        g_at_mode = AtMode::kN1;
        break;
    case AtMode::kToga:
        g_at_mode = AtMode::kToga;
        break;
    default:
        break;
    }
    g_at_mode_request = AtMode::kNone;
}

// ---- Pitch.

void alt_hold_entry() {
    const AdiruAirData& a = side_air();
    // A button press holds the present altitude, cut to whole feet, while a capture holds the MCP
    // altitude. The flag is consumed here so that a later capture isn't taken for a press.
    if (g_alt_hld_pressed) {
        g_alt_hld_pressed = 0;
        g_capture_altitude = static_cast<int32_t>(a.altitude);
        g_alt_hold_captured = 0;
    } else {
        g_capture_altitude = g_mcp_altitude;
        g_alt_hold_captured = 1;
    }
    // A path within 0.1 of level counts as holding at once. Otherwise the acquisition starts with
    // its timer at zero, except that a hold already established isn't turned back into an
    // acquisition.
    if (std::fabs(g_flight_path_angle) <= 0.1) {
        g_alt_capture_state = AltCapture::kHolding;
    } else if (g_alt_capture_state != AltCapture::kHolding) {
        g_alt_capture_state = AltCapture::kAcquiring;
        g_alt_acq_timer = 0;
    }
    // at_requests() has already run in this pass, so this request is served on the next call.
    g_at_mode_request = AtMode::kSpeed;
    g_afds_pitch_mode = PitchMode::kAltHold;
}

// The height (feet) of the aircraft above the glide path of the source, and its deviation; false when the
// source gives none.
bool glide_path_error(int32_t source, double* height, double* deviation) {
    if (source == 3) {
        // Writing the comparison as a negated "greater than" makes a NaN deviation fail as well.
        if (!latlon_valid(&g_ian_threshold) || !(g_ian_vertical_dev_ft > -100000)) return false;
        *height = g_ian_vertical_dev_ft;
        *deviation = g_ian_vertical_dev_scaled;
        return std::isfinite(*height);
    }
    if (source != 1 && source != 2) return false;
    int r = source - 1;
    if (tok(r == 0 ? kTokNav1GsFlag : kTokNav2GsFlag) == 0 || !receiver_usable(r)) return false;
    LatLon gs{g_gs_latlon[r][0], g_gs_latlon[r][1]};
    // The path height at the aircraft is distance times the tangent of the glide angle, plus the
    // transmitter's altitude. At 5 nm on a 3 degree path that is about 1592 ft; with the
    // transmitter at 100 ft and the aircraft at 1600 ft, the height error is about -92 ft.
    double d = gc_distance_nm(&g_sim_position, &gs);
    *height = side_air().altitude - (d * std::tan(std::fabs(g_gs_angle[r]) / 57.29577951308232) * kFtPerNm + g_gs_altitude_ft[r]);
    *deviation = tok(r == 0 ? kTokNav1GsNeedle : kTokNav2GsNeedle);
    return std::isfinite(*height);
}

// Clears the modes along with both channels, so the armed requests can't engage anything after the
// disconnect.
void drop_both_to_cws_off(int32_t reason) {
    g_ap_cmd_a = g_ap_cws_a = g_ap_cmd_b = g_ap_cws_b = 0;
    g_ap_disconnect_reason_a = g_ap_disconnect_reason_b = reason;
    g_afds_pitch_mode = PitchMode::kNone;
    g_afds_pitch_armed = PitchMode::kNone;
    g_afds_roll_mode = g_afds_roll_armed = 0;
    // LVL CHG and VNAV are paired with a pitch mode, which has just been removed, so the
    // autothrottle falls back to SPEED.
    if (g_at_mode == AtMode::kLvlChg || g_at_mode == AtMode::kVnav) g_at_mode = AtMode::kSpeed;
}

void drop_other_cmd(int32_t reason) {
    // Acts only with both channels in CMD, and the master named by g_ap_channel is the one that
    // stays.
    if (!(g_ap_cmd_a && g_ap_cmd_b)) return;
    if (g_ap_channel == kFccMasterB) {
        g_ap_cmd_a = 0;
        g_ap_disconnect_reason_a = reason;
    } else {
        g_ap_cmd_b = 0;
        g_ap_disconnect_reason_b = reason;
    }
}

// Returns false when the request stays pending.
bool pitch_request(PitchMode r) {
    // True means the request is finished, whether it engaged or was refused, and the caller then
    // disarms it.
    PitchMode m = g_afds_pitch_mode;
    switch (r) {
    case PitchMode::kAltHold:
        if (m == PitchMode::kApp) return true;
        alt_hold_entry();
        break;
    case PitchMode::kVs:
        if (m == PitchMode::kApp) return true;
        // Already holding the target altitude leaves nothing to climb or descend to, so V/S is
        // refused.
        if (m == PitchMode::kAltHold && g_capture_altitude == g_target_altitude) return true;
        // A zero vertical speed keeps V/S armed until the pilot dials one, unless altitude hold is
        // active with g_alt_hold_sel_flag set.
        if (g_mcp_vs == 0 && !(m == PitchMode::kAltHold && g_alt_hold_sel_flag)) return false;
        g_capture_altitude = g_target_altitude;
        g_at_mode_request = AtMode::kSpeed;
        g_afds_pitch_mode = PitchMode::kVs;
        break;
    case PitchMode::kLvlChg:
        if (m == PitchMode::kApp) return true;
        if (m == PitchMode::kAltHold && g_capture_altitude == g_mcp_altitude) return true;
        g_capture_altitude = g_mcp_altitude;
        // 1 stands for a climb to the MCP altitude and 2 for a descent; being exactly at it gives
        // 2.
        g_speed_reversion_flag = g_mcp_altitude > side_air().altitude ? 1 : 2;
        g_afds_pitch_mode = PitchMode::kLvlChg;
        break;
    case PitchMode::kVnav:
        if (m == PitchMode::kApp) return true;
        // A hold at a target other than the cruise altitude blocks VNAV while the aircraft is
        // still more than 200 ft from that target.
        if (m == PitchMode::kAltHold && g_capture_altitude == g_target_altitude && g_target_altitude != g_cruise_alt &&
            g_cruise_alt >= 0 && std::fabs(side_air().altitude - g_target_altitude) > 200)
            return true;
        if (!perf_data()) {
            post_message("PERF/VNAV UNAVAILABLE");
            return true;
        }
        if (!first_leg_usable(true)) return true;
        // Below 400 ft, or with this side's altimeter invalid, VNAV stays armed. The message
        // checks come first, so a request that can't succeed is refused instead of waiting.
        if (!(g_radio_altimeter_valid[side()] && g_radio_altitude[side()] >= 400)) return false;
        g_afds_pitch_mode = PitchMode::kVnav;
        if (g_at_arm_switch && g_at_mode != AtMode::kVnav && g_at_mode_request != AtMode::kVnav) g_at_mode_request = AtMode::kVnav;
        break;
    case PitchMode::kApp: {
        // This runs on every attempt while the approach is armed, so a capture starts from a clean
        // glide path and flare state.
        g_approach_state = GlidePath::kNone;
        g_flare_flag = 0;
        double height = 0, dev = 0;
        // Capture needs the aircraft no more than 170 ft below the path and a deviation within 90,
        // with the localizer already captured unless CaptureGS waives that. A height error of -92
        // ft passes and -200 ft doesn't. The outputs are read only after glide_path_error()
        // returns true.
        if (glide_path_error(approach_candidate(side()), &height, &dev) && height > -170 && std::fabs(dev) <= 90 &&
            (g_afds_roll_mode == kRollAppLoc || g_options.CaptureGS)) {
            g_at_mode_request = AtMode::kSpeed;
            g_afds_pitch_mode = PitchMode::kApp;
            if (CLB_N1_select_SEL != 0) CLB_N1_select_SEL = 1;
            return true;
        }
        // While the approach waits, CWS pitch gives way to altitude hold at the present altitude;
        // setting the flag selects that branch of alt_hold_entry(). The mode is then no longer
        // kHold, so later attempts don't repeat it.
        if (m == PitchMode::kHold) {
            g_alt_hld_pressed = 1;
            alt_hold_entry();
        }
        return false;
    }
    case PitchMode::kHold:
        if (m == PitchMode::kApp && g_options.CWSDeactivatedOnApp) {
            drop_both_to_cws_off(1100);
            return true;
        }
        drop_other_cmd(1101);
        // Leaving altitude hold by CWS permits cws_altitude_capture() to take the altitude up
        // again when the aircraft comes back near it.
        if (m == PitchMode::kAltHold) g_cws_alt_capture = 1;
        g_cws_pitch_hold = law_pitch();
        g_cws_resync = 1;
        g_cws_resync_frames = 9;
        g_afds_pitch_mode = PitchMode::kHold;
        break;
    case PitchMode::kTakeoff:
    case PitchMode::kGoAround:
        g_afds_pitch_mode = r;
        break;
    default:
        return true;
    }
    // The range relies on the order of PitchMode. Refused and pending requests, and an approach
    // capture, have returned before this point and leave the selection as they set it.
    if (r >= PitchMode::kAltHold && r <= PitchMode::kHold) CLB_N1_select_SEL = 0;
    return true;
}

void pitch_requests() {
    bool may = any_channel() || g_fd_pitch_ok[0] || g_fd_pitch_ok[1] || g_toga_pitch_latch;
    if (!may) {
        g_afds_pitch_mode = PitchMode::kNone;
        g_afds_pitch_armed = PitchMode::kNone;
        return;
    }
    PitchMode r = g_afds_pitch_armed;
    if (r != PitchMode::kNone) {
        // pitch_request() can itself change the armed mode, for example when CWS drops both
        // channels, so it is cleared only if it is still the one that was served.
        if (r == g_afds_pitch_mode) g_afds_pitch_armed = PitchMode::kNone;
        else if (pitch_request(r) && g_afds_pitch_armed == r) g_afds_pitch_armed = PitchMode::kNone;
    }
    // An engaged channel in the air must have a pitch mode, so CWS hold is armed as the default
    // and engages on the next pass. Either side sensing ground prevents it.
    if (any_channel() && g_afds_pitch_mode == PitchMode::kNone && g_afds_pitch_armed == PitchMode::kNone && !g_on_ground[0] &&
        !g_on_ground[1])
        g_afds_pitch_armed = PitchMode::kHold;
}

// ---- Roll.

double heading_difference() { return signed_angle(g_mcp_heading - g_irs_heading); }

void engage_hdg_sel() {
    g_afds_roll_mode = kRollHdgSel;
    // The turn direction is fixed at engagement from the shown difference; zero counts as a right
    // turn.
    g_hdg_sel_turn_dir = heading_difference() >= 0 ? kTurnRight : kTurnLeft;
}

bool lnav_request() {
    int32_t m = g_afds_roll_mode;
    if (m == kRollLnav || m == kRollAppLoc) return true;
    if (!first_leg_usable(true)) return true;
    const FlightPlanLeg* first = active_route_first_leg();
    if (!g_on_ground[side()]) {
        switch (lnav_capture_check()) {
        case 2:
            // Within capture, LNAV still waits for height: above 400 ft after a takeoff, above 50
            // ft otherwise.
            if (tok(kTokRadioHeight) <= (g_toga_takeoff_flag ? 400 : 50)) return false;
            g_afds_roll_mode = kRollLnav;
            return true;
        case 1:
            // Shortly after an approach button press the MCP heading is set to the present heading
            // first, so the HDG SEL engaged below doesn't start a turn to an old selection. The
            // modulo turns a rounded 359.6, which is 360, into 0.
            if (g_app_button_timer > 0 && g_afds_roll_mode != kRollHdgSel) {
                g_mcp_heading = static_cast<int32_t>(std::lround(g_irs_heading)) % 360;
                send(key_event::kApHeadingSet, g_mcp_heading);
            }
            if (g_afds_roll_mode != kRollHdgSel) engage_hdg_sel();
            return false;   // LNAV stays armed until within capture
        default:
            post_message("NOT ON INTERCEPT HEADING", 2);
            return true;
        }
    }
    // A negative course means the leg has none, and its heading is used instead.
    double course = first->course >= 0 ? first->course : first->heading;
    int slot = active_route_slot();
    const RunwayRecord* rw = slot >= 0 ? &g_origin_runway_data[slot].runway : nullptr;
    // On the ground the first leg must lie within 5 degrees of the departure runway. With a runway
    // heading of 90, a course of 94 is accepted and 96 is refused. No active slot leaves rw null,
    // which also refuses.
    bool aligned = rw != nullptr && latlon_valid(&rw->threshold) && rw->length_ft != 0 && course >= 0 &&
                   std::fabs(signed_angle(rw->heading - course)) <= 5 && latlon_valid(&g_sim_position);
    if (!aligned) {
        post_message("NOT ON INTERCEPT HEADING", 2);
        return true;
    }
    // LNAV doesn't engage on the ground: it either stays armed for the airborne branch or, without
    // the option, is dropped.
    return !g_options.WithLNAVArmed;
}

double station_course(int32_t r) { return tok(r == 0 ? kTokNav1Course : kTokNav2Course); }
bool back_course(int32_t r) { return (static_cast<int32_t>(tok(r == 0 ? kTokNav1Flags : kTokNav2Flags)) & 4) != 0; }
double course_needle(int32_t r) { return tok(r == 0 ? kTokNav1Needle : kTokNav2Needle); }
LatLon station(int32_t r) { return LatLon{g_vor_latlon[r][0], g_vor_latlon[r][1]}; }

bool localizer_captures(int32_t r) {
    LatLon st = station(r);
    bool back = back_course(r);
    // On a back course the inbound course is the reciprocal, so a tuned course of 90 is tested as
    // 270.
    double course = station_course(r) + (back ? 180 : 0);
    double needle = back ? -course_needle(r) : course_needle(r);
    int32_t turn = course_intercept_possible(&st, course);
    // Either a possible intercept or a needle within 100 is enough.
    return turn == 1 || std::fabs(needle) <= 100;
}

bool vor_loc_request() {
    int32_t m = g_afds_roll_mode;
    if (m == kRollVorLoc || m == kRollAppLoc) return true;
    int32_t r = vor_loc_receiver();
    if (r < 0 || !receiver_usable(r)) return false;
    // Asking for VOR/LOC alone cancels an armed glide path, even if the lateral capture is still
    // to come.
    if (g_afds_pitch_armed == PitchMode::kApp) g_afds_pitch_armed = PitchMode::kNone;
    bool captured;
    if (receiver_is_localizer(r)) {
        captured = localizer_captures(r);
        if (captured) g_loc_capture_kind = 1;
    } else {
        LatLon st = station(r);
        double d = gc_distance_nm(&g_sim_position, &st);
        double variation = tok(r == 0 ? kTokVor1Var : kTokVor2Var);
        // The reference point lies on the reciprocal of the selected course, as far from the
        // station as the aircraft is. With course 90 and variation 5 its bearing is -85, that is
        // 275, and the cross-track is measured from the line through the station and that point.
        LatLon ref = gc_destination(&st, station_course(r) - 180 + variation, d);
        double xtk = cross_track_nm(&st, &ref, &g_sim_position);
        captured = std::fabs(xtk) < vor_capture_window_nm(d);
        if (captured) g_loc_capture_kind = 0;
    }
    if (!captured) return false;
    g_afds_roll_mode = kRollVorLoc;
    return true;
}

bool approach_request() {
    if (g_afds_roll_mode == kRollAppLoc) return true;
    int32_t source = approach_candidate(side());
    bool captured = false;
    if (source == 1 || source == 2) {
        int32_t r = source - 1;
        // A localizer or VOR already captured by VOR/LOC passes straight to the approach without a
        // second intercept test.
        captured = g_afds_roll_mode == kRollVorLoc || localizer_captures(r);
    } else if (source == 3 && latlon_valid(&g_ian_threshold) && latlon_valid(&g_ian_far_point)) {
        // Variation is subtracted because the course between two positions is true, while the
        // intercept test is given magnetic courses elsewhere.
        double course = gc_initial_course(&g_ian_threshold, &g_ian_far_point) - tok(kTokVor1Var);
        captured = course_intercept_possible(&g_ian_threshold, course) == 1 || std::fabs(g_ian_lateral_dev_scaled) <= 100;
    }
    if (!captured) {
        // While the approach waits, CWS roll is replaced by HDG SEL; any other roll mode carries
        // on until capture.
        if (g_afds_roll_mode == kRollHold) engage_hdg_sel();
        return false;
    }
    g_afds_roll_mode = kRollAppLoc;
    return true;
}

void cws_roll_request() {
    if (g_afds_roll_mode == kRollAppLoc && g_options.CWSDeactivatedOnApp) {
        drop_both_to_cws_off(1102);
        return;
    }
    drop_other_cmd(1103);
    g_roll_hold_heading = g_irs_heading;
    // The old mode is kept because the bank decision below depends on it after it has been
    // overwritten.
    int32_t before = g_afds_roll_mode;
    g_afds_roll_mode = kRollHold;
    double bank = law_bank();
    // True airspeed is Mach times the speed of sound in knots. Mach 0.4 at 15 degrees C gives
    // about 265, which is above the 250 limit below. The lower bound of zero keeps the square root
    // defined.
    double tas = tok(kTokMach) * 38.967854 * std::sqrt(std::max(0.0, tok(kTokOutsideAirTemp) + 273.15));
    bool gear_up = g_gear_left_up[0] && g_gear_right_up[0] && !g_gear_nose_not_up[0];
    bool gear_low = !gear_up && tok(kTokRadioHeight) < 1500;
    // A bank of 6 degrees or less is levelled unless the gear isn't up below 1500 ft, or the mode
    // left was the approach or a slow VOR/LOC. A 4 degree bank from HDG SEL with the gear up
    // becomes wings level.
    bool hold = std::fabs(bank) > 6 || gear_low || before == kRollAppLoc || (before == kRollVorLoc && tas <= 250);
    g_cws_roll_state = hold ? CwsRoll::kBankHold : CwsRoll::kWingsLevel;
    g_cws_held_bank = hold ? bank : 0;
}

bool roll_request(int32_t r) {
    switch (r) {
    case kRollHdgSel:
        if (g_afds_roll_mode == kRollHdgSel || (g_afds_roll_mode == kRollAppLoc && g_afds_pitch_mode == PitchMode::kApp))
            return true;
        engage_hdg_sel();
        return true;
    case kRollLnav: return lnav_request();
    case kRollVorLoc: return vor_loc_request();
    case kRollAppLoc: return approach_request();
    case kRollHold: cws_roll_request(); return true;
    case kRollTakeoff:
    case kRollGoAround: g_afds_roll_mode = r; return true;
    default: return true;
    }
}

void roll_requests() {
    bool may = any_channel() || g_fd_roll_ok[0] || g_fd_roll_ok[1] || g_toga_roll_latch;
    // Returning here leaves the roll modes as they are; clearing them is left to
    // lnav_vnav_engage_checks().
    if (!may) return;
    int32_t r = g_afds_roll_armed;
    if (r != 0 && roll_request(r) && g_afds_roll_armed == r) g_afds_roll_armed = 0;
    if (any_channel() && g_afds_roll_mode == kRollNone && g_afds_roll_armed == 0 && !g_on_ground[0] &&
        !g_on_ground[1])
        g_afds_roll_armed = kRollHold;
}

}  // namespace

void lnav_vnav_engage_checks() {
    at_requests();
    // Read before pitch_requests(), which can drop both channels. Taken afterwards, it could clear
    // the roll modes on the strength of a disconnect made in this same pass.
    bool pitch_may = any_channel() || g_fd_pitch_ok[0] || g_fd_pitch_ok[1] || g_toga_pitch_latch;
    pitch_requests();
    if (!pitch_may && !(g_fd_roll_ok[0] || g_fd_roll_ok[1] || g_toga_roll_latch)) {
        g_afds_roll_mode = g_afds_roll_armed = 0;
        return;
    }
    roll_requests();
}
