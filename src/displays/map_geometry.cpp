/*
 * Turns latitude and longitude into frame units for the moving maps and clips what is drawn there.
 * A projection picks centre and radius from the ND mode, takes distance and bearing from a
 * reference point, turns the bearing by the map heading unless north is up, and scales by the
 * selected range. The nd_ functions read the shared records on each call, while map_view_take
 * copies the same values once so that the map_view_ functions can work without the records. Both
 * paths must apply the same rules, so a change to one belongs in the other too.
 */
#include "displays/map_geometry.h"

#include <cmath>
#include <cstring>

#include "base/units.h"
#include "displays/efis_selections.h"
#include "displays/display_unit.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"


namespace {

constexpr int32_t kHalfWidthNd = 5;
// Both tables are read with the same range index, so index 6 means 40 NM here and 20 NM in the
// half table.
constexpr double kFullRange[kNdRangeIndexMax + 1] = {0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320, 640};
constexpr double kHalfRange[kNdRangeIndexMax + 1] = {0.25, 0.5, 1, 2, 5, 10, 20, 40, 80, 160, 320};
constexpr double kMargin = 50.0;

struct Layout {
    int32_t x, y, radius, code;
};

// The order of the tests is the rule: the PFD map overrides the mode, PLAN ignores centred and
// VSD, and centred wins over the expanded VSD layout. A centred full-width MAP with the VSD gives
// 350, 187 and radius 122. The x of a half-width layout is counted from its own half.
Layout layout(NdMode mode, int32_t format, bool centred, bool vsd, bool pfd_map) {
    bool half = format == kHalfWidthNd;
    int32_t x = half ? 175 : 350;
    if (pfd_map) return {230, 480, 120, 4};
    if (mode == NdMode::kPlan) return half ? Layout{175, 253, 143, 1} : Layout{350, 253, 175, 1};
    bool vsd_map = vsd && mode == NdMode::kMap;
    if (centred) return {x, vsd_map ? 187 : 272, 122, 3};
    if (vsd_map) return {x, 295, 236, 2};
    return half ? Layout{175, 445, 361, 2} : Layout{350, 420, 361, 2};
}

bool pfd_map_flag(int32_t unit) {
    return (unit == 1 && g_map_in_pfd[0]) || (unit == 3 && g_map_in_pfd[1]);
}

// Added to the layout's x to reach the frame: a right half-width ND has its centre at 175 + 350 =
// 525, and the PFD map of unit 1 at 230 + 235 = 465.
double unit_x_offset(int32_t unit, int32_t half, int32_t format, bool pfd_map) {
    if (pfd_map) return unit == 1 ? 235.0 : 0.0;
    return half == 1 && format == kHalfWidthNd ? 350.0 : 0.0;
}

Layout side_layout(int32_t side, int32_t format, bool pfd_map) {
    return layout(efis_nd_mode(side), format, efis_nd_centred(side), efis_nd_vsd(side), pfd_map);
}

// Distance and bearing (true, or magnetic with the variation at the reference) of the point from the
// reference; both 0 when either is invalid, so the point lands on the centre.
void polar(const LatLon& from, const LatLon& to, bool magnetic, double* distance, double* bearing) {
    *distance = *bearing = 0.0;
    if (!latlon_valid(&from) || !latlon_valid(&to)) return;
    // A map places every symbol from one reference: its terms are found once while it stays the same.
    thread_local LatLon last{NAN, NAN};
    thread_local GcEnd end;
    // The bytes are compared, so the NaN start value differs from the first usable reference and
    // the terms are worked out then. Each thread keeps its own pair, which needs no lock.
    if (std::memcmp(&last, &from, sizeof last) != 0) end = gc_end(&from), last = from;
    *bearing = gc_initial_course(end, &to, distance);
    // The variation is added to go from true to magnetic; tcas_test_pattern subtracts it for the
    // way back, so the two signs must stay opposite.
    if (magnetic) *bearing += magvar_at(&from);
}

// Bearing 0 points up, hence the minus before the cosine with y growing downwards. With centre
// 350, 420, radius 361 and range 20, a point 10 NM away at bearing 90 has r = 180.5 and lands at
// 530.5, 420.
MapPoint place(double x_offset, const Layout& l, double range, double distance, double bearing) {
    double r = l.radius * distance / range, b = deg_to_rad(bearing);
    return MapPoint{x_offset + l.x + std::sin(b) * r, l.y - std::cos(b) * r};
}

// A leg the LEGS pages do not list: an airway leg without a name.
bool hidden_leg(const FlightPlanLeg* leg) { return leg->type == LegType::kAirway && leg->name[0] == '\0'; }

// Returns the given leg itself when it is listed, so callers pass leg->next to move on; null
// passes through.
const FlightPlanLeg* skip_hidden(const FlightPlanLeg* leg) {
    while (leg && hidden_leg(leg)) leg = leg->next;
    return leg;
}

// The leg the PLAN map centres on, or null when the walk runs out of legs.
const FlightPlanLeg* plan_centre_leg(int32_t side) {
    int32_t cdu = side == 1 ? 1 : 0;
    int list = g_rte_shows_rte1[cdu] ? (g_rte1_mod_pending ? kRte1Mod : kRte1) : (g_rte2_mod_pending ? kRte2Mod : kRte2);
    const FlightPlanLeg* leg = skip_hidden(g_route_heads[list]);
    // Four listed legs make a page: page 3 with step 2 walks 2 + 4 * 2 = 10 legs past the first.
    // The sum is 64-bit so that it can't overflow, and a negative one leaves the first listed leg.
    int64_t steps = int64_t{g_plan_step[cdu]} + 4 * (int64_t{g_legs_page[cdu]} - 1);
    for (int64_t i = 0; i < steps && leg; ++i) leg = skip_hidden(leg->next);
    return leg;
}

bool finite(const MapPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Moves `a` along the line through a and b to the given x (or y).
void move_to_x(MapPoint* a, const MapPoint& b, double x) {
    // y must be found before x is overwritten, since the slope uses the old x. The two x values
    // must differ. Moving (-100, 0) towards (100, 200) to x = 0 gives y = 100.
    a->y = a->y + (b.y - a->y) * (x - a->x) / (b.x - a->x);
    a->x = x;
}
void move_to_y(MapPoint* a, const MapPoint& b, double y) {
    a->x = a->x + (b.x - a->x) * (y - a->y) / (b.y - a->y);
    a->y = y;
}

// Pushes p away from q along their line to the frame's edge.
void extend(MapPoint* p, const MapPoint& q) {
    // A slanted line is carried to the top or bottom edge only, so its x may end outside the
    // frame; the side clipping that follows brings it back.
    if (p->y == q.y) p->x = p->x > q.x ? kFrameWidth : 0.0;
    else if (p->x == q.x) p->y = p->y > q.y ? kFrameHeight : 0.0;
    else move_to_y(p, q, p->y < q.y ? 0.0 : kFrameHeight);
}

// Both ends must lie past the same edge by more than the margin; ends on opposite sides may still
// cross the frame.
bool both_beyond(double a, double b, double low, double high) {
    return (a < low - kMargin && b < low - kMargin) || (a > high + kMargin && b > high + kMargin);
}

}  // namespace

int32_t nd_layout_value(NdMode mode, int32_t format, int32_t centred, int32_t vsd, int32_t pfd_map, int32_t what) {
    Layout l = layout(mode, format, centred != 0, vsd != 0, pfd_map != 0);
    switch (what) {
        case kLayoutCentreX: return l.x;
        case kLayoutCentreY: return l.y;
        case kLayoutRadius: return l.radius;
        default: return l.code;
    }
}

double nd_range_nm(int32_t side, int32_t plan_half, int32_t pfd_map) {
    if (pfd_map) return 20.0;
    // The index may come from a state file: beyond the table it would read past it.
    int32_t index = efis_nd_range(side);
    if (index > kNdRangeIndexMax) index = kNdRangeIndexMax;
    // PLAN halves the range only when the caller asks, but a centred map halves it in both cases.
    // At index 6 that is 20 NM instead of 40.
    bool half = (efis_nd_mode(side) == NdMode::kPlan && plan_half) || efis_nd_centred(side);
    return half ? kHalfRange[index] : kFullRange[index];
}

MapView map_view_take(int32_t unit, int32_t side, int32_t half, int32_t format) {
    MapView v{};
    v.pfd_map = pfd_map_flag(unit);
    v.plan = efis_nd_mode(side) == NdMode::kPlan;
    v.x_offset = unit_x_offset(unit, half, format, v.pfd_map);
    const Layout l = side_layout(side, format, v.pfd_map);
    v.centre_x = l.x;
    v.centre_y = l.y;
    v.radius = l.radius;
    v.range_nm = nd_range_nm(side, 0, v.pfd_map);
    v.range_plan_nm = nd_range_nm(side, 1, v.pfd_map);
    v.position = g_position;
    v.plan_reference = g_position;
    // When the walk finds no leg, the reference stays the aircraft's position set above, so the
    // PLAN map still has a centre.
    if (v.plan && !v.pfd_map) {
        if (const FlightPlanLeg* leg = plan_centre_leg(side)) v.plan_reference = LatLon{leg->lat, leg->lon};
    }
    v.map_heading = g_map_heading[side == 1 ? 1 : 0];
    v.magnetic = g_heading_is_magnetic != 0;
    return v;
}

MapPoint map_view_project(const MapView& v, LatLon position) {
    double distance, bearing;
    polar(v.position, position, v.magnetic, &distance, &bearing);
    // PLAN stays north up; on the other maps the heading is taken off, so a point dead ahead gets
    // bearing 0 and lies straight above the centre.
    if (!v.plan || v.pfd_map) bearing -= v.map_heading;
    return place(v.x_offset, Layout{v.centre_x, v.centre_y, v.radius, 0}, v.range_nm, distance, bearing);
}

MapPoint map_view_project_plan(const MapView& v, LatLon position) {
    double distance, bearing;
    polar(v.plan_reference, position, v.magnetic, &distance, &bearing);
    if (!v.plan) bearing -= v.map_heading;
    return place(v.x_offset, Layout{v.centre_x, v.centre_y, v.radius, 0}, v.range_plan_nm, distance, bearing);
}

// Uses the range with plan_half, so lengths match map_view_project_plan. In full-width PLAN at
// index 6, 5 NM is 175 * 5 / 20 = 43.75 units.
double map_view_nm_to_pixels(const MapView& v, double distance_nm) { return v.radius * distance_nm / v.range_plan_nm; }

MapPoint nd_project_position(int32_t unit, int32_t side, int32_t half, int32_t format, LatLon position) {
    bool pfd_map = pfd_map_flag(unit);
    double distance, bearing;
    polar(g_position, position, g_heading_is_magnetic != 0, &distance, &bearing);
    if (efis_nd_mode(side) != NdMode::kPlan || pfd_map) bearing -= g_map_heading[side == 1 ? 1 : 0];
    return place(unit_x_offset(unit, half, format, pfd_map), side_layout(side, format, pfd_map),
                 nd_range_nm(side, 0, pfd_map), distance, bearing);
}

// Looks up the PLAN leg anew on every call, walking the route list; map_view_take does that walk
// once for a whole map.
MapPoint nd_project_position_plan(int32_t unit, int32_t side, int32_t half, int32_t format, LatLon position) {
    bool pfd_map = pfd_map_flag(unit);
    bool plan = efis_nd_mode(side) == NdMode::kPlan;
    LatLon reference = g_position;
    if (plan && !pfd_map) {
        if (const FlightPlanLeg* leg = plan_centre_leg(side)) reference = LatLon{leg->lat, leg->lon};
    }
    double distance, bearing;
    polar(reference, position, g_heading_is_magnetic != 0, &distance, &bearing);
    if (!plan) bearing -= g_map_heading[side == 1 ? 1 : 0];
    return place(unit_x_offset(unit, half, format, pfd_map), side_layout(side, format, pfd_map),
                 nd_range_nm(side, 1, pfd_map), distance, bearing);
}

double nd_nm_to_pixels(int32_t unit, double distance_nm, int32_t side, int32_t format) {
    bool pfd_map = pfd_map_flag(unit);
    return side_layout(side, format, pfd_map).radius * distance_nm / nd_range_nm(side, 1, pfd_map);
}

// Options 0 and 1 decide for every mode; with another value only APP and VOR are heading up. The
// side has no influence.
bool nd_heading_up(int32_t, NdMode mode) {
    switch (g_options.HeadingUp) {
        case 0: return false;
        case 1: return true;
        default: return mode == NdMode::kApp || mode == NdMode::kVor;
    }
}

int32_t ident_symbol_class(const char* ident) {
    if (!ident) return 3;
    // Tested before the length, so a four-character ident starting with D gives 4 and not 2.
    if (ident[0] == 'D') return 4;
    return std::strlen(ident) == 4 ? 2 : 3;
}

bool clip_segment_to_canvas(MapPoint* p, MapPoint* q, bool extend_p, bool extend_q) {
    if (!p || !q || !finite(*p) || !finite(*q)) return false;
    // Two equal points give no direction to extend or clip along, so they are returned unchanged
    // before the margin test.
    if (p->x == q->x && p->y == q->y) return true;
    if (extend_p) extend(p, *q);
    if (extend_q) extend(q, *p);
    if (both_beyond(p->x, q->x, 0.0, kFrameWidth) || both_beyond(p->y, q->y, 0.0, kFrameHeight)) return false;
    // The strict comparisons guarantee that the ends lie on different sides of the edge, so the
    // division in move_to_x never meets equal x values.
    if (p->x < 0.0 && q->x > 0.0) move_to_x(p, *q, 0.0);
    else if (p->x > 0.0 && q->x < 0.0) move_to_x(q, *p, 0.0);
    if (q->x > kFrameWidth && p->x < kFrameWidth) move_to_x(q, *p, kFrameWidth);
    else if (p->x > kFrameWidth && q->x < kFrameWidth) move_to_x(p, *q, kFrameWidth);
    // Works on the ends already clipped in x. Since they only move along the same line towards
    // each other, the x limits reached above still hold.
    if (p->y < 0.0 && q->y > 0.0) move_to_y(p, *q, 0.0);
    else if (p->y > 0.0 && q->y < 0.0) move_to_y(q, *p, 0.0);
    if (p->y < kFrameHeight && q->y > kFrameHeight) move_to_y(q, *p, kFrameHeight);
    else if (p->y > kFrameHeight && q->y < kFrameHeight) move_to_y(p, *q, kFrameHeight);
    // True does not mean that both ends are inside: a segment from (-20, 100) to (-10, 200) lies
    // within the margin and comes back unmoved.
    return true;
}

bool point_on_canvas(const MapPoint* point, double half_size) {
    if (!point || !finite(*point) || !std::isfinite(half_size)) return false;
    double s = half_size;
    // The symbol's box is tested as a segment on each axis. With half size 10, x = -60 still
    // counts because its right side is at -50 exactly, while -61 does not.
    return !both_beyond(point->x - s, point->x + s, 0.0, kFrameWidth) &&
           !both_beyond(point->y - s, point->y + s, 0.0, kFrameHeight);
}
