/*
 * Advances a flight profile by dt seconds, backward along a trajectory or forward as a prediction,
 * with the same two templates. The thrust step picks idle, climb limit or matched thrust from
 * where altitude and speed stand against their targets; the state step turns thrust less drag into
 * vertical speed and acceleration, then integrates altitude, speed and weight. The thrust step
 * therefore has to run first on the same point, whose drag the caller has already filled in. The
 * previous point serves to limit how fast N1 and vertical speed change.
 */
#include "fmc/core/prediction_steps.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/trajectory.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "perf/n1_limit_select.h"
#include "perf/speed_trend.h"
#include "sim/aircraft_config.h"

namespace {

constexpr double kFpmPerKnotGradient = 101.26859466666666;
constexpr double kMinFuelFlow = 887.0;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// The step's air and engine conditions shared by the thrust and the state step.
struct Air {
    double pressure16, theta, mach, weight_lb;
};

template <class S>
Air air_of(const S& s) {
    Air a;
    // The engine functions take the pressure in sixteenths of a hPa, so 1013.25 hPa is passed as
    // 16212.
    a.pressure16 = isa_pressure_hpa(s.altitude) * 16.0;
    a.theta = isa_temperature_ratio(s.altitude);
    // The divisor is the speed of sound in knots at the standard temperature of the altitude,
    // about 661 at sea level; the point's own temperature plays no part.
    a.mach = s.tas / (38.967854 * std::sqrt(a.theta * 518.67 / 1.8));
    a.weight_lb = s.weight * kPoundsPerKg;
    return a;
}

template <class S>
double net_thrust(const S& s, const Air& a, double n1) {
    return engine_net_thrust(n1, s.altitude, s.speed, s.temperature, a.pressure16, a.weight_lb);
}

template <class S>
double rate_limited_n1(double n1, const S& previous, int32_t dt) {
    // An N1 of 0 means there is no earlier value to limit against, so the first one is taken
    // whole. After that it moves by at most 5 per second: from 40 to no more than 45 with dt 1.
    if (previous.engine_n1 == 0.0) return n1;
    const double limit = 5.0 * dt;
    return std::clamp(n1, previous.engine_n1 - limit, previous.engine_n1 + limit);
}

// N1 of the lever that gives total thrust T, each engine half of it.
template <class S>
void match_thrust(S& s, const Air& a, double total) {
    s.engine_n1 = lever_for_thrust(total * 0.5, s.altitude, s.speed, a.pressure16, 1, s.temperature, 1, a.weight_lb);
    s.thrust = total;
}

double clamp_to_previous(double vs, double previous_vs, int32_t dt) {
    // At most 200 ft/min of change per second, so 400 ft/min for a dt of 2.
    const double limit = 200.0 * dt;
    return std::clamp(vs, previous_vs - limit, previous_vs + limit);
}

// Descending and the speed against its target in the member's own reading: the backward member climbs back
// up, so its descending branches lie below the target altitude and its decelerating ones below the target speed.
struct Branch {
    bool descending, climbing, at_speed, too_fast;
};

template <bool backward, class S>
Branch branch_of(const S& s) {
    Branch b;
    b.descending = backward ? s.altitude < s.target_altitude : s.altitude > s.target_altitude;
    b.climbing = backward ? s.altitude > s.target_altitude : s.altitude < s.target_altitude;
    b.at_speed = std::fabs(s.speed - s.target_speed) <= 0.5;
    // Can be true inside the 0.5 kt band as well, so at_speed has to be tested along with it or
    // before it.
    b.too_fast = backward ? s.speed < s.target_speed : s.speed > s.target_speed;
    return b;
}

template <bool backward, class S>
void thrust_step(S* s, const S* previous, int32_t dt) {
    if (!s || !previous) return;
    const Air a = air_of(*s);
    const Branch b = branch_of<backward>(*s);
    const bool on_path = s->path_angle != 0.0;
    if (on_path) {
        const double ground_speed = backward ? s->tas + s->wind : s->tas;
        // A 3 degree path at 250 kt gives about -1327 ft/min before the limit against the previous
        // point.
        const double v = -std::fabs(std::tan(s->path_angle * kDegToRad)) * ground_speed * kFpmPerKnotGradient;
        s->vertical_speed = clamp_to_previous(v, previous->vertical_speed, dt);
    }
    enum { kIdle, kClimb, kMatched } kind;
    double matched = 0.0;
    if (b.descending) {
        // Without a path angle a descent is flown at idle. On a path the angle is fixed and thrust
        // controls the speed: idle when too fast, climb thrust when too slow, matched thrust
        // within the band.
        if (!on_path || (!b.at_speed && b.too_fast)) {
            kind = kIdle;
        } else if (b.at_speed) {
            kind = kMatched;
            matched = s->vertical_speed * 0.3048 / 60.0 * a.weight_lb / std::max(s->tas, 1.0) + s->drag;
        } else {
            kind = kClimb;
        }
    } else if (b.climbing) {
        kind = kClimb;
    } else if (b.at_speed) {
        kind = kMatched;
        matched = s->drag;
    } else {
        kind = b.too_fast ? kIdle : kClimb;
    }
    // Within 1,000 ft below the target the backward member blends the thrust and matches the lever again:
    // the first match's N1 would be overwritten unread, so only its thrust is kept.
    const bool blend = backward && b.descending && s->altitude > s->target_altitude - 1000.0;
    if (kind == kMatched) {
        if (blend) s->thrust = matched;
        else match_thrust(*s, a, matched);
    } else {
        double n1 = kind == kIdle
                        ? engine_n1_from_lever(0.01, s->altitude, s->speed, a.pressure16, 1, s->temperature, 1,
                                               a.weight_lb)
                        : n1_limit_select(0, s->phase, 0, s->altitude, s->speed, s->temperature, a.pressure16, 1,
                                          a.weight_lb);
        // The limit applies to idle and climb thrust, and the thrust is computed from the limited
        // N1, so it lags while the engine spools. A matched thrust sets its N1 outright.
        s->engine_n1 = rate_limited_n1(n1, *previous, dt);
        s->thrust = 2.0 * net_thrust(*s, a, s->engine_n1);
    }
    if (blend) {
        // f grows from 0 at 1000 ft below the target to 1 at the target. At 500 ft below, off a
        // path, with thrust 2000 and drag 10000, the floor is 2500 and the result 2250.
        const double f = (s->altitude - (s->target_altitude - 1000.0)) / 1000.0;
        const double k = on_path ? 0.3 : 0.25;
        match_thrust(*s, a, s->thrust + (std::max(s->thrust, k * s->drag) - s->thrust) * f);
    }
}

template <bool backward, class S>
void state_step(double floor_altitude, S* s, const S* previous, int32_t dt) {
    if (!s || !previous) return;
    const Air a = air_of(*s);
    const Branch b = branch_of<backward>(*s);
    const double tas = std::max(s->tas, 1.0);
    const double m2 = a.mach * a.mach;
    // The acceleration factor for a climb or descent at constant CAS: part of the excess thrust
    // goes into the changing true airspeed, so the rates below are divided by it. It is about 1.13
    // at Mach 0.5 and 15 deg C, and stays 1 at zero Mach, where the formula would divide by zero.
    double e = 1.0;
    if (m2 > 0.0) {
        const double q = 1.0 + 0.2 * m2;
        const double q25 = q * q * std::sqrt(q);
        e = (q25 * q - 1.0) / (q25 * 0.7 * m2) - 54.82428344999999 / (s->temperature + 273.15);
        e = e * (1.4 * m2 * 0.5) + 1.0;
    }
    const double excess = (s->thrust - s->drag) / a.weight_lb;
    // The vertical speed in ft/min if all excess thrust went into height: an excess of 0.05 at 300
    // kt gives about 1519.
    const double r = tas * 1.852 * 1000.0 / 60.0 * 3.28084 * excess;
    const double gradient = s->vertical_speed / 60.0 * 0.3048 / (tas * 1852.0 / 3600.0);
    // What the flight path does not use up, in knots per second: an excess of 0.05 on a gradient
    // of 0.03 leaves about 0.38.
    auto accel = [&](double x) { return (x - gradient) * 32.174049 * 0.3048 * 3.6 / 1.852; };
    // Toward the target: a positive acceleration where the branch accelerates, else negative.
    auto sign_rule = [&](double acc, bool wanted_positive) {
        // An acceleration of the wrong sign is turned round going backward and dropped going
        // forward: -0.3 where a positive one is wanted becomes 0.3 or 0.
        if ((acc > 0.0) == wanted_positive || acc == 0.0) return acc;
        return backward ? -acc : 0.0;
    };
    const double pvs = previous->vertical_speed;
    double vs = 0.0, acc = 0.0;
    VerticalStep mode;
    if (!b.descending && !b.climbing) {
        if (b.at_speed) {
            mode = VerticalStep::kLevelAtSpeed;
        } else {
            const bool slower = backward ? s->speed >= previous->speed : s->speed <= previous->speed;
            mode = slower ? VerticalStep::kLevelSlowing : VerticalStep::kLevelAccelerating;
            acc = sign_rule((s->thrust - s->drag) * kKgPerPound * 9.8 / s->weight * 3.6 / 1.852, !b.too_fast);
            if (acc < 0.0) acc = std::max(acc, -1.3);
            // Slowing is strengthened but still held to -1.3: -0.8 becomes -1.12, while -1.0 stops
            // at -1.3.
            if (mode == VerticalStep::kLevelSlowing) acc = std::max(acc * 1.4, -1.3);
        }
        // With a constraint, the last 0.5 of the leg carries the previous vertical speed on
        // instead of levelling off. The constexpr test discards this for the forward member, whose
        // type need not have these fields.
        if constexpr (backward)
            if (s->constraint_distance != 0.0 && s->constraint_height != 0.0 && s->leg_remaining < 0.5) vs = pvs;
    } else if (b.descending) {
        if (s->path_angle != 0.0) {
            mode = VerticalStep::kDescentOnPath;
            vs = -std::fabs(std::tan(s->path_angle * kDegToRad)) * (s->tas + s->wind) * kFpmPerKnotGradient;
            if (b.at_speed) {
                acc = 0.0;
            } else if (b.too_fast) {
                acc = -std::fabs(accel((s->thrust - 2.0 * s->drag) / a.weight_lb));
                acc = backward ? std::max(acc, -0.32) : std::min(acc, -0.32);
            } else {
                acc = sign_rule(accel((2.0 * s->thrust - s->drag) / a.weight_lb), true);
            }
        } else {
            if (b.at_speed) {
                mode = VerticalStep::kDescentAtSpeed;
                vs = descent_rate_factor(s->altitude, (s->thrust - s->drag) * s->tas * kFpmPerKnotGradient /
                                                          a.weight_lb);
            } else if (b.too_fast) {
                mode = VerticalStep::kDescentTooFast;
                // Only 65% of the rate goes into descending while speed is lost: -2000 becomes
                // -1300, then -1170 at or below 10000 ft through descent_rate_factor.
                vs = descent_rate_factor(s->altitude, 0.65 * r / e);
                acc = -std::fabs(accel(excess));
                acc = backward ? std::min(acc, -0.32) : std::max(acc, -0.32);
            } else {
                mode = VerticalStep::kDescentAccelerating;
                vs = descent_rate_factor(s->altitude, std::min((backward ? 1.59 : 1.5) * r / e, -1000.0));
                acc = std::min(sign_rule(accel(excess), true), 1.0);
                const int32_t c = s->speed_code;
                if (c == 58 || c == 60 || c == 62 || c == 68 || c == 81) {
                    const double new_alt = s->altitude + (backward ? -1.0 : 1.0) * dt * vs / 60.0;
                    const double cas = airspeed_tas_to_cas(s->speed, new_alt, s->temperature, 1, 0.0, 0, 0,
                                                           a.weight_lb);
                    acc = std::max(acc, 1.5 * std::fabs(perf_gradient(new_alt, cas, vs)));
                }
            }
            vs = std::min(clamp_to_previous(vs, pvs, dt), 0.0);
            // Comes last and so overrides the rate limit: from level with dt 1 the limit allows
            // -200, but within 2000 ft of the floor altitude the result is -800.
            if ((s->altitude - floor_altitude) < 2000.0 && vs > -800.0) vs = -800.0;
        }
    } else {
        if (b.at_speed) {
            mode = VerticalStep::kClimbAtSpeed;
            vs = descent_rate_factor(s->altitude, r / e);
        } else if (b.too_fast) {
            mode = VerticalStep::kClimbTooFast;
            // Climbing too fast trades speed for height, hence the raised rate and a deceleration
            // of at least 0.4; the accelerating branch below gives up half its rate instead.
            vs = std::max(1.5 * r / e, 1000.0);
            acc = std::min(accel(excess), -0.4);
        } else {
            mode = VerticalStep::kClimbAccelerating;
            vs = 0.5 * r / e;
            acc = std::min(sign_rule(accel(excess), true), 1.0);
        }
        vs = std::max(clamp_to_previous(vs, pvs, dt), 0.0);
    }
    // Removes the remaining difference inside the band; acceleration is 0 in the at-speed
    // branches, so the speed then stays on target.
    if (b.at_speed) s->speed = s->target_speed;
    s->vertical_speed = vs;
    s->acceleration = acc;
    s->vertical_mode = mode;

    const double sign = backward ? -1.0 : 1.0;
    const double old_alt = s->altitude, old_speed = s->speed;
    // Going backward, a descent raises the altitude: -1200 ft/min over 5 s adds 100 ft.
    s->altitude += sign * dt * vs / 60.0;
    s->speed += sign * dt * acc;
    auto passes = [](double before, double after, double target) {
        return (before < target && after > target) || (before > target && after < target);
    };
    if (passes(old_speed, s->speed, s->target_speed)) s->speed = s->target_speed;
    // Stopping exactly on the target matters, since branch_of counts as level only an altitude
    // equal to it; overshooting would flip between climb and descent.
    if (passes(old_alt, s->altitude, s->target_altitude)) s->altitude = s->target_altitude;
    s->fuel_flow = std::max(g_fuel_flow_scalar * g_tsfc * s->thrust * 0.5, kMinFuelFlow);
    // The flow is in pounds per hour for one engine, hence the factor 2: at the minimum flow, 60 s
    // burn about 13.4 kg. Going backward that fuel is put back on; going forward the weight stops
    // at the ZFW.
    const double burnt = dt * s->fuel_flow / 3600.0 * kKgPerPound * 2.0;
    s->weight = backward ? s->weight + burnt : std::max(s->weight - burnt, g_zfw);
}

}  // namespace

