/*
 * Works out great-circle courses, distances, destinations and crossings on a sphere where one
 * minute of arc is one nautical mile. Points come and go in degrees, the working is in radians,
 * and longitudes count east positive except inside a fan. While a GcMemoScope is open on the
 * thread, sines and cosines, pair answers and destinations are looked up in per-thread tables
 * before being computed; with none open, generation 0 sends the question straight to the computing
 * functions. The track and arc functions at the end are built on these courses and distances.
 */
#include "base/geodesy.h"
#include "base/load_values.h"

#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "base/units.h"

namespace {

constexpr double kRad = kPi / 180.0;
constexpr double kNmPerRad = 180.0 * 60.0 / kPi;

double rad(double deg) { return deg_to_rad(deg); }
double deg(double r) { return rad_to_deg(r); }

// Into [-180, 180] by steps of 360; infinities and NaN come back unchanged instead of looping.
double wrap_180(double a) {
    if (!std::isfinite(a)) return a;
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    else if (a < -180.0) a += 360.0;
    return a;
}

Vec3 axpy(double a, Vec3 x, Vec3 y) { return Vec3{a * x.x + y.x, a * x.y + y.y, a * x.z + y.z}; }
LatLon to_latlon(Vec3 v) { return LatLon{deg(std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y))), deg(std::atan2(v.y, v.x))}; }

}  // namespace

namespace gc_memo {

thread_local constinit Open t_open = {};

namespace {

using Find = void* (*)();
// Filled by enrol from the initialisers of the place constants; constinit has both ready before
// such an initialiser runs, whatever the order.
constinit Find g_finds[kMaxTables] = {};
constinit int g_tables = 0;

}  // namespace

int enrol(void* (*find)()) {
    if (g_tables == kMaxTables) std::abort();
    g_finds[g_tables] = find;
    return g_tables++;
}

}  // namespace gc_memo

namespace {



// Counts up for each outermost scope on the thread; entries are stored and looked up under that
// number, so the tables need no clearing between scopes. The first is 1, since 0 stands for
// closed.
thread_local constinit uint64_t t_last_generation = 0;
thread_local constinit int t_depth = 0;

// The sines and cosines of angles in degrees: the points' latitudes and longitudes come again and again.
using TrigTable = KeptAnswers<1, SinCos, 8>;
thread_local constinit TrigTable t_trig{};
// The lambda runs on the thread that opens a scope, so it gives the address of that thread's
// table, not of the one that enrolled it.
const int kTrigPlace = gc_memo::enrol([]() -> void* { return &t_trig; });

SinCos sin_cos_found(double degrees) {
    double f = rad(degrees);
    return SinCos{std::sin(f), std::cos(f)};
}

// The hit paths are inline and the rest out of line, so that a hit costs no more than its lookup.
[[gnu::noinline]] SinCos sin_cos_made(TrigTable::Entry* set, uint64_t generation, double degrees) {
    const uint64_t k[1] = {bits_of(degrees)};
    SinCos t = sin_cos_found(degrees);
    TrigTable::room(set, generation, k).value = t;
    return t;
}

[[gnu::always_inline]] inline SinCos sin_cos_kept(double degrees, uint64_t generation) {
    const uint64_t k[1] = {bits_of(degrees)};
    TrigTable::Entry* set = gc_memo::open_table<TrigTable>(kTrigPlace).set(k);
    if (const TrigTable::Entry* e = TrigTable::find(set, generation, k)) return e->value;
    return sin_cos_made(set, generation, degrees);
}

[[gnu::noinline]] SinCos sin_cos_plain(double degrees) { return sin_cos_found(degrees); }

[[gnu::always_inline]] inline SinCos sin_cos(double degrees) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return sin_cos_plain(degrees);
    return sin_cos_kept(degrees, generation);
}

}  // namespace

GcMemoScope::GcMemoScope() {
    // Only the outermost scope opens the tables; an inner one keeps the generation and with it the
    // answers already found.
    if (t_depth++ != 0) return;
    gc_memo::Open& open = gc_memo::t_open;
    for (int i = 0; i < gc_memo::g_tables; ++i) open.tables[i] = gc_memo::g_finds[i]();
    open.generation = ++t_last_generation;
}

