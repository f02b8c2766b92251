#include "fmc/path/path_geometry.h"

namespace path {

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
