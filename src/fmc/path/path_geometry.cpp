#include "fmc/path/path_geometry.h"

namespace path {

namespace {

// The course and distance from a to b, kept together: the course's terms give the distance as well.
struct FixedPair {
    LatLon a, b;
    double course, nm;
    bool valid;
};

const FixedPair& fixed_pair(LatLon a, LatLon b) {
    constexpr int kEntries = 8;
    thread_local FixedPair last[kEntries] = {};
    thread_local int next = 0;
    for (const FixedPair& e : last)
        if (e.valid && same_bits(e.a, a) && same_bits(e.b, b)) return e;
    FixedPair& e = last[next];
    next = (next + 1) % kEntries;
    double nm = 0.0;
    double course = crs(a, b, &nm);
    e = FixedPair{a, b, course, nm, true};
    return e;
}

}  // namespace

double fixed_crs(LatLon a, LatLon b) { return fixed_pair(a, b).course; }

double fixed_dist(LatLon a, LatLon b) { return fixed_pair(a, b).nm; }

LatLon course_line_origin(LatLon fix, double heading, double back) {
    // Four corrections bring the magnetic course from the point to the fix onto the heading.
    double c = 0.0;
    LatLon x = fix;
    for (int i = 0; i < 4; ++i) {
        x = dest(fix, c + heading - 180.0, back);
        c = c + heading - (crs(x, fix) + magvar(x));
    }
    return x;
}

}  // namespace path