GcMemoScope::~GcMemoScope() {
    // Leaving an inner scope keeps the tables open. The depth belongs to the thread, so a scope
    // must end on the thread where it began.
    if (--t_depth == 0) gc_memo::t_open.generation = 0;
}

SinCos gc_sin_cos(double degrees) { return sin_cos(degrees); }

Vec3 unit_vector(const LatLon* p) {
    SinCos f = sin_cos(p->lat), l = sin_cos(p->lon);
    // x points to latitude 0, longitude 0, y to longitude 90 east and z to the north pole:
    // latitude 0, longitude 90 gives (0, 1, 0).
    return Vec3{f.cos * l.cos, f.cos * l.sin, f.sin};
}

Vec3 course_direction(const LatLon* p, double true_course) {
    double f = rad(p->lat), l = rad(p->lon), c = rad(true_course);
    // The tangents at the point towards north and east; the result mixes them by the course, 0
    // giving north and 90 east. East has no z part, so the last component has the north term
    // alone.
    Vec3 north{-std::sin(f) * std::cos(l), -std::sin(f) * std::sin(l), std::cos(f)};
    Vec3 east{-std::sin(l), std::cos(l), 0.0};
    return Vec3{std::cos(c) * north.x + std::sin(c) * east.x, std::cos(c) * north.y + std::sin(c) * east.y,
                std::cos(c) * north.z};
}

namespace {

// The distance in radians from the latitudes' sines and cosines, which the course needs as well: each is
// taken once.
struct Ends {
    double fa, fb, sa, ca, sb, cb;
};
Ends ends_of(const LatLon* a, const LatLon* b) {
    double fa = rad(a->lat), fb = rad(b->lat);
    return {fa, fb, std::sin(fa), std::cos(fa), std::sin(fb), std::cos(fb)};
}
Ends ends_kept(const LatLon* a, const LatLon* b, uint64_t generation) {
    SinCos ta = sin_cos_kept(a->lat, generation), tb = sin_cos_kept(b->lat, generation);
    return {rad(a->lat), rad(b->lat), ta.sin, ta.cos, tb.sin, tb.cos};
}

// The arc as NM; dl is a's longitude less b's, in radians.
double distance_nm(const LatLon* a, const LatLon* b, const Ends& e, double dl, double* sin_dl) {
    double c;
    // Below about 0.09 NM in each direction the cosine of the arc is so near 1 that acos loses
    // digits; the half-angle sines keep them. At 0.001 degrees the cosine differs from 1 by only
    // about 1.5e-10.
    if (std::fabs(a->lat - b->lat) < 0.0015 && std::fabs(a->lon - b->lon) < 0.0015) {
        double sl = std::sin(dl / 2.0), sf = std::sin((e.fa - e.fb) / 2.0);
        c = 2.0 * safe_asin(std::sqrt(e.cb * e.ca * sl * sl + sf * sf));
        if (sin_dl) *sin_dl = std::sin(dl);
    } else {
        double cdl = std::cos(dl);
        if (sin_dl) *sin_dl = std::sin(dl);
        c = safe_acos(e.cb * e.ca * cdl + e.sb * e.sa);
    }
    return c * kNmPerRad;
}

}  // namespace

