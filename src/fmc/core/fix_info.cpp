/*
 * Searches the active route's path segments for the points where the radials and distance circles
 * of the FIX INFO records cross it, and for the point abeam each fix, and stores them with their
 * distances. A run flattens the route into one list of segments, passes over most of them with
 * unit-vector tests and does the exact geometry on the rest; the first hit in route order wins.
 * The update does the abeam points first, then the entered lines, and last the distances to go.
 * The leg pointers must be registered before one is stored, and the segment list is shared, so
 * runs must not overlap.
 */
#include "fmc/core/fix_info.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/held_apart.h"
#include "base/numeric.h"
#include "base/units.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace {

// An abeam point up to this far past either end of a straight segment still counts, so that a fix
// abeam a joint is not lost by rounding on both sides of it.
constexpr double kEndSlackNm = 0.02;
// Nearer to the fix than this the course from the fix to the point is hardly defined, so such a
// crossing is refused.
constexpr double kMinFromFixNm = 0.01;
constexpr double kMaxRadialNm = 512.0;

double rad(double deg) { return deg * kPi / 180.0; }
bool valid(LatLon p) { return latlon_valid(&p); }
LatLon leg_pos(const FlightPlanLeg* leg) { return {leg->lat, leg->lon}; }
LatLon seg_pos(const PathSegment& s) { return {s.lat, s.lon}; }
double dist(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }
// Held to 0..6, so a wrong count cannot make the loops read past segment 5.
int seg_count(const FlightPlanLeg* leg) { return std::min(std::max(leg->segment_count[0], 0), 6); }

// The route list of the active route, -1 none.
int32_t active_list() { return route_list_of(g_active_route, 0); }
// With the STDfix option on, the update works only on the first two records.
int records_in_use() { return g_options.STDfix ? 2 : kFixInfoRecords; }

// One NM is taken as one minute of arc, which makes a radian about 3437.7 NM.
constexpr double kNmPerRad = 180.0 * 60.0 / kPi;

struct Segment {
    LatLon start, end, centre;
    double radius, length;
    int32_t dir;
    bool arc;
    Vec3 u_start, u_end, u_centre;   // as unit vectors, for the cheap tests that pass over most segments
};

// A segment of the active route's path with the leg that holds it, in route order.
struct PathPiece {
    FlightPlanLeg* leg;
    int k;
    Segment s;
};

// Rounding can push the dot product of two unit vectors just above 1, where acos would give NaN;
// hence the clamp.
double arc_nm(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) * kNmPerRad; }

// A path segment holds only its own end, so its start is the end of segment k - 1 and k must be at
// least 1; segment 0 serves as a start point only. On false the fields after the two ends are not
// filled.
bool segment_of(const FlightPlanLeg* leg, int k, Segment* s) {
    const PathSegment& e = leg->segments[0][k];
    s->start = seg_pos(leg->segments[0][k - 1]);
    s->end = seg_pos(e);
    if (!valid(s->start) || !valid(s->end)) return false;
    s->centre = {e.centre_lat, e.centre_lon};
    s->radius = e.radius;
    s->length = e.length;
    s->dir = e.turn_dir;
    // Without a valid centre and a positive radius the segment is treated as a great-circle piece,
    // and its centre and radius are not to be used.
    s->arc = valid(s->centre) && e.radius > 0.0;
    s->u_start = unit_vector(&s->start);
    s->u_end = unit_vector(&s->end);
    s->u_centre = s->arc ? unit_vector(&s->centre) : Vec3{};
    return true;
}

const HeldApart<std::vector<PathPiece>> g_path_pieces;

// The usable legs' segments with both ends valid; the same store serves every run on the main thread.
const std::vector<PathPiece>& path_pieces(int32_t list) {
    std::vector<PathPiece>& pieces = *g_path_pieces;
    // Clearing keeps the vector's capacity, so later runs seldom allocate. It also replaces the
    // list an earlier call returned, since both are the same vector.
    pieces.clear();
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next) {
        if (!leg_counted(leg)) continue;
        for (int k = 1; k < seg_count(leg); ++k) {
            PathPiece p{leg, k, {}};
            if (segment_of(leg, k, &p.s)) pieces.push_back(p);
        }
    }
    return pieces;
}

