/*
 * Refreshes each EFB unit's stations and tanks from the simulator and turns them into limits, a
 * centre of gravity and chart positions. read_payload_stations fills the records in g_efb_units,
 * and payload_weight_and_cg reads the same records, so a refresh must come first for its result to
 * be current. Row weights are in kg, but the CG sum runs in lb because the basic weights are
 * stored that way. Limits and basic weights are picked by g_efb_aircraft.variant, and an unknown
 * variant gives 0 for both.
 */
#include "efb/apps/perf/efb_wb_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "efb/efb_frame.h"
#include "efb/efb_units.h"
#include "efb/efb_wb.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/fuel.h"

namespace {

constexpr int kVariants = 5;
constexpr int kLimitKinds = 4;
// Zero fuel, taxi, takeoff, landing (kg), by variant (737-7, -8, -8200, -9, -10).
constexpr double kLimits[kVariants][kLimitKinds] = {
    {62913, 80512, 80285, 66043}, {65952, 82417, 82190, 69308}, {65952, 82417, 82190, 69308},
    {70987, 88541, 88314, 74343}, {72574, 89992, 89765, 75931},
};
// The basic weight (lb) the CG starts from, by variant, at its arm.
constexpr double kBasicWeightLb[kVariants] = {94781.59388646288, 99360, 99360, 106945.48034934499,
                                              109336.37554585154};
constexpr double kBasicArm = 55.0;
constexpr double kMacLeadingEdge = 52.24102076319979;
constexpr double kMacLength = 13.150219808127392;

// Stations in order: flight crew 0, cabin crew 1 and 2, zones 3 to 9, then cargo from 10.
// kFirstZone plus kZones must equal kFirstCargo.
constexpr int kFlightCrew = 0, kLastCabinCrew = 2, kFirstZone = 3, kZones = 7;
constexpr int kCrewSeats = 2;
constexpr int kFirstCargo = 10;
constexpr double kCargoCapacityKg[] = {3479, 4849};
constexpr int kNameChars = 15;
constexpr size_t kCalcTextSize = 64;
// Seats of zones 3..9 by cabin layout.
constexpr int32_t kZoneSeats[][kZones] = {
    {16, 42, 12, 24, 24, 24, 24}, {12, 30, 36, 28, 24, 24, 24},
    {15, 36, 36, 30, 30, 24, 18}, {20, 30, 42, 30, 29, 22, 24},
};
// Left, right, center: the same order as the tank rows and the names the page shows for them.
constexpr int32_t kTankTokens[kEfbTanks] = {kTokFuelCapacityLeft, kTokFuelCapacityRight, kTokFuelCapacityCenter};

// The chart's weight grid: lines in kg and in lb, from the lowest weight in steps.
constexpr double kKgLow = 40000.0, kKgStep = 5000.0;
// Seven steps of 5000 from 40000 put the top of the chart at 75000 kg; in lb, nine steps of 10000
// from 85000 reach 175000.
constexpr int kKgIntervals = 7;
constexpr double kLbLowKg = 85000.0 * kKgPerLb, kLbStepKg = 10000.0 * kKgPerLb;
constexpr int kLbIntervals = 9;

// Gives 0.0 when the simulator's function table is not there or the value is not finite, so
// callers need no check of their own.
double aircraft_value(const char* name, const char* units) {
    if (!g_panels || !g_panels->aircraft_varget || !g_panels->get_aircraft_var_enum || !g_panels->get_units_enum)
        return 0.0;
    const double v =
        g_panels->aircraft_varget(g_panels->get_aircraft_var_enum(name), g_panels->get_units_enum(units), 0);
    return std::isfinite(v) ? v : 0.0;
}

// The simulator's name of station k (from 0), cut to the record's 15 characters and upper-cased.
void station_name(int32_t k, char* out, size_t size) {
    // Set empty first, so every early return leaves a station without a name, which the page then
    // hides.
    out[0] = 0;
    if (!g_panels || !g_panels->execute_calculator_code) return;
    char code[kCalcTextSize];
    // The simulator numbers its payload stations from 1.
    std::snprintf(code, sizeof code, "(A:PAYLOAD STATION NAME:%d, String)", k + 1);
    const char* text = nullptr;
    g_panels->execute_calculator_code(code, nullptr, nullptr, &text);
    if (!text) return;
    // The simulator's text is read no further than the calculator buffer it comes in.
    const size_t n = std::min({strnlen(text, kCalcTextSize - 1), size_t(kNameChars), size - 1});
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        out[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    out[n] = 0;
}

// The weight has to be zeroed as well as the name, because the CG sum runs over every row without
// looking at names or the count.
void clear_station(EfbUnit& u, int32_t k) {
    u.station_names[k][0] = 0;
    u.station_rows[k][kWbWeight] = 0.0;
    u.station_rows[k][kWbPassengers] = 0.0;
}

void refresh_unit(EfbUnit& u) {
    u.basic_weight = aircraft_value("EMPTY WEIGHT", "Pounds") * kKgPerLb;
    const double reported = std::trunc(aircraft_value("PAYLOAD STATION COUNT", "Number"));
    // Limited while still a double, since converting one too large for int32_t is undefined. A
    // negative count becomes 0.
    const int32_t count = reported > 0 ? int32_t(std::min(reported, double(kEfbStations))) : 0;
    u.station_count = count;
    for (int32_t k = 0; k < kEfbStations; ++k) {
        if (k >= count) {
            // A station the simulator no longer reports neither shows nor enters the CG.
            clear_station(u, k);
            continue;
        }
        station_name(k, u.station_names[k], sizeof u.station_names[k]);
        double* row = u.station_rows[k];
        if (k <= kLastCabinCrew) row[kWbSeats] = kCrewSeats;
        if (k >= kFirstCargo && k < kFirstCargo + int32_t(std::size(kCargoCapacityKg)))
            row[kWbMaxWeight] = kCargoCapacityKg[k - kFirstCargo];
        // Crew weight follows from the number aboard, so it is rebuilt here each time: two flight
        // crew give about 217.8 kg. Zone and cargo weights are left as they were set.
        if (k == kFlightCrew) row[kWbWeight] = row[kWbPassengers] * kFlightCrewKg;
        else if (k <= kLastCabinCrew) row[kWbWeight] = row[kWbPassengers] * kCabinCrewKg;
    }
    // A cabin layout outside the table leaves the seat counts unchanged.
    if (g_seat_map >= 0 && g_seat_map < int32_t(std::size(kZoneSeats)))
        for (int z = 0; z < kZones; ++z) u.station_rows[kFirstZone + z][kWbSeats] = kZoneSeats[g_seat_map][z];
    for (int t = 0; t < kEfbTanks; ++t) {
        const double capacity = tok(kTankTokens[t]);
        u.tank_rows[t][kWbMaxWeight] = std::isfinite(capacity) ? capacity : 0.0;
    }
}

}  // namespace

void read_payload_stations() {
    for (EfbUnit& u : g_efb_units) refresh_unit(u);
}

double efb_weight_limit(int32_t selector) {
    const int32_t v = g_efb_aircraft.variant;
    if (v < 0 || v >= kVariants) return 0.0;
    // The clamp relies on the selectors running in the table's column order, from zero fuel to
    // landing.
    return kLimits[v][std::clamp(selector, int32_t{kLimitZeroFuel}, int32_t{kLimitLanding})];
}

// Starts from the variant's basic weight at kBasicArm and adds every station and tank. With
// nothing loaded, a known variant gives (55 - 52.241) / 13.150, about 20.98 % MAC.
double payload_weight_and_cg(int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return 0.0;
    const EfbUnit& u = g_efb_units[unit];
    const int32_t v = g_efb_aircraft.variant;
    const double basic = v >= 0 && v < kVariants ? kBasicWeightLb[v] : 0.0;
    double total = basic, moment = kBasicArm * basic;
    auto add = [&](const double* row) {
        const double lb = row[kWbWeight] / kKgPerLb;
        total += lb;
        // Subtracted because the rows' arms have the opposite sign to kBasicArm.
        moment -= lb * row[kWbArm];
    };
    for (const auto& row : u.station_rows) add(row);
    for (const auto& row : u.tank_rows) add(row);
    // An unknown variant with nothing loaded has no CG; reported as none rather than as a division by zero.
    if (!(total > 0) || !std::isfinite(moment)) return 0.0;
    return (moment / total - kMacLeadingEdge) / kMacLength * 100.0;
}

// A unit index out of range gets the kg scale.
void wb_chart_weight_range(int32_t unit, double* low_kg, double* high_kg) {
    const bool lb = unit >= 0 && unit < kEfbUnitCount && g_efb_units[unit].settings.weight_unit == 1;
    *low_kg = lb ? kLbLowKg : kKgLow;
    *high_kg = lb ? kLbLowKg + kLbIntervals * kLbStepKg : kKgLow + kKgIntervals * kKgStep;
}

EfbChartPoint wb_envelope_to_pixels(int32_t unit, double weight_kg, double cg) {
    double low = 0, high = 0;
    wb_chart_weight_range(unit, &low, &high);
    // NaN is tested first because std::clamp would pass it through. In kg, 60000 at 17.5 % maps to
    // x = 238.5 and y of about 468.3; y falls as weight rises.
    const double w = std::isnan(weight_kg) ? low : std::clamp(weight_kg, low, high);
    const double c = std::isnan(cg) ? 0.0 : std::clamp(cg, 0.0, kWbCgSpan);
    return {kWbChartLeft + c / kWbCgSpan * (kWbChartRight - kWbChartLeft),
            kWbChartBottom - (w - low) / (high - low) * (kWbChartBottom - kWbChartTop)};
}