namespace {

// The courses and distances between two points, by both points' bits (the GcEnd forms' answers are the
// same). An entry made by a distance has no course.
struct PairAnswer {
    double course, distance;
    bool has_course;
};
using PairTable = KeptAnswers<4, PairAnswer, 9>;
thread_local constinit PairTable t_pairs{};
const int kPairPlace = gc_memo::enrol([]() -> void* { return &t_pairs; });

void pair_key(uint64_t (&k)[4], const LatLon* a, const LatLon* b) {
    // The order of the points is part of the key, as the course from a to b is not the one from b
    // to a.
    k[0] = bits_of(a->lat), k[1] = bits_of(a->lon), k[2] = bits_of(b->lat), k[3] = bits_of(b->lon);
}

// The ends of a and b, from a GcEnd's terms where one is given.
Ends kept_ends(const LatLon* a, const LatLon* b, const GcEnd* ea, const GcEnd* eb, uint64_t generation) {
    if (ea) {
        SinCos t = sin_cos_kept(b->lat, generation);
        return {ea->lat, rad(b->lat), ea->sin_lat, ea->cos_lat, t.sin, t.cos};
    }
    if (eb) {
        SinCos t = sin_cos_kept(a->lat, generation);
        return {rad(a->lat), eb->lat, t.sin, t.cos, eb->sin_lat, eb->cos_lat};
    }
    return ends_kept(a, b, generation);
}

[[gnu::noinline]] double distance_made(PairTable::Entry* set, uint64_t generation, const LatLon* a, const LatLon* b,
                                       const GcEnd* ea, const GcEnd* eb) {
    uint64_t k[4];
    pair_key(k, a, b);
    double dl = (ea ? ea->lon : rad(a->lon)) - (eb ? eb->lon : rad(b->lon));
    double d = distance_nm(a, b, kept_ends(a, b, ea, eb, generation), dl, nullptr);
    // Marked as having no course, so that course_kept has one computed and this entry completed
    // instead of returning 0.0.
    PairTable::room(set, generation, k).value = PairAnswer{0.0, d, false};
    return d;
}

[[gnu::always_inline]] inline double distance_kept(const LatLon* a, const LatLon* b, const GcEnd* ea,
                                                   const GcEnd* eb, uint64_t generation) {
    uint64_t k[4];
    pair_key(k, a, b);
    PairTable::Entry* set = gc_memo::open_table<PairTable>(kPairPlace).set(k);
    if (const PairTable::Entry* e = PairTable::find(set, generation, k)) return e->value.distance;
    return distance_made(set, generation, a, b, ea, eb);
}

[[gnu::noinline]] double distance_plain(const LatLon* a, const LatLon* b) {
    return distance_nm(a, b, ends_of(a, b), rad(a->lon) - rad(b->lon), nullptr);
}

}  // namespace

double gc_distance_nm(const LatLon* a, const LatLon* b) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return distance_plain(a, b);
    return distance_kept(a, b, nullptr, nullptr, generation);
}

namespace {

double initial_course(const LatLon* from, const LatLon* to, const Ends& e, double dl, double* nm = nullptr) {
    double s = 0.0;
    double d_nm = distance_nm(from, to, e, dl, &s);
    if (nm) *nm = d_nm;
    double d = d_nm / kNmPerRad;
    // Points within about 6 cm have no usable course, and sin(d), a divisor below, would approach
    // zero, so the answer is 0.
    if (d <= 1e-8) return 0.0;
    double x = clamp_unit((e.sb - e.sa * std::cos(d)) / (std::sin(d) * e.ca));
    // acos covers only 0 to 180, so the side comes from the sign of the longitude difference,
    // negative when the target lies east. From latitude 0, longitude 0, a point at 90 east gives
    // 90 and one at 90 west gives 270; due north comes out at 360, not 0.
    double c = s < 0.0 ? std::acos(x) : 2.0 * kPi - std::acos(x);
    return deg(c);
}

// Off the poles, from a GcEnd's terms where one is given. The distance is kept with the course, in the entry
// that has the pair's distance alone if there is one.
[[gnu::noinline]] double course_made(PairTable::Entry* set, PairTable::Entry* found, const LatLon* from,
                                     const LatLon* to, const GcEnd* end, double* distance) {
    const uint64_t generation = gc_memo::t_open.generation;
    uint64_t k[4];
    pair_key(k, from, to);
    double dl = (end ? end->lon : rad(from->lon)) - rad(to->lon);
    double d = 0.0;
    // This touches the sine table alone, so found still points to the pair's entry when the answer
    // is written.
    double c = initial_course(from, to, kept_ends(from, to, end, nullptr, generation), dl, &d);
    (found ? *found : PairTable::room(set, generation, k)).value = PairAnswer{c, d, true};
    if (distance) *distance = d;
    return c;
}

[[gnu::always_inline]] inline double course_kept(const LatLon* from, const LatLon* to, const GcEnd* end,
                                                 double* distance, uint64_t generation) {
    uint64_t k[4];
    pair_key(k, from, to);
    PairTable::Entry* set = gc_memo::open_table<PairTable>(kPairPlace).set(k);
    PairTable::Entry* e = PairTable::find(set, generation, k);
    if (e && e->value.has_course) {
        if (distance) *distance = e->value.distance;
        return e->value.course;
    }
    return course_made(set, e, from, to, end, distance);
}

[[gnu::noinline]] double course_plain(const LatLon* from, const LatLon* to, double* distance) {
    return initial_course(from, to, ends_of(from, to), rad(from->lon) - rad(to->lon), distance);
}

[[gnu::noinline]] double course_plain(const GcEnd& from, const LatLon* to, double* distance) {
    double fb = rad(to->lat);
    return initial_course(&from.p, to, Ends{from.lat, fb, from.sin_lat, from.cos_lat, std::sin(fb), std::cos(fb)},
                          from.lon - rad(to->lon), distance);
}

[[gnu::noinline]] double distance_plain(const LatLon* a, const GcEnd& b) {
    double fa = rad(a->lat);
    return distance_nm(a, &b.p, Ends{fa, b.lat, std::sin(fa), std::cos(fa), b.sin_lat, b.cos_lat},
                       rad(a->lon) - b.lon, nullptr);
}

[[gnu::noinline]] double distance_plain(const GcEnd& a, const LatLon* b) {
    double fb = rad(b->lat);
    return distance_nm(&a.p, b, Ends{a.lat, fb, a.sin_lat, a.cos_lat, std::sin(fb), std::cos(fb)},
                       a.lon - rad(b->lon), nullptr);
}

}  // namespace