// Cheap tests that never refuse a segment the exact searches below would accept.
bool abeam_possible(const Segment& s, Vec3 fix) {
    if (s.arc) return true;
    // The normal n is the pole of the segment's great circle, so cross(n, u) points along the
    // track at u. A fix can be abeam only if it lies ahead of the start and short of the end.
    Vec3 n = cross(s.u_start, s.u_end);
    double len = std::sqrt(dot(n, n));
    // Ends that coincide give no usable pole, so the decision is left to the exact search.
    if (!(len > 1e-12)) return true;
    n = {n.x / len, n.y / len, n.z / len};
    // The margin is 1 NM wider than the slack of the exact search, so that this test stays the
    // looser of the two.
    double margin = std::sin((kEndSlackNm + 1.0) / kNmPerRad);
    return dot(fix, cross(n, s.u_start)) >= -margin && dot(fix, cross(n, s.u_end)) <= margin;
}

// The normal belongs to the plane of the radial's great circle, and its dot product with a point
// is the sine of the point's distance from that plane. An arc can be crossed only if its centre is
// within a radius of the plane, a straight piece only if its ends are not both clearly on one
// side.
bool radial_possible(const Segment& s, Vec3 normal) {
    if (s.arc) return std::fabs(dot(normal, s.u_centre)) <= std::sin(s.radius / kNmPerRad) + 1e-9;
    double a = dot(normal, s.u_start), b = dot(normal, s.u_end);
    return !(a * b > 0.0 && std::fabs(a) > 1e-12 && std::fabs(b) > 1e-12);
}

bool distance_possible(const Segment& s, Vec3 fix, double d) {
    if (s.arc) {
        double to_centre = arc_nm(dot(fix, s.u_centre));
        // Two circles meet only when their centres are between |r - d| and r + d apart: an arc of
        // 3 NM radius and a 10 NM distance need 7 to 13 NM.
        return to_centre <= s.radius + d + 1e-6 && to_centre >= std::fabs(s.radius - d) - 1e-6;
    }
    double ds = arc_nm(dot(fix, s.u_start)), de = arc_nm(dot(fix, s.u_end));
    if (ds < d - 1e-6 && de < d - 1e-6) return false;   // a great-circle piece inside the circle stays inside
    // By the triangle inequality no point of the piece is nearer the fix than (ds + de - length) /
    // 2. Ends at 20 and 24 NM on a 10 NM piece give 17, so a 15 NM circle is passed over.
    return (ds + de - s.length) / 2.0 <= d + 1e-6;
}

// Starts at segment 1, as segment 0 only marks where the leg's path begins; for k = 1 the sum is
// 0.
double lengths_before(const FlightPlanLeg* leg, int k) {
    double sum = 0.0;
    for (int j = 1; j < k; ++j) sum += leg->segments[0][j].length;
    return sum;
}
double lengths_after(const FlightPlanLeg* leg, int k) {
    double sum = 0.0;
    for (int j = k + 1; j < seg_count(leg); ++j) sum += leg->segments[0][j].length;
    return sum;
}

// Along the arc from the point to the segment end, NM.
double arc_rest(const Segment& s, LatLon p) {
    // The angle still to turn in the arc's own direction times the radius, which is measured from
    // centre to start: 90 degrees left on 2 NM gives about 3.14 NM.
    double to_point = course(s.centre, p), to_end = course(s.centre, s.end);
    return std::fabs(turn_angle(to_point, to_end, s.dir)) * dist(s.centre, s.start) * 2.0 * kPi / 360.0;
}

bool behind(LatLon aircraft, LatLon ahead, LatLon p) {
    // The cosine makes the wrap at north harmless: 350 less 10 is 340 degrees, whose cosine is
    // positive, so the point is ahead. More than 90 degrees apart counts as behind.
    return std::cos(rad(course(aircraft, ahead) - course(aircraft, p))) < 0.0;
}

