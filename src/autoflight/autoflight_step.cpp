/*
 * Runs the whole autoflight once per update as a fixed sequence of steps that hand results on
 * through shared globals. Computer and panel power come first, because arming, channel choice and
 * guidance test them. Engagement checks and disengagement then settle which channel and side fly,
 * before flight director validity, the FMC speed, the autothrottle and the pitch and roll modes
 * are worked out. Route tracking, the VNAV monitors and the target altitude follow from those
 * modes, and the panel and annunciation steps close the update. Moving a step changes whether its
 * readers see this update's value or the last one's.
 */
#include "autoflight/autoflight_step.h"
#include "autoflight/autoflight.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "autoflight/autoflight_air.h"
#include "autoflight/engage_rules.h"
#include "autoflight/fd_checks.h"
#include "autoflight/fma_texts.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lnav.h"
#include "autoflight/mcp_housekeeping.h"
#include "autoflight/vnav_speed_values.h"
#include "base/countdown.h"
#include "base/frame_rate.h"
#include "base/numeric.h"
#include "base/units.h"
#include "systems/throttle_lever_entries.h"
#include "systems/throttle_levers.h"
#include "fmc/route/active_route.h"
#include "autoflight/ap_disengage.h"
#include "autoflight/engage_permission.h"
#include "controls/mcp/mcp_knobs_records.h"
#include "autoflight/mcp_records.h"
#include "controls/mcp/mcp_modes_records.h"
#include "autoflight/autopilot_channels.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "perf/engine_model.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/engines.h"
#include "systems/failures.h"
#include "systems/hydraulics.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/system_entries.h"

