/*
 * Turns the selected autothrottle mode into thrust lever commands. autothrottle_modes gives the
 * landing retard first claim, then lets the mode's function set the annunciation and pass on
 * either a speed to autothrottle_speed_cmd or N1 targets to autothrottle_n1_targets. Both convert
 * N1 to a lever fraction, limit its step and end in lever_output. The retard, VNAV and TOGA
 * sequences keep their state in globals between calls, so they advance call by call.
 */
#include "autoflight/autothrottle.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_air.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/pitch_laws.h"
#include "base/frame_rate.h"
#include "systems/throttle_lever_entries.h"
#include "autoflight/mcp_records.h"
#include "controls/systems_panels/irs_panel_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "perf/drag.h"
#include "perf/engine_model.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

bool engine_runs(int e) { return tok(e == 0 ? kTokEngine1Running : kTokEngine2Running) != 0; }
double n1_now(int e) { return tok(e == 0 ? kTokEngine1N1 : kTokEngine2N1); }
double n1_previous(int e) {
    const TokenVar* t = token_record(e == 0 ? kTokEngine1N1 : kTokEngine2N1);
    return t ? t->previous.n : 0;
}
double lever_previous(int e) {
    const TokenVar* t = token_record(e == 0 ? kTokThrottle1 : kTokThrottle2);
    return t ? t->previous.n : 0;
}
double lever_now(int e) { return tok(e == 0 ? kTokThrottle1 : kTokThrottle2); }

double lever_for(double n1) {
    return lever_for_target_n1(n1, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokStaticPressure),
                               tok(kTokOutsideAirTemp), gross_weight_lb());
}

double thrust_at(double n1) {
    return engine_net_thrust(n1, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokOutsideAirTemp),
                             tok(kTokStaticPressure), gross_weight_lb());
}

double idle_n1() { return at_n1_from_lever(0.01); }

double min_lever(int e) { return std::max(0.0, g_lever_min_fraction[e]); }
double max_lever(int e) {
    if (g_lever_max[e] > 0) return g_lever_max[e];
    return lever_for(g_rated_n1_limit[e] > 0 ? g_rated_n1_limit[e] : 95);
}

int air_side() { return IRS_Switch_Status == 2 ? 1 : 0; }
double ias() { return g_adiru[air_side()].ias; }
// Feet per second to knots, a factor of about 0.59: a trend of 10 gives 5.9 kt per second.
double trend_kt_s() { return g_speed_trend * 0.3048 * 3.6 / 1.852; }

bool set(double v) { return v > 0; }

// The lever command of the fraction: stored, and sent unless the pilot holds the lever.
void lever_output(int e, double lever, bool animate = true) {
    int32_t command = static_cast<int32_t>(lever * 16383 + 0.5);
    if (!g_at_armed || !g_at_available || command < 0 || !engine_runs(e) || !std::isfinite(lever)) return;
    (e == 0 ? g_thrust_lever_cmd_1 : g_thrust_lever_cmd_2) = command;
    g_thrust_event_flags[e] = 1;
    if (g_thrust_lever_manual_hold[e] > 0) return;
    throttle_echo_expect(e);
    g_throttle_echo_second[e] = 1;
    trigger_key_event(e == 0 ? key_event::kThrottle1Set : key_event::kThrottle2Set, static_cast<uint32_t>(command));
    // The recorded fraction is within the lever's own range: with limits 0 and 0.8 a command of
    // 0.4 is recorded as 0.5.
    double lo = min_lever(e), span = max_lever(e) - lo;
    if (animate && span > 0) throttle_lever_fraction_record(e, (command / 16383.0 - lo) / span);
}

bool retard_conditions() {
    bool approach = g_afds_pitch_mode == PitchMode::kApp && g_radio_altimeter_valid[0] && g_radio_altitude[0] < 27 &&
                    g_at_mode != AtMode::kToga;
    return (approach || g_at_retard) && g_at_mode != AtMode::kNone && g_at_mode != AtMode::kToga;
}

bool approach_below_50() {
    return g_afds_pitch_mode == PitchMode::kApp && g_radio_altimeter_valid[0] && g_radio_altitude[0] < 50 &&
           g_at_mode != AtMode::kToga;
}