// Step 4 of the run: from the aircraft along the path to a point along_leg into its leg.
double distance_to_go(int32_t list, const FlightPlanLeg* leg, LatLon point, double along_leg) {
    const FlightPlanLeg* first = g_route_heads[list];
    if (!first || !valid(g_position) || !leg || !valid(point)) return -1.0;
    // On the first leg the aircraft is already under way, so the straight distance is used and
    // along_leg ignored; a point behind the aircraft gives -1, as missing data does.
    if (leg == first) return behind(g_position, leg_pos(leg), point) ? -1.0 : dist(g_position, point);
    // For a later leg the counted legs before it go in with their whole path length: legs of 12
    // and 8 NM and a point 3 NM into the next give 23.
    double sum = 0.0;
    for (const FlightPlanLeg* l = first; l && l != leg; l = l->next)
        if (leg_counted(l)) sum += l->path_dist;
    return sum + along_leg;
}

void store_leg(FixCrossing* c, int32_t list, FlightPlanLeg* leg) {
    c->route = list;
    c->leg = leg;
    std::snprintf(c->leg_key, sizeof c->leg_key, "%s", leg->key);
}

// The pointers the crossings keep into the lists are cleared whenever their leg is freed.
void register_leg_pointers() {
    // The pointer slots sit in a global array and do not move, so registering them once is enough.
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (FixInfoRecord& r : g_fix_info) {
        for (FixCrossing& c : r.entries) route_leg_pointer_register(&c.leg);
        route_leg_pointer_register(&r.abeam.leg);
    }
}

struct Found {
    LatLon point;
    double along;      // along the segment from its start
    double rest;       // rest of the segment
};

bool abeam_on_segment(const Segment& s, LatLon fix, Found* f) {
    if (s.arc) {
        double along = 0, offset = 0;
        LatLon p;
        if (arc_abeam_point(&s.centre, &s.start, &s.end, s.dir, &fix, &along, &offset, &p) != 1) return false;
        *f = {p, along, arc_rest(s, p)};
        return true;
    }
    // The fix is projected from both ends, because one distance alone cannot show an overshoot at
    // the other end. On a 10 NM segment a fix 1 NM before the start lies 11 NM back from the end
    // and is refused.
    double forward = gc_along_track(&s.start, &s.end, &fix), backward = gc_along_track(&s.end, &s.start, &fix);
    // Written as negated comparisons so that a NaN is refused too.
    if (!(forward <= s.length + kEndSlackNm) || !(backward <= s.length + kEndSlackNm)) return false;
    LatLon p = gc_destination(&s.start, course(s.start, s.end), forward);
    *f = {p, forward, dist(p, s.end)};
    return valid(p);
}

// Finds where a magnetic radial meets the segment. The straight branch does not check that the
// point lies between the ends, so radial_possible must have accepted the segment first.
bool radial_on_segment(const Segment& s, LatLon fix, double radial, Found* f) {
    // Magnetic is true plus magvar_at throughout, so true is magnetic less it: with -5 at the fix,
    // radial 090 is 095 true.
    double true_radial = radial - magvar_at(&fix);
    LatLon x;
    double along;
    if (s.arc) {
        double d = dist(fix, s.centre), r = s.radius;
        // The far point lies beyond the circle's far side, which is at most d + r from the fix.
        // Intersecting from both ends of that line covers both places where the radial can cut the
        // circle.
        LatLon p = gc_destination(&fix, true_radial, d + 2.0 * r);
        LatLon x1 = course_circle_intersection(&fix, &p, &s.centre, r);
        LatLon x2 = course_circle_intersection(&p, &fix, &s.centre, r);
        if (!valid(x1)) return false;
        double cs = course(s.centre, s.start);
        double sweep = turn_angle(cs, course(s.centre, s.end), s.dir);
        auto inside = [&](LatLon q) { return valid(q) && heading_in_turn(cs, sweep, course(s.centre, q)); };
        // A cut inside the flown sweep is preferred, the one from the fix's side first. If neither
        // is inside, x1 goes on and arc_abeam_point decides.
        LatLon use = inside(x1) ? x1 : inside(x2) ? x2 : x1;
        double offset = 0;
        if (arc_abeam_point(&s.centre, &s.start, &s.end, s.dir, &use, &along, &offset, &x) != 1) return false;
    } else {
        // The radial is passed on as magnetic here, so each segment course is made magnetic with
        // the variation at its own end.
        double out = course(s.start, s.end) + magvar_at(&s.start);
        double back = course(s.end, s.start) + magvar_at(&s.end);
        LatLon p1 = course_intersection(&fix, radial, &s.start, out);
        LatLon p2 = course_intersection(&fix, radial, &s.end, back);
        if (!valid(p1) || !valid(p2)) return false;
        // An intersection can lie on the reciprocal of the radial, so p1 is kept only when the
        // course to it is within 2 degrees of the radial; otherwise p2 is used.
        x = std::cos(rad(course(fix, p1) - true_radial)) > std::cos(rad(2.0)) ? p1 : p2;
        along = dist(s.start, x);
    }
    double from_fix = dist(fix, x);
    if (!(from_fix > kMinFromFixNm && from_fix <= kMaxRadialNm)) return false;
    *f = {x, along, s.arc ? arc_rest(s, x) : dist(x, s.end)};
    return true;
}