// Scales descents only: 0.90 up to 10000 ft, falling linearly to 0.88 at 18000 and 0.83 at 30000,
// then constant. At 14000 ft the factor is 0.89, so -2000 becomes -1780.
double descent_rate_factor(double h, double v) {
    if (v >= 0.0) return v;
    if (h <= 10000.0) return v * 0.90;
    if (h <= 18000.0) return v * (0.90 - (h - 10000.0) / 8000.0 * 0.02);
    return v * (0.88 - (std::min(h, 30000.0) - 18000.0) / 12000.0 * 0.05);
}

void trajectory_thrust_step(TrajectoryPoint* point, const TrajectoryPoint* previous, int32_t dt) {
    thrust_step<true>(point, previous, dt);
}

// The end altitude does not stop the stepping; it only sets where the 800 ft/min minimum descent
// applies. The caller has to decide when the path ends.
void trajectory_step_back(double end_altitude, TrajectoryPoint* point, const TrajectoryPoint* previous, int32_t dt) {
    state_step<true>(end_altitude, point, previous, dt);
}

void prediction_thrust_step(PredictionContext* state, const PredictionContext* previous, int32_t dt) {
    thrust_step<false>(state, previous, dt);
}

// Expects prediction_thrust_step to have set this state's thrust; a null state or previous leaves
// everything unchanged.
void prediction_step(double reference_altitude, PredictionContext* state, const PredictionContext* previous,
                     int32_t dt) {
    state_step<false>(reference_altitude, state, previous, dt);
}
