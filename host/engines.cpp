/*
 * Models a turbofan by table lookup: lever to steady N1, then N1 to gross thrust less ram drag.
 * engine_step moves N1 towards its target with a lag and derives N2, EGT, thrust and fuel flow
 * from the new N1, so its order of steps matters. engine_set_running skips the start and uses a
 * step of zero length to fill in the dependent values. The tables work in corrected N1, so
 * lever_n1 multiplies by the root of the total temperature ratio and net_thrust divides by it
 * again.
 */
#include "host/engines.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {
constexpr double kStartSeconds = 40.0;
constexpr double kReverseShare = 0.4;

// The simulator's engine tables of this turbofan (its engine data, as the variant's aircraft.cfg and engine
// tables give it): the N1 demand of a lever position (rows sea level and
// altitude factor 1, each at Mach 0 and Mach 0.8), and the corrected N1 that demand gives at a Mach number.
constexpr double kLeverAxis[8] = {0, 0.2, 0.4, 0.6, 0.7, 0.8, 0.9, 1.0};
// Rows 0 and 1 are Mach 0 at altitude factors 0 and 1; rows 2 and 3 are the same pair at Mach 0.8.
constexpr double kLeverDemand[4][8] = {
    {59.3, 83.2, 93.4, 97.6, 99.8, 101.7, 103.5, 105.0},
    {61.3, 84.7, 94.7, 99.0, 101.8, 103.8, 105.3, 107.0},
    {65.23, 91.52, 102.74, 107.36, 109.78, 111.87, 113.85, 115.5},
    {67.43, 93.17, 104.17, 108.9, 111.98, 114.18, 115.83, 117.7},
};
constexpr double kCorrectedMach[3] = {0, 0.25, 0.8};
constexpr double kDemandAxis[13] = {0, 40, 50, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105};
constexpr double kCorrectedN1[3][13] = {
    {0, 10, 16, 19, 21, 22, 26, 35, 50, 67, 81, 100, 100},
    {0, 12, 19, 23, 25, 27.5, 31.5, 40, 55.5, 72, 85, 96, 104},
    {0, 21, 27.5, 35, 39.5, 45, 50, 57, 65, 77, 92, 103, 110},
};

// Gross thrust to the static thrust, and the ram-drag flow, by Mach number (rows) and corrected N1 (columns).
constexpr double kN1Axis[20] = {0, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110};
constexpr double kThrustMach[5] = {0, 0.3, 0.6, 0.8, 0.9};
constexpr double kGrossThrust[5][20] = {
    {0, 0.1134, 0.15048, 0.185725, 0.213231, 0.224404, 0.240256, 0.268302, 0.308528, 0.371825,
     0.453564, 0.558251, 0.686742, 0.80635, 0.900258, 0.951544, 0.975372, 0.989381, 0.992598, 0.996628},
    {0, 0.1041, 0.146663, 0.18384, 0.215801, 0.248631, 0.282024, 0.321103, 0.367597, 0.422762,
     0.496958, 0.592161, 0.718701, 0.84239, 0.946786, 1.02411, 1.066827, 1.090464, 1.10068, 1.105148},
    {0, 0.147951, 0.209074, 0.262821, 0.299825, 0.33067, 0.356471, 0.394824, 0.432155, 0.474816,
     0.532647, 0.615339, 0.741626, 0.873534, 0.997534, 1.08261, 1.17545, 1.23506, 1.271046, 1.290073},
    {0, 0.166334, 0.231756, 0.278937, 0.323743, 0.361841, 0.397751, 0.435266, 0.46806, 0.50546,
     0.552343, 0.63403, 0.757034, 0.894242, 1.038515, 1.154941, 1.304153, 1.412472, 1.46267, 1.494003},
    {0, 0.182251, 0.2526, 0.303392, 0.35096, 0.389004, 0.423582, 0.459359, 0.490631, 0.52528,
     0.571031, 0.652887, 0.775437, 0.917549, 1.07538, 1.193516, 1.347923, 1.469886, 1.53859, 1.559064},
};
constexpr double kRamDragMach[3] = {0, 0.2, 0.8};
constexpr double kRamDragFlow[3][20] = {
    {0, 1.5, 4.5, 6, 7.5, 9, 10.5, 12, 13.5, 15, 16.5, 18, 19.5, 21, 22.5, 24, 25.5, 27, 28.5, 30},
    {0, 9.306754, 14.095669, 16.460354, 16.190722, 15.757186, 15.985394, 16.3538, 17.2975, 18.189,
     19.23075, 20.042625, 21.01, 22.08, 23.16, 24.347, 25.545, 27, 28.5, 30},
    {0, 5, 6.444625, 7.866041, 9.128049, 9.668856, 11.162846, 14.111614, 17.948399, 19.35,
     20.35, 21.0975, 22, 23, 24, 25.1, 26.2, 27.2538, 28.49715, 30},
};
constexpr double kInletArea = 28.94;       // ft2
constexpr double kNewtonsPerPound = 4.4482216;

