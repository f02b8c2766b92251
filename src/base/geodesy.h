// Great-circle geodesy on a spherical earth: pure functions, callable from any thread. Their only state is
// what a GcMemoScope keeps on its own thread while it is open (below); with none open nothing is kept.
// Angles in degrees, distances in NM (one NM is one minute of arc).
#pragma once
#include <cstdint>

#include "base/kept_answers.h"

struct LatLon {
    double lat;
    double lon;
};
// The same point to the bit.
inline bool same_bits(LatLon a, LatLon b) { return same_bits(a.lat, b.lat) && same_bits(a.lon, b.lon); }

constexpr double kUnsetCoord = -200.0;
constexpr LatLon kUnsetPosition{kUnsetCoord, kUnsetCoord};
// An unset position whose latitude carries a code that says why there is no answer.
constexpr LatLon unset_with(double code) { return LatLon{code, kUnsetCoord}; }
// Latitude codes of the intersection functions' "no answer" results (longitude -200).
constexpr double kIsectBothOnLine = -204.0;
constexpr double kIsectDiverge = -205.0;
constexpr double kIsectNotAhead = -201.0;
constexpr double kArcSameCentre = 201.0;
constexpr double kArcNoSolution = 202.0;

enum TurnDirection : int32_t { kTurnShortest = 0, kTurnLeft = 1, kTurnRight = 2 };

// Points as unit vectors from the earth's centre, for cheap side and distance tests.
struct Vec3 {
    double x, y, z;
};
Vec3 unit_vector(const LatLon* p);
// The unit direction of a true course at the point, tangent to the sphere.
Vec3 course_direction(const LatLon* p, double true_course);
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// While one is open on a thread, that thread keeps the answers of the geodesy here (courses, distances,
// destinations, the sines and cosines of the points' angles) and of the magnetic courses and variations
// built on it, by the exact bits of what they are asked, and gives them again for the same bits: a path
// build asks the same of the same fixes many times over, and each answer is the one found anew. Scopes
// nest; nothing kept is given once the outermost has closed.
class GcMemoScope {
public:
    GcMemoScope();
    ~GcMemoScope();
    GcMemoScope(const GcMemoScope&) = delete;
    GcMemoScope& operator=(const GcMemoScope&) = delete;
};

namespace gc_memo {

// A thread's open scope and where its tables are: one thread-local access finds both, the tables found
// once, when the outermost scope opens.
constexpr int kMaxTables = 8;
struct Open {
    uint64_t generation;   // 0 when none is open: entries made under another are empty
    void* tables[kMaxTables];
};
extern thread_local constinit Open t_open;
// A table's place among them, given the function that finds this thread's; called before main.
int enrol(void* (*find)());

// This thread's table at its place, while a scope is open on it.
template <class Table>
Table& open_table(int place) {
    return *static_cast<Table*>(t_open.tables[place]);
}

}  // namespace gc_memo

double gc_distance_nm(const LatLon* a, const LatLon* b);
// Initial true course in (0, 360]; 0 for coincident points.
double gc_initial_course(const LatLon* from, const LatLon* to);
// One end of many distances and courses (a line's origin, a leg's fix): its terms found once. Each answer is
// that of the form above.
struct GcEnd {
    LatLon p;
    double lat, sin_lat, cos_lat, lon;   // radians and their sines and cosines
};
GcEnd gc_end(const LatLon* p);
double gc_distance_nm(const LatLon* a, const GcEnd& b);
double gc_distance_nm(const GcEnd& a, const LatLon* b);
double gc_initial_course(const GcEnd& from, const LatLon* to);
// The course and, through distance_nm, the distance of one pair of points: the course's terms give the
// distance as well. Each answer is bit for bit that of the forms above.
double gc_initial_course(const LatLon* from, const LatLon* to, double* distance_nm);
double gc_initial_course(const GcEnd& from, const LatLon* to, double* distance_nm);
LatLon gc_destination(const LatLon* start, double true_course, double distance_nm);
// Points at one distance from one start on many courses (the probes of a turn about its centre): the terms
// of the start and the distance found once. Each point is gc_destination's answer.
struct GcFan {
    double lon_w;          // the start's longitude, radians, west positive
    double sin_lat_cos_d;  // the start's sine of latitude times the distance's cosine
    double cos_lat_sin_d;
    double sin_d;
};
GcFan gc_fan(const LatLon* start, double distance_nm);
LatLon gc_destination(const GcFan& fan, double true_course);
// A point with the sines and cosines of its latitude and longitude, for the several tests of one point
// that each need them.
struct GcPoint {
    LatLon p;
    double sin_lat, cos_lat, sin_lon, cos_lon;
};
// A fan whose points come with their sines and cosines, taken from the construction rather than found anew:
// the point is gc_destination's to the bit, its terms agree with those of its own angles to rounding.
struct GcFanPoints {
    GcFan fan;
    double sin_lon, cos_lon;   // of the start's longitude
};
GcFanPoints gc_fan_points(const LatLon* start, double distance_nm);
GcPoint gc_destination(const GcFanPoints& fan, double true_course);
inline Vec3 unit_vector(const GcPoint& p) { return Vec3{p.cos_lat * p.cos_lon, p.cos_lat * p.sin_lon, p.sin_lat}; }
// NM between two points as unit vectors: gc_distance_nm's answer to rounding, at any distance.
double gc_distance_nm(Vec3 a, Vec3 b);
// The sine and cosine of an angle in degrees: std::sin and std::cos of deg_to_rad of it, to the bit.
struct SinCos {
    double sin, cos;
};
SinCos gc_sin_cos(double degrees);
// Both ends included; NaN fails.
inline bool latlon_valid(const LatLon* p) {
    return p->lat >= -90.0 && p->lat <= 90.0 && p->lon >= -180.0 && p->lon <= 180.0;
}
// Signed distance of p along the line a->b from a (negative behind a).
double gc_along_track(const LatLon* a, const LatLon* b, const LatLon* p);
// First point of the segment a->b at radius_nm from centre, or unset.
LatLon course_circle_intersection(const LatLon* a, const LatLon* b, const LatLon* centre, double radius_nm);
bool heading_in_turn(double start_heading, double sweep, double heading);
double turn_angle(double course_a, double course_b, int32_t direction);
int32_t arc_abeam_point(const LatLon* centre, const LatLon* start, const LatLon* end, int32_t direction,
                        const LatLon* p, double* out_distance, double* out_offset, LatLon* out_point);
LatLon arc_circle_intersection(const LatLon* centre, double arc_radius_nm, const LatLon* start, const LatLon* end,
                               int32_t direction, const LatLon* circle_centre, double circle_radius_nm,
                               double* out_along);