namespace {

constexpr double kRadToDeg = 57.29577951308;

void send(uint32_t event, int32_t value) { trigger_key_event(event, static_cast<uint32_t>(value)); }

bool powered(int breaker, int bus) { return g_circuit_breakers[breaker] && g_bus_powered[bus]; }

// Returns a reference, so retard_lever can change either engine's global through the same code; an
// index other than 0 means engine 2.
int32_t& thrust_lever_cmd(int engine) { return engine == 0 ? g_thrust_lever_cmd_1 : g_thrust_lever_cmd_2; }
double& thrust_lever_pos(int engine) { return engine == 0 ? g_thrust_lever_pos_1 : g_thrust_lever_pos_2; }

bool engaged_a() { return g_ap_cmd_a || g_ap_cws_a; }
bool engaged_b() { return g_ap_cmd_b || g_ap_cws_b; }
bool anything_engaged() { return engaged_a() || engaged_b(); }

// Has to run before the other steps: engage_monitor can clear the engagement flags later in the
// same update, and these copies keep the state the update began with.
void snapshot() {
    g_ap_cmd_a_prev = g_ap_cmd_a;
    g_ap_cmd_b_prev = g_ap_cmd_b;
    g_ap_cws_a_prev = g_ap_cws_a;
    g_ap_cws_b_prev = g_ap_cws_b;
}

// The count runs down to -1 and rests there, so a value of 2 is spent after three updates. A radio
// height of 2000 or more ends it at once, whatever is left.
void toga_countdown() {
    if (g_toga_countdown >= 0) --g_toga_countdown;
    if (tok(kTokRadioHeight) >= 2000) g_toga_countdown = -1;
}

// An FCC counts as available with feeds 1 and 2 both live and no failure set. The third feed is
// recorded but does not enter into availability. g_fcc_power_both leaves the failure out, so that
// panel_power can tell an unpowered computer from a failed one.
void fcc_power() {
    g_fcc_power_1[0] = powered(kBrkFccA1, kBusXfer1Section791);
    g_fcc_power_2[0] = powered(kBrkFccA2, kBusDc1Section722);
    g_fcc_power_3[0] = powered(kBrkFccA3, kBusDc1Section722);
    g_fcc_power_1[1] = powered(kBrkFccB1, kBusXfer2Section867);
    g_fcc_power_2[1] = powered(kBrkFccB2, kBusDc2Section797);
    g_fcc_power_3[1] = powered(kBrkFccB3, kBusDc2Section797);
    const uint8_t failed[2] = {g_fail_fcc_1, g_fail_fcc_2};
    for (int c = 0; c < 2; ++c) {
        g_fcc_power_both[c] = g_fcc_power_1[c] && g_fcc_power_2[c];
        g_fcc_available[c] = g_fcc_power_both[c] && !failed[c];
    }
}

// Needs fcc_power to have run in this update. Each warning inhibit follows its FCC's availability,
// failure included, while the autothrottle asks only for power at the first FCC: g_fail_fcc_1
// alone inhibits warning A but leaves g_at_available as it was. Either of its two feeds keeps the
// MCP alive.
void panel_power() {
    g_afds_warn_inhibit_a = powered(kBrkAfdsWarnA, kBusBatterySwitch) && g_fcc_available[0] ? 0 : 1;
    g_afds_warn_inhibit_b = powered(kBrkAfdsWarnB, kBusBatterySwitchB) && g_fcc_available[1] ? 0 : 1;
    g_at_available = powered(kBrkAutothrottle, kBusDc1Section722) && !g_fail_autothrottle && g_fcc_power_both[0];
    g_mcp_powered = powered(kBrkMcp1, kBusDc1Section722) || powered(kBrkMcp2, kBusBatterySection885);
}

void simulator_autopilot_guard() {
    if (tok(kTokApGuard) != 0) send(key_event::kAutothrottleArmToggle, 10);
}

// Index 0 holds the newest sample and the oldest falls off the end. Source and destination
// overlap, which is why this is memmove and not memcpy.
template <int N>
void push(double (&h)[N], double v) {
    std::memmove(&h[1], &h[0], sizeof(double) * (N - 1));
    h[0] = v;
}

// Ground speed is brought to feet per minute to match the vertical speed: 140 kt is about 14178
// ft/min, so a descent of 750 ft/min gives about -3.0 degrees. atan2 also copes with a ground
// speed of zero, where a division would not.
double flight_path_angle() {
    double gs_fpm = tok(kTokGroundSpeed) * 6076.12 / 60.0;
    return std::atan2(tok(kTokVerticalSpeed), gs_fpm) * kRadToDeg;
}

// The speed floor: the autothrottle only armed, the aircraft slow or its angle of attack near the stall.
void speed_floor() {
    if (!running() || !in_air_both() || !g_at_armed || g_at_mode != AtMode::kArmed) return;
    int side = IRS_Switch_Status == 2 ? 1 : 0;
    double cas = g_adc_cas[side], mach = g_adiru[side].mach;
    // Both limits carry a margin of 1 kt, and the speed expected in 4 seconds is tested as well as
    // the present one, so a fast deceleration triggers the floor before the limit is reached.
    double min1 = g_min_manoeuvre_speed + 1, min2 = g_stick_shaker_speed + 1;
    double ahead = cas + speed_trend_kt(4);
    bool ahead_low = ahead < min1 || ahead < min2;
    bool low = cas < min1 || cas < min2 || ahead_low;
    double q = tok(kTokAoaMargin) * 12 / 32767, r = tok(kTokAoa);
    // The ratio compares the remaining angle of attack margin with the sum of the angle and that
    // margin. With a margin term of 3, an angle of 6 degrees gives 3/9 = 0.33 and triggers, while
    // 5 degrees gives 3/8 = 0.375 and does not.
    if (!(low || q / (r * kRadToDeg + q) < 0.34)) return;
    g_at_mode_request = AtMode::kSpeed;
    if (g_speed_reversion_flag) g_speed_reversion_flag = 1;
    g_at_floor_timer = 50;
    // The selected speed is only ever lowered here. When the new value is not below it, nothing is
    // sent, but the speed mode request and the floor timer set above still stand. In Mach the
    // target is kept in thousandths and the event takes hundredths, so 784 is sent as 78.
    if (g_mcp_ias_mach) {
        int32_t v = saturate_to_i32((ahead_low ? ahead : cas) + 0.5);
        if (v >= g_mcp_speed) return;
        g_mcp_speed = v;
        send(key_event::kApSpeedSet, v);
    } else {
        int32_t m = saturate_to_i32((ahead_low ? cas_to_mach(ahead) : mach) * 1000 + 0.5);
        if (m >= g_mcp_speed) return;
        g_mcp_speed = m;
        send(key_event::kApMachSet, m / 10);
    }
}

// Only moves the switch. If g_at_armed is still set, it falls on the next update, when
// autothrottle_arm finds the switch off; a caller that wants the modes gone at once has to clear
// them itself.
void at_switch_trip() {
    sound_play("MCPAutothrottleSwitch", 1);
    g_at_arm_switch = 0;
}

void autothrottle_arm() {
    // Kept to catch the change from armed to disarmed further down, which is what raises the
    // disconnect warning; a system that was already off raises none.
    uint8_t was_armed = g_at_armed;
    if (g_at_arm_switch == 1 && g_at_available && g_mcp_powered) {
        g_at_armed = 1;
        // Arming with a pitch mode already engaged requests the thrust mode that belongs to it. A
        // thrust mode that is already running is left alone.
        if (g_at_mode == AtMode::kNone) {
            if (g_afds_pitch_mode == PitchMode::kLvlChg) g_at_mode_request = AtMode::kLvlChg;
            if (g_afds_pitch_mode == PitchMode::kVnav) g_at_mode_request = AtMode::kVnav;
        }
    } else {
        g_at_armed = 0;
        g_at_mode = AtMode::kNone;
        g_at_mode_request = AtMode::kNone;
        // While the hold timer is 1 or more, the switch may stay up although the autothrottle
        // cannot arm; after that it trips.
        if (g_at_arm_hold_timer < 1 && g_at_arm_switch == 1) at_switch_trip();
    }
    // An engine that has just come up to run trips the switch.
    auto starting = [](int e) { return g_engine_run_counter[e] >= 36 && g_engine_run_counter[e] <= 49; };
    // The window is bounded on both sides, so an engine that has been running for longer does not
    // trip the switch. Within the window, setting the switch again trips it again.
    if (g_at_arm_switch == 1 && (starting(0) || starting(1))) {
        at_switch_trip();
        g_at_mode = AtMode::kNone;
        g_at_mode_request = AtMode::kNone;
    }
    // With the OAT style option the takeoff OAT must be entered before the A/T can be armed.
    if (g_at_arm_switch == 1 && g_at_arm_hold_timer < 1 && g_options.OATstyle == 1 && g_takeoff_oat <= -1000)
        at_switch_trip();
    bool engines_running = g_engine_run_counter[0] > 36 && g_engine_run_counter[1] > 36;
    // One side whose warning is not inhibited is enough to set the warning for both. On the ground
    // both engines must be past a count of 36, so disarming with the engines off stays quiet; in
    // the air it warns regardless of them.
    if (was_armed && !g_at_armed && (engines_running || in_air_both()) &&
        (!g_afds_warn_inhibit_a || !g_afds_warn_inhibit_b))
        g_at_disc_warning[0] = g_at_disc_warning[1] = 2;
    speed_floor();
}

void retard_flag() {
    PitchMode p = g_afds_pitch_mode;
    if (p != PitchMode::kApp && p != PitchMode::kTakeoff && p != PitchMode::kGoAround) {
        if (!g_at_retard) {
            if (g_radio_altimeter_valid[0] && g_radio_altitude[0] < 27 && in_air_both()) g_at_retard = 1;
        } else if ((g_radio_altimeter_valid[0] && g_radio_altitude[0] > 27) ||
                   (g_engine_run_counter[0] > 35 && g_engine_run_counter[1] > 35) || g_at_mode == AtMode::kToga) {
            g_at_retard = 0;
        }
    }
    // This holds in every pitch mode, including the three that the block above leaves alone. Both
    // airspeeds must be below 60 to clear the flag: with 55 on one side and 65 on the other, it
    // stays.
    if (!g_at_armed || (g_adc_cas[0] < 60 && g_adc_cas[1] < 60)) g_at_retard = 0;
}

// LNAV forces a turn only toward a head leg of the active route that carries its turn direction.
void forced_turn_flag() {
    const FlightPlanLeg* head = active_route_first_leg();
    if (head == nullptr || head->turn_dir == 0) g_lnav_forced_turn = 0;
}

// A channel with neither CMD nor CWS has its timer reloaded to 63 on each update, so the count
// starts at engagement and reaches -1 after 64 updates. g_ap_hyd_ok likewise reports pressure only
// for an engaged channel and is 0 otherwise.
void engage_timers() {
    const uint8_t pressure[2] = {g_hyd_a_pressurised, g_hyd_b_pressurised};
    for (int c = 0; c < 2; ++c) {
        if (!ap_cmd(c) && !ap_cws(c)) {
            g_ap_engage_timer[c] = 63;
            g_ap_hyd_ok[c] = 0;
            continue;
        }
        if (g_ap_engage_timer[c] >= 0) --g_ap_engage_timer[c];
        g_ap_hyd_ok[c] = pressure[c] ? 1 : 0;
    }
}

// A result of 0 lets the channel stay engaged; another code drops both its CMD and CWS. The offset
// tells the channels apart in the stored reason: code 12 becomes 15012 for A and 10512 for B. Once
// a channel is off, its block is skipped, so the reason for the drop remains readable. B is
// checked after A may already have gone.
void engage_monitor() {
    if (engaged_a()) {
        int32_t c = autopilot_engage_check(1, 0);
        g_ap_disconnect_reason_a = c != 0 ? c + 15000 : 0;
        if (c != 0) g_ap_cmd_a = g_ap_cws_a = 0;
    }
    if (engaged_b()) {
        int32_t c = autopilot_engage_check(1, 1);
        g_ap_disconnect_reason_b = c != 0 ? c + 10500 : 0;
        if (c != 0) g_ap_cmd_b = g_ap_cws_b = 0;
    }
}

// A channel becomes master when it is engaged alone with the opposite flight director off, or when
// nothing is engaged and only its own flight director is on. In mixed cases no branch applies and
// the earlier master stays: with the left director switched on first and the right one second, A
// remains master.
void channel_selection() {
    bool fd_l = g_fd_switch[0] != 0, fd_r = g_fd_switch[1] != 0;
    bool none = !anything_engaged();
    if (!g_fcc_available[0] && !g_fcc_available[1]) {
        g_ap_channel = kFccMasterNone;
    } else {
        bool a = g_fcc_available[0] &&
                 ((g_ap_cmd_a && !g_ap_cmd_b && !g_ap_cws_b && !fd_r) ||
                  (g_ap_cws_a && !g_ap_cmd_a && !g_ap_cmd_b && !g_ap_cws_b && !fd_r) || (none && fd_l && !fd_r));
        bool b = g_fcc_available[1] &&
                 ((g_ap_cmd_b && !g_ap_cmd_a && !g_ap_cws_a && !fd_l) ||
                  (g_ap_cws_b && !g_ap_cmd_a && !g_ap_cmd_b && !g_ap_cws_a && !fd_l) || (none && fd_r && !fd_l));
        if (a)
            g_ap_channel = kFccMasterA;
        else if (b)
            g_ap_channel = kFccMasterB;
        else if (none && !fd_l && !fd_r)
            g_ap_channel = kFccMasterNone;
    }
    if (!none || fd_l || fd_r) return;
    // With no autopilot and both directors off, no one follows the modes, so they are dropped
    // unless a TO/GA latch holds that axis. LVL CHG and VNAV thrust depend on the pitch mode being
    // removed here, so the autothrottle falls back to speed.
    if (!g_toga_pitch_latch) {
        if (g_at_mode == AtMode::kLvlChg || g_at_mode == AtMode::kVnav) {
            g_at_mode = AtMode::kSpeed;
            g_at_mode_request = AtMode::kSpeed;
        }
        g_afds_pitch_mode = PitchMode::kNone;
        g_afds_pitch_armed = PitchMode::kNone;
    }
    if (!g_toga_roll_latch) {
        g_afds_roll_mode = kRollNone;
        g_afds_roll_armed = 0;
    }
}

// Runs after the disengagement steps, so it sees only the channels that are left. With both
// engaged the master decides, and no master means side 0. With none engaged, side 1 is taken only
// if side 0 has no valid director axis and side 1 has at least one; that validity is still the
// previous update's, since fd_validity comes later.
void side_selection() {
    bool a = engaged_a(), b = engaged_b();
    if (a && !b)
        g_ap_side = 0;
    else if (b && !a)
        g_ap_side = 1;
    else if (a && b)
        g_ap_side = g_ap_channel > 0 ? g_ap_channel - 1 : 0;
    else
        g_ap_side = !(g_fd_roll_ok[0] || g_fd_pitch_ok[0]) && (g_fd_roll_ok[1] || g_fd_pitch_ok[1]) ? 1 : 0;
}

// While no autopilot flies the roll axis the bank servo starts from the surface as it stands.
void aileron_sync() {
    // A developer roll test counts as something flying the axis, so it keeps its own command. The
    // sign is turned round: a surface at 0.2 gives a command of -0.2.
    if ((!anything_engaged() && g_afds_tuning_mode == RollTest::kNone) || g_afds_roll_mode == kRollNone)
        g_aileron_command = -tok(kTokAileron);
}

double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

// Scales the base limit by weight, Mach and altitude, each clamped first so that the factors stay
// within their ends. At 60000 kg with a weight factor of 1.5, Mach 0.3 and 15000 ft, the terms are
// 1.25, 0.9 and 0.8, which gives 0.9 of g_roll_base_limit.
void aileron_rate_limit() {
    double m = clamp(g_gross_weight_kg, 40000, 80000);
    double x = clamp(tok(kTokMach), 0.2, 0.4);
    double h = clamp(tok(kTokAltitude), 0, 30000);
    g_aileron_rate_limit = ((m - 40000) / 40000 * (g_roll_weight_factor - 1) + 1) * ((x - 0.2) / 0.2 * 0.2 + 0.8) *
                           g_roll_base_limit * (1 - h / 30000 * 0.4);
}

void fd_validity() {
    for (int side = 0; side < 2; ++side) {
        // A reason of 0 means the axis is valid. g_fd_available holds the same results interleaved
        // by side, roll before pitch, so side 1 occupies indexes 2 and 3.
        g_fd_roll_reason[side] = fd_roll_check(side);
        g_fd_pitch_reason[side] = fd_pitch_check(side);
        g_fd_roll_ok[side] = g_fd_roll_reason[side] == 0;
        g_fd_pitch_ok[side] = g_fd_pitch_reason[side] == 0;
        g_fd_available[2 * side] = g_fd_roll_ok[side];
        g_fd_available[2 * side + 1] = g_fd_pitch_ok[side];
    }
    toga_latches_and_400ft_rules();
    cws_override_thresholds();
    cws_override_rules();
}

void hdg_sel_turn_direction() {
    if (g_afds_roll_mode == kRollHdgSel && g_hdg_sel_turn_dir != 0) {
        // The chosen direction is released only within the last degree and on the side the turn
        // comes from. Turning left from 100 to 090, the error starts at -10 and the direction is
        // dropped at 091, where it is -1. A left turn toward a heading 10 degrees to the right has
        // an error of +10 and keeps its direction.
        double e = signed_angle(g_mcp_heading - g_irs_heading);
        if (g_hdg_sel_turn_dir == kTurnLeft && e >= -1 && e <= 0) g_hdg_sel_turn_dir = 0;
        if (g_hdg_sel_turn_dir == kTurnRight && e >= 0 && e <= 1) g_hdg_sel_turn_dir = 0;
    } else if (g_afds_roll_mode != kRollHdgSel) {
        g_hdg_sel_turn_dir = 0;
    }
    // Set again on each update ahead of the mode steps. vnav_target_altitude copies the MCP
    // altitude while this is set, so a step that wants VNAV to keep another target has to clear it
    // between here and there.
    g_vnav_alt_latch = 1;
}

int route_index() {
    return route_list_of(g_active_route, 0);
}

void fmc_target_speed() {
    // Only the failure of both FMCs ends the speed target. g_fmc_target_speed then keeps its last
    // value, so readers should look at g_fmc_avail too.
    g_fmc_avail = g_fmc_failed[0] && g_fmc_failed[1] ? 0 : 1;
    if (!g_fmc_avail) return;
    int side = g_ap_channel == kFccMasterB ? 1 : 0;
    // The takeoff speed the schedule flies from on the ground.
    g_mcp_speed_held = g_mcp_speed;
    int32_t reason = 0;
    double result = fmc_speed_schedule(route_index(), active_route_first_leg(), g_gross_weight, static_cast<int32_t>(g_flight_phase), g_cruise_alt,
                                       g_indicated_altitude[side].value, tok(kTokRadioHeight),
                                       tok(kTokOutsideAirTemp), tok(kTokStaticPressure), 1, g_wind_z_kt, 0, 0, &reason);
    g_fmc_target_speed = fmc_target_speed_limited(result);
}

void guidance() {
    if (!(g_fcc_available[0] || g_fcc_available[1]) || !g_mcp_powered) return;
    g_thrust_event_flags[0] = g_thrust_event_flags[1] = 0;
    // A low-pass filter that takes in 1 percent of the command per update: a step from 0 to 20
    // degrees shows as 0.2 after one update and about 12.7 after a hundred. Its pace therefore
    // depends on the update rate.
    g_lnav_bank_filtered = 0.01 * lnav_bank_command() + 0.99 * g_lnav_bank_filtered;
    lnav_vnav_engage_checks();
    if (g_at_armed)
        autothrottle_modes();
    else
        g_fma_at_mode = FmaAt::kNone;
    g_thrust_event_flags_seen[0] = g_thrust_event_flags[0];
    g_thrust_event_flags_seen[1] = g_thrust_event_flags[1];
}

// The armed roll annunciation with or without LNAV armed beside it on the approach; 2 never changes.
void remap_roll_armed(bool lnav_on_approach) {
    // The table maps 0, 1, 3, 4 and 5 to 6, 7, 8, 9 and 10, and the arithmetic below reverses it:
    // 7 gives 1, and 8 gives 8 - 6 + 1 = 3, skipping the 2 that stands for LNAV alone. A code
    // already in 6 to 10 is not mapped twice, so the step can run on every update.
    static const int32_t kWith[6] = {kArmedLnavOnly, kArmedLnavVorLoc, kArmedLnav, kArmedLnavFac,
                                     kArmedLnavBackCourse, kArmedLnavRollout};
    int32_t& c = g_lateral_mode;
    if (lnav_on_approach && c >= 0 && c <= 5 && c != kArmedLnav)
        c = kWith[c];
    else if (!lnav_on_approach && c >= kArmedLnavOnly && c <= kArmedLnavRollout)
        c = c == kArmedLnavOnly ? kArmedRollNone : c - 6 + (c >= kArmedLnavFac ? 1 : 0);
}

// LNAV may arm with a go-around only on the approach of a route that goes on into its missed approach.
bool lnav_on_approach() {
    if (!g_options.TOGAtoLNAVGoAroundRollMode || g_flight_phase <= FlightPhase::Cruise) return false;
    const FlightPlanLeg* head = active_route_first_leg();
    const bool mod_pending = route_mod_pending(g_active_route);
    if (head == nullptr || mod_pending || !leg_position_valid(head, active_route_slot())) return false;
    if (g_on_ground[g_ap_side == 1 ? 1 : 0]) return false;
    if (tok(kTokEngine1Running) == 0 || tok(kTokEngine2Running) == 0) return false;
    const bool approach = head->waypoint_type > WaypointType::kStarTransition || head->type == LegType::kRunwayExtension ||
                          head->map || head->missed_approach;
    if (!approach) return false;
    // The walk starts at the head leg itself, so a route already flying its missed approach
    // qualifies too.
    for (const FlightPlanLeg* leg = head; leg != nullptr; leg = leg->next)
        if (leg->missed_approach) return true;
    return false;
}

void mode_selection() {
    // Cleared before the early return, so that without computers LNAV is not left allowed from an
    // earlier update.
    g_lnav_allowed_in_ga = 0;
    if (!(g_fcc_available[0] || (g_fcc_available[1] && g_mcp_powered))) return;
    g_lnav_allowed_in_ga = lnav_on_approach() ? 1 : 0;
    bool none = !anything_engaged();
    if (none && !g_fd_pitch_ok[0] && !g_fd_pitch_ok[1]) {
        // With nobody using the pitch axis, the CWS reference keeps following the present attitude
        // with its sign turned round: 5 degrees nose up is stored as -5.
        g_cws_pitch_ref = -law_pitch();
        g_fma_pitch_mode = PitchFma::kNone;
        g_pitch_mode = kArmedPitchNone;
    } else {
        afds_pitch_modes();
    }
    if ((none && !g_fd_roll_ok[0] && !g_fd_roll_ok[1]) || g_afds_tuning_mode != RollTest::kNone) {
        g_fma_roll_mode = FmaRoll::kNone;
        g_lateral_mode = kArmedRollNone;
    } else {
        afds_lateral_modes();
    }
    fd_bar_smoothing();
    remap_roll_armed(g_lnav_allowed_in_ga != 0);
}

// What the displays and the MCP handlers read of this update's modes.
void publish_mode_values() {
    // VNAV's own level-off annunciation (ALT ACQ, ALT HOLD, VNAV ALT), 0 outside VNAV.
    g_vnav_state = g_afds_pitch_mode == PitchMode::kVnav ? g_fma_pitch_mode : PitchFma::kNone;
}

void route_tracking() {
    const FlightPlanLeg* head = active_route_first_leg();
    // The hold state is reset before the pause check, so leaving a hold leg clears it even while
    // the simulator is paused. On the ground only the flight phase advances; in the air the leg is
    // tracked first.
    if (g_active_route == 0 || head == nullptr || head->type != LegType::kHold || head->hold == nullptr) {
        g_lnav_hold_phase = LnavHoldPhase::kUnclassified;
        g_lnav_hold_flag_a = g_lnav_hold_flag_b = g_lnav_hold_flag_c = 0;
    }
    if (!running() || g_active_route == 0) return;
    if (tok(kTokOnGround) == 1.0) {
        flight_phase_update();
        return;
    }
    lnav_track_leg();
    if (running()) flight_phase_update();
}

// LNAV is in the hold once it has classified its entry into the head leg's racetrack.
void hold_state() {
    const FlightPlanLeg* head = active_route_first_leg();
    // Relies on route_tracking having just reset the phase for a head leg that is no hold;
    // otherwise an old classification could carry over.
    g_in_hold = g_active_route != 0 && head != nullptr && head->type == LegType::kHold && head->hold != nullptr &&
                g_afds_roll_mode == kRollLnav && g_lnav_hold_phase != LnavHoldPhase::kUnclassified;
}

double weight_lb() { return g_gross_weight_kg / kKgPerPound; }

// The N1 the engines give with the levers at idle in this flight condition.
double idle_n1() {
    return engine_n1_from_lever(0.01, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokStaticPressure), 1,
                                tok(kTokOutsideAirTemp), 1, weight_lb());
}

