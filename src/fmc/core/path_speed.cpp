/*
 * Predicts the speed over a leg from its stored prediction, its speed constraint and its altitude
 * constraint. The constraints are settled in calibrated airspeed first, and a floor of 30 kt is
 * applied before any conversion to true airspeed plus wind. The functions write no shared state.
 */
#include <algorithm>

#include "fmc/core/fmc_values.h"
#include "base/units.h"
#include "fmc/core/path_work.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"

namespace {

constexpr double kFloorKt = 30.0;

bool hold_with_record(const FlightPlanLeg* leg) { return leg->type == LegType::kHold && leg->hold; }

// alt1 is the upper limit and alt2 the lower: in a window of 12000 and 10000, a prediction of
// 13000 gives 12000 and one of 9000 gives 10000.
double constrained_altitude(const FlightPlanLeg* leg) {
    double h = leg->pred_alt;
    switch (leg->alt_kind) {
        case AltitudeConstraint::kAtOrBelow: return std::min(h, static_cast<double>(leg->alt1));
        case AltitudeConstraint::kAtOrAbove: return std::max(h, static_cast<double>(leg->alt2));
        case AltitudeConstraint::kWindow: return h > leg->alt1 ? leg->alt1 : std::max(h, static_cast<double>(leg->alt2));
        case AltitudeConstraint::kAt: return leg->alt1;
        default: return h;
    }
}

}  // namespace

// The atmosphere's deviation selector takes the leg's phase codes: 2 the cruise deviation, 3 the descent one.
double leg_temperature(LegPhase phase, double altitude_ft) {
    return temperature_at_altitude(static_cast<int>(phase), altitude_ft);
}

double leg_predicted_speed(int32_t list, const FlightPlanLeg* leg, double temperature_c, double pressure_16th_hpa,
                           int32_t use_pressure, int32_t mode) {
    if (list < 0 || list > 3 || mode < 0 || mode > 1 || !leg) return kFloorKt;
    // A modified route gets the floor speed except for a hold with its record, whatever constraint
    // the leg carries.
    if ((list == kRte1Mod || list == kRte2Mod) && !hold_with_record(leg)) return kFloorKt;
    if (leg->prev && (leg->prev->type == LegType::kRunway || leg->prev->map)) return kFloorKt;
    double h = constrained_altitude(leg);
    double weight_lb = (g_zfw + leg->pred_fuel) / kKgPerPound;
    double v = leg->pred_speed;
    if (leg->speed_constraint) {
        double o = leg->speed_in_knots ? leg->speed_kt
                                       : airspeed_tas_to_cas(leg->speed_mach, h, temperature_c, 1, pressure_16th_hpa,
                                                             use_pressure, 1, weight_lb);
        // A hold that ends the route takes the constraint speed from either side: with at or below
        // 210, a prediction of 180 becomes 210 here but stays 180 on other legs. A prediction at
        // the floor is replaced as well.
        bool ending_hold = leg->type == LegType::kHold && !leg->next;
        if (leg->speed_kind == SpeedConstraint::kAt)
            v = o;
        else if (leg->speed_kind == SpeedConstraint::kAtOrAbove && (o > v || ending_hold))
            v = o;
        else if (leg->speed_kind == SpeedConstraint::kAtOrBelow && (ending_hold || v <= kFloorKt || v > o))
            v = o;
    }
    if (!(v >= kFloorKt)) v = kFloorKt;   // NaN too
    if (mode == 0) return v;
    // The wind is added as it stands, so a positive pred_wind raises the result.
    return airspeed_cas_to_tas(v, h, temperature_c, 1, pressure_16th_hpa, use_pressure, 0, weight_lb) + leg->pred_wind;
}
