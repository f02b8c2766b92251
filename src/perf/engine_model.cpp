#include "perf/engine_model.h"

#include <algorithm>
#include <cmath>

#include "base/last_answer.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/table_lookup.h"
#include "sim/aircraft_config.h"

namespace {

constexpr double kLeverAxis[8] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 0.9, 1.0};
// Rows: sea level Mach 0, altitude factor 1 Mach 0, sea level Mach 0.8, altitude factor 1 Mach 0.8.
constexpr double kLeverDemand[4][8] = {
    {59.3, 83.2, 93.4, 97.6, 99.8, 101.7, 103.5, 105.0},
    {61.3, 84.7, 94.7, 99.0, 101.8, 103.8, 105.3, 107.0},
    {65.23, 91.52, 102.74, 107.36, 109.78, 111.87, 113.85, 115.5},
    {67.43, 93.17, 104.17, 108.9, 111.98, 114.18, 115.83, 117.7},
};

constexpr double kCorrectedMach[3] = {0, 0.25, 0.8};
constexpr double kDemandAxis[13] = {0, 40, 50, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105};
constexpr double kCorrectedN1[3 * 13] = {
    0, 10, 16, 19, 21, 22, 26, 35, 50, 67, 81, 100, 100,
    0, 12, 19, 23, 25, 27.5, 31.5, 40, 55.5, 72, 85, 96, 104,
    0, 21, 27.5, 35, 39.5, 45, 50, 57, 65, 77, 92, 103, 110,
};

constexpr double kN1Axis[20] = {0, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110};
constexpr double kThrustMach[5] = {0, 0.3, 0.6, 0.8, 0.9};
constexpr double kThrustCoefficient[5 * 20] = {
    0, 0.1134, 0.15048, 0.185725, 0.213231, 0.224404, 0.240256, 0.268302, 0.308528, 0.371825,
    0.453564, 0.558251, 0.686742, 0.80635, 0.900258, 0.951544, 0.975372, 0.989381, 0.992598, 0.996628,
    0, 0.1041, 0.146663, 0.18384, 0.215801, 0.248631, 0.282024, 0.321103, 0.367597, 0.422762,
    0.496958, 0.592161, 0.718701, 0.84239, 0.946786, 1.02411, 1.066827, 1.090464, 1.10068, 1.105148,
    0, 0.147951, 0.209074, 0.262821, 0.299825, 0.33067, 0.356471, 0.394824, 0.432155, 0.474816,
    0.532647, 0.615339, 0.741626, 0.873534, 0.997534, 1.08261, 1.17545, 1.23506, 1.271046, 1.290073,
    0, 0.166334, 0.231756, 0.278937, 0.323743, 0.361841, 0.397751, 0.435266, 0.46806, 0.50546,
    0.552343, 0.63403, 0.757034, 0.894242, 1.038515, 1.154941, 1.304153, 1.412472, 1.46267, 1.494003,
    0, 0.182251, 0.2526, 0.303392, 0.35096, 0.389004, 0.423582, 0.459359, 0.490631, 0.52528,
    0.571031, 0.652887, 0.775437, 0.917549, 1.07538, 1.193516, 1.347923, 1.469886, 1.53859, 1.559064,
};

constexpr double kRamDragMach[3] = {0, 0.2, 0.8};
constexpr double kRamDragFlow[3 * 20] = {
    0, 1.5, 4.5, 6, 7.5, 9, 10.5, 12, 13.5, 15, 16.5, 18, 19.5, 21, 22.5, 24, 25.5, 27, 28.5, 30,
    0, 9.306754, 14.095669, 16.460354, 16.190722, 15.757186, 15.985394, 16.3538, 17.2975, 18.189,
    19.23075, 20.042625, 21.01, 22.08, 23.16, 24.347, 25.545, 27, 28.5, 30,
    0, 5, 6.444625, 7.866041, 9.128049, 9.668856, 11.162846, 14.111614, 17.948399, 19.35,
    20.35, 21.0975, 22, 23, 24, 25.1, 26.2, 27.2538, 28.49715, 30,
};

constexpr double kTropopause = 36089.0;
constexpr double kShapingAltitude = 35000.0;

