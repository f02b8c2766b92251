#include "displays/hud_runway.h"
#include "base/load_values.h"

#include <cmath>

#include "base/geodesy.h"
#include "base/units.h"
#include "hud/hgs_data.h"
#include "hud/hud_matrix.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"

double g_hud_runway_start_ft;

namespace {

constexpr double kOutlineLengthFt = 8000.0;
constexpr double kOutlineLengthNm = 1.3166306695464363;   // 8000 ft
constexpr double kFeetPerNmExact = 1852.0 / 0.3048;   // international feet, not the rounded table value

LatLon threshold() { return LatLon{g_hgs.rwy_lat, g_hgs.rwy_lon}; }
LatLon aircraft() { return LatLon{g_hgs.aircraft_lat, g_hgs.aircraft_lon}; }
bool ahead(double course, double heading) { return std::cos(deg_to_rad(course - heading)) >= 0.0; }

}  // namespace

int32_t hud_runway_outline_start() {
    LatLon t = threshold(), a = aircraft();
    LatLon far_end = gc_destination(&t, g_hgs.rwy_heading_deg - magvar_at(&t), kOutlineLengthNm);
    double h = g_hgs.heading_b_deg;
    bool threshold_ahead = ahead(gc_initial_course(&a, &t), h);
    bool far_ahead = ahead(gc_initial_course(&a, &far_end), h);
    if (threshold_ahead && far_ahead) g_hud_runway_start_ft = 10.0;
    else if (far_ahead) g_hud_runway_start_ft = gc_along_track(&t, &far_end, &a) * kFeetPerNmExact + 100.0;
    else g_hud_runway_start_ft = gc_distance_nm(&t, &far_end) * kFeetPerNmExact;
    return 0;
}

int32_t hud_runway_outline_points() {
    const double s = g_hud_runway_start_ft;
    const HudPoint outline[8] = {
        {-s, -70, 0, 1},      {-kOutlineLengthFt, -70, -80, 1}, {-1000, -70, -10, 1}, {-1000, -50, -10, 1},
        {-s, 70, 0, 1},       {-kOutlineLengthFt, 70, -80, 1},  {-1000, 70, -10, 1},  {-1000, 50, -10, 1},
    };
    HudPointSet& set = g_hud_runway_points;
    set.origin = HudPoint{0, 0, 0, 1};
    set.count = 8;
    for (int i = 0; i < 8; ++i) set.source[i] = outline[i];

    LatLon a = aircraft(), t = threshold();
    double d = gc_distance_nm(&a, &t) * 1852.0 * 3.2808399;
    double theta = deg_to_rad(g_hgs.rwy_heading_deg - gc_initial_course(&a, &t) + g_tok_heading.value.n);
    g_hud_view.eye_x = d * std::cos(theta);
    g_hud_view.eye_y = d * std::sin(theta);
    g_hud_view.eye_z = g_hgs.baro_alt_ft - static_cast<float>(g_hgs.rwy_elevation_ft);
    g_hud_view.eye_w = 1.0;
    g_hud_view.a = (g_hgs.rwy_heading_deg - g_hgs.heading_b_deg) * g_hgs.heading_coefficient;
    g_hud_view.b = -90.0 - (g_hgs.pitch_deg + 1.0f);
    g_hud_view.c = 90.0 - g_hgs.roll_deg;
    return 1;
}

int32_t hud_project_points() {
    HudPointSet& set = g_hud_runway_points;
    int32_t n = set.count < kHudPointCapacity ? set.count : kHudPointCapacity;
    for (int32_t i = 0; i < n; ++i) {
        const HudPoint& p = set.source[i];
        set.transformed[i] = HudPoint{p.x + set.origin.x, p.y + set.origin.y, p.z + set.origin.z, 1.0};
    }
    hud_view_transform(&set);
    const double f = g_hgs.view_distance, sx = g_hgs.view_width, sy = g_hgs.view_height;
    for (int32_t i = 0; i < n; ++i) {
        HudPoint& p = set.transformed[i];
        // Behind the eye the division would mirror the point onto the picture.
        if (!(p.z > 0.0)) {
            p.w = 0.0;
            continue;
        }
        p.x = sx * (f * p.x / p.z) + sx * 0.5 + g_hgs.view_x_offset;
        p.y = sy * (f * p.y / p.z) + sy * 0.5 + g_hgs.view_y_offset;
    }
    return 1;
}

LOAD_VALUES(g_hud_runway_start_ft)
