/*
 * Builds the descent path backward, from the route's end toward the aircraft, in steps of a few
 * seconds. trajectory_integrate sets up one working point, walks the legs toward the origin and
 * lets step() move the point and append it to g_trajectory. At each route point reached it
 * compares altitude and speed with that leg's constraints; on a miss it cuts the path back to
 * where the segment began and flies it again toward the constraint. The run ends at the top of
 * descent, at the aircraft or at the step cap. Its inputs and counters sit in s_run, which the
 * helpers read, so one run must finish before another starts.
 */
#include "fmc/core/trajectory_run.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/state_lock.h"
#include "base/units.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/core/distance_to_go.h"
#include "fmc/core/fmc_speed_schedule.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/prediction_steps.h"
#include "fmc/core/prediction_wind.h"
#include "fmc/core/predictions.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_path.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/drag.h"
#include "perf/vref.h"
#include "sim/sim_mirror.h"

TrajectoryPoint g_trajectory[kTrajectoryPoints];
int32_t g_trajectory_count;
TrajectoryPoint g_vertical_path[kTrajectoryPoints];
int32_t g_vertical_path_count;
int32_t g_vertical_path_index = -1;
double g_vnav_path_angle;
VerticalStep g_vnav_path_mode;
PredictionContext g_prediction_context, g_prediction_previous;
uint8_t g_path_capture_flag;