bool distance_on_segment(const Segment& s, LatLon fix, double distance, Found* f) {
    LatLon x;
    double along = 0;
    if (s.arc) {
        x = arc_circle_intersection(&s.centre, s.radius, &s.start, &s.end, s.dir, &fix, distance, &along);
    } else {
        x = course_circle_intersection(&s.start, &s.end, &fix, distance);
        if (valid(x)) along = dist(s.start, x);
    }
    // A circle that misses the segment gives an invalid point, which is the ordinary no-crossing
    // result.
    if (!valid(x) || !(dist(fix, x) > kMinFromFixNm)) return false;
    *f = {x, along, s.arc ? arc_rest(s, x) : dist(x, s.end)};
    return true;
}

}  // namespace

namespace {

// Takes the first abeam point in route order and stops there. Without one the record's computed
// values are cleared, so an old point does not keep its leg or distances.
uint8_t abeam_search(int32_t list, const std::vector<PathPiece>& pieces, FixInfoRecord& r) {
    FixCrossing& a = r.abeam;
    LatLon fix = r.position;
    FlightPlanLeg* first = g_route_heads[list];
    if (valid(fix)) {
        Vec3 u_fix = unit_vector(&fix);
        for (const PathPiece& piece : pieces) {
            FlightPlanLeg* leg = piece.leg;
            int k = piece.k;
            int32_t kind = leg->segments[0][k].code;
            // Segments with an odd code from 1 to 15 take no abeam point: code 3 is skipped, 4 and
            // 17 are searched.
            if (kind >= 1 && kind <= 15 && kind % 2 == 1) continue;
            Found f;
            if (!abeam_possible(piece.s, u_fix) || !abeam_on_segment(piece.s, fix, &f)) continue;
            // A point already passed on the first leg is skipped, so that the search goes on to a
            // later segment.
            if (leg == first && valid(g_position) && behind(g_position, piece.s.end, f.point)) continue;
            double to_end = f.rest + lengths_after(leg, k);
            // The distance into the leg is derived from its end, path length less what remains.
            // With no valid aircraft position the distance to go is 0.
            double to_go = valid(g_position) ? distance_to_go(list, leg, f.point, leg->path_dist - to_end) : 0.0;
            a.position = f.point;
            a.radial = normalise_angle_360(course(fix, f.point) + magvar_at(&fix));
            a.distance = dist(fix, f.point);
            a.radial_entered = a.distance_entered = 1;
            a.dist_to_go = to_go;
            store_leg(&a, list, leg);
            a.dist_to_leg_end = to_end;
            return 1;
        }
    }
    // No point is told by the null leg, route -1 and the -1 values; the position is not touched
    // here.
    a.radial = a.distance = a.dist_to_go = -1.0;
    a.radial_entered = a.distance_entered = 1;
    a.eta = -1;
    a.pred_alt = -1;
    a.route = -1;
    a.leg = nullptr;
    a.leg_key[0] = 0;
    a.dist_to_leg_end = 0.0;
    return 0;
}

}  // namespace

uint8_t fix_info_abeam_point(int32_t record) {
    int32_t list = active_list();
    // Any of the six records may be asked for, whatever the STDfix option says. Without an active
    // route the record stays as it was.
    if (record < 0 || record >= kFixInfoRecords || list < 0) return 0;
    register_leg_pointers();
    return abeam_search(list, path_pieces(list), g_fix_info[record]);
}