double net_thrust(double n1) {
    return engine_net_thrust(n1, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokOutsideAirTemp),
                             tok(kTokStaticPressure), weight_lb());
}

void vnav_descent_monitor() {
    if (!running()) return;
    double cas = tok(kTokAirspeed);
    // A target below 1.0 is a Mach number and is converted, so that the comparisons below are all
    // in knots.
    double target = g_fmc_target_speed < 1.0 ? mach_to_cas(g_fmc_target_speed) : g_fmc_target_speed;
    double trend = speed_trend_kt(10);
    const FlightPlanLeg* head = active_route_first_leg();
    bool approach = head != nullptr && head->waypoint_type > WaypointType::kStarTransition;
    double d = approach ? -1 : 0;
    if (g_afds_pitch_mode == PitchMode::kVnav && g_flight_phase > FlightPhase::Cruise) {
        // The further the speed is below target, the smaller the loss that counts. For a target of
        // 250 outside the approach, 247.5 counts only if more than 3 kt will be lost in 10
        // seconds, while 245 counts with any loss. On the approach these two thresholds sit 1 kt
        // lower, and a first test catches a milder loss from just below 249.
        bool slow = (approach && cas < target - 1 && trend < -1.5) || (cas < target - 2 + d && trend < -3) ||
                    (cas < target - 4 + d && trend < 0);
        if (slow)
            ++g_vnav_speed_dev_counter;
        else if (target - 3 < cas + trend && g_vnav_idle_counter >= 2 * kFramesPerSecond && g_vnav_speed_dev_counter >= kFramesPerSecond)
            g_vnav_speed_dev_counter = 0;
    } else if (g_vnav_speed_dev_counter >= kFramesPerSecond) {
        g_vnav_speed_dev_counter = 0;
    }
    // Speed expected to fall more than 3 kt short of target starts the idle count over at -1.
    // Otherwise it rises while the engines are near idle and stops at 37, which also spares the
    // engine model calls from then on.
    if (target - 3 > cas + trend) {
        g_vnav_idle_counter = -1;
    } else if (g_vnav_idle_counter <= 36) {
        // At idle either when the engines give little more than idle thrust or when both N1 are near it.
        double idle = idle_n1();
        double n1[2] = {tok(kTokEngine1N1), tok(kTokEngine2N1)};
        double idle_thrust = net_thrust(idle);
        if (2 * idle_thrust + 300 > net_thrust(n1[0]) + net_thrust(n1[1]) || (n1[0] < idle + 3 && n1[1] < idle + 3))
            ++g_vnav_idle_counter;
    }
    countdown_step(g_at_aux_timer);
}