// The segment of a breakpoint axis a value falls in, and the fraction along it; outside the axis the end
// segment, so the tables extrapolate.
struct Segment {
    int k;
    double f;
};
// Needs a rising axis of at least two points. On kLeverAxis 0.65 gives k = 3 and f = 0.5; on
// kN1Axis 115 stays in the last segment, k = 18, with f = 2.
Segment segment(const double* axis, int n, double v) {
    int k = 0;
    while (k < n - 2 && v > axis[k + 1]) ++k;
    return {k, (v - axis[k]) / (axis[k + 1] - axis[k])};
}
double lerp(double a, double b, double f) { return a + (b - a) * f; }
// Interpolates along the columns in two neighbouring rows, then between those results; N comes
// from the table's own width.
template <size_t N>
double table_2d(const double (*table)[N], const double* rows, int row_count, const double* cols, double r, double c) {
    Segment sr = segment(rows, row_count, r);
    Segment sc = segment(cols, static_cast<int>(N), c);
    auto in_row = [&](int k) { return lerp(table[k][sc.k], table[k][sc.k + 1], sc.f); };
    return lerp(in_row(sr.k), in_row(sr.k + 1), sr.f);
}
double total_temperature_ratio(const EngineAir& air) {
    double m = std::max(0.0, air.mach);
    // The floor keeps the root and the divisions by it finite at absurdly low temperatures.
    return std::max(1e-3, (1.0 + 0.2 * m * m) * (air.oat_c + 273.15) / 288.15);
}

// The spool is slower at low speed: 1.5 s from 60 percent up, 2.25 s at 40, and 3 s at 20 and
// below.
double spool_tau(double n1) { return n1 >= 60.0 ? 1.5 : 1.5 + 1.5 * std::min(1.0, (60.0 - n1) / 40.0); }
}  // namespace

double lever_n1(double lever, const EngineAir& air) {
    // The altitude factor: 0 at sea level, 1 near 40,000 ft.
    double delta = std::max(1e-3, air.pressure_ratio);
    // A pressure ratio of 0.5 gives (2 - 1) / 4.3839, about 0.23. The factor is not capped, so
    // greater heights extrapolate.
    double a = (1.0 / delta - 1.0) / 4.3839;
    Segment s = segment(kLeverAxis, 8, std::fabs(lever));
    auto at = [&](int row) { return lerp(kLeverDemand[row][s.k], kLeverDemand[row][s.k + 1], s.f); };
    double d0 = at(0) + (at(1) - at(0)) * a;
    double d8 = at(2) + (at(3) - at(2)) * a;
    double m = std::max(0.0, air.mach);
    double demand = d0 + (d8 - d0) * m / 0.8;
    // Lever 0 at rest, sea level and 15 C demands 59.3, which lies 0.93 of the way from 16 to 19
    // and gives about 18.8 percent.
    double corrected = std::max(0.0, table_2d(kCorrectedN1, kCorrectedMach, 3, kDemandAxis, m, demand));
    return corrected * std::sqrt(total_temperature_ratio(air));
}

double net_thrust(const AircraftType& t, double n1, const EngineAir& air) {
    double m = std::max(0.0, air.mach);
    double q = 1.0 + 0.2 * m * m;
    // Total pressure ratio: static pressure raised by the ram compression of the flight speed.
    double delta_t = std::max(0.0, air.pressure_ratio) * std::pow(q, 3.5);
    double root = std::sqrt(total_temperature_ratio(air));
    double corrected = std::max(0.0, n1) / root;
    double gross = table_2d(kGrossThrust, kThrustMach, 5, kN1Axis, m, corrected) * t.engine_thrust_n * delta_t;
    // The air the intake takes in, brought from the flight speed to rest.
    double tas_kt = m * std::sqrt(1.4 * 287.05287 * (air.oat_c + 273.15)) / 0.514444;
    double flow = table_2d(kRamDragFlow, kRamDragMach, 3, kN1Axis, m, corrected);
    // Knots become m/s through 1.852 / 3.6, and dividing by 9.8 turns the weight flow into a force
    // in pounds. At Mach 0 this term is zero and net thrust equals gross.
    double ram = tas_kt * flow / root * delta_t * kInletArea * 1.852 / 3.6 / 9.8;
    return gross - ram * kNewtonsPerPound;
}