void fix_info_update() {
    int used = records_in_use();
    int32_t list = active_list();
    if (list < 0) return;
    register_leg_pointers();
    const std::vector<PathPiece>& pieces = path_pieces(list);
    for (int i = 0; i < used; ++i)
        if (g_fix_info[i].ident[0]) abeam_search(list, pieces, g_fix_info[i]);
    bool found[kFixInfoRecords][kFixInfoEntries] = {};
    double along_leg[kFixInfoRecords][kFixInfoEntries] = {};
    // Filled only for records with an ident and a valid position; the search below makes the same
    // test before it reads them.
    Vec3 u_fix[kFixInfoRecords], normal[kFixInfoRecords][kFixInfoEntries];
    for (int i = 0; i < used; ++i) {
        FixInfoRecord& r = g_fix_info[i];
        if (!r.ident[0] || !valid(r.position)) continue;
        u_fix[i] = unit_vector(&r.position);
        for (int e = 0; e < kFixInfoEntries; ++e)
            normal[i][e] = cross(u_fix[i], course_direction(&r.position, r.entries[e].radial - magvar_at(&r.position)));
    }
    // Legs in route order, within each the records and their entries, within those the leg's segments.
    for (size_t first = 0; first < pieces.size();) {
        FlightPlanLeg* leg = pieces[first].leg;
        // The range from first up to end is one leg's segments, which relies on path_pieces adding
        // them next to one another.
        size_t end = first;
        while (end < pieces.size() && pieces[end].leg == leg) ++end;
        for (int i = 0; i < used; ++i) {
            FixInfoRecord& r = g_fix_info[i];
            if (!r.ident[0] || !valid(r.position)) continue;
            for (int e = 0; e < kFixInfoEntries; ++e) {
                FixCrossing& c = r.entries[e];
                bool radial = c.radial_entered && !c.distance_entered;
                bool distance = c.distance_entered && !c.radial_entered;
                // A line found on an earlier leg is left alone. A line with both values entered,
                // or neither, is not searched and ends in the not-found branch below.
                if (found[i][e] || (!radial && !distance)) continue;
                for (size_t p = first; p < end && !found[i][e]; ++p) {
                    const Segment& s = pieces[p].s;
                    int k = pieces[p].k;
                    Found f;
                    if (radial ? !radial_possible(s, normal[i][e]) || !radial_on_segment(s, r.position, c.radial, &f)
                               : !distance_possible(s, u_fix[i], c.distance) ||
                                     !distance_on_segment(s, r.position, c.distance, &f))
                        continue;
                    found[i][e] = true;
                    c.position = f.point;
                    // Only the value that was not entered is computed. The entered marks stay as
                    // they are, so the next run again knows which one to search by.
                    if (radial)
                        c.distance = dist(r.position, f.point);
                    else
                        c.radial = normalise_angle_360(course(r.position, f.point) + magvar_at(&r.position));
                    store_leg(&c, list, leg);
                    along_leg[i][e] = lengths_before(leg, k) + f.along;
                    c.dist_to_leg_end = f.rest + lengths_after(leg, k);
                }
            }
        }
        first = end;
    }
    for (int i = 0; i < used; ++i) {
        FixInfoRecord& r = g_fix_info[i];
        if (!r.ident[0]) continue;
        for (int e = 0; e < kFixInfoEntries; ++e) {
            FixCrossing& c = r.entries[e];
            if (found[i][e]) {
                c.dist_to_go = distance_to_go(list, c.leg, c.position, along_leg[i][e]);
                continue;
            }
            c.dist_to_go = -1.0;
            // Only values that were not entered are cleared: a radial without a crossing keeps the
            // radial and loses its distance and position. A line with both entered keeps all
            // three.
            if (!c.radial_entered) c.radial = -1.0, c.position = kUnsetPosition;
            if (!c.distance_entered) c.distance = -1.0, c.position = kUnsetPosition;
            c.leg = nullptr;
            c.route = -1;
            c.leg_key[0] = 0;
            c.dist_to_leg_end = 0.0;
        }
    }
}

LOAD_VALUES(g_path_pieces)
