/*
 * Walks the route's legs from a given leg and returns the first constraint that limits the
 * candidate speed, together with a reason code. Mach values are converted to calibrated airspeed
 * in the same air before they are compared, but the value returned keeps the constraint's own
 * unit. The direction and the mode decide which legs count and where the walk ends.
 */
#include "fmc/core/speed_constraint.h"

#include "base/units.h"
#include "fmc/route/route_list.h"
#include "perf/airspeed.h"

namespace {

struct Air {
    double altitude, temperature, pressure;
    int32_t use_pressure;
    double weight_lb;
    double cas(double speed) const {
        return speed < 1.0 ? airspeed_tas_to_cas(speed, altitude, temperature, 1, pressure, use_pressure, 1, weight_lb)
                           : speed;
    }
};

// The leg's own constraint, else the speed in force; 0 when none applies.
double leg_limit(const FlightPlanLeg& leg, double limit_kt, const Air& air) {
    // A leg's own constraint decides alone: if it does not apply, the result is 0 and the speed in
    // force is not consulted.
    if (leg.speed_constraint) {
        const double value = leg.speed_in_knots ? leg.speed_kt : leg.speed_mach;
        return speed_constraint_applies(leg.speed_kind, limit_kt, air.cas(value)) ? value : 0.0;
    }
    if (leg.speed_in_force > 0.0) {
        const double value = leg.speed_in_force;
        return speed_constraint_applies(leg.speed_in_force_kind, limit_kt, value > 1.0 ? value : air.cas(value)) ? value : 0.0;
    }
    return 0.0;
}

// The last SID point is ruled out first, since its flight phase could otherwise let it through.
// The >= tests depend on the order of the enumerators.
bool backward_qualifies(const FlightPlanLeg& leg) {
    if (leg.waypoint_type == WaypointType::kEnRoute && leg.last_sid_point) return false;
    const LegType t = leg.type;
    return t == LegType::kStar || t == LegType::kApproachTransition || t == LegType::kApproach || t == LegType::kRunwayExtension || t == LegType::kStarTransition || leg.waypoint_type >= WaypointType::kStar || leg.flt_phase >= LegPhase::kCruise;
}

}  // namespace

double next_speed_constraint(int32_t route, const FlightPlanLeg* leg, int32_t backward, int32_t mode, double speed,
                             double altitude_ft, double temperature_c, double pressure_16th_hpa, int32_t use_pressure,
                             double weight_kg, int32_t* reason) {
    if (route < 0 || route >= kRouteLists || !leg || !g_route_heads[route]) return speed;
    const Air air{altitude_ft, temperature_c, pressure_16th_hpa, use_pressure, weight_kg / kKgPerPound};
    const double limit_kt = air.cas(speed);
    // A constraint in knots takes the base code and a Mach number the next one: in mode 2, 250
    // gives 43 and 0.78 gives 44.
    const int32_t knots_code = mode <= 1 ? 14 : mode == 2 ? 43 : 67;
    auto result = [&](double value) {
        *reason = value > 1.0 ? knots_code : knots_code + 1;
        return value;
    };
    if (backward) {
        // Starts at the previous leg, so the given leg is not considered, and runs to the head of
        // the list if nothing applies.
        for (const FlightPlanLeg* l = leg->prev; l; l = l->prev) {
            if (!backward_qualifies(*l)) continue;
            if (double v = leg_limit(*l, limit_kt, air); v > 0.0) return result(v);
        }
        return speed;
    }
    for (const FlightPlanLeg* l = leg; l; l = l->next) {
        bool qualifies = !l->vpath_valid;
        // A leg with `map` set is still examined; the walk ends after it.
        bool last = l->map != 0;
        if (mode <= 1) {
            qualifies = qualifies && (l->waypoint_type == WaypointType::kSid || l->waypoint_type == WaypointType::kSidTransition ||
                                      (l->waypoint_type == WaypointType::kEnRoute && l->last_sid_point) || l->flt_phase == LegPhase::kClimb);
        } else if (mode == 2) {
            qualifies = qualifies && l->waypoint_type == WaypointType::kEnRoute && l->flt_phase == LegPhase::kCruise;
            // In cruise the first qualifying leg ends the search even if its constraint does not
            // apply.
            last = last || qualifies;
        } else {
            // In descent the walk passes over legs with a valid vertical path and ends at the
            // first one without.
            last = last || qualifies;
        }
        if (qualifies)
            if (double v = leg_limit(*l, limit_kt, air); v > 0.0) return result(v);
        if (last) break;
    }
    return speed;
}
