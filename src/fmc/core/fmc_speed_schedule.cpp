/*
 * Works out the speed the FMC aims for in a flight phase, as CAS in knots or as a Mach number,
 * with a code that tells what set it. fmc_speed_schedule fills a Schedule and calls its climb,
 * cruise or descent method. Each starts from the selected speed mode, then applies limits,
 * constraints, the speed restriction, flap placards and last the MCP speed intervention. A later
 * step overrides an earlier one and its code, so their order is the priority. Mode 0 is the live
 * schedule, mode 2 a prediction, and other modes read pending modifications.
 */
#include "fmc/core/fmc_speed_schedule.h"

#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/vnav_speed_values.h"
#include "base/geodesy.h"
#include "base/units.h"
#include "cdu/keys/vnav_entries.h"
#include "autoflight/mcp_records.h"
#include "fmc/route/active_route.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/route_markers.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_records.h"
#include "fmc/core/speed_constraint.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/econ_speeds.h"
#include "perf/fmc_lookups.h"
#include "perf/vref.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"

namespace {

// Flap placards by lever detent (1, 2, 5, 10, 15, 25, 30, 40) and the flap manoeuvre additive to VREF30.
constexpr double kPlacard[9] = {0, 245, 245, 245, 205, 195, 185, 170, 161};
// Read for detents 1 to 7; maneuver() answers detent 8 with VREF40 before reaching this table,
// which has no entry for it.
constexpr double kManeuverAdd[8] = {0, 50, 40, 30, 30, 20, 10, 0};
constexpr double kLeFlapLimit = 230.0;

// One call's arguments and what follows from them. The methods are const and report through the
// reason pointer, so a Schedule can be queried in any order as long as the last code written
// belongs to the speed returned.
struct Schedule {
    // Arguments.
    const FlightPlanLeg* leg;
    int32_t route;
    double weight_kg, altitude, height, oat, pressure;
    int32_t use_pressure;
    double wind;
    // 0 is live and 2 is a prediction; the variant tells two kinds of prediction apart in the
    // descent.
    int32_t mode, variant;
    int32_t* reason;
    // Derived.
    bool live, pred;
    // c1 picks the limits, c2 the climb entries, c3 the cruise entries and c4 the descent entries.
    // Each is 1 only for a modification schedule whose own group is pending, so live and predicted
    // speeds read the active copy.
    int c1, c2, c3, c4;   // copy per MOD group: 0 active, 1 modification
    int32_t cruise_alt;

    double lb() const { return weight_kg / kKgPerPound; }
    double cas_of(double mach) const {
        return airspeed_tas_to_cas(mach, altitude, oat, 1, pressure, use_pressure, 1, lb());
    }
    double cas_of_tas(double tas) const { return airspeed_tas_to_cas(tas, altitude, oat, 1, pressure, use_pressure, 0, lb()); }
    double mach_of(double cas) const { return airspeed_cas_to_tas(cas, altitude, oat, 1, pressure, use_pressure, 1, lb()); }
    // Speeds travel as a bare number: above 2 it is CAS, otherwise Mach. 280 stays 280, while 0.78
    // is converted at the schedule's altitude.
    double as_cas(double v) const { return v > 2.0 ? v : cas_of(v); }
    double isa_dev() const { return oat - isa_deviation_base_c(altitude); }
    const PerfLimitSpeeds& limits() const { return c1 ? g_perf_limits_speeds_mod : g_perf_limits_speeds; }

    // Pairs a speed with its reason code, so the two are changed together.
    double set(double v, int32_t code) const {
        *reason = code;
        return v;
    }
    // Cap of a target taken as CAS.
    double cap(double v, double kt, int32_t code) const { return as_cas(v) > kt ? set(kt, code) : v; }
    // Keeps a selected Mach below 1: 1.0 becomes 0.999.
    static double sel_mach(double m) { return m >= 1.0 ? 0.999 : m; }