double mcp_target_kt() { return g_mcp_ias_mach ? g_mcp_speed : mach_to_cas(g_mcp_speed / 1000.0); }

void speed_mode() {
    g_fma_at_mode = FmaAt::kMcpSpd;
    // Between 50 and 27 ft in approach the levers stay where they are: the annunciation is set but
    // no command follows until the retard.
    if (approach_below_50()) return;
    if (g_mcp_ias_mach)
        autothrottle_speed_cmd(g_mcp_speed, true);
    else
        autothrottle_speed_cmd(g_mcp_speed / 1000.0, false);
}

void to_reference() { autothrottle_n1_targets(g_n1_ref[0], g_n1_ref[1]); }

void lvl_chg_mode() {
    if (g_lvl_chg_small && g_options.IntelligentLVLCHG) {
        speed_mode();
        return;
    }
    if (g_target_altitude <= g_adiru[0].altitude) {
        // In a descent the levers move just while the flag is 2; reaching idle sets 3, which lands
        // in this ARM branch on the next call.
        if (g_speed_reversion_flag != 2) {
            g_fma_at_mode = FmaAt::kArm;
            return;
        }
        double idle[2];
        for (int e = 0; e < 2; ++e) idle[e] = at_n1_from_lever(g_lever_min_fraction[e] > 0 ? g_lever_min_fraction[e] : 0.01);
        if (n1_now(0) < idle[0] + 2.5 && n1_now(1) < idle[1] + 2.5) {
            g_fma_at_mode = FmaAt::kArm;
            g_speed_reversion_flag = 3;
            return;
        }
        autothrottle_n1_targets(idle[0], idle[1]);
        g_fma_at_mode = FmaAt::kRetard;
        return;
    }
    g_fma_at_mode = FmaAt::kN1;
    if (!running() || !in_air_both()) return;
    to_reference();
}

void vnav_mode() {
    if (g_flight_phase < FlightPhase::Preflight || g_flight_phase > FlightPhase::Approach || !in_air_both()) return;
    // The FMC target carries no unit: up to 1.0 it is Mach, so 0.78 is converted and 280 is taken
    // as knots.
    double target = g_fmc_target_speed <= 1.0 ? mach_to_cas(g_fmc_target_speed) : g_fmc_target_speed;
    if (g_vnav_level == 1 || g_vnav_speed_dev_counter > 17) {
        g_fma_at_mode = FmaAt::kFmcSpd;
        g_vnav_thr_state = VnavThrust::kSpeedOnThrust;
        autothrottle_speed_cmd(target, true);
        return;
    }
    if (g_vnav_thr_mode != VnavThrustDemand::kIdleDescent) {
        g_vnav_thr_state = VnavThrust::kClimb;
        if (g_flight_phase == FlightPhase::Preflight) {
            bool thr_hld = g_fma_at_mode == FmaAt::kThrHld;
            // THR HLD gives way to ARM above 800 ft, and ARM then holds off N1 in this branch
            // while the phase stays Preflight.
            if (thr_hld && g_radio_altimeter_valid[0] && g_radio_altitude[0] > 800) {
                g_fma_at_mode = FmaAt::kArm;
                return;
            }
            if ((thr_hld || g_fma_at_mode == FmaAt::kArm) && g_fma_at_mode != FmaAt::kN1) return;
        }
        g_fma_at_mode = FmaAt::kN1;
        to_reference();
        return;
    }
    // An idle descent runs through kRetard and then kIdle, each started with a count of 36 in
    // g_at_aux_timer, which this function sets but does not count down.
    if (g_vnav_thr_state == VnavThrust::kClimb || g_vnav_thr_state == VnavThrust::kSpeedOnThrust) {
        g_vnav_thr_state = VnavThrust::kRetard;
        g_at_aux_timer = 36;
    }
    if (g_vnav_thr_state == VnavThrust::kRetard) {
        double idle = idle_n1() + 1.7;
        // Both engines must be below idle plus 1.7 and the count must have run out; until then
        // this branch sends no lever command.
        if (n1_now(0) >= idle || n1_now(1) >= idle || g_at_aux_timer >= 0) {
            g_fma_at_mode = FmaAt::kRetard;
            g_idle_descent_flag = 1;
            return;
        }
        g_vnav_thr_state = VnavThrust::kIdle;
        g_at_aux_timer = 36;
    }
    g_fma_at_mode = FmaAt::kArm;
    if (g_vnav_thr_state != VnavThrust::kIdle || g_at_aux_timer < 0) return;
    for (int e = 0; e < 2; ++e) {
        if (!engine_runs(e)) continue;
        int32_t& c = e == 0 ? g_thrust_lever_cmd_1 : g_thrust_lever_cmd_2;
        // Walks the levers back from the stored command, 10 of 16383 counts a call: 500 becomes
        // 490, and 0 is the floor.
        lever_output(e, std::max(0, c - 10) / 16383.0);
    }
}