double gc_initial_course(const LatLon* from, const LatLon* to) {
    // Within 0.0001 degrees of a pole cos(latitude), a divisor in initial_course, is almost zero.
    // From the north pole every course leads south, from the south pole north.
    if (std::fabs(from->lat) > 89.9999) return from->lat > 0.0 ? 180.0 : 360.0;
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return course_plain(from, to, nullptr);
    return course_kept(from, to, nullptr, nullptr, generation);
}

double gc_initial_course(const LatLon* from, const LatLon* to, double* distance) {
    // distance must point to something: at a pole it is written without the null check the other
    // paths make.
    if (std::fabs(from->lat) > 89.9999) {
        *distance = gc_distance_nm(from, to);
        return from->lat > 0.0 ? 180.0 : 360.0;
    }
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return course_plain(from, to, distance);
    return course_kept(from, to, nullptr, distance, generation);
}

// Takes the terms of one end once, for measuring many points against it; the point is copied, so p
// need not outlive the result.
GcEnd gc_end(const LatLon* p) {
    SinCos t = sin_cos(p->lat);
    return GcEnd{*p, rad(p->lat), t.sin, t.cos, rad(p->lon)};
}

double gc_distance_nm(const LatLon* a, const GcEnd& b) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return distance_plain(a, b);
    return distance_kept(a, &b.p, nullptr, &b, generation);
}

double gc_distance_nm(const GcEnd& a, const LatLon* b) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return distance_plain(a, b);
    return distance_kept(&a.p, b, &a, nullptr, generation);
}

double gc_initial_course(const GcEnd& from, const LatLon* to) {
    if (std::fabs(from.p.lat) > 89.9999) return from.p.lat > 0.0 ? 180.0 : 360.0;
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return course_plain(from, to, nullptr);
    return course_kept(&from.p, to, &from, nullptr, generation);
}

double gc_initial_course(const GcEnd& from, const LatLon* to, double* distance) {
    if (std::fabs(from.p.lat) > 89.9999) {
        *distance = gc_distance_nm(from, to);
        return from.p.lat > 0.0 ? 180.0 : 360.0;
    }
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return course_plain(from, to, distance);
    return course_kept(&from.p, to, &from, distance, generation);
}

namespace {

// Destinations by the bits of the start, the course and the distance.
using DestinationTable = KeptAnswers<4, LatLon, 8>;
thread_local constinit DestinationTable t_destinations{};
const int kDestinationPlace = gc_memo::enrol([]() -> void* { return &t_destinations; });

[[gnu::noinline]] LatLon destination_made(DestinationTable::Entry* set, uint64_t generation, const LatLon* start,
                                          double true_course, double distance_nm) {
    const uint64_t k[4] = {bits_of(start->lat), bits_of(start->lon), bits_of(true_course), bits_of(distance_nm)};
    LatLon p = gc_destination(gc_fan(start, distance_nm), true_course);
    DestinationTable::room(set, generation, k).value = p;
    return p;
}

[[gnu::noinline]] LatLon destination_plain(const LatLon* start, double true_course, double distance_nm) {
    return gc_destination(gc_fan(start, distance_nm), true_course);
}

}  // namespace