    // Bounds a speed in its own unit, with phase 0 climb, 1 cruise and 2 descent. The lower bound
    // is applied last and wins if the two cross. The reason code is left alone.
    double pass_limits(double v, int phase) const {
        const PerfLimitSpeeds& l = limits();
        if (v > 2.0) {
            v = std::min(v, l.max_cas[phase]);
            return std::max(v, l.min_cas[phase]);
        }
        v = std::min(v, l.max_mach[phase] >= 1.0 ? 0.999 : l.max_mach[phase]);
        return std::max(v, l.min_mach[phase]);
    }
    // The selected CAS when the selected Mach lies above its Mach, else the Mach.
    double pair(double cas, double mach, int32_t cas_code) const {
        // In effect the slower of the two. With 280 kt and Mach 0.78, where 280 kt is Mach 0.60
        // the CAS is flown; higher up, where 280 kt is Mach 0.82, Mach 0.78 is.
        mach = sel_mach(mach);
        return mach > mach_of(cas) ? set(cas, cas_code) : set(mach, cas_code + 1);
    }
    // The callers pass kind 1 for climb, 2 for cruise and 3 for descent.
    double constraint(int32_t kind, double v) const {
        return next_speed_constraint(route, leg, 0, kind, v, altitude, oat, pressure, use_pressure, weight_kg, reason);
    }
    bool airborne() const { return g_tok_on_ground.value.n == 0.0; }
    bool engines_running() const { return tok(kTokEngine1Running) != 0.0 && tok(kTokEngine2Running) != 0.0; }
    bool le_flaps_out() const { return g_le_flap_left > 0.0 || g_le_flap_right > 0.0; }
    double vref(int32_t flap, double kg) const { return vref_lookup(kg, flap, g_tok_altitude.value.n); }
    // The flap manoeuvre value of the lever detent; 0 with the flaps up.
    double maneuver(double kg) const {
        // With VREF30 at 140 kt, detent 1 gives 190 and detent 7 gives 140; detent 8 uses VREF40
        // with nothing added.
        const int lever = g_flap_lever;
        if (lever < 1 || lever > 8) return 0.0;
        return lever == 8 ? vref(40, kg) : vref(30, kg) + kManeuverAdd[lever];
    }
    // The MCP speed replaces the target outright, placards included, which is why the phases call
    // this last. It takes effect in the live schedule, airborne, with the speed window open and
    // intervention engaged.
    double intervention(double v, int32_t cas_code, bool cap_mach) const {
        if (!live || !airborne() || !g_mcp_speed_window_open || !g_spd_intv || !g_fmc_avail) return v;
        if (g_mcp_ias_mach == 1) return set(g_mcp_speed, cas_code);
        // In Mach the MCP value is in thousandths, so 780 is Mach 0.78; only the climb caps it at
        // 0.999.
        const double m = g_mcp_speed / 1000.0;
        return set(cap_mach ? std::min(m, 0.999) : m, cas_code + 1);
    }

