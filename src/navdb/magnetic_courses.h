// Intersections of magnetic courses: each course turned true by the magnetic variation at its own point.
#pragma once

#include "base/geodesy.h"

// The results carry the geodesy's codes in their latitude when there is no answer.
LatLon course_intersection(const LatLon* a, double course_a, const LatLon* b, double course_b);
// The spherical-trigonometry form of the same answers, which the vector form above falls back on.
LatLon course_intersection_trig(const LatLon* a, double course_a, const LatLon* b, double course_b);
LatLon course_intersection_solve(const LatLon* a, double course_a, const LatLon* b, double course_b);
