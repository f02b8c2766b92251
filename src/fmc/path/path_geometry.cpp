#include "fmc/path/path_geometry.h"

namespace path {

namespace {

// The course and distance from a to b, kept together: the course's terms give the distance as well.
struct FixedPair {
    LatLon a, b;
    double course, nm;
    bool valid;
};

// A build asks the pairs of a route's fixes and nominal positions, a few hundred of them, again at every probe
// and again in the offset set's build: each thread keeps 512, two to a slot the points' bits choose.
const FixedPair& fixed_pair(LatLon a, LatLon b) {
    constexpr int kSlots = 256;
    thread_local FixedPair kept[kSlots][2] = {};
    thread_local uint8_t newer[kSlots] = {};
    const int slot = static_cast<int>(points_hash(a, b) >> 56);
    FixedPair* pair = kept[slot];
    const int n = newer[slot];
    auto holds = [&](const FixedPair& e) { return e.valid && same_bits(e.a, a) && same_bits(e.b, b); };
    if (holds(pair[n])) return pair[n];
    if (holds(pair[1 - n])) return pair[1 - n];
    FixedPair& e = pair[1 - n];
    newer[slot] = static_cast<uint8_t>(1 - n);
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
