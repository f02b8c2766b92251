/*
 * Resolves the wind into components across and along the track, and derives the drift angle from
 * the aircraft's movement between two positions. The components come from the aircraft-axis wind
 * near the ground and from wind direction and speed higher up. They are refreshed before the
 * drift, which falls back on the crosswind when the movement is too small to give a course.
 */
#include "perf/wind_components.h"
#include "base/load_values.h"

#include <cmath>

#include "base/geodesy.h"
#include "base/units.h"
#include "perf/table_lookup.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/sim_state.h"
#include "systems/irs_model.h"

double g_crosswind;
double g_wind_along_track;
double g_drift_angle;
int32_t g_wind_source_low;

namespace {

constexpr double kDeg = kPi / 180.0;

constexpr double kSpeedBreaks[] = {0, 50, 100, 200, 400};
// The three airspeed tables hold equal numbers but stay separate, so each factor can be tuned
// alone.
constexpr double kAfdsAuthority[] = {0.6, 0.9, 1.0, 0.975, 0.9};
constexpr double kSurfaceScaleA[] = {0.6, 0.9, 1.0, 0.975, 0.9};
constexpr double kSurfaceScaleB[] = {0.6, 0.9, 1.0, 0.975, 0.9};
// In radians, hence the conversion in bank_angle_factor: 10 degrees is about 0.175 and gives
// 0.975.
constexpr double kBankBreaks[] = {-0.785, -0.524, -0.175, 0, 0.175, 0.524, 0.785};
constexpr double kBankFactor[] = {1.0, 1.0, 0.975, 0.9, 0.975, 1.0, 1.0};

double drift_angle() {
    const double mach = tok(kTokMach);
    if (g_tok_radio_altitude.value.n < 0.0 || mach == 0.0 || g_tok_ground_speed.value.n < 30.0) return 0.0;
    const LatLon& from = g_sim_position_prev;
    const LatLon& to = g_sim_position;
    // An unchanged position gives no course, so the last drift holds.
    if (from.lat == to.lat && from.lon == to.lon) return g_drift_angle;
    if (gc_distance_nm(&from, &to) > 0.0001)
        return gc_initial_course(&from, &to) - tok(kTokHeading) - tok(kTokPlaneHeading);
    // True airspeed in knots from Mach and the absolute temperature: Mach 0.5 at 15 degrees C
    // gives about 331 kt.
    const double tas = 38.967854 * mach * std::sqrt(std::fmax(0.0, g_tok_oat.value.n + 273.15));
    return std::atan(g_crosswind / tas) / kDeg;
}

}  // namespace

void update_wind_components() {
    double rel = std::fmod(tok(kTokWindDirection) - tok(kTokHeading) - g_irs_track, 360.0);
    // fmod keeps the sign of its input, so -30 becomes 330.
    if (rel < 0.0) rel += 360.0;
    const double radio = g_tok_radio_altitude.value.n;
    // Between 2,000 and 2,500 ft the source stays as it was, which stops it flickering around a
    // single threshold.
    if (g_wind_source_low == 0 && radio < 2000.0)
        g_wind_source_low = 1;
    else if (g_wind_source_low == 1 && radio > 2500.0)
        g_wind_source_low = 0;
    if (g_wind_source_low) {
        g_crosswind = -g_simconnect_data.wind_x;
        g_wind_along_track = -g_simconnect_data.wind_z;
    } else {
        const double speed = tok(kTokWindSpeed);
        // A 20 kt wind from 270 degrees relative gives a crosswind of +20; one from dead ahead
        // gives -20 along the track.
        g_crosswind = -std::sin(rel * kDeg) * speed;
        g_wind_along_track = -std::cos(rel * kDeg) * speed;
    }
    if (g_sim_paused || g_slew_active) return;
    double drift = drift_angle();
    // Takes the short way round: 340 becomes -20.
    if (drift > 180.0)
        drift -= 360.0;
    else if (drift < -180.0)
        drift += 360.0;
    // A NaN, as from 0 / 0 in the fallback, leaves the last good drift in place.
    if (std::isfinite(drift)) g_drift_angle = drift;
}

double afds_authority_by_airspeed() { return table_lookup_1d(kSpeedBreaks, kAfdsAuthority, 5, g_tok_cas.value.n); }
double surface_scale_by_airspeed_a() { return table_lookup_1d(kSpeedBreaks, kSurfaceScaleA, 5, g_tok_cas.value.n); }
double surface_scale_by_airspeed_b() { return table_lookup_1d(kSpeedBreaks, kSurfaceScaleB, 5, g_tok_cas.value.n); }
double bank_angle_factor(double angle_deg) { return table_lookup_1d(kBankBreaks, kBankFactor, 7, angle_deg * kDeg); }

LOAD_VALUES(g_crosswind, g_drift_angle, g_wind_along_track, g_wind_source_low)