LatLon gc_destination(const LatLon* start, double true_course, double distance_nm) {
    const uint64_t generation = gc_memo::t_open.generation;
    if (generation == 0) return destination_plain(start, true_course, distance_nm);
    const uint64_t k[4] = {bits_of(start->lat), bits_of(start->lon), bits_of(true_course), bits_of(distance_nm)};
    DestinationTable::Entry* set = gc_memo::open_table<DestinationTable>(kDestinationPlace).set(k);
    if (const DestinationTable::Entry* e = DestinationTable::find(set, generation, k)) return e->value;
    return destination_made(set, generation, start, true_course, distance_nm);
}

// Gathers the terms that do not depend on the course, so one fan serves many courses from the same
// start at the same distance. The longitude is negated, west positive.
GcFan gc_fan(const LatLon* start, double distance_nm) {
    double d = distance_nm * kPi / 10800.0;
    SinCos fa = sin_cos(start->lat);
    double sd = std::sin(d);
    return GcFan{-rad(start->lon), fa.sin * std::cos(d), fa.cos * sd, sd};
}

LatLon gc_destination(const GcFan& fan, double true_course) {
    double th = rad(true_course);
    double f = safe_asin(fan.sin_lat_cos_d + fan.cos_lat_sin_d * std::cos(th));
    double w = fan.lon_w;
    // With west positive, moving east lowers the angle: 60 NM on course 90 from latitude 0,
    // longitude 0 takes off 1 degree, and the negation below gives longitude 1 east.
    double w2 = wrap_pi(w - safe_asin(std::sin(th) * fan.sin_d / std::cos(f)));
    double lon = -deg(w2);
    if (lon > 180.0) lon -= 360.0;
    else if (lon < -180.0) lon += 360.0;
    return LatLon{deg(f), lon};
}

GcFanPoints gc_fan_points(const LatLon* start, double distance_nm) {
    SinCos l = sin_cos(start->lon);
    return GcFanPoints{gc_fan(start, distance_nm), l.sin, l.cos};
}

GcPoint gc_destination(const GcFanPoints& points, double true_course) {
    // The steps of gc_destination, with the sines and cosines its arcsines leave behind.
    const GcFan& fan = points.fan;
    double th = rad(true_course);
    double sf = clamp_unit(fan.sin_lat_cos_d + fan.cos_lat_sin_d * std::cos(th));
    double f = std::asin(sf);
    double cf = std::cos(f);
    // Kept as a sine because the new longitude's sine and cosine follow from it by the addition
    // formulas; the arcsine lies within 90 degrees, so cd below is the positive root.
    double sd = clamp_unit(std::sin(th) * fan.sin_d / cf);
    double w2 = wrap_pi(fan.lon_w - std::asin(sd));
    double lon = -deg(w2);
    if (lon > 180.0) lon -= 360.0;
    else if (lon < -180.0) lon += 360.0;
    // The longitude is the start's moved east by the arcsine's angle.
    double cd = std::sqrt(1.0 - sd * sd);
    return GcPoint{LatLon{deg(f), lon}, sf, cf, points.sin_lon * cd + points.cos_lon * sd,
                   points.cos_lon * cd - points.sin_lon * sd};
}

double gc_distance_nm(Vec3 a, Vec3 b) {
    // The cross product's length and the dot product scale alike, so the lengths of a and b
    // cancel, and atan2 stays accurate for very near and nearly opposite points.
    Vec3 w = cross(a, b);
    return std::atan2(std::sqrt(dot(w, w)), dot(a, b)) * 180.0 * 60.0 / kPi;
}

double gc_along_track(const LatLon* a, const LatLon* b, const LatLon* p) {
    double dap = gc_distance_nm(a, p) / kNmPerRad;
    double cap = rad(gc_initial_course(a, p)), cab = rad(gc_initial_course(a, b));
    // x is the distance off the track as an angle; the right triangle it closes then gives the
    // distance along by cos(t) = cos(dap) / cos(x).
    double x = safe_asin(std::sin(dap) * std::sin(cap - cab));
    double t = safe_acos(std::cos(dap) / std::cos(x)) * kNmPerRad;
    // Near zero acos is coarse, so below 0.5 NM the same triangle is solved by sines; the
    // difference s is held at 0 when rounding takes it below.
    if (t < 0.5) {
        double s = std::sin(dap) * std::sin(dap) - std::sin(x) * std::sin(x);
        t = safe_asin(std::sqrt(s > 0.0 ? s : 0.0) / std::cos(x)) * kNmPerRad;
    }
    // Ahead of a is positive, behind it negative. b gives only the course, so the answer may
    // exceed the distance to b.
    return std::cos(cab - cap) > 0.0 ? std::fabs(t) : -std::fabs(t);
}