    double climb() const;
    double climb_mode(SpeedMode m, double sel_cas, double sel_mach_v, double eo_cas, double eo_mach, double rta_tas,
                      const int32_t codes[9], bool econ_cruise, double econ_cruise_mach) const;
    double econ_cruise_target(double mach, int32_t cas_code) const;
    double level_cruise(bool* limited) const;
    double cruise() const;
    double descent() const;
    double hold_constraint(double v, int32_t cas_code) const;
    // The published descent path's speed at the aircraft, outside the predictions; false without one.
    bool path_point_speed(double* v) const;
    // In the descent path: the speed constraints of the legs the descent still reaches.
    double constraints_ahead(double v) const;
};

// Codes of a climb-like selection: selected CAS, selected Mach, MAX RATE, MAX ANGLE, engine out, engine-out CAS,
// engine-out Mach, the pair's CAS code, RTA.
constexpr int32_t kClimbCodes[9] = {5, 6, 3, 4, 7, 8, 9, 10, 12};
// The CAS/Mach pair starts at 35, so in a cruise climb it reports the same codes as a selected CAS
// or Mach.
constexpr int32_t kCruiseClimbCodes[9] = {35, 36, 33, 34, 40, 41, 42, 35, 39};

// The modes whose speed the envelope's limits still bound; a selected speed is the pilot's own.
bool climb_mode_limited(SpeedMode m) {
    return m == SpeedMode::None || m == SpeedMode::Econ || m == SpeedMode::ClimbMaxRate ||
           m == SpeedMode::ClimbMaxAngle || m == SpeedMode::EngineOut || m == SpeedMode::ClimbRta;
}
bool descent_mode_limited(SpeedMode m) {
    return m == SpeedMode::None || m == SpeedMode::Econ || m == SpeedMode::DescentRta;
}

// Serves both the climb phase and a cruise climb, which differ in their codes and in the
// engine-out and ECON speeds. A prediction works speeds out for its own weight, while other
// schedules take the values already computed for the aircraft. Modes without a case here fall
// through to ECON.
double Schedule::climb_mode(SpeedMode m, double sel_cas, double sel_mach_v, double eo_cas, double eo_mach,
                            double rta_tas, const int32_t codes[9], bool econ_cruise, double econ_cruise_mach) const {
    switch (m) {
    case SpeedMode::SelectedCas: return set(sel_cas, codes[0]);
    case SpeedMode::SelectedMach: return set(sel_mach(sel_mach_v), codes[1]);
    case SpeedMode::ClimbMaxRate: return set(pred ? max_rate_climb_speed(lb()) : g_max_rate_speed, codes[2]);
    case SpeedMode::ClimbMaxAngle: return set(pred ? speed_by_weight_t(lb()) : g_max_angle_speed, codes[3]);
    case SpeedMode::EngineOut:
        if (econ_cruise) return set(g_eo_crz_speed, codes[4]);
        return set(pred ? perf_lookup_weight_alt(weight_kg, altitude) : g_eo_clb_speed, codes[4]);
    case SpeedMode::EngineOutCas: return set(eo_cas, codes[5]);
    case SpeedMode::EngineOutMach: return set(sel_mach(eo_mach), codes[6]);
    case SpeedMode::ClimbCasMach: return pair(sel_cas, sel_mach_v, codes[7]);
    case SpeedMode::ClimbRta: return set(cas_of_tas(rta_tas), codes[8]);
    default: break;
    }
    if (econ_cruise) return econ_cruise_target(econ_cruise_mach, 31);
    const double cas = pred ? econ_speed_ci_wind(g_cost_index, weight_kg, wind, isa_dev()) : g_econ_speed[c2];
    const double mach = pred ? econ_speed_mach(g_cost_index, weight_kg, cruise_alt, 1) : g_econ_climb[c2];
    // The same crossover as pair(): ECON CAS low down, then the ECON climb Mach once that is the
    // slower.
    return mach > mach_of(cas) ? set(cas, 1) : set(mach, 2);
}

double Schedule::climb() const {
    const SpeedMode m = g_clb_speed_mode[c2];
    double v = climb_mode(m, g_clb_sel_speed[c2], g_clb_sel_mach[c2], g_clb_eo_speed[c2], g_clb_eo_mach[c2],
                          g_rta_speed[c2], kClimbCodes, false, 0.0);
    // A selected speed passes unbounded; the limits apply only to computed ones.
    if (climb_mode_limited(m)) v = pass_limits(v, 0);
    v = constraint(1, v);

    // With either engine not running, the live schedule uses the engine-out acceleration height.
    const double accel = live && !engines_running() ? ACCEL_HT_EO : double(g_accel_ht);
    // Up to the acceleration height this replaces mode and constraint alike. On the ground the
    // live schedule follows the held MCP speed; otherwise it is V2 + 20, or 145 kt when V2 is
    // below 100, as it is while unset.
    if (height <= accel) {
        if (live && !airborne()) {
            v = g_mcp_ias_mach == 1 ? set(g_mcp_speed_held + 20.0, 16) : set(g_mcp_speed_held / 1000.0, 17);
        } else {
            v = set(g_v2 < 100.0 ? 145.0 : g_v2 + 20.0, 16);
        }
    }
    const int32_t ra = g_clb_restr_alt[c2];
    if (ra >= 1) {
        // Outside predictions the restriction also holds while the autoflight target altitude is
        // no more than 50 ft above it, so levelling off at 10,000 ft does not release the cap if
        // the aircraft drifts slightly higher.
        const bool below = pred ? altitude < ra : airborne() && (altitude < ra || g_af_target_alt <= ra + 50.0);
        if (below) v = cap(v, g_clb_restr_speed[c2], 19);
    }
    if (live) {
        const int lever = g_flap_lever;
        // Codes run from 28 for detent 1 to 21 for detent 8. The leading-edge limit follows and
        // can cut further: 250 kt at detent 1 becomes 245 with code 28, then 230 with code 20.
        if (lever >= 1 && lever <= 8) v = cap(v, kPlacard[lever], 29 - lever);
        if (le_flaps_out()) v = cap(v, kLeFlapLimit, 20);
    }
    return intervention(v, 29, true);
}

double Schedule::econ_cruise_target(double mach, int32_t cas_code) const {
    // CAS is used for a slow Mach, below the transition altitude, or when the cruise altitude is
    // under both 26,000 ft and the crossover. The conversion is made at the cruise altitude, not
    // at the aircraft's.
    const bool as_cas = (cruise_alt < 26000 && cruise_alt < g_crossover_alt) || mach < 0.6 ||
                        cruise_alt < g_transition_altitude;
    if (!as_cas) return set(mach, cas_code + 1);
    return set(airspeed_tas_to_cas(mach, cruise_alt, oat, 1, pressure, use_pressure, 1, lb()), cas_code);
}

// limited tells the caller whether to apply the cruise limits; it is false for speeds the pilot
// selected.
double Schedule::level_cruise(bool* limited) const {
    const SpeedMode m = g_crz_speed_mode[c3];
    *limited = m == SpeedMode::None || m == SpeedMode::Econ || m == SpeedMode::CruiseLrc ||
               m == SpeedMode::CruiseRta || m == SpeedMode::EngineOut;
    switch (m) {
    case SpeedMode::SelectedCas: return set(g_crz_sel_speed[c3], 35);
    case SpeedMode::SelectedMach: return set(sel_mach(g_crz_sel_mach[c3]), 36);
    case SpeedMode::CruiseLrc: {
        const double mach = pred ? perf_lookup_int_weight(weight_kg, cruise_alt) : g_lrc_mach;
        // The ECON rule without its transition altitude test.
        if ((cruise_alt < 26000 && cruise_alt < g_crossover_alt) || mach < 0.6)
            return set(airspeed_tas_to_cas(mach, cruise_alt, oat, 1, pressure, use_pressure, 1, lb()), 37);
        return set(mach, 38);
    }
    case SpeedMode::CruiseRta: {
        const double kelvin = isa_deviation_base_c(altitude) + 273.15;
        // The RTA speed is TAS, divided here by the ISA speed of sound: 450 kt at -50 C is 450 /
        // 582 = Mach 0.773.
        return set(std::min(g_rta_speed[c3] / (38.967854 * std::sqrt(kelvin)), 0.999), 39);
    }
    case SpeedMode::EngineOut: return set(g_eo_crz_speed, 40);
    case SpeedMode::EngineOutCas: return set(g_crz_eo_speed[c3], 41);
    case SpeedMode::EngineOutMach: return set(sel_mach(g_crz_eo_mach[c3]), 42);
    default: break;
    }
    const double mach = pred ? econ_speed_mach(g_cost_index, weight_kg, cruise_alt, 1) : g_econ_cruise[c3];
    return econ_cruise_target(mach, 31);
}

// Applies a hold's speed constraint in the live schedule once in the hold or within 3 nm of its
// fix. Both speeds are compared as CAS, but the constraint is returned in its own unit.
double Schedule::hold_constraint(double v, int32_t cas_code) const {
    if (!live || !leg || leg->type != LegType::kHold || !leg->speed_constraint) return v;
    const LatLon fix{leg->lat, leg->lon};
    if (!g_in_hold && gc_distance_nm(&g_position, &fix) > 3.0) return v;
    const bool knots = leg->speed_in_knots != 0;
    const double value = knots ? leg->speed_kt : leg->speed_mach;
    const double kt = as_cas(value), target = as_cas(v);
    if (speed_constraint_applies(leg->speed_kind, target, kt)) return set(value, knots ? cas_code : cas_code + 1);
    return v;
}

double Schedule::cruise() const {
    // Predictions treat cruise as level, whatever step the aircraft is flying.
    const CruiseStep kind = pred ? CruiseStep::Level : g_crz_step_state[c3];
    const double econ = pred ? econ_speed_mach(g_cost_index, weight_kg, cruise_alt, 1) : g_econ_cruise[c3];
    double v;
    bool limited;
    if (kind == CruiseStep::Climb) {
        const SpeedMode m = g_crz_clb_speed_mode[c3];
        v = climb_mode(m, g_crz_sel_speed[c3], g_crz_sel_mach[c3], g_crz_eo_speed[c3], g_crz_eo_mach[c3],
                       g_rta_speed[c3], kCruiseClimbCodes, true, econ);
        limited = climb_mode_limited(m);
    } else if (kind == CruiseStep::Descent) {
        const SpeedMode m = g_crz_des_speed_mode[c3];
        switch (m) {
        case SpeedMode::SelectedCas: v = set(g_crz_sel_speed[c3], 35); break;
        case SpeedMode::SelectedMach: v = set(sel_mach(g_crz_sel_mach[c3]), 36); break;
        case SpeedMode::DescentRta: v = set(cas_of_tas(g_rta_speed[c3]), 39); break;
        case SpeedMode::DescentCasMach: v = pair(g_crz_sel_speed[c3], g_crz_sel_mach[c3], 35); break;
        default: v = econ_cruise_target(econ, 31); break;
        }
        limited = descent_mode_limited(m);
    } else {
        v = level_cruise(&limited);
    }
    if (limited) v = pass_limits(v, 1);
    v = constraint(2, v);
    // A step descent obeys the descent restriction, level cruise and a step climb the one for the
    // climb.
    const int32_t ra = kind == CruiseStep::Descent ? g_speed_restriction_alt[c4] : g_clb_restr_alt[c2];
    const int32_t rs = kind == CruiseStep::Descent ? g_speed_restriction[c4] : g_clb_restr_speed[c2];
    if (ra >= 1 && altitude < ra) v = cap(v, rs, 45);
    v = hold_constraint(v, 43);
    if (live) {
        const int lever = g_flap_lever;
        if (lever >= 1 && lever <= 8) {
            const double m = maneuver(weight_kg);
            const int32_t code = 55 - lever;
            if (!g_mcp_speed_window_open) {
                // With the MCP window closed, extended flaps set the speed rather than cap it: the
                // higher of the manoeuvre speed and the approach speed with its wind correction.
                // 160 against 145 + 5 gives 160. With the window open only the placard applies.
                v = set(g_approach_vref >= 0 ? std::max(m, double(g_approach_vref + g_wind_corr)) : m, code);
                if (m > kPlacard[lever]) v = set(kPlacard[lever], code);
            } else {
                v = cap(v, kPlacard[lever], code);
            }
        }
        if (le_flaps_out()) v = cap(v, kLeFlapLimit, 46);
    }
    return intervention(v, 55, false);
}

bool Schedule::path_point_speed(double* v) const {
    const int32_t i = g_vertical_path_index;
    // The index must lie within both the path's count and its fixed storage.
    if (i < 0 || i >= std::min(g_vertical_path_count, kTrajectoryPoints)) return false;
    const TrajectoryPoint& point = g_vertical_path[i];
    if (point.path_speed <= 0.0) return false;
    // Below 20,000 ft a path speed slower than the flaps-up manoeuvre speed is raised to it, with
    // code 71, unless g_flaps_up_hold is set.
    const bool raise = altitude < 20000.0 && !g_flaps_up_hold;
    const double up = flaps_up_maneuver_speed(weight_kg, g_tok_altitude.value.n);
    const int32_t list = route_list_of(g_active_route, mode != 0 && route_mod_pending(g_active_route));
    const FlightPlanLeg* first = list >= 0 ? g_route_heads[list] : nullptr;
    // A hold with a constraint as the first leg takes the place of the path point: v keeps the
    // mode's speed unless the constraint applies to it.
    if (first && first->type == LegType::kHold && first->speed_constraint) {
        const bool knots = first->speed_in_knots != 0;
        const double value = knots ? first->speed_kt : first->speed_mach;
        const double kt = as_cas(value), target = as_cas(*v);
        if (speed_constraint_applies(first->speed_kind, target, kt)) *v = set(value, knots ? 67 : 68);
        if (raise && as_cas(*v) < up) *v = set(up, 71);
    } else if (raise && as_cas(point.path_speed) < up) {
        *v = set(up, 71);
    } else {
        *v = set(point.path_speed, point.path_speed_code);
    }
    // On an ECON path flown in Mach, the ECON CAS takes over once it is the slower: if the Mach is
    // worth 300 kt here and the ECON CAS is 280, the result is 280 with code 57.
    if ((*reason == 57 || *reason == 58) && *v <= 2.0) {
        const double econ_cas = g_econ_speed_ref[c4];
        if (econ_cas > 0.0 && econ_cas < cas_of(*v)) *v = set(econ_cas, 57);
    }
    return true;
}

double Schedule::constraints_ahead(double v) const {
    // The distance searched grows by 110 for each 30,000 ft below the cruise altitude: from 35,000
    // ft, a point at 20,000 ft gives 55.
    double remaining = (cruise_alt - altitude) / 30000.0 * 110.0;
    const double target = as_cas(v);
    double below = 0.0, above = 0.0;
    for (const FlightPlanLeg* l = leg; l; l = l->next) {
        // Discontinuities, unnamed airway legs and legs without a valid latitude are passed over
        // without using up distance.
        if (l->type == LegType::kDiscontinuity || (l->type == LegType::kAirway && !l->name[0]) || l->lat < -90.0) continue;
        if (l->flt_phase == LegPhase::kClimb || l->flt_phase == LegPhase::kCruise) break;
        remaining -= l->path_dist;
        if (remaining <= 0.0) break;
        if (!l->speed_constraint) continue;
        const bool knots = l->speed_in_knots != 0;
        const double value = knots ? l->speed_kt : l->speed_mach;
        const double kt = as_cas(value);
        // An AT constraint ends the search and beats bounds found on nearer legs.
        if (l->speed_kind == SpeedConstraint::kAt) return set(value, knots ? 67 : 68);
        // Of several upper bounds the lowest is kept, of several lower bounds the highest; 0 means
        // none yet. An upper bound wins if both kinds are found.
        if (l->speed_kind == SpeedConstraint::kAtOrBelow && kt < target && (below == 0.0 || kt < as_cas(below))) below = value;
        if (l->speed_kind == SpeedConstraint::kAtOrAbove && kt > target && (above == 0.0 || kt > as_cas(above))) above = value;
    }
    if (below > 0.0) return set(below, 67);
    if (above > 0.0) return set(above, 67);
    return v;
}

double Schedule::descent() const {
    double v;
    // This prediction is still in cruise until 250 ft below the cruise altitude, so from 35,000 ft
    // it keeps the cruise speed above 34,750 ft.
    if (pred && variant == 0 && altitude > cruise_alt - 250.0) {
        bool limited;
        v = level_cruise(&limited);
        if (limited) v = pass_limits(v, 1);
    } else {
        const SpeedMode m = g_des_speed_mode[c4];
        switch (m) {
        case SpeedMode::SelectedCas: v = set(g_des_sel_speed[c4], 59); break;
        case SpeedMode::SelectedMach: v = set(sel_mach(g_des_sel_mach[c4]), 60); break;
        case SpeedMode::DescentRta: v = set(cas_of_tas(g_rta_speed[c4]), 63); break;
        case SpeedMode::DescentCasMach: v = pair(g_des_sel_speed[c4], g_des_sel_mach[c4], 61); break;
        default: {
            const double cas = pred ? speed_by_alt_weight(g_cost_index, weight_kg) : g_econ_speed_ref[c4];
            const double mach = pred ? econ_speed_mach(g_cost_index, weight_kg, cruise_alt, 3) : g_econ_descent[c4];
            v = cas_of(mach) > cas ? set(cas, 57) : set(mach, 58);
            break;
        }
        }
        if (descent_mode_limited(m)) v = pass_limits(v, 2);
    }

    // The approach replaces the descent speed in bands by height, unless the go-around countdown
    // is running. Up to 2,000 ft it is the selected VREF, or VREF40 without one, plus the wind
    // correction; up to 3,000 ft it is VREF30 + 40, so 140 gives 180.
    if (g_toga_countdown < 1) {
        const bool selected = g_approach_vref >= 0;
        if (height < 1500.0) {
            // Below 1,500 ft the live schedule prefers the FMC's gross weight when there is one.
            const double kg = live && g_gross_weight > 0.0 ? g_gross_weight : weight_kg;
            v = set(selected ? g_approach_vref + g_wind_corr : vref_lookup(kg, 40, altitude) + g_wind_corr, 65);
        } else if (height <= 2000.0) {
            v = set(selected ? g_approach_vref + g_wind_corr : vref_lookup(weight_kg, 40, altitude) + g_wind_corr, 65);
        } else if (height <= 3000.0) {
            v = set(vref_lookup(weight_kg, 30, altitude) + 40.0, 66);
        }
    }

    if (!pred && path_point_speed(&v)) {
        // The descent path's speed at the aircraft stands in for the constraints.
    } else if (pred && variant == 0) {
        // Code 65 marks the approach speed, which constraints on the legs ahead must not undo.
        if (*reason != 65) v = constraints_ahead(v);
    } else {
        v = constraint(3, v);
        // A constraint may not slow the live aircraft below its flaps-up manoeuvre speed under
        // 20,000 ft; speeds with other codes are left alone.
        if (live && (*reason == 67 || *reason == 68) && altitude < 20000.0 && !g_flaps_up_hold) {
            const double up = flaps_up_maneuver_speed(weight_kg, g_tok_altitude.value.n);
            if (as_cas(v) < up) v = set(up, 71);
        }
    }
    const int32_t ra = g_speed_restriction_alt[c4];
    if (ra >= 1) {
        // The cap starts above the restriction altitude to leave room for slowing down. For 10,000
        // ft, a marker at 11,800 gives a margin of 1,800; without a marker the cap starts below
        // 11,000. Other schedules use no margin.
        double margin = 0.0;
        if (live || (pred && variant == 1)) {
            // Where the descent path begins to slow for the restriction, when it has such a marker.
            margin = 1000.0;
            for (int32_t i = 0; i < std::min(g_speed_marker_count, kRouteMarkerListSize); ++i)
                if (g_speed_markers[i].valid && g_speed_markers[i].kind == 2) {
                    margin = g_speed_markers[i].altitude - ra;
                    break;
                }
        }
        if (altitude < ra + margin) v = cap(v, g_speed_restriction[c4], 69);
    }
    if (live) {
        const int lever = g_flap_lever;
        if (lever >= 1 && lever <= 8) {
            const int32_t code = 80 - lever;
            if (!g_mcp_speed_window_open) {
                const double m = maneuver(weight_kg);
                // The manoeuvre speed is a floor here, and the placard is applied after it so that
                // the placard wins.
                if (as_cas(v) < m) v = set(m, code);
            }
            v = cap(v, kPlacard[lever], code);
        }
        if (le_flaps_out()) v = cap(v, kLeFlapLimit, 70);
    }
    return intervention(v, 80, false);
}

}  // namespace

