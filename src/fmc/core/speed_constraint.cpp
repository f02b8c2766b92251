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

bool applies(double limit_kt, double constraint_kt, int32_t kind) {
    return kind == 1 || (kind == 2 && limit_kt < constraint_kt) || (kind == 3 && limit_kt > constraint_kt);
}

// The leg's own constraint, else the speed in force; 0 when none applies.
double leg_limit(const FlightPlanLeg& leg, double limit_kt, const Air& air) {
    if (leg.speed_constraint) {
        const double value = leg.speed_in_knots ? leg.speed_kt : leg.speed_mach;
        return applies(limit_kt, air.cas(value), leg.speed_kind) ? value : 0.0;
    }
    if (leg.speed_in_force > 0.0) {
        const double value = leg.speed_in_force;
        return applies(limit_kt, value > 1.0 ? value : air.cas(value), leg.speed_in_force_kind) ? value : 0.0;
    }
    return 0.0;
}

bool backward_qualifies(const FlightPlanLeg& leg) {
    if (leg.waypoint_type == kWptEnRoute && leg.last_sid_point) return false;
    const int32_t t = leg.type;
    return t == kLegStar || t == kLegApproachTransition || t == kLegApproach || t == kLegRunwayExtension || t == kLegStarTransition || leg.waypoint_type >= kWptStar || leg.flt_phase >= 2;
}

}  // namespace

double next_speed_constraint(int32_t route, const FlightPlanLeg* leg, int32_t backward, int32_t mode, double speed,
                             double altitude_ft, double temperature_c, double pressure_16th_hpa, int32_t use_pressure,
                             double weight_kg, int32_t* reason) {
    if (route < 0 || route >= kRouteLists || !leg || !g_route_heads[route]) return speed;
    const Air air{altitude_ft, temperature_c, pressure_16th_hpa, use_pressure, weight_kg / kKgPerPound};
    const double limit_kt = air.cas(speed);
    const int32_t knots_code = mode <= 1 ? 14 : mode == 2 ? 43 : 67;
    auto result = [&](double value) {
        *reason = value > 1.0 ? knots_code : knots_code + 1;
        return value;
    };
    if (backward) {
        for (const FlightPlanLeg* l = leg->prev; l; l = l->prev) {
            if (!backward_qualifies(*l)) continue;
            if (double v = leg_limit(*l, limit_kt, air); v > 0.0) return result(v);
        }
        return speed;
    }
    for (const FlightPlanLeg* l = leg; l; l = l->next) {
        bool qualifies = !l->vpath_valid;
        bool last = l->map != 0;
        if (mode <= 1) {
            qualifies = qualifies && (l->waypoint_type == kWptSid || l->waypoint_type == kWptSidTransition ||
                                      (l->waypoint_type == kWptEnRoute && l->last_sid_point) || l->flt_phase == 1);
        } else if (mode == 2) {
            qualifies = qualifies && l->waypoint_type == kWptEnRoute && l->flt_phase == 2;
            last = last || qualifies;
        } else {
            last = last || qualifies;
        }
        if (qualifies)
            if (double v = leg_limit(*l, limit_kt, air); v > 0.0) return result(v);
        if (last) break;
    }
    return speed;
}
