#include "fmc/path/path_geometry.h"

namespace path {

// Between points that stay put through a build the geodesy's kept answers serve.
double fixed_crs(LatLon a, LatLon b) { return crs(a, b); }

double fixed_dist(LatLon a, LatLon b) {
    double nm = 0.0;
    crs(a, b, &nm);
    return nm;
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
