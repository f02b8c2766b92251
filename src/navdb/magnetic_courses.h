// Intersections of magnetic courses: each course turned true by the magnetic variation at its own point.
#pragma once

#include "base/geodesy.h"

// The results carry the geodesy's codes in their latitude when there is no answer.
LatLon course_intersection(const LatLon* a, double course_a, const LatLon* b, double course_b);

// A magnetic course from a point made ready for many intersections: its true course, the point's local frame
// and the course's direction, each found once. Intersections of rays give the answers of the form above.
struct CourseRay {
    LatLon point;
    double course;         // magnetic, as given
    Vec3 up, north, east, along;
    bool vector_form;      // the point is valid and within 60 degrees of the equator
};
CourseRay course_ray(const LatLon* p, double course);
// The ray's point on another course: its frame kept.
CourseRay course_ray(const CourseRay& at, double course);
LatLon course_intersection(const CourseRay& a, const CourseRay& b);
// The spherical-trigonometry form of the same answers, which the vector form above falls back on.
LatLon course_intersection_trig(const LatLon* a, double course_a, const LatLon* b, double course_b);
LatLon course_intersection_solve(const LatLon* a, double course_a, const LatLon* b, double course_b);
