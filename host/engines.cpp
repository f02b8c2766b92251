#include "host/engines.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {
constexpr double kThrustN1Floor = 18.0;
constexpr double kStartSeconds = 40.0;
constexpr double kReverseShare = 0.4;

double spool_tau(double n1) { return n1 >= 60.0 ? 1.5 : 1.5 + 1.5 * std::min(1.0, (60.0 - n1) / 40.0); }
}  // namespace

double lever_n1(const AircraftType& t, double lever) {
    double l = std::clamp(lever, -1.0, 1.0);
    return t.n1_idle + std::fabs(l) * (t.n1_max - 2.0 - t.n1_idle) * (l < 0 ? 0.8 : 1.0);
}

double thrust_fraction(const AircraftType& t, double n1) {
    double x = std::max(0.0, n1 - kThrustN1Floor) / (t.n1_max - kThrustN1Floor);
    return x * x;
}

double n1_for_thrust_fraction(const AircraftType& t, double f) {
    return kThrustN1Floor + std::sqrt(std::max(0.0, f)) * (t.n1_max - kThrustN1Floor);
}

double thrust_lapse(double sigma, double mach) {
    double m = std::clamp(mach, 0.0, 1.0);
    // Above the tropopause the temperature stays and the thrust follows the density alone.
    constexpr double kTropopauseSigma = 0.29708;
    double s = std::max(0.0, sigma);
    double density_lapse = s >= kTropopauseSigma ? std::pow(s, 0.75)
                                                 : std::pow(kTropopauseSigma, 0.75) * (s / kTropopauseSigma);
    return density_lapse * (1.0 - 0.9 * m + 0.5 * m * m);
}

void engine_step(const AircraftType& t, Engine* e, double dt, double sigma, double mach, double oat_c,
                 bool fuel_available) {
    if (!fuel_available) e->running = false;
    double target = 0.0;
    if (e->running) {
        target = lever_n1(t, e->lever);
    } else if (e->starter) {
        // The starter turns the core; with fuel on it lights and runs up to idle over the start time.
        if (e->fuel_on && fuel_available) {
            e->start_s += dt;
            target = t.n1_idle * std::min(1.0, e->start_s / kStartSeconds);
            if (e->start_s >= kStartSeconds) {
                e->running = true;
                e->starter = false;
            }
        } else {
            target = 5.0;
        }
    }
    double tau = e->running ? spool_tau(e->n1) : 4.0;
    e->n1 += (target - e->n1) * (1.0 - std::exp(-dt / tau));
    e->n2 = e->n1 <= 0.01 ? 0.0 : std::min(105.0, e->running ? 55.0 + 0.45 * e->n1 : 2.8 * e->n1);
    bool burning = e->running || (e->starter && e->fuel_on && e->start_s > 5.0);
    double egt_target = burning ? 380.0 + 5.5 * std::max(0.0, e->n1 - t.n1_idle) : oat_c;
    e->egt_c += (egt_target - e->egt_c) * (1.0 - std::exp(-dt / 3.0));
    double f = e->running ? thrust_fraction(t, e->n1) : 0.0;
    double thrust = t.engine_thrust_n * f * thrust_lapse(sigma, mach);
    e->thrust_n = e->lever < 0.0 && e->running ? -kReverseShare * thrust : thrust;
    e->fuel_flow_kg_s = burning ? std::max(t.idle_fuel_kg_s, t.tsfc * std::fabs(thrust)) : 0.0;
}

void engine_set_running(const AircraftType& t, Engine* e, bool running, double sigma, double mach) {
    e->running = running;
    e->starter = false;
    e->start_s = 0.0;
    e->fuel_on = running;
    e->n1 = running ? lever_n1(t, e->lever) : 0.0;
    engine_step(t, e, 0.0, sigma, mach, 15.0, true);
    if (running) e->egt_c = 380.0 + 5.5 * std::max(0.0, e->n1 - t.n1_idle);
}

}  // namespace fm