// One lever's step toward idle; a lever the pilot holds is left where the command goes.
void retard_lever(int engine) {
    int32_t& command = thrust_lever_cmd(engine);
    if (command <= 0) return;
    // The command keeps falling by 10 per update even while the pilot holds the lever; in that
    // case nothing is sent and the lever's position is not touched.
    command = std::max(0, command - 10);
    if (g_thrust_lever_manual_hold[engine] >= 1) return;
    // Both marks are set before the event goes out, so that its echoes are already expected when
    // they come back through the throttle keys.
    throttle_echo_expect(engine);
    g_throttle_echo_second[engine] = 1;
    send(engine == 0 ? key_event::kThrottle1Set : key_event::kThrottle2Set, command);
    g_thrust_event_flags[engine] = 1;
    double& position = thrust_lever_pos(engine);
    // The command runs to 16383 at full travel, so 7990 becomes about 0.488. The recorded fraction
    // is measured from the lever's own idle stop to its maximum, and a zero span is skipped to
    // avoid dividing by it.
    position = command / 16383.0;
    double idle = throttle_lever_idle(engine), span = throttle_lever_max(engine) - idle;
    if (span != 0) throttle_lever_fraction_record(engine, (position - idle) / span);
    thrust_lever_driven(engine, position);
}

void vnav_idle_retard() {
    bool entry = !g_on_ground[0] && g_at_mode == AtMode::kVnav && g_vnav_thr_mode == VnavThrustDemand::kIdleDescent && g_at_armed;
    // This step only continues a retard that is already flagged and does not start one. Losing any
    // entry condition, such as the armed autothrottle, cancels the flag, so the retard does not
    // resume by itself when the condition returns.
    if (!entry || !g_idle_descent_flag) {
        g_idle_descent_flag = 0;
        return;
    }
    double cas = tok(kTokAirspeed), trend = speed_trend_kt(10);
    if (g_vnav_speed_dev_counter > 17 || cas + trend < g_fmc_target_speed - 5) g_idle_descent_flag = 0;
    double idle = idle_n1();
    // Above a lever position of 0.1, or with an engine not running, the autothrottle is given idle
    // N1 as its target. The small direct lever steps cover only the last part of the travel.
    if (!tok(kTokEngine1Running) || !tok(kTokEngine2Running) || tok(kTokThrottle1) > 0.1 ||
        tok(kTokThrottle2) > 0.1) {
        autothrottle_n1_targets(idle, idle);
        return;
    }
    retard_lever(0);
    retard_lever(1);
    // Each engine may finish by either test, N1 within 0.5 of idle or lever below 0.06, but both
    // engines must finish before the retard ends.
    if ((tok(kTokEngine1N1) < idle + 0.5 || tok(kTokThrottle1) < 0.06) &&
        (tok(kTokEngine2N1) < idle + 0.5 || tok(kTokThrottle2) < 0.06))
        g_idle_descent_flag = 0;
}