void toga_mode() {
    if (!g_ga_active) {
        double ra = g_radio_altitude[0];
        bool ra_ok = g_radio_altimeter_valid[0] != 0;
        // The else chain allows one step a call: N1, THR HLD above 84 kt on the ground, ARM above
        // 800 ft airborne, then N1 again above THR_REDUCTION if the option is on. Airborne, that
        // last N1 cannot drop back to THR HLD.
        if (g_toga_thrust_state == TogaThrust::kN1 && !in_air_both() && ias() > 84) {
            g_toga_thrust_state = TogaThrust::kThrHld;
            g_at_thr_hld_latch = 1;
        } else if (g_toga_thrust_state == TogaThrust::kThrHld && in_air_both() && ra_ok && ra > 800) {
            g_toga_thrust_state = TogaThrust::kArm;
        } else if (g_toga_thrust_state == TogaThrust::kArm && g_options.AutoThrustReduction && ra_ok && ra > THR_REDUCTION) {
            g_toga_thrust_state = TogaThrust::kN1;
        }
        switch (g_toga_thrust_state) {
        case TogaThrust::kN1: g_fma_at_mode = FmaAt::kN1; to_reference(); break;
        case TogaThrust::kThrHld:
            g_fma_at_mode = FmaAt::kThrHld;
            if (g_at_thr_hld_latch) to_reference();
            break;
        case TogaThrust::kArm: g_fma_at_mode = FmaAt::kArm; break;
        case TogaThrust::kGa: g_fma_at_mode = FmaAt::kGa; break;
        default: g_fma_at_mode = FmaAt::kNone; break;
        }
        return;
    }
    if (engine_runs(0) && engine_runs(1) && !g_ga_full_thrust) {
        g_fma_at_mode = FmaAt::kGa;
        double n1 = reduced_go_around_n1(2000, tok(kTokMach));
        // The smaller value wins, so the reduced go-around asks for no more than the reference.
        // With an engine out the full reference below applies.
        autothrottle_n1_targets(std::min(n1, g_n1_ref[0]), std::min(n1, g_n1_ref[1]));
        return;
    }
    g_fma_at_mode = FmaAt::kN1;
    to_reference();
}

}  // namespace

double at_n1_from_lever(double lever) {
    return engine_n1_from_lever(lever, tok(kTokAltitude), tok(kTokAirspeed), tok(kTokStaticPressure), 1,
                                tok(kTokOutsideAirTemp), 1, gross_weight_lb());
}

void autothrottle_modes() {
    // Climbing back to 27 ft rearms the retard, so the next descent below it drives the levers to
    // idle again.
    if (g_radio_altitude[0] >= 27) g_retard_state = LandingRetard::kNone;
    if (retard_conditions()) {
        if (!g_at_armed) {
            g_fma_at_mode = FmaAt::kNone;
            return;
        }
        if (g_retard_state == LandingRetard::kNone) g_retard_state = LandingRetard::kRetarding;
        if (g_retard_state == LandingRetard::kRetarding) {
            double idle = idle_n1();
            autothrottle_n1_targets(idle, idle);
            g_fma_at_mode = FmaAt::kRetard;
            if (n1_now(0) <= idle && n1_now(1) <= idle) {
                g_retard_state = LandingRetard::kLeversAtIdle;
                g_fma_at_mode = FmaAt::kArm;
            }
            return;
        }
        g_fma_at_mode = FmaAt::kArm;
        return;
    }
    switch (g_at_mode) {
    case AtMode::kArmed: g_fma_at_mode = FmaAt::kArm; break;
    case AtMode::kSpeed: speed_mode(); break;
    case AtMode::kLvlChg: lvl_chg_mode(); break;
    case AtMode::kVnav: vnav_mode(); break;
    case AtMode::kN1:
        g_fma_at_mode = FmaAt::kN1;
        if (!approach_below_50()) to_reference();
        break;
    case AtMode::kToga: toga_mode(); break;
    default: break;
    }
}