LatLon course_circle_intersection(const LatLon* a, const LatLon* b, const LatLon* centre, double radius_nm) {
    double cab = gc_initial_course(a, b);
    double delta = rad(gc_initial_course(a, centre) - cab);
    double dac = gc_distance_nm(a, centre) / kNmPerRad;
    double sd = std::sin(dac), cd = std::cos(dac), cdel = std::cos(delta);
    // Along the track the cosine of the distance to the centre is k * cos(s - beta), s being the
    // angle flown from a; setting it to cos(radius) gives beta - gamma and beta + gamma. A centre
    // 50 NM straight ahead with a radius of 10 NM gives 40 and 60.
    double k = std::sqrt(sd * sd * cdel * cdel + cd * cd);
    double beta = std::atan2(cdel * sd, cd);
    double c = std::cos(radius_nm / kNmPerRad);
    if (c * c > k * k) return kUnsetPosition;
    double gamma = safe_acos(c / k);
    double near = (beta - gamma) * kNmPerRad, far = (beta + gamma) * kNmPerRad;
    double dab = gc_distance_nm(a, b);
    bool near_in = near >= 0.0 && near <= dab, far_in = far >= 0.0 && far <= dab;
    if (!(far > near)) return kUnsetPosition;
    // The first crossing between a and b wins; when a is inside the circle near is negative, and
    // far is taken if it comes before b.
    if (near_in) return gc_destination(a, cab, near);
    if (far_in) return gc_destination(a, cab, far);
    return kUnsetPosition;
}

bool heading_in_turn(double start_heading, double sweep, double heading) {
    if (sweep > 0.0) {
        // Both ends are widened by 0.05 degrees so that rounding does not drop an end. A start of
        // 350 with a sweep of 30 runs from 349.95 to 20.05 through north, so e < s and either side
        // matches. heading must already lie in 0 to 360.
        double s = normalise_angle_360(start_heading - 0.05), e = normalise_angle_360(start_heading + sweep + 0.05);
        if (e > s) return heading >= s && heading <= e;
        return heading >= s || heading <= e;
    }
    double s = normalise_angle_360(start_heading + 0.05), e = normalise_angle_360(start_heading + sweep - 0.05);
    if (s > e) return heading >= e && heading <= s;
    return heading <= s || heading >= e;
}

double turn_angle(double course_a, double course_b, int32_t direction) {
    double a = normalise_angle_360(course_a), b = normalise_angle_360(course_b);
    double r;
    // Courses within 10 degrees of each other take the shorter way whatever the direction: a right
    // turn from 100 to 95 is -5, not 355. From 20 to 350, a left turn gives -30 and a right turn
    // 330.
    if (direction <= 0 || std::cos(rad(a - b)) > std::cos(10.0 * kRad)) {
        r = b - a;
        if (r < -180.0) r += 360.0;
        else if (r > 180.0) r -= 360.0;
    } else if (direction == kTurnLeft) {
        r = a > b ? b - a : b - 360.0 - a;
    } else {
        r = b > a ? b - a : 360.0 - a + b;
    }
    // An infinite r would keep the loops below running forever.
    if (!std::isfinite(r)) return r;
    while (r > 360.0) r -= 360.0;
    while (r < -360.0) r += 360.0;
    return r;
}

int32_t arc_abeam_point(const LatLon* centre, const LatLon* start, const LatLon* end, int32_t direction,
                        const LatLon* p, double* out_distance, double* out_offset, LatLon* out_point) {
    double cs = gc_initial_course(centre, start), cp = gc_initial_course(centre, p);
    double sweep = turn_angle(cs, gc_initial_course(centre, end), direction);
    bool inside = heading_in_turn(cs, sweep, cp);
    double r = gc_distance_nm(centre, start), f = gc_distance_nm(centre, p);
    *out_distance = std::fabs(turn_angle(cs, cp, direction)) * r * 2.0 * kPi / 360.0;
    double offset = std::fabs(f - r);
    bool outside = f >= r;
    // Positive is right of the track: in a right turn the centre is to the right, so a point 12 NM
    // out on a 10 NM arc gets -2; in a left turn the same point gets 2.
    if ((outside && sweep >= 0.0) || (!outside && sweep < 0.0)) offset = -offset;
    *out_offset = offset;
    if (inside) {
        *out_point = gc_destination(centre, cp, r);
        return 1;
    }
    // Beyond the arc the nearer end replaces the abeam point, and its straight distance replaces
    // the distance along the arc; the offset stays the radial one.
    double de = gc_distance_nm(end, p), ds = gc_distance_nm(start, p);
    if (de > ds) {
        *out_distance = ds;
        *out_point = *start;
    } else {
        *out_distance = de;
        *out_point = *end;
    }
    return 0;
}