void vnav_target_altitude() {
    if (g_afds_pitch_mode == PitchMode::kVnav) {
        if (g_capture_altitude != g_capture_altitude_copy) {
            g_capture_altitude_copy = g_capture_altitude;
            g_vnav_target_changed = 0;
        }
        // On the ground the target follows the MCP and the latch is set again. In the air it
        // follows only while the latch is set; with the latch cleared, g_target_altitude keeps the
        // value another step gave it.
        if (tok(kTokOnGround) == 1.0) {
            g_vnav_alt_latch = 1;
            g_target_altitude = g_mcp_altitude;
        } else if (g_vnav_alt_latch) {
            g_target_altitude = g_mcp_altitude;
        }
        return;
    }
    // No real capture altitude equals -10000, so the next time VNAV engages, the comparison above
    // finds a change and starts afresh.
    g_capture_altitude_copy = -10000;
    g_vnav_target_changed = 0;
    g_vnav_alt_latch = 1;
    g_target_altitude = g_mcp_altitude;
}

void publish_target_altitude() { g_af_target_alt = g_target_altitude; }

void lnav_capture() {
    int r = route_index();
    // r is tested before it is used as an index, so a route that is not found reads no offset and
    // passes 0.
    if (g_lnav_capture_pending == 1)
        path_point_capture(r, r >= 0 && g_route_offset[r * 2] != 0.0 ? 1 : 0, 0);
}