// The lookup convention's segment on an ascending axis, found by halving instead of walking: the lever
// searches read the long N1 and demand axes twenty times a thrust match.
TableSegment ascending_segment(const double* x, int n, double v) {
    int k = 0;
    if (v >= x[1]) {  // NaN stays on the first segment, as the walk leaves it
        int low = 1, high = n - 2;
        while (low < high) {
            int mid = (low + high + 1) / 2;
            if (v >= x[mid]) low = mid;
            else high = mid - 1;
        }
        k = low;
    }
    return {k, (v - x[k]) / (x[k + 1] - x[k])};
}

// A static pressure the simulator has not filled yet (0, negative or NaN) would give an absurd or NaN pressure
// ratio, and a NaN lever limit that never clamps: the altitude's standard pressure stands in for it.
double usable_pressure_16th(double pressure_16th_hpa, double altitude_ft) {
    if (pressure_16th_hpa > 0.0 && std::isfinite(pressure_16th_hpa)) return pressure_16th_hpa;
    return isa_pressure_hpa(altitude_ft) * 16.0;
}

double standard_temperature_c(double altitude_ft) {
    double r = altitude_ft < kTropopause ? 1.0 - altitude_ft / 145442.0 : 0.751865;
    return r * 518.67 / 1.8 - 273.15;
}

// The lever model's pressure ratio of a pressure altitude, by the law of the aircraft's altitude band.
double lower_delta_law(double hp) { return std::pow((288.15 - hp * 0.65 * 0.3047999 / 100.0) / 288.15, 5.25587611327852); }
double upper_delta_law(double hp) { return 0.22336087 * std::exp((hp - 36089.24) / -20805.825); }

double mach_of(double airspeed_kt, double altitude_ft, double temperature_c, int32_t temperature_given,
               double pressure_16th_hpa, int32_t use_pressure, double weight_lb) {
    return airspeed_cas_to_tas(airspeed_kt, altitude_ft, temperature_c, temperature_given, pressure_16th_hpa,
                               use_pressure, 1, weight_lb);
}

// Steps 1 to 6 of the lever model. Everything but the lever's table row depends on the condition alone, so a
// search over the lever computes it once.
struct LeverCondition {
    double a;     // the pressure-altitude blend of the demand rows
    double mach;
};
LeverCondition lever_condition(double h, double airspeed_kt, double p16, int32_t use_pressure, double t,
                               int32_t temperature_given, double weight_lb) {
    double p = use_pressure != 0 ? p16 / 16.0 : isa_pressure_hpa(h);
    double hp = pressure_altitude_from_hpa(p);
    double delta = h < kTropopause ? last_answer<lower_delta_law>(hp) : last_answer<upper_delta_law>(hp);
    return {(1.0 / delta - 1.0) / 4.3839, mach_of(airspeed_kt, h, t, temperature_given, p16, use_pressure, weight_lb)};
}

// The demand rows at a lever: the Mach 0 and Mach 0.8 rows at sea level and the steps to altitude factor 1.
struct LeverRows {
    double mach0, mach0_step, mach8, mach8_step;
};
constexpr LeverRows lever_rows(double lever) {
    TableSegment s = table_segment(kLeverAxis, 8, lever < 0.0 ? -lever : lever);
    double at[4];
    for (int row = 0; row < 4; ++row) at[row] = table_lerp(kLeverDemand[row][s.k], kLeverDemand[row][s.k + 1], s.f);
    return {at[0], at[1] - at[0], at[2], at[3] - at[2]};
}

double lever_demand_of_rows(const LeverCondition& c, const LeverRows& r) {
    double d0 = r.mach0 + r.mach0_step * c.a;
    double d8 = r.mach8 + r.mach8_step * c.a;
    return d0 + (d8 - d0) * c.mach / 0.8;
}

// The N1 demand for the lever at the condition.
double lever_demand(const LeverCondition& c, double lever) { return lever_demand_of_rows(c, lever_rows(lever)); }

// The lever searches halve [0, 1] ten times and end on the middle of the last interval, so they only ever try
// multiples of 1/2048: their rows are read from a table built once.
constexpr int kSearchSteps = 2048;
struct SearchRows {
    LeverRows at[kSearchSteps + 1];
};
constexpr SearchRows search_rows() {
    SearchRows t{};
    for (int i = 0; i <= kSearchSteps; ++i) t.at[i] = lever_rows(static_cast<double>(i) / kSearchSteps);
    return t;
}
constexpr SearchRows kSearchRows = search_rows();

