/*
 * Advances the flight phase from ground state, altitude, thrust reduction and distance to the top
 * of descent, and clears the flight's data after landing. The update works on the present and
 * previous values of the ground and speed tokens, so liftoff and slowing to taxi speed are seen as
 * edges. Phase changes also move the CDU pages that follow them. The tests run in flight order,
 * each reading the phase the earlier ones left.
 */
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoland_alerts.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "autoflight/vnav.h"
#include "base/frame_rate.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "fmc/route/active_route.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/distance_to_go.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/phase_changes.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "perf/n1_limit_select.h"
#include "sim/module_context.h"
#include "sim/module_context_ops.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

constexpr int32_t kCrzSubpage = 1;
constexpr int32_t kDesSubpage = 4;
constexpr double kTaxiSpeed = 20;       // kt

// The CLB/CRZ/DES page a CDU shows follows the phase: sub-pages `from` to `to` become `sub`.
void vnav_pages_follow(int32_t from, int32_t to, int32_t sub) {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_page_group[cdu] != kCduGroupVnav) continue;
        int32_t& shown = g_cdu_subpage[cdu][kCduGroupVnav];
        if (shown >= from && shown <= to) shown = sub;
    }
}

// The altimeter of the master channel's side; side A serves whenever B is not master.
double command_altitude() { return g_indicated_altitude[g_ap_channel == kFccMasterB ? 1 : 0].value; }

bool thrust_reduction_reached() {
    // Settings 1 and 5 are not heights but select a flap test; any other value is the radio height
    // to be exceeded, so 1500 waits until the height is above 1500.
    if (THR_REDUCTION == 1) return tok(kTokFlapLeft) < 410;
    if (THR_REDUCTION == 5) return tok(kTokFlapLeft) < 2049;
    return tok(kTokRadioHeight) > THR_REDUCTION;
}

bool top_of_descent_reached() {
    if (g_departure_flag || !latlon_valid(&g_td_marker.position)) return false;
    // The result of cruise_altitude_factor serves as a distance in nautical miles. Being close is
    // not enough: a path deviation of -1000 or less blocks the descent.
    return gc_distance_nm(&g_position, &g_td_marker.position) <= cruise_altitude_factor() && vnav_path_deviation() > -1000;
}

void reset_guidance_states() {
    fmc_flight_end_guidance();
    // 100000 stands for no distance. Zero would read as being at the fix.
    g_fix_distance = g_fix_distance_prev = g_dme_distance = 100000;
    g_approach_trim_sum = 0;
    g_elevator_cmd = 0;
    g_elevator_hold_frames = -1;
    g_toga_timer = -1;
    flight_flag_clear();
    g_ga_active = g_ga_full_thrust = 0;
    g_toga_thrust_state = TogaThrust::kNone;
    g_takeoff_phase = TakeoffPhase::kStart;
    g_ga_phase = GoAroundPhase::kNone;
    g_retard_state = LandingRetard::kNone;
    g_at_retard = g_vnav_level = 0;
    g_vnav_thr_mode = VnavThrustDemand::kNone;
    g_vnav_pitch_kind = 0;
    g_vnav_thr_state = VnavThrust::kNone;
    g_idle_descent_flag = 0;
    g_approach_state = g_approach_state_prev = GlidePath::kNone;
    g_lvl_chg_small = g_alt_hold_captured = 0;
    g_alt_capture_state = AltCapture::kNone;
    g_alt_hold_sel_flag = g_takeoff_speed_selected = g_speed_reversion_flag = g_vnav_target_changed = g_ap_stable_hold = 0;
    g_dual_approach_ok = 0;
    g_vnav_speed_dev_counter = g_vnav_idle_counter = 0;
    g_alt_acq_timer = -1;
    g_lnav_hold_phase = LnavHoldPhase::kUnclassified;
    g_lnav_hold_flag_a = g_lnav_hold_flag_b = g_lnav_hold_flag_c = 0;
    g_hdg_sel_turn_dir = 0;
    g_lnav_forced_turn = g_lnav_capture_pending = 0;
}

void reset_route() {
    fmc_flight_end_route();
    g_vnav_restriction_timer = -1;
    g_descent_floor_alt = 0;
}

void end_of_flight_reset() {
    reset_guidance_states();
    reset_route();
    if (g_options.ResetPERF) fmc_flight_end_perf();
    fmc_defaults_restore();
}

}  // namespace

void flight_phase_update() {
    const TokenVar* ground = token_record(kTokOnGround);
    double on = ground ? ground->value.n : tok(kTokOnGround);
    // Without a token record the previous value equals the present one, so no liftoff is detected.
    double before = ground ? ground->previous.n : on;
    // Descent outlasts the touchdown; the other phases fall back to Preflight on the ground.
    if (on != 0 && g_flight_phase != FlightPhase::Descent) flight_phase_set(FlightPhase::Preflight);
    if (on != 1) {
        if (g_flight_phase == FlightPhase::Preflight && thrust_reduction_reached()) fmc_phase_climb();
        // With a cruise altitude of 35000 ft, the captured altitude must lie within 34950 to 35050
        // ft and the aircraft be at 34900 ft or higher. A capture at an intermediate level
        // therefore does not start cruise.
        if ((g_flight_phase == FlightPhase::Preflight || g_flight_phase == FlightPhase::Climb) && g_cruise_alt > 0 &&
            std::abs(g_capture_altitude - g_cruise_alt) <= 50 && command_altitude() >= g_cruise_alt - 100) {
            fmc_phase_cruise();
            vnav_pages_follow(0, 0, kCrzSubpage);
        }
        // The range includes Preflight and Climb, so a flight that never reached its cruise
        // altitude can still enter descent.
        if (g_flight_phase >= FlightPhase::Preflight && g_flight_phase <= FlightPhase::Cruise && top_of_descent_reached()) {
            fmc_phase_descent();
            g_vnav_speed_dev_counter = kFramesPerSecond;
            vnav_pages_follow(0, 3, kDesSubpage);
        }
    }
    const TokenVar* speed = token_record(kTokGroundSpeed);
    double gs = speed ? speed->value.n : tok(kTokGroundSpeed);
    double gs_before = speed ? speed->previous.n : gs;
    if (on != 0) {
        // G/A holds its limit until something else is chosen; slowing to taxi speed gives takeoff back.
        if (gs_before >= kTaxiSpeed && gs < kTaxiSpeed) n1_limit_mode_go_around_ends();
        // g_flight_flag keeps the reset from wiping entered data while taxiing or parked with no
        // flight behind it.
        if (gs <= kTaxiSpeed && g_flight_flag) end_of_flight_reset();
    }
    // Lifting off again after a landing restarts the sequence. Standing last, it leaves the climb
    // test to the next update.
    if (g_flight_phase == FlightPhase::Descent && before != 0 && on == 0) flight_phase_set(FlightPhase::Preflight);
}