void end_of_update_timers() {
    if (g_fma_at_mode != FmaAt::kThrHld) g_at_thr_hld_latch = 0;
    // Outside LNAV the timer is held at its full 180, so the countdown begins with each new LNAV
    // engagement.
    if (g_fma_roll_mode == FmaRoll::kLnav)
        countdown_step(g_lnav_hdg_display_timer);
    else
        g_lnav_hdg_display_timer = 180;
    countdown_step(g_alt_alert_knob_timer);
    // Cycles from 90 down to 0 and reloads on the step after, a period of 91 updates.
    if (--g_elevator_hold_frames < 0) g_elevator_hold_frames = 90;
}

}  // namespace

// A result above 1.0 is taken as knots, the rest as Mach. The ceiling is the lower of 340 kt and
// the airspeed of Mach 0.82, less 5 kt up to cruise and 10 kt after it. If Mach 0.82 is 300 kt, a
// cruise request of 310 returns 295; where only the fixed ceiling applies, 345 returns 335.
double fmc_target_speed_limited(double result) {
    double margin = g_flight_phase > FlightPhase::Cruise ? 10 : 5;
    double limit = mach_to_cas(0.82) - margin;
    double top = 340 - margin;
    if (result > 1.0) {
        if (result > limit) result = limit;
        if (result >= top) result = top;
        return result;
    }
    double cas = mach_to_cas(result);
    bool limited = false;
    if (cas > limit) {
        cas = limit;
        limited = true;
    }
    if (cas >= top) {
        cas = top;
        limited = true;
    }
    // A Mach within the limits goes back untouched, which avoids the small errors of a conversion
    // to airspeed and back.
    return limited ? cas_to_mach(cas) : result;
}