namespace {

// Angle of x from j around the arc: by the turn direction, or the shorter way when there is none.
double arc_angle(double j, double course_to_x, int32_t direction) {
    if (direction != 0) return turn_angle(j, course_to_x, direction);
    return wrap_180(course_to_x - j);
}

}  // namespace

LatLon arc_circle_intersection(const LatLon* centre, double arc_radius_nm, const LatLon* start, const LatLon* end,
                               int32_t direction, const LatLon* circle_centre, double circle_radius_nm,
                               double* out_along) {
    double doc = gc_distance_nm(centre, circle_centre);
    if (doc > arc_radius_nm + circle_radius_nm || doc < std::fabs(arc_radius_nm - circle_radius_nm))
        return kUnsetPosition;
    Vec3 u1 = unit_vector(centre), u2 = unit_vector(circle_centre);
    double q = dot(u1, u2);
    // A product of exactly 1 would make 1 - q * q, the divisor below, zero.
    if (q == 1.0) return unset_with(kArcSameCentre);
    double r = arc_radius_nm / kNmPerRad, rr = circle_radius_nm / kNmPerRad;
    // Each circle lies in a plane. x0 is the point of both planes in the span of the two centres'
    // vectors, its products with them being cos(r) and cos(rr); the planes meet along n.
    double ka = (std::cos(r) - q * std::cos(rr)) / (1.0 - q * q);
    double kb = (std::cos(rr) - q * std::cos(r)) / (1.0 - q * q);
    Vec3 x0 = axpy(ka, u1, Vec3{kb * u2.x, kb * u2.y, kb * u2.z});
    Vec3 n = cross(u1, u2);
    // x0 is at right angles to n, so Pythagoras gives how far along n the unit sphere lies; a
    // negative square means the planes' line misses it.
    double t2 = (1.0 - dot(x0, x0)) / dot(n, n);
    if (t2 < 0.0) return unset_with(kArcNoSolution);
    double t = std::sqrt(t2);
    LatLon x[2] = {to_latlon(axpy(t, n, x0)), to_latlon(axpy(-t, n, x0))};
    bool valid[2] = {latlon_valid(&x[0]), latlon_valid(&x[1])};
    // Without a valid start and end there is no arc to measure along, so the first valid crossing
    // is returned with 0.
    if (!latlon_valid(start) || !latlon_valid(end)) {
        for (int i = 0; i < 2; ++i) {
            if (!valid[i]) continue;
            *out_along = 0.0;
            return x[i];
        }
        return kUnsetPosition;
    }
    double j = gc_initial_course(centre, start);
    double sweep = direction != 0 ? turn_angle(j, gc_initial_course(centre, end), direction)
                                  : wrap_180(gc_initial_course(centre, &x[0]) - j);
    double m[2] = {0.0, 0.0};
    bool on[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        if (!valid[i]) continue;
        double cx = gc_initial_course(centre, &x[i]);
        m[i] = arc_angle(j, cx, direction);
        on[i] = heading_in_turn(j, sweep, cx);
    }
    int pick = -1;
    // With both on the arc the one nearer the start by angle is taken: 20 degrees beats 70, and on
    // a 10 NM radius lies 3.49 NM along.
    if (on[0] && on[1]) pick = std::fabs(m[0]) < std::fabs(m[1]) ? 0 : 1;
    else if (on[0]) pick = 0;
    else if (on[1]) pick = 1;
    // out_along is written only when a crossing is returned.
    if (pick < 0) return kUnsetPosition;
    *out_along = std::fabs(m[pick]) * arc_radius_nm * 2.0 * kPi / 360.0;
    return x[pick];
}
