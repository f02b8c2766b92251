/*
 * Turns the runway data and aircraft position in g_hgs into a runway outline seen from the
 * aircraft. The start distance is worked out first and kept in g_hud_runway_start_ft, which the
 * point step then reads along with fresh position and attitude, so a skipped first step leaves the
 * outline at an old start.
 */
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
// The cosine makes this a test for within 90 degrees either side and copes with north: course 350,
// heading 10 gives cos 340, about 0.94, so ahead.
bool ahead(double course, double heading) { return std::cos(deg_to_rad(course - heading)) >= 0.0; }

}  // namespace

int32_t hud_runway_outline_start() {
    LatLon t = threshold(), a = aircraft();
    LatLon far_end = gc_destination(&t, g_hgs.rwy_heading_deg - magvar_at(&t), kOutlineLengthNm);
    double h = g_hgs.heading_b_deg;
    bool threshold_ahead = ahead(gc_initial_course(&a, &t), h);
    bool far_ahead = ahead(gc_initial_course(&a, &far_end), h);
    // With the threshold behind, the start moves to 100 ft past the aircraft's along-track
    // position; with the far end behind too, it becomes the full length.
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
    LatLon a = aircraft(), t = threshold();
    double d = gc_distance_nm(&a, &t) * 1852.0 * 3.2808399;
    double theta = deg_to_rad(g_hgs.rwy_heading_deg - gc_initial_course(&a, &t) + g_tok_heading.value.n);
    HudView view;
    // Runway x is negative beyond the threshold, so at theta 0 the eye sits at +d on the
    // centreline.
    view.eye_x = d * std::cos(theta);
    view.eye_y = d * std::sin(theta);
    view.eye_z = g_hgs.baro_alt_ft - static_cast<float>(g_hgs.rwy_elevation_ft);
    view.eye_w = 1.0;
    view.a = (g_hgs.rwy_heading_deg - g_hgs.heading_b_deg) * g_hgs.heading_coefficient;
    view.b = -90.0 - (g_hgs.pitch_deg + 1.0f);
    view.c = 90.0 - g_hgs.roll_deg;
    hud_runway_outline_set(outline, view);
    return 1;
}

int32_t hud_project_points() {
    hud_runway_points_project();
    return 1;
}

LOAD_VALUES(g_hud_runway_start_ft)
