#include "fmc/core/prediction_wind.h"

#include <algorithm>
#include <cmath>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// A wind as the vector it blows toward: speed times the unit vector (east, north).
struct WindVector {
    double east, north;
};

WindVector toward(double from_deg, double speed) {
    double a = (from_deg + 180.0) * kDegToRad;
    return {speed * std::sin(a), speed * std::cos(a)};
}

struct Forecast {
    double altitude;
    int32_t from;
    double speed;
};

// Unit vectors toward which a wind from each whole degree 0..360 blows: forecast and leg winds are whole
// degrees, and the predictions ask for them at every integration step.
struct TowardTable {
    WindVector unit[361];
    TowardTable() {
        for (int d = 0; d <= 360; ++d) unit[d] = toward(d, 1.0);
    }
};

WindVector unit_toward(int32_t from_deg) {
    static const TowardTable table;
    return from_deg >= 0 && from_deg <= 360 ? table.unit[from_deg] : toward(from_deg, 1.0);
}

WindVector scaled(WindVector u, double speed) { return {u.east * speed, u.north * speed}; }

// Speed interpolated by itself; the direction through its two components, so that winds from the east half
// are not mirrored into the west half (a cosine alone cannot tell 090 from 270). The direction is that of the
// interpolated components (their atan2), kept here as its unit vector; two opposite winds of equal weight
// leave no direction and read as from 180 (toward north), as atan2(0, 0) does.
WindVector between(const Forecast& a, const Forecast& b, double w) {
    double f = a.altitude == b.altitude ? 0.5 : (w - a.altitude) / (b.altitude - a.altitude);
    double speed = a.speed + f * (b.speed - a.speed);
    WindVector ua = unit_toward(a.from), ub = unit_toward(b.from);
    double east = ua.east + f * (ub.east - ua.east);
    double north = ua.north + f * (ub.north - ua.north);
    double r = std::sqrt(east * east + north * north);
    if (r == 0.0) return {0.0, speed};
    return {speed * east / r, speed * north / r};
}

// Toward the reference elevation the lowest forecast dies away to nothing.
WindVector below_lowest(const Forecast& a, double w, double c) {
    double speed = a.altitude == c ? a.speed : a.speed * (w - c) / (a.altitude - c);
    return scaled(unit_toward(a.from), speed);
}

WindVector descent_forecast(const Forecast* f, int n, double h, double c) {
    double w = std::max(c, h);
    if (n < 3 && h > f[n - 1].altitude) w = f[n - 1].altitude;
    if (f[0].altitude > w || n == 1) return below_lowest(f[0], w, c);
    int k = n == 2 || w < f[1].altitude ? 0 : 1;
    return between(f[k], f[k + 1], w);
}

// The unit vector of the leg's true course. The predictions ask for one leg many steps running: the last
// leg's is kept, and taken again only while the leg's course and position are still those it came from (the
// variation grid is read once, at the first update).
WindVector course_unit(const FlightPlanLeg* leg) {
    struct Kept {
        const FlightPlanLeg* leg = nullptr;
        double course = 0.0, true_course = 0.0, lat = 0.0, lon = 0.0;
        WindVector unit{0.0, 1.0};
    };
    thread_local Kept kept;
    if (kept.leg == leg && kept.course == leg->course && kept.true_course == leg->true_course &&
        kept.lat == leg->lat && kept.lon == leg->lon)
        return kept.unit;
    double course = leg->true_course;
    if (course < 0.0) {
        LatLon at{leg->lat, leg->lon};
        course = leg->course - magvar_at(&at);   // the path's courses are magnetic
    }
    kept = {leg, leg->course, leg->true_course, leg->lat, leg->lon,
            {std::sin(course * kDegToRad), std::cos(course * kDegToRad)}};
    return kept.unit;
}

WindVector cruise_wind(const FlightPlanLeg* leg) {
    const LegWeather& w = leg->weather[0];
    if (w.wind_dir == -1) return {0.0, 0.0};
    return scaled(unit_toward(w.wind_dir), w.wind_speed);
}

}  // namespace

double prediction_wind_blend(double d) {
    static constexpr double kDistance[] = {0, 10, 20, 30, 40, 50, 60, 70, 80};
    static constexpr double kWeight[] = {0, 0.15, 0.5, 0.775, 0.8, 0.89, 0.93, 0.98, 1.0};
    if (!(d > 0.0)) return 0.0;
    if (d >= 80.0) return 1.0;
    int i = static_cast<int>(d / 10.0);
    double e = kWeight[i] + (d - kDistance[i]) / 10.0 * (kWeight[i + 1] - kWeight[i]);
    return std::clamp(e, 0.0, 1.0);
}

double prediction_wind_at_leg(const FlightPlanLeg* leg, double d, double h, double c, int32_t phase) {
    if (leg == nullptr) return 0.0;
    WindVector forecast{0.0, 0.0};
    Forecast usable[3];
    int n = 0;
    if (phase == 3) {
        for (const DesForecast& f : g_des_forecasts) {
            if (f.alt < 0 || f.wind_dir < 0 || f.wind_speed < 0) continue;
            usable[n++] = {static_cast<double>(f.alt), f.wind_dir, static_cast<double>(f.wind_speed)};
        }
    }
    forecast = n > 0 ? descent_forecast(usable, n, h, c) : cruise_wind(leg);
    // The sensed wind is true like the forecasts and the leg's course.
    static const TokenVar* const direction = token_record(kTokWindDirection);
    static const TokenVar* const speed = token_record(kTokWindSpeed);
    WindVector sensed = toward(direction->value.n, speed->value.n);
    double e = prediction_wind_blend(d);
    double east = e * forecast.east + (1.0 - e) * sensed.east;
    double north = e * forecast.north + (1.0 - e) * sensed.north;
    WindVector along = course_unit(leg);
    // The blended wind's component along the course: its magnitude times cos(course - direction).
    return east * along.east + north * along.north;
}