// Works from the speed expected in three seconds: trend damping, error and recent error history
// make an N1 correction, which is added to the engines' previous N1 and turned into a rate-limited
// lever step. A Mach target becomes calibrated knots first, with 1.5 times the history gain.
void autothrottle_speed_cmd(double v, bool knots) {
    double k = update_rate();
    double kp = 1 / k, ki = 0.05 / k;
    if (!knots) {
        v = mach_to_cas(v);
        ki = 0.075 / k;
    }
    const SpeedLimits& l = g_speed_limits;
    bool low_ref =
        set(l.low_speed_ref) && set(g_min_manoeuvre_speed) && l.low_speed_ref_flags[0] && l.low_speed_ref_flags[1];
    // The low limits come first in the chain and so win over the maximum. With a minimum manoeuvre
    // speed of 180 a target of 170 becomes 185; with a maximum of 340, 345 becomes 339.
    if (low_ref && v < l.low_speed_ref + 5)
        v = l.low_speed_ref + 5;
    else if (set(g_min_manoeuvre_speed) && v < g_min_manoeuvre_speed + 5)
        v = g_min_manoeuvre_speed + 5;
    else if (set(g_vmax_speed) && v > g_vmax_speed - 1)
        v = g_vmax_speed - 1;
    int side = air_side();
    double w = g_adiru[side].ias + trend_kt_s() * 3;
    // Holds the error within 10 kt: at a steady 220 a target of 250 works as 230, giving an error
    // of -10.
    double t = clamp(v, w - 10, w + 10);
    double e = w - t;
    double ka = 10;
    // Too fast by 5 to 10 kt, the trend damping fades from 10 to 0, with 5 left at 7.5 kt, so it
    // does not add thrust against a wanted deceleration.
    if (e > 5) ka = 10 * (1 - (std::min(e, 10.0) - 5) / 5);
    double trend = g_speed_trend;
    double c;
    if (std::fabs(e) <= 5) {
        double s = 0;
        // Samples 5 kt or more off the target are left out, so an old speed change does not build
        // up in the sum.
        for (double h : g_hist_speed[side])
            if (std::fabs(h - t) < 5) s += h - t;
        c = -trend * ka - e * kp - 0.3 * ki * s;
    } else {
        // Grows with the square of the error yet meets the linear term at 5 kt: 5 * kp there, 20 *
        // kp at 10 kt.
        double ee = clamp(e, -30, 30);
        c = -trend * ka - (std::fabs(ee) * kp / 5) * ee;
    }
    c = clamp(c, -25, g_vnav_speed_dev_counter < kFramesPerSecond ? 25 : 5);
    bool e1 = engine_runs(0), e2 = engine_runs(1);
    double base = e1 && e2 ? (n1_previous(0) + n1_previous(1)) / 2 : e1 ? n1_previous(0) : n1_previous(1);
    // Largest lever step a call: 0.0075 at sea level, 0.015 at 40000 ft, ten times that while the
    // floor timer runs.
    double r = 0.0075 * (1 + tok(kTokAltitude) / 40000) * (g_at_floor_timer > 0 ? 10 : 1);
    if (!running() || g_on_ground[0] || !g_at_armed || !g_at_available || !std::isfinite(c)) return;
    double demand = std::max(base + c, idle_n1());
    for (int eng = 0; eng < 2; ++eng) {
        if (!engine_runs(eng)) continue;
        double p = lever_now(eng);
        double lever = clamp(lever_for(demand), p - r, p + r);
        // The lever limits come after the step limit and win over it, the minimum last.
        lever = std::min(lever, max_lever(eng));
        lever = std::max(lever, min_lever(eng) + 0.01);
        lever_output(eng, lever);
    }
}