// The halving shared by the searches: at_least(step) tells whether the lever step / 2048 reaches the target.
template <class AtLeast>
int lever_search(AtLeast at_least) {
    int low = 0, high = kSearchSteps;
    for (int i = 0; i < 10; ++i) {
        int mid = (low + high) / 2;
        if (at_least(mid))
            high = mid;
        else
            low = mid;
    }
    return (low + high) / 2;
}

double total_temperature_ratio(double mach, double t) { return (1.0 + 0.2 * mach * mach) * (t + 273.15) / 288.15; }

// The condition of the thrust and drag terms: Mach from the given temperature and pressure, the standard
// pressure ratio of the altitude, and what the N1 does not change (a thrust match holds it still).
struct ThrustCondition {
    double mach;
    double delta_t;
    double root;            // of the total temperature ratio
    double inlet_velocity;  // true airspeed of the drag term
    TableSegment thrust_mach;
    TableSegment drag_mach;
};
// The total over the static pressure at a Mach number's 1 + 0.2 M^2: a step asks it of one Mach number for its
// thrust and again for its thrust match.
double total_pressure_law(double q) { return std::pow(q, 3.5); }

ThrustCondition thrust_condition_at(double h, double t, double m) {
    double q = 1.0 + 0.2 * m * m;
    double r = h < kTropopause ? 1.0 - h / 145442.0 : 0.751865;
    double theta_t = q * (t + 273.15) / 288.15;
    return {m,
            isa_pressure_ratio(h) * last_answer<total_pressure_law>(q),
            std::sqrt(theta_t),
            std::sqrt(r * 518.67 / 1.8) * m * 38.967854,
            table_segment(kThrustMach, 5, m),
            table_segment(kRamDragMach, 3, m)};
}

ThrustCondition thrust_condition(double h, double airspeed_kt, double t, double p16, double weight_lb) {
    return thrust_condition_at(h, t, mach_of(airspeed_kt, h, t, 1, usable_pressure_16th(p16, h), 1, weight_lb));
}

// The drag term at the corrected N1's place on its axis.
double ram_drag_at(const ThrustCondition& c, TableSegment corrected_n1) {
    double flow = table_lookup_2d(kRamDragFlow, 20, c.drag_mach, corrected_n1);
    return c.inlet_velocity * flow / c.root * c.delta_t * g_inlet_area * 1.852 / 3.6 / 9.8;
}

double ram_drag(const ThrustCondition& c, double n1_model) {
    return ram_drag_at(c, table_segment(kN1Axis, 20, n1_model / c.root));
}

}  // namespace

double n1_altitude_curve_a(double a, double h) {
    constexpr double k = 20.6 / 18.8 - 1.0;
    double c1 = a < 18.8 ? (1.0 + k * a / 18.8) * a : a < 40.0 ? (1.0 + k - k * (a - 18.8) / 21.2) * a : a;
    double c2 = a < 37.5 ? (1.0 + 0.2 * a / 37.5) * a : a < 40.0 ? (1.2 - 0.2 * (a - 37.5) / 2.5) * a : a;
    return c1 + (c2 - c1) * h / kShapingAltitude;
}

double n1_altitude_curve_b(double a, double h) {
    constexpr double j = 1.0 - 18.8 / 20.6;
    double c1 = a < 20.6 ? (1.0 - j * a / 20.6) * a : a < 40.0 ? (1.0 - j + j * (a - 20.6) / 19.4) * a : a;
    // Not the inverse of curve a's upper branch: it jumps from 37.5 to 45 at an input of 45.
    double c2 = a < 45.0 ? (1.0 - (1.0 / 6.0) * a / 45.0) * a : a;
    return c1 + (c2 - c1) * h / kShapingAltitude;
}

double n2_display_curve(double x) {
    if (x < 60.0) return (1.0 + 0.19 * x / 60.0) * x;
    if (x < 85.0) return (1.19 - 0.19 * (x - 60.0) / 25.0) * x;
    return x;
}

