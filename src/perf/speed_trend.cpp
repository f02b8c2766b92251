/*
 * Computes two speed trend terms: how true airspeed grows with altitude at a constant calibrated
 * airspeed, and how fast the wind's projection changes in a turn. Both read the simulator's
 * present state on each call.
 */
#include "perf/speed_trend.h"

#include <algorithm>
#include <cmath>

#include "base/frame_rate.h"
#include "perf/perf_steps.h"
#include "sim/sim_mirror.h"
#include "base/units.h"

double perf_gradient(double altitude_ft, double cas_kt, double step_ft) {
    double weight_lb = g_gross_weight_kg / kKgPerPound;
    double above = airspeed_cas_to_tas(cas_kt, altitude_ft + step_ft * 0.5, 0.0, 0, 0.0, 0, 0, weight_lb);
    double below = airspeed_cas_to_tas(cas_kt, altitude_ft - step_ft * 0.5, 0.0, 0, 0.0, 0, 0, weight_lb);
    // The 3600 brings knots to metres per second; the 60 brings the climb rate from per minute to
    // per second.
    return (above - below) * kMetresPerNm / 3600 / 60 * kFeetPerMetre;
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
    // With a 350 and x 10 the middle case gives -20, which becomes 340.
    if (d < 0) d += 360;
    return d;
}

}  // namespace

double heading_projection_delta() {
    double w = tok(kTokWindSpeed), d = tok(kTokWindDirection), h = tok(kTokHeading), c = tok(kTokPlaneHeading), r = tok(kTokTurnRate), b = tok(kTokBank);
    double a = d - h;
    double e = std::cos(wrapped_difference(a, c) * kPi / 180);
    // The heading one frame from now: 65536 units of turn rate are 360 degrees per second.
    double f = r * 360 * std::ldexp(1.0, -16) / kFramesPerSecond + c;
    double m = std::cos(wrapped_difference(a, f) * kPi / 180);
    // A bank of 350 reads as -10, so the result is scaled by 10/25.
    double o = b > 180 ? b - 360 : b;
    double t = std::clamp(std::fabs(o), -25.0, 25.0);
    return (t / 25) * (w * (m - e) * kFramesPerSecond);
}