// reason must point to valid storage, as it is written before anything is checked. Phases 1 and 2
// are climb, 3 is cruise, 4 and 5 are descent; any other phase returns 0 with reason 0.
double fmc_speed_schedule(int32_t route, const FlightPlanLeg* first_leg, double weight_kg, int32_t phase,
                          int32_t cruise_alt, double altitude_ft, double height_ft, double oat_c,
                          double pressure_16th_hpa, int32_t use_pressure, double wind_kt, int32_t mode,
                          int32_t prediction_variant, int32_t* reason) {
    *reason = 0;
    if (phase < 1 || phase > 5) {
        // Only a live call may touch the shared reason, so predictions and modification schedules
        // do not change what the pages show.
        if (mode == 0) g_fmc_speed_reason = 0;
        return 0.0;
    }
    // A route index outside the four lists reads as an empty route.
    if (route < 0 || route >= kRouteLists) first_leg = nullptr;
    Schedule s{};
    s.leg = first_leg;
    s.route = route;
    s.weight_kg = weight_kg;
    s.altitude = altitude_ft;
    s.height = height_ft;
    s.oat = oat_c;
    s.pressure = pressure_16th_hpa;
    s.use_pressure = use_pressure;
    s.wind = wind_kt;
    s.mode = mode;
    s.variant = prediction_variant;
    s.reason = reason;
    s.live = mode == 0;
    s.pred = mode == 2;
    const bool mod = !s.live && !s.pred;
    s.c1 = mod && g_mod_pending;
    s.c2 = mod && g_mod_group2_pending;
    s.c3 = mod && g_mod_group3_pending;
    s.c4 = mod && g_mod_group4_pending;
    // Live calls ignore the cruise altitude argument and use the FMC's own.
    s.cruise_alt = s.live ? g_cruise_alt : cruise_alt;
    const double v = phase <= 2 ? s.climb() : phase == 3 ? s.cruise() : s.descent();
    // The pages name the speed flown by the live schedule's reason.
    if (s.live) g_fmc_speed_reason = *reason;
    return v;
}
