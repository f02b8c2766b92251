#include "base/numeric.h"

#include <algorithm>
#include <cmath>

#include "controls/efis_panel.h"
#include "sim/sim_mirror.h"
#include "perf/perf_steps.h"
#include "state/options.h"

double perf_gradient(double altitude_ft, double cas_kt, double step_ft) {
    double weight_lb = g_gross_weight_kg / 0.45359237;
    double above = airspeed_cas_to_tas(cas_kt, altitude_ft + step_ft * 0.5, 0.0, 0, 0.0, 0, 0, weight_lb);
    double below = airspeed_cas_to_tas(cas_kt, altitude_ft - step_ft * 0.5, 0.0, 0, 0.0, 0, 0, weight_lb);
    return (above - below) * 1852 / 3600 / 60 * 3.28084;
}

namespace {

double wrapped_difference(double a, double x) {
    double d;
    if (x + 180 >= 360 && a <= x - 180)
        d = a - x + 360;
    else if (x + 180 < 360 && a > x + 180)
        d = a - x - 360;
    else
        d = a - x;
    if (d < 0) d += 360;
    return d;
}

constexpr double kPi = 3.141592653589793;

}  // namespace

double heading_projection_delta() {
    double w = tok(343), d = tok(344), h = tok(82), c = tok(81), r = tok(70), b = tok(79);
    double a = d - h;
    double e = std::cos(wrapped_difference(a, c) * kPi / 180);
    double f = r * 360 * std::ldexp(1.0, -16) / 18 + c;
    double m = std::cos(wrapped_difference(a, f) * kPi / 180);
    double o = b > 180 ? b - 360 : b;
    double t = std::clamp(std::fabs(o), -25.0, 25.0);
    return (t / 25) * (w * (m - e) * 18);
}

void single_efis_sync(int32_t side) {
    if (g_options.SingleEFIS == 0) return;
    int s = side == 0 ? 0 : 1;
    int t = 1 - s;
    if (g_efis_panel_powered[s] == 0) return;
    g_efis_radio_mins_shown[t] = g_efis_radio_mins_shown[s];
    g_efis_baro_mins_shown[t] = g_efis_baro_mins_shown[s];
    g_efis_mins_mode[t] = g_efis_mins_mode[s];
    g_efis_radio_mins[t] = g_efis_radio_mins[s];
    g_efis_baro_mins[t] = g_efis_baro_mins[s];
    g_efis_baro_units[t] = g_efis_baro_units[s];
    g_efis_baro_std[t] = g_efis_baro_std[s];
    g_efis_baro_preselect_on[t] = g_efis_baro_preselect_on[s];
    g_efis_baro_preselect[t] = g_efis_baro_preselect[s];
}

double normalise_angle_360(double x) {
    if (!std::isfinite(x)) return x;
    // Whole turns go at once: a huge angle must not loop for each of them.
    if (x >= 360.0 * 4 || x < -360.0 * 4) x = std::fmod(x, 360.0);
    while (x < 0) x += 360;
    while (x >= 360) x -= 360;
    return x;
}