void afds_record_histories() {
    // Paused, slewing or on the ground, the histories stand still, so neighbouring samples may be
    // further apart in time than one update.
    if (!running() || tok(kTokOnGround) == 1.0) return;
    for (int s = 0; s < 2; ++s) {
        // What is stored is the airspeed expected in 3 seconds, not the present one.
        push(g_hist_speed[s], g_adc_cas[s] + speed_trend_kt(3));
        push(g_hist_altitude[s], g_indicated_altitude[s].value);
        push(g_hist_bank[s], signed_angle(g_adiru[s].bank));
        push(g_hist_pitch[s], g_adiru[s].pitch);
    }
    push(g_hist_fpa, flight_path_angle());
    push(g_hist_sim_altitude, tok(kTokAltitude));
    push(g_hist_heading, g_irs_heading);
    // Takes off the load that a level turn needs at this bank, 1/cos(bank), leaving only the part
    // that bends the path up or down. At 60 degrees a level turn takes 2 g, so a load factor of
    // 2.0 is stored as 0.
    push(g_hist_load, tok(kTokLoadFactor) - 1.0 / std::cos(signed_angle(g_adiru[0].bank) / kRadToDeg));
}

void autoflight_update() {
    snapshot();                                           // 1
    mcp_course_sync();                                    // 2
    mcp_timers();                                         // 3
    toga_countdown();                                     // 4
    mcp_altitude_to_scratchpad();                         // 5
    fcc_power();                                          // 6
    panel_power();                                        // 7
    simulator_autopilot_guard();                          // 9 (8, the route index, is taken where used)
    afds_record_histories();                              // 10
    g_afds_vs_command = g_flight_path_angle;              // the slope the MCP's ALT HOLD levels by
    mcp_ias_mach_changeover();                            // 11
    autothrottle_arm();                                   // 12
    retard_flag();                                        // 13
    forced_turn_flag();                                   // 14
    engage_timers();                                      // 15
    engage_monitor();                                     // 16
    channel_selection();                                  // 17
    // Placed between the choice of channel and the choice of side, so that side_selection works
    // with the engagements that remain.
    autoflight_disengage_logic(TogaRule::kLeftToSwitches);  // 18
    autoflight_pitch_disengage_logic();
    side_selection();
    ap_pitch_trim();                                      // 19
    aileron_sync();                                       // 20
    aileron_rate_limit();                                 // 21
    approach_nose_up_trim();                              // 22
    fd_validity();                                        // 23
    cruise_automation_update();                           // 24
    ap_steady_hold();                                     // 25
    hdg_sel_turn_direction();                             // 26
    fmc_target_speed();                                   // 27
    guidance();                                           // 28
    mcp_switch_lights();                                  // 29
    if (g_afds_roll_armed != 2) g_ga_lnav = 0;            // 30
    mode_selection();                                     // 31
    publish_mode_values();
    route_tracking();                                     // 32
    hold_state();
    approach_monitoring();                                // 33
    ap_disconnect_warning();                              // 34
    vnav_descent_monitor();                               // 35
    stab_trim_touchdown_guard();                          // 36
    dual_cmd_reduction();                                 // 37
    vnav_idle_retard();                                   // 38
    vnav_target_altitude();                               // 39
    publish_target_altitude();
    lnav_capture();                                       // 40
    autoland_availability();                              // 41
    end_of_update_timers();                               // 42
    altitude_alert_update();                              // 43
    glide_slope_selection_check();                        // 44
    mcp_panel_update();                                   // 45
    fma_report_changes();
}