namespace {

// The lever model's N1 at a condition computed once: the search loops below hold the condition still.
struct N1Condition {
    LeverCondition lever;
    double h;
    double temperature_ratio_root;
    TableSegment corrected_mach;
};
N1Condition n1_condition(double h, double airspeed_kt, double p16, int32_t use_pressure, double t,
                         int32_t temperature_given, double weight_lb) {
    if (use_pressure != 0) p16 = usable_pressure_16th(p16, h);
    LeverCondition c = lever_condition(h, airspeed_kt, p16, use_pressure, t, temperature_given, weight_lb);
    double temperature = temperature_given != 0 ? t : standard_temperature_c(h);
    return {c, h, std::sqrt(total_temperature_ratio(c.mach, temperature)), table_segment(kCorrectedMach, 3, c.mach)};
}

double n1_of_demand(const N1Condition& c, double demand) {
    double corrected =
        std::max(0.0, table_lookup_2d(kCorrectedN1, 13, c.corrected_mach, ascending_segment(kDemandAxis, 13, demand)));
    return n1_altitude_curve_a(corrected * c.temperature_ratio_root, c.h);
}

double n1_at(const N1Condition& c, double lever) { return n1_of_demand(c, lever_demand(c.lever, lever)); }

// The N1 at the lever step / 2048.
double n1_at_step(const N1Condition& c, int step) {
    return n1_of_demand(c, lever_demand_of_rows(c.lever, kSearchRows.at[step]));
}

double net_thrust_at(const ThrustCondition& c, double n1, double h) {
    double n1u = n1_altitude_curve_b(n1, h);
    // Both terms read the N1 axis at the same corrected N1.
    TableSegment corrected = ascending_segment(kN1Axis, 20, n1u / c.root);
    double coefficient = table_lookup_2d(kThrustCoefficient, 20, c.thrust_mach, corrected);
    return coefficient * g_static_thrust * c.delta_t - ram_drag_at(c, corrected);
}

}  // namespace

double engine_n1_from_lever(double lever, double h, double airspeed_kt, double p16, int32_t use_pressure, double t,
                            int32_t temperature_given, double weight_lb) {
    return n1_at(n1_condition(h, airspeed_kt, p16, use_pressure, t, temperature_given, weight_lb), lever);
}

double engine_n1_from_lever_shaped(double lever, double h, double airspeed_kt, double p16, double t,
                                   double weight_lb) {
    LeverCondition c = lever_condition(h, airspeed_kt, usable_pressure_16th(p16, h), 1, t, 1, weight_lb);
    double e = lever_demand(c, lever) * std::sqrt(total_temperature_ratio(c.mach, t));
    if (e < 60.0) return (1.0 + 0.19 * e / 60.0) * e;
    if (e < 85.0) return e * (1.19 - 0.19 * (e - 60.0) / 25.0);
    return e;
}

double engine_ram_drag(double n1_model, double h, double airspeed_kt, double t, double p16, double weight_lb) {
    return ram_drag(thrust_condition(h, airspeed_kt, t, p16, weight_lb), n1_model);
}

double engine_net_thrust(double n1, double h, double airspeed_kt, double t, double p16, double weight_lb) {
    return net_thrust_at(thrust_condition(h, airspeed_kt, t, p16, weight_lb), n1, h);
}

double engine_fuel_flow(double n1, double h, double airspeed_kt, double t, double p16, double weight_lb) {
    return std::fabs(engine_net_thrust(n1, h, airspeed_kt, t, p16, weight_lb)) * g_fuel_flow_scalar * g_tsfc;
}

double lever_for_target_n1(double target_n1, double h, double airspeed_kt, double p16, double t, double weight_lb) {
    N1Condition c = n1_condition(h, airspeed_kt, p16, 1, t, 1, weight_lb);
    return lever_search([&](int step) { return n1_at_step(c, step) >= target_n1; }) / double(kSearchSteps);
}

double lever_for_thrust(double required_thrust, double h, double airspeed_kt, double p16, int32_t use_pressure,
                        double t, int32_t temperature_given, double weight_lb) {
    double temperature = temperature_given == 1 ? t : standard_temperature_c(h);
    double pressure = use_pressure != 0 ? usable_pressure_16th(p16, h) : isa_pressure_ratio(h) * 1013.25 * 16.0;
    N1Condition lever = n1_condition(h, airspeed_kt, p16, use_pressure, t, temperature_given, weight_lb);
    // With the sensed pressure and the given temperature both terms see the same Mach number.
    ThrustCondition thrust = use_pressure != 0 && temperature_given == 1
                                 ? thrust_condition_at(h, temperature, lever.lever.mach)
                                 : thrust_condition(h, airspeed_kt, temperature, pressure, weight_lb);
    const int step =
        lever_search([&](int step) { return net_thrust_at(thrust, n1_at_step(lever, step), h) >= required_thrust; });
    return n1_at_step(lever, step);
}