namespace {

constexpr double kFtPerNm = 1852.0 * 3.28084;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
// Counted over the whole run, restarts included, so at most 2002 points are stored and
// kTrajectoryPoints is not reached.
constexpr int32_t kMaxSteps = 2000;
// Each restart steps again from a stored point; this bounds the ones that find nothing to step.
constexpr int32_t kMaxRestarts = 200;

// The run's inputs, for the helpers below.
struct Run {
    int32_t route;
    double cruise_alt, current_alt, end_alt;
    // From 2 up, end_at_aircraft reports the deviation from the path whatever the aircraft's
    // altitude.
    int32_t mode;
    int32_t steps, restarts;
    double speed_constraint;           // the honoured speed during a speed restart
    int32_t speed_constraint_code;
};
Run s_run;
// Outlives the run, so a later call of path_altitude_target still uses the last run's cruise
// altitude; at 0 it falls back to g_cruise_alt.
double s_cruise_for_target = 0.0;

// Without the flag a run still fills g_trajectory and returns its result, but the published path
// stays as it was.
bool rebuilding() { return g_pred_rebuild != 0; }

void set_key(TrajectoryPoint& p, const char* key) { std::snprintf(p.key, sizeof p.key, "%s", key); }

const FlightPlanLeg* previous_route_point(const FlightPlanLeg* leg) {
    for (const FlightPlanLeg* l = leg ? leg->prev : nullptr; l; l = l->prev)
        if (route_point(l)) return l;
    return nullptr;
}

void write_path_values(FlightPlanLeg* leg, const TrajectoryPoint& w) {
    leg->vpath_speed = w.speed;
    leg->vpath_alt = std::round(w.altitude);
    leg->vpath_angle = w.path_angle;
    leg->vpath_valid = 1;
}

// Speeds share one field in both units: above 1 the value is already a CAS, otherwise it is a Mach
// number and needs the altitude to be converted.
double cas_of(double speed, double altitude) {
    if (speed > 1.0) return speed;
    return airspeed_tas_to_cas(speed, altitude, 0.0, 0, 0.0, 0, 1, 0.0);
}

// True when leg lies before current (toward the origin) in the list.
bool before(const FlightPlanLeg* leg, const FlightPlanLeg* current) {
    // Neither a null leg nor current itself counts as before, so a restart ends on arrival at its
    // constraint leg.
    if (!leg) return false;
    for (const FlightPlanLeg* l = current ? current->prev : nullptr; l; l = l->prev)
        if (l == leg) return true;
    return false;
}

FlightPlanLeg* leg_by_key(int32_t route, const char* key) {
    FlightPlanLeg* leg = nullptr;
    if (key[0]) leg_find_by_key(route, key, &leg);
    return leg;
}

// Readers find the legs by key: the published copy keeps no leg pointer, since EXEC frees legs.
void publish() {
    // The lock covers the points and the count together; a reader must not pair a new count with
    // old points.
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    const int32_t n = std::clamp(g_trajectory_count, 0, kTrajectoryPoints);
    std::memcpy(g_vertical_path, g_trajectory, sizeof(TrajectoryPoint) * static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        g_vertical_path[i].leg = g_vertical_path[i].constraint_leg = g_vertical_path[i].speed_constraint_leg = nullptr;
    g_vertical_path_count = n;
}

void publish_with_markers() {
    // Smoothing has to come first, since the published copy takes its path speeds from the working
    // array.
    trajectory_smooth();
    if (rebuilding()) {
        publish();
        trajectory_speed_markers(s_run.route);
    }
}

// The path angle for the step (path_mode), before the step.
void choose_path_angle(TrajectoryPoint& w, const FlightPlanLeg* leg) {
    // A leg's own slope wins over the other modes, even below 1500 ft, and turns to level flight
    // once the target altitude is reached.
    if (leg && leg->slope != 0.0) {
        w.path_mode = PathAngleMode::kLegSlope;
        w.path_angle = w.altitude < w.target_altitude ? -std::fabs(leg->slope) : 0.0;
    } else if (w.altitude < 1500.0) {
        w.path_mode = PathAngleMode::kLowDefault;
        w.path_angle = -3.0;
    } else if (w.constraint_distance != 0.0 && w.constraint_height != 0.0) {
        // The overall angle from the segment's start to the constraint. A height of 6000 ft over
        // 20 NM gives about -2.8 degrees.
        const double whole = -std::atan(w.constraint_height / (w.constraint_distance * kFtPerNm)) * kRadToDeg;
        // The distance still left to the constraint. Re-aiming at each step takes out drift: with
        // 4500 ft left over 15 NM the angle is again about -2.8 degrees.
        const double d = (w.constraint_distance - w.segment_distance) * kFtPerNm;
        if (d > 0.0) {
            w.path_mode = PathAngleMode::kGeometric;
            w.path_angle = -std::atan((w.target_altitude - w.altitude) / d) * kRadToDeg;
            // Close to the target altitude the angle fades to nothing; the overall angle replaces
            // it when that one descends.
            if (std::fabs(w.path_angle) < 0.001 && whole < w.path_angle) w.path_angle = whole;
        } else {
            // At or past the constraint d is no longer positive and cannot serve as a divisor.
            w.path_mode = PathAngleMode::kWholeSegment;
            w.path_angle = whole;
        }
    } else {
        // The angle is not known yet; step() works it out from the altitude change once the point
        // has moved.
        w.path_mode = PathAngleMode::kFromStep;
        w.path_angle = 0.0;
    }
}

enum class Outcome { kContinue, kTopOfDescent, kAtAircraft, kCapped };

// One integration step of dt seconds on the working point.
Outcome step(TrajectoryPoint& w, const FlightPlanLeg* leg, bool speed_restart) {
    // Shorter steps near the end of a leg limit the overshoot. At 450 kt, 5 s covers 0.63 NM and 2
    // s covers 0.25 NM.
    const int32_t dt = w.leg_remaining > 1.0 ? 5 : 2;
    const TrajectoryPoint previous = w;
    const double lb = w.weight * kPoundsPerKg;
    w.temperature = temperature_at_altitude(w.phase, w.altitude);
    w.tas = airspeed_cas_to_tas(w.speed, w.altitude, w.temperature, 1, 0.0, 0, 0, lb);
    w.wind = prediction_wind_at_leg(leg, w.distance_to_go, w.altitude, s_run.end_alt, 3);
    // During a speed restart the constraint's speed replaces the schedule, so the point is already
    // at that speed when it reaches the leg.
    if (speed_restart) {
        w.scheduled_speed = s_run.speed_constraint;
        w.speed_code = s_run.speed_constraint_code;
    } else {
        int32_t code = 0;
        const double altitude = w.phase == 2 ? s_run.cruise_alt : w.altitude;
        w.scheduled_speed = fmc_speed_schedule(s_run.route, leg, w.weight, w.phase == 2 ? 3 : 4,
                                               static_cast<int32_t>(s_run.cruise_alt), altitude,
                                               w.altitude - s_run.end_alt, w.temperature, 0.0, 0, w.wind, 2, 0, &code);
        w.speed_code = code;
    }
    w.target_speed = cas_of(w.scheduled_speed, w.altitude);
    // The restriction comes after both sources of speed, so it caps an honoured constraint too.
    // With 240 kt below 10000 ft, a target of 280 at 9000 ft becomes 240.
    const double r_speed = g_speed_restriction[0], r_alt = g_speed_restriction_alt[0];
    if (r_alt > 0.0 && w.altitude < r_alt && w.target_speed > r_speed) {
        w.target_speed = w.scheduled_speed = r_speed;
        w.speed_code = 69;
    }
    // A changed target starts a new speed segment at the index this step will fill, and a later
    // miss returns there. Changes up to 0.15 kt are ignored, and a restart keeps its segment.
    if (!speed_restart && std::fabs(w.target_speed - previous.target_speed) > 0.15)
        w.speed_segment_start = g_trajectory_count;
    double drag = perf_table_weight_speed_alt(w.altitude, w.speed, lb, w.altitude < 1500.0 ? 1 : 0, 0.0);
    // Drag may move by at most 900 per step, which smooths jumps such as the switch at 1500 ft.
    // The first step has no earlier drag and takes the value as it is.
    if (previous.drag != 0.0) drag = std::clamp(drag, previous.drag - 900.0, previous.drag + 900.0);
    w.drag = drag;
    choose_path_angle(w, leg);
    trajectory_thrust_step(&w, &previous, dt);
    trajectory_step_back(s_run.end_alt, &w, &previous, dt);
    // The comparison is exact, so the change to cruise depends on the step landing precisely on
    // cruise_alt.
    if (w.altitude == s_run.cruise_alt) w.phase = 2;
    // The floor of 100 kt keeps the walk moving whatever the wind. For example, 300 kt TAS with 60
    // kt of wind covers 0.5 NM in 5 s.
    const double distance = dt * std::max(100.0, w.tas + w.wind) / 3600.0;
    // Altitude grows as the walk goes backward, hence the minus sign: 150 ft gained over 0.5 NM is
    // a descent of about -2.8 degrees.
    if (w.path_mode == PathAngleMode::kFromStep)
        w.path_angle = -std::atan((w.altitude - previous.altitude) / (distance * kFtPerNm)) * kRadToDeg;
    w.distance_to_go = std::max(w.distance_to_go - distance, 0.0);
    w.distance_from_end += distance;
    w.segment_distance += distance;
    w.leg_flown += distance;
    w.leg_remaining -= distance;
    if (g_trajectory_count < kTrajectoryPoints) {
        // The point at the route's end was stored before any angle existed, so it borrows the
        // first step's.
        if (g_trajectory_count == 1) g_trajectory[0].path_angle = w.path_angle;
        g_trajectory[g_trajectory_count++] = w;
    }
    if (++s_run.steps > kMaxSteps) return Outcome::kCapped;
    // Reaching cruise altitude is not enough: the speed must also have settled, so that the
    // slowing before descent is part of the path.
    if (w.altitude >= s_run.cruise_alt && std::fabs(w.speed - w.target_speed) < 0.5) return Outcome::kTopOfDescent;
    if (w.distance_to_go <= 0.0) return Outcome::kAtAircraft;
    return Outcome::kContinue;
}

bool end_at_aircraft(const TrajectoryPoint& w, double* result) {
    const double path_alt = w.altitude;
    // The path is comparable when the aircraft is near cruise or no more than 1000 ft below it;
    // the result is then feet above the path, negative below.
    if (s_run.mode >= 2 || s_run.current_alt >= s_run.cruise_alt - 200.0 || s_run.current_alt >= path_alt - 1000.0) {
        *result = s_run.current_alt - path_alt;
        publish_with_markers();
        return true;
    }
    // Too far below the path, the result becomes an estimate of the NM needed to climb to cruise.
    // With 20000 ft to go at 2500 ft/min and 300 kt, that is 8 minutes or 40 NM.
    const double v = std::max(std::fabs(w.vertical_speed), 2500.0);
    *result = (s_run.cruise_alt - s_run.current_alt) / v * std::max(150.0, w.tas) / 60.0;
    if (rebuilding()) publish();
    return false;
}

// The leg's speed constraint as a CAS and its kind; false without one.
bool leg_speed_constraint(const FlightPlanLeg* leg, double* value, SpeedConstraint* kind) {
    // The leg's own constraint goes before the speed carried in speed_in_force.
    if (leg->speed_constraint) {
        *value = leg->speed_in_knots ? leg->speed_kt : leg->speed_mach;
        *kind = leg->speed_kind;
    } else if (leg->speed_in_force > 0.0) {
        *value = leg->speed_in_force;
        *kind = leg->speed_in_force_kind;
    } else {
        return false;
    }
    // The range test relies on the enum order from kAt to kAtOrBelow. The outputs may be written
    // even when the answer is false.
    return *value > 0.0 && *kind >= SpeedConstraint::kAt && *kind <= SpeedConstraint::kAtOrBelow;
}

// The violated altitude of the leg's constraint at path altitude a, or -100000 when kept.
double altitude_violation(const FlightPlanLeg* leg, double a, double target) {
    switch (leg->alt_kind) {
        // An upper limit counts as broken only while the path is still climbing backward to a
        // higher target. With a limit of 10000 and a target of 12000, 10500 ft is a miss and 10100
        // ft is kept.
        case AltitudeConstraint::kAtOrBelow: return a > leg->alt1 + 200.0 && a < target ? leg->alt1 : -100000.0;
        case AltitudeConstraint::kAtOrAbove: return a < leg->alt2 - 200.0 ? leg->alt2 : -100000.0;
        case AltitudeConstraint::kWindow:
            if (a > leg->alt1 + 200.0 && a < target) return leg->alt1;
            return a < leg->alt2 ? leg->alt2 : -100000.0;
        case AltitudeConstraint::kAt: return std::fabs(a - leg->alt1) > 200.0 ? leg->alt1 : -100000.0;
        default: return -100000.0;
    }
}

}  // namespace

double route_end_elevation(int32_t route) {
    const int32_t slot = route_slot_of(route);
    if (slot < 0) return 0.0;
    // The list number packs route and state: list 3 is route 1 in state 1.
    const int32_t r = route % 2, state = route / 2;
    const bool origin = g_selected_procedures[r * 10 + 4][state] != nullptr || g_vfr_runway_index[r][0][state] >= 0;
    const int32_t e = origin ? g_origin_runways[slot][0].elevation_ft : g_dest_runways[slot][0].elevation_ft;
    // An elevation of -1000 stands for unknown and is taken as sea level.
    return e == -1000 ? 0.0 : e;
}

double path_altitude_target(int32_t route, TrajectoryPoint* p) {
    const double cruise = s_cruise_for_target > 0.0 ? s_cruise_for_target : g_cruise_alt;
    if (!p) return cruise;
    // Cleared first, so a null constraint_leg tells the caller that the target is plain cruise
    // altitude.
    p->constraint_leg = nullptr;
    if (route < 0 || route >= kRouteLists) return cruise;
    // The leg before the point's: the last leg of the list when the point lies beyond it.
    const FlightPlanLeg* start = p->leg ? p->leg->prev : nullptr;
    if (!p->leg) {
        for (const FlightPlanLeg* l = g_route_heads[route]; l; l = l->next) start = l;
    }
    auto eligible = [](const FlightPlanLeg* l) {
        // Relies on the enum order: everything from kStar on counts, and en-route legs count
        // unless they are the last SID point.
        return route_point(l) &&
               (l->waypoint_type >= WaypointType::kStar || (l->waypoint_type == WaypointType::kEnRoute && !l->last_sid_point));
    };
    double value = cruise;
    const FlightPlanLeg* candidate = nullptr;
    for (const FlightPlanLeg* l = start; l; l = l->prev) {
        if (!eligible(l)) continue;
        // Finds the lowest upper limit at or below cruise. On a tie the leg nearer the origin
        // wins, so the path stays down until the last leg that needs it.
        if ((l->alt_kind == AltitudeConstraint::kAtOrBelow || l->alt_kind == AltitudeConstraint::kWindow || l->alt_kind == AltitudeConstraint::kAt) && l->alt1 <= value) {
            value = l->alt1;
            candidate = l;
        }
    }
    if (!candidate) return cruise;
    const double span = leg_list_distance(candidate, p->leg);
    const double result = value;
    // Checks the legs in between against a straight line to that limit; the first one broken
    // becomes the target instead. From 3000 ft toward 10000 ft at 35 NM, the line is at 7000 ft
    // after 20 NM, so an at-or-above 8000 there takes over.
    for (const FlightPlanLeg* l = start; l && l != candidate; l = l->prev) {
        if (!eligible(l)) continue;
        const double d = leg_list_distance(l, p->leg);
        // Without any distance to spread the climb over, the line is simply the limit itself.
        const double line = span > 0.0 ? p->altitude + (value - p->altitude) * d / span : value;
        if ((l->alt_kind == AltitudeConstraint::kAtOrBelow || l->alt_kind == AltitudeConstraint::kWindow) && l->alt1 < line) {
            p->constraint_leg = const_cast<FlightPlanLeg*>(l);
            return l->alt1;
        }
        if ((l->alt_kind == AltitudeConstraint::kAtOrAbove || l->alt_kind == AltitudeConstraint::kWindow) && l->alt2 > line) {
            p->constraint_leg = const_cast<FlightPlanLeg*>(l);
            return l->alt2;
        }
    }
    p->constraint_leg = const_cast<FlightPlanLeg*>(candidate);
    return result;
}

void trajectory_smooth() {
    for (int32_t i = 0; i < g_trajectory_count; ++i) {
        TrajectoryPoint& p = g_trajectory[i];
        if (i == 0) {
            p.path_speed = p.path_speed_cas = p.speed;
            p.path_speed_code = p.speed_code;
        } else if (std::fabs(p.speed - p.target_speed) < 0.5) {
            p.path_speed = p.scheduled_speed;
            p.path_speed_cas = p.target_speed;
            p.path_speed_code = p.speed_code;
        } else {
            // While the speed is changing, a point repeats the one before it, so the loop must run
            // upward. Between 250 and 280 kt the points carry 250, and in flight the lower speed
            // applies from where the slowing begins.
            p.path_speed = g_trajectory[i - 1].path_speed;
            p.path_speed_cas = g_trajectory[i - 1].path_speed_cas;
            p.path_speed_code = g_trajectory[i - 1].path_speed_code;
        }
    }
    if (g_trajectory_count > 1) {
        TrajectoryPoint& last = g_trajectory[g_trajectory_count - 1];
        last.path_speed = g_trajectory[g_trajectory_count - 2].path_speed;
        last.path_speed_cas = g_trajectory[g_trajectory_count - 2].path_speed_cas;
    }
}

// Returns true when *result is the aircraft's height above the path in feet. On false it is a
// distance in NM, or 10000 without a valid route or destination; a run stopped by the step cap
// leaves it untouched.
bool trajectory_integrate(int32_t route, const FlightPlanLeg* start_leg, double gross_weight_kg,
                          double current_altitude_ft, double cruise_altitude_ft, int32_t mode, double* result) {
    double ignored;
    if (!result) result = &ignored;
    s_run = Run{};
    if (route < 0 || route >= kRouteLists) {
        *result = 10000.0;
        return false;
    }
    // Old values are dropped before the destination check, so a route without one does not keep a
    // stale path on its legs.
    if (rebuilding())
        for (FlightPlanLeg* l = g_route_heads[route]; l; l = l->next) l->vpath_valid = 0, l->vpath_angle = 0.0;
    const char* dest = g_dest_idents[route_slot_of(route)];
    if (!dest[0]) {
        *result = 10000.0;
        return false;
    }
    s_run.route = route;
    s_run.cruise_alt = cruise_altitude_ft;
    s_run.current_alt = current_altitude_ft;
    s_run.mode = mode;
    s_cruise_for_target = cruise_altitude_ft;
    g_trajectory_count = 0;
    TrajectoryPoint w{};
    w.phase = 3;

    FlightPlanLeg* end = nullptr;
    // The path ends at the first leg that is a runway or has map set; with no such leg it starts
    // at the destination itself.
    for (const FlightPlanLeg* l = start_leg ? start_leg : g_route_heads[route]; l; l = l->next)
        if (l->map || l->type == LegType::kRunway) {
            end = const_cast<FlightPlanLeg*>(l);
            break;
        }
    double end_alt = route_end_elevation(route);
    if (end && (end->alt_kind == AltitudeConstraint::kAtOrAbove || end->alt_kind == AltitudeConstraint::kAt) && end->alt1 > kNoAltitude) end_alt = end->alt1;
    s_run.end_alt = end_alt;
    w.altitude = w.target_altitude = end_alt;
    set_key(w, end ? end->key : dest);
    w.leg = end;
    w.distance_to_go = std::max(distance_to_go(route, end, 0.0), 0.0);
    g_trajectory[g_trajectory_count++] = w;

    // Estimates the weight at the route's end. With cruise at 35000, the aircraft at 11000 and the
    // end at 1000, this takes off 25000 / 2500 / 60 * 1440 = 240 kg.
    double weight = gross_weight_kg - (cruise_altitude_ft - std::fabs(current_altitude_ft - end_alt)) / 2500.0 /
                                          60.0 * 720.0 * 2.0;
    // Distance beyond 85 NM costs more: 535 NM to go takes off another 2800 kg. The result is held
    // at or above g_zfw.
    if (w.distance_to_go > 85.0) weight -= (w.distance_to_go - 85.0) / 450.0 * 1400.0 * 2.0;
    w.weight = std::max(weight, g_zfw);
    if (end && !end->map && end->speed_constraint) {
        w.speed = end->speed_in_knots ? end->speed_kt : cas_of(end->speed_mach, end_alt);
    } else if (g_approach_vref >= 0) {
        w.speed = g_approach_vref + g_wind_corr;
    } else {
        const double kg = g_approach_gross_weight > 0.0 ? g_approach_gross_weight
                          : gross_weight_kg == -1.0      ? g_gross_weight_kg
                                                         : w.weight;
        w.speed = vref_lookup(kg, 40, end_alt) + g_wind_corr;
    }
    w.target_speed = w.scheduled_speed = w.speed;
    w.leg_remaining = leg_distance(route, end);
    // Point 0 was stored before its weight and speeds were known; this fills them in.
    g_trajectory[0] = w;

    // Beyond the last leg: the stretch from the last leg to the destination comes first.
    const FlightPlanLeg* cur = end;
    bool beyond = !end;
    bool resume = beyond;
    FlightPlanLeg* alt_restart_leg = nullptr;
    FlightPlanLeg* speed_restart_leg = nullptr;
    for (;;) {
        if (!beyond) {
            if (cur && rebuilding()) write_path_values(const_cast<FlightPlanLeg*>(cur), w);
            if (!cur) return end_at_aircraft(w, result);
            set_key(w, cur->key);
            w.leg = const_cast<FlightPlanLeg*>(cur);
            // After a restart the stored point may lie in the middle of a leg, and its remaining
            // and flown distances must survive.
            if (!resume) {
                w.leg_remaining = leg_distance(route, cur);
                w.leg_flown = 0.0;
            }
        }
        resume = false;
        // During an altitude restart the violated altitude stays the target; choosing afresh here
        // would undo the restart.
        if (w.altitude_retries == 0) {
            const double previous_target = w.target_altitude;
            w.target_altitude = path_altitude_target(route, &w);
            auto take_constraint = [&](const TrajectoryPoint& start) {
                if (w.constraint_leg) {
                    w.constraint_distance = leg_list_distance(w.constraint_leg, start.leg);
                    w.constraint_height = w.target_altitude - start.altitude;
                } else {
                    w.constraint_distance = w.constraint_height = 0.0;
                }
            };
            // segment_start can be the index of a point not yet stored, hence the clamp to the
            // last one.
            const int32_t seg = std::clamp(w.segment_start, 0, g_trajectory_count - 1);
            take_constraint(g_trajectory[seg]);
            // A new target opens a new segment at the current point, and the geometry is measured
            // from there instead.
            if (w.target_altitude != previous_target && g_trajectory_count > 1) {
                w.segment_start = g_trajectory_count;
                w.segment_distance = 0.0;
                take_constraint(w);
            }
        }
        while (w.leg_remaining > 0.0) {
            switch (step(w, cur, speed_restart_leg != nullptr)) {
                case Outcome::kContinue: break;
                case Outcome::kCapped:
                    // The partial path is still published.
                    if (rebuilding()) publish();
                    return false;
                case Outcome::kTopOfDescent:
                    *result = w.distance_to_go;
                    publish_with_markers();
                    return false;
                case Outcome::kAtAircraft: return end_at_aircraft(w, result);
            }
        }
        // The previous route point; legs passed over on the way take the path values.
        const FlightPlanLeg* next = nullptr;
        if (beyond) {
            // There is no early exit because the last match in the list is the one wanted.
            for (const FlightPlanLeg* l = g_route_heads[route]; l; l = l->next)
                if (route_point(l) && l->type != LegType::kHold) next = l;
            for (FlightPlanLeg* l = next ? next->next : nullptr; l; l = l->next) write_path_values(l, w);
            beyond = false;
        } else {
            next = previous_route_point(cur);
            for (FlightPlanLeg* l = cur ? cur->prev : nullptr; l && l != next; l = l->prev)
                if (l->type == LegType::kHold) write_path_values(l, w);
        }
        cur = next;
        // With no leg left, the next pass ends the run at the aircraft.
        if (!cur) continue;
        const_cast<FlightPlanLeg*>(cur)->vpath_leg_speed = w.speed;
        // Restarts end once the walk has reached their constraint leg.
        if (alt_restart_leg && !before(alt_restart_leg, cur)) alt_restart_leg = nullptr, w.altitude_retries = 0;
        if (speed_restart_leg && !before(speed_restart_leg, cur)) speed_restart_leg = nullptr, w.speed_retries = 0;
        // Constraints passed on the way to an altitude restart's leg are not checked. Once the
        // restarts are used up the walk goes on without correcting, so it still ends.
        if (alt_restart_leg || s_run.restarts >= kMaxRestarts) continue;
        const double a = w.altitude;
        const double violated = altitude_violation(cur, a, w.target_altitude);
        bool speed_violated = false;
        double c = 0.0;
        SpeedConstraint kind = SpeedConstraint::kNone;
        if (!speed_restart_leg && w.speed_code != 65 && w.speed_code != 66 && leg_speed_constraint(cur, &c, &kind)) {
            const double c_cas = cas_of(c, a);
            const bool misses = (kind == SpeedConstraint::kAt && std::fabs(w.speed - c_cas) > 2.0) ||
                                (kind == SpeedConstraint::kAtOrAbove && w.speed < c_cas - 2.0) ||
                                (kind == SpeedConstraint::kAtOrBelow && w.speed > c_cas + 2.0);
            // If the path was already aiming at this speed, flying the segment again would gain
            // nothing. At 256 kt with a limit of 250, a target of 280 calls for a restart and a
            // target of 250 does not.
            const bool differs = c > 1.0 ? std::fabs(w.target_speed - c) > 1.0
                                         : std::fabs(w.scheduled_speed - c) > 0.01;
            // A constraint above the speed restriction cannot be met below the restriction's
            // altitude, so it is not held against the path.
            const bool restricted = c_cas > g_speed_restriction[0] && a < g_speed_restriction_alt[0];
            speed_violated = misses && differs && !restricted;
        }
        bool do_alt = violated != -100000.0, do_speed = speed_violated;
        if (do_alt && do_speed) {
            // The segment that began earlier goes first, since flying from there repeats the other
            // one too. With altitude from point 40 and speed from 55, only altitude is corrected;
            // equal starts correct both at once.
            if (w.segment_start < w.speed_segment_start) do_speed = false;
            else if (w.speed_segment_start < w.segment_start) do_alt = false;
        }
        // A restart goes back only to a point that is stored.
        const int32_t back = do_alt ? w.segment_start : w.speed_segment_start;
        if ((!do_alt && !do_speed) || back < 0 || back >= g_trajectory_count) continue;
        ++s_run.restarts;
        FlightPlanLeg* violating = const_cast<FlightPlanLeg*>(cur);
        // The retry counts must be read from here, because the next line overwrites the working
        // point.
        const TrajectoryPoint keep = w;
        w = g_trajectory[back];
        g_trajectory_count = back;
        w.leg = leg_by_key(route, w.key);
        cur = w.leg;
        // A key that matches no leg means the point lies beyond the last leg.
        beyond = !cur;
        resume = true;
        if (do_alt) {
            w.target_altitude = violated;
            w.constraint_leg = violating;
            // Distance and height now run from the restart point to the missed constraint, so
            // choose_path_angle aims straight at it.
            w.constraint_distance = leg_list_distance(violating, w.leg);
            w.constraint_height = violated - w.altitude;
            w.segment_distance = 0.0;
            w.altitude_retries = keep.altitude_retries + 1;
            alt_restart_leg = violating;
        }
        if (do_speed) {
            s_run.speed_constraint = c;
            // Code 67 marks a constraint in knots and 68 one given as a Mach number.
            s_run.speed_constraint_code = c > 1.0 ? 67 : 68;
            w.speed_constraint_leg = violating;
            w.speed_retries = keep.speed_retries + 1;
            speed_restart_leg = violating;
        }
    }
}

LOAD_VALUES(g_path_capture_flag, g_prediction_context, g_prediction_previous, g_trajectory, g_trajectory_count,
            g_vertical_path, g_vertical_path_count, g_vertical_path_index, g_vnav_path_angle, g_vnav_path_mode,
            s_cruise_for_target, s_run)
