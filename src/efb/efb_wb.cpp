/*
 * Picks a weight limit from a fixed table and works out a unit's centre of gravity by adding up
 * weight and moment (weight times arm) over its rows. Both functions return 0.0 for an index
 * outside their range.
 */
#include "efb/efb_wb.h"

#include <algorithm>
#include <cmath>

#include "efb/efb_units.h"

namespace {

constexpr int kVariants = 5;
// Zero fuel, taxi, takeoff, landing, by variant (737-7, -8, -8200, -9, -10).
constexpr double kLimits[kVariants][4] = {
    {62913, 80512, 80285, 66043}, {65952, 82417, 82190, 69308}, {65952, 82417, 82190, 69308},
    {70987, 88541, 88314, 74343}, {72574, 89992, 89765, 75931},
};
constexpr double kBasicArm = 55.0;
constexpr double kMacLeadingEdge = 52.24102076319979;
constexpr double kMacLength = 13.150219808127392;
constexpr int kWeightColumn = 0;
constexpr int kArmColumn = kEfbWbColumns - 1;

}  // namespace

double efb_weight_limit(int32_t selector) {
    const int32_t v = g_efb_aircraft.variant;
    if (v < 0 || v >= kVariants) return 0.0;
    // An out-of-range selector takes the nearest column: -1 reads zero fuel, 7 reads landing.
    return kLimits[v][std::clamp(selector, 0, 3)];
}

double payload_weight_and_cg(int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return 0.0;
    const EfbUnit& u = g_efb_units[unit];
    double weight = u.basic_weight, moment = u.basic_weight * kBasicArm;
    for (const auto& row : u.station_rows) {
        weight += row[kWeightColumn];
        moment += row[kWeightColumn] * row[kArmColumn];
    }
    for (const auto& row : u.tank_rows) {
        weight += row[kWeightColumn];
        moment += row[kWeightColumn] * row[kArmColumn];
    }
    // Written as a negation so that a NaN weight also returns here, before the division.
    if (!(weight > 0) || !std::isfinite(moment)) return 0.0;
    // With empty rows the mean arm is 55.0, giving about 20.98.
    return (moment / weight - kMacLeadingEdge) / kMacLength * 100.0;
}