// Bisects the lever range, which relies on thrust rising with the lever. Thirty halvings narrow it
// to about 1e-9; a thrust out of reach ends next to 0 or 1.
double lever_for_net_thrust(const AircraftType& t, double newtons, const EngineAir& air) {
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 30; ++i) {
        double mid = 0.5 * (low + high);
        (net_thrust(t, lever_n1(mid, air), air) >= newtons ? high : low) = mid;
    }
    return 0.5 * (low + high);
}

void engine_step(const AircraftType& t, Engine* e, double dt, const EngineAir& air, bool fuel_available) {
    // Losing fuel ends the running state for good: when fuel returns, the engine needs the starter
    // again.
    if (!fuel_available) e->running = false;
    double target = 0.0;
    if (e->running) {
        target = lever_n1(e->lever, air);
    } else if (e->starter) {
        // The starter turns the core; with fuel on it lights and runs up to idle over the start time.
        if (e->fuel_on && fuel_available) {
            e->start_s += dt;
            // The target climbs in proportion to time on the starter: after 10 of the 40 seconds
            // it is a quarter of idle N1.
            target = lever_n1(0.0, air) * std::min(1.0, e->start_s / kStartSeconds);
            if (e->start_s >= kStartSeconds) {
                e->running = true;
                e->starter = false;
            }
        } else {
            // With no fuel the starter just motors the engine towards 5 percent.
            target = 5.0;
        }
    }
    double tau = e->running ? spool_tau(e->n1) : 4.0;
    // The exponential form cannot overshoot however long the step, and a step of zero leaves N1 as
    // it is.
    e->n1 += (target - e->n1) * (1.0 - std::exp(-dt / tau));
    // Running at 20 percent N1 gives 64 percent N2; motoring at 5 gives 14.
    e->n2 = e->n1 <= 0.01 ? 0.0 : std::min(105.0, e->running ? 55.0 + 0.45 * e->n1 : 2.8 * e->n1);
    // During a start the engine counts as lit after 5 seconds of fuel, so EGT and fuel flow rise
    // before it is running.
    bool burning = e->running || (e->starter && e->fuel_on && e->start_s > 5.0);
    double egt_target = burning ? 380.0 + 5.5 * std::max(0.0, e->n1 - t.n1_idle) : air.oat_c;
    e->egt_c += (egt_target - e->egt_c) * (1.0 - std::exp(-dt / 3.0));
    double thrust = e->running ? net_thrust(t, e->n1, air) : 0.0;
    // Reverse yields 0.4 of the forward figure, so 50,000 N becomes -20,000 N. The inner max keeps
    // a negative net thrust from turning into a forward push.
    e->thrust_n = e->lever < 0.0 && e->running ? -kReverseShare * std::max(0.0, thrust) : thrust;
    // Uses the thrust before the reverse share is applied, so reversing burns as much as the same
    // forward setting; during a start the idle flow applies.
    e->fuel_flow_kg_s = burning ? std::max(t.idle_fuel_kg_s, t.tsfc * std::fabs(thrust)) : 0.0;
}

void engine_set_running(const AircraftType& t, Engine* e, bool running, const EngineAir& air) {
    e->running = running;
    e->starter = false;
    e->start_s = 0.0;
    e->fuel_on = running;
    e->n1 = running ? lever_n1(e->lever, air) : 0.0;
    // Fuel is passed as available so that this step does not clear the running flag just set.
    engine_step(t, e, 0.0, air, true);
    // The zero-length step leaves EGT unmoved, so a running engine gets its settled value here; a
    // stopped one cools in later steps.
    if (running) e->egt_c = 380.0 + 5.5 * std::max(0.0, e->n1 - t.n1_idle);
}

}  // namespace fm
