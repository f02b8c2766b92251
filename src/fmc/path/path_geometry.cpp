#include "fmc/path/path_geometry.h"

namespace path {

double fixed_crs(LatLon a, LatLon b) {
    struct Entry {
        LatLon a, b;
        double course;
        bool valid;
    };
    constexpr int kEntries = 8;
    thread_local Entry last[kEntries] = {};
    thread_local int next = 0;
    for (const Entry& e : last)
        if (e.valid && same_bits(e.a, a) && same_bits(e.b, b)) return e.course;
    Entry& e = last[next];
    next = (next + 1) % kEntries;
    e = Entry{a, b, crs(a, b), true};
    return e.course;
}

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