double autothrottle_lever_rate(int e, double target) {
    bool air = in_air_both();
    double v = ias();
    double o;
    if (air && ((set(g_min_manoeuvre_speed) && v < g_min_manoeuvre_speed + 6) ||
                (set(g_vmax_speed) && v > g_vmax_speed - 3))) {
        o = 0.025;
    } else if (retard_conditions()) {
        o = g_at_mode == AtMode::kToga ? (g_ga_active ? 0.015 : 0.006) : 0.0025;
    } else if (g_at_mode == AtMode::kToga) {
        o = g_ga_active ? 0.015 : 0.006;
    } else {
        o = 0.001;
        double present = n1_previous(e);
        if (target > present) {
            double d = thrust_at(at_n1_from_lever(lever_previous(e))) - thrust_at(present);
            // A lever already asking for much more thrust than the engine gives slows down: a
            // surplus of 1650 gives 0.000625, 2500 or more 0.00025.
            if (d > 800) o = 0.001 * (1 - 0.75 * (clamp(d, 800, 2500) - 800) / 1700);
        }
    }
    if (air) {
        double mcp = mcp_target_kt();
        // Faster the further the speed lags the MCP: at 240 with 253 selected the factor is 11,
        // turning 0.001 into 0.011.
        if (mcp > v + 3) o = std::min(o * (mcp - (v + 3) + 1), 0.025);
    }
    return o;
}

// The N1 that holds level flight at the speed: half the drag from each engine.
static double level_flight_n1(double speed) {
    double drag = perf_table_weight_speed_alt(tok(kTokAltitude), speed, gross_weight_lb(), 0, 0) / 2;
    double lo = 0, hi = 1, n1 = 0;
    // Bisection, which relies on thrust rising with the lever; ten halvings narrow it to about
    // 0.001. If full thrust falls short the result tends to full lever.
    for (int i = 0; i < 10; ++i) {
        double mid = (lo + hi) / 2;
        n1 = at_n1_from_lever(mid);
        if (thrust_at(n1) >= drag) hi = mid;
        else lo = mid;
    }
    return n1;
}

void autothrottle_n1_targets(double n1_left, double n1_right) {
    const double targets[2] = {n1_left, n1_right};
    bool air = in_air_both();
    for (int e = 0; e < 2; ++e) {
        double n = targets[e];
        // The negated test also catches NaN; that engine is skipped and the other still served.
        if (!(n > 0) || !std::isfinite(n)) continue;
        double v = ias();
        if (air && g_afds_pitch_mode != PitchMode::kLvlChg && g_afds_pitch_mode != PitchMode::kVnav) {
            double limit = -1;
            // From 3 kt below the manoeuvre maximum upwards, level-flight thrust for 1 kt under
            // that speed replaces the N1 target; otherwise Vmax does the same.
            if (set(g_max_manoeuvre_speed) && set(g_vmax_speed) && v > g_max_manoeuvre_speed - 3)
                limit = g_max_manoeuvre_speed;
            else if (set(g_vmax_speed) && v > g_vmax_speed - 3) limit = g_vmax_speed;
            if (limit > 0) {
                n = level_flight_n1(limit - 1);
                // Two seconds ahead on the trend, a speed under the minimum calls for full lever
                // and one over Vmax for zero lever.
                double p = v + 2 * trend_kt_s();
                if (set(g_min_manoeuvre_speed) && p < g_min_manoeuvre_speed) n = at_n1_from_lever(1.0);
                else if (set(g_vmax_speed) && p > g_vmax_speed) n = at_n1_from_lever(0);
            }
        }
        double lp = lever_for(n);
        if (!running() || !(air || g_at_mode == AtMode::kToga)) continue;
        double o = autothrottle_lever_rate(e, targets[e]);
        double p = lever_previous(e);
        double ln = lever_for(n1_previous(e));
        double lever;
        // When the lever trails both the present N1's position and the target's by more than 0.05
        // it jumps 0.05: 0.40 against 0.50 and 0.60 goes to 0.45. The same holds downwards.
        // Otherwise it rises by the rate, or falls by up to twice the rate without passing the
        // target.
        if (ln - 0.05 > p && lp - 0.05 > p) lever = p + 0.05;
        else if (p > ln + 0.05 && p > lp + 0.05) lever = p - 0.05;
        else if (lp > p + o) lever = p + o;
        else lever = std::max(p - 2 * o, lp);
        lever_output(e, lever, !(g_fma_at_mode == FmaAt::kThrHld && g_at_thr_hld_latch));
    }
}
