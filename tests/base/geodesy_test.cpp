/*
 * Checks great-circle distances, courses, destinations, turns and intersections against figures
 * worked by hand and against each other. Functions that may find no point return a LatLon whose
 * latitude holds a code, so the latitude has to be examined before the point is used. Courses
 * given to the course intersection are magnetic and are turned into true ones through the global
 * variation grid. That grid is shared state: the sweep that overwrites it must put it back, or
 * later tests would work with its variation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/geodesy.h"
#include "navdb/magnetic_courses.h"
#include "sim/magvar.h"

namespace {

// The functions take pointers, so points are put in named variables first; the address of a
// temporary cannot be taken.
LatLon P(double lat, double lon) { return LatLon{lat, lon}; }

TEST(Geodesy, LaxToJfkMatchesTheFormularyExample) {
    LatLon lax = P(33.0 + 57.0 / 60.0, -(118.0 + 24.0 / 60.0));
    LatLon jfk = P(40.0 + 38.0 / 60.0, -(73.0 + 47.0 / 60.0));
    EXPECT_NEAR(gc_distance_nm(&lax, &jfk), 2144.0, 0.5);
    EXPECT_NEAR(gc_initial_course(&lax, &jfk), 66.0, 0.5);
    // A round trip: the course and distance just found must lead back to the second point, within
    // 1e-6 degrees or about 0.1 m.
    LatLon back = gc_destination(&lax, gc_initial_course(&lax, &jfk), gc_distance_nm(&lax, &jfk));
    EXPECT_NEAR(back.lat, jfk.lat, 1e-6);
    EXPECT_NEAR(back.lon, jfk.lon, 1e-6);
}

TEST(Geodesy, DistanceAndCourseEdgeCases) {
    struct Case {
        LatLon a, b;
        double distance, course;
    } cases[] = {
        {P(47.5, -122.3), P(47.5, -122.3), 0.0, 0.0},
        {P(0, 0), P(0, 1), 60.0, 90.0},
        {P(0, 0), P(1, 0), 60.0, 360.0},
        {P(0, 0), P(-1, 0), 60.0, 180.0},
        {P(89.99995, 10), P(10, 20), NAN, 180.0},
        {P(-89.99995, 10), P(10, 20), NAN, 360.0},
    };
    for (const Case& c : cases) {
        // NAN in the table means that no distance is checked for that row; EXPECT_NEAR would fail
        // on it, since comparisons with NaN are false.
        if (!std::isnan(c.distance)) {
            EXPECT_NEAR(gc_distance_nm(&c.a, &c.b), c.distance, 1e-9);
        }
        // The comparison does not wrap, so 0 and 360 are different answers: due north must be 360,
        // while coincident points give 0. A start almost at a pole gives 180 from the north one
        // and 360 from the south one, whatever the longitudes.
        EXPECT_NEAR(gc_initial_course(&c.a, &c.b), c.course, 1e-9) << c.a.lat << "," << c.a.lon;
    }
}

// Near-coincident and antipodal pairs put the cosine-law argument at the edge of [-1, 1].
TEST(Geodesy, EdgeArgumentsNeverGiveNaN) {
    for (double lat = -80.0; lat <= 80.0; lat += 7.3) {
        for (double off : {0.0015, 0.0016, 0.002, 0.01}) {
            // The point c is the exact antipode of a: the latitude is negated and the longitude 10
            // becomes 10 - 180 = -170. Rounding can push a cosine just past 1 or -1 for such
            // pairs, and acos would then give NaN.
            LatLon a = P(lat, 10.0), b = P(lat + off, 10.0 + off), c = P(-lat, -170.0);
            EXPECT_FALSE(std::isnan(gc_distance_nm(&a, &b)));
            EXPECT_FALSE(std::isnan(gc_initial_course(&a, &b)));
            EXPECT_FALSE(std::isnan(gc_distance_nm(&a, &c)));
            EXPECT_FALSE(std::isnan(gc_along_track(&a, &c, &b)));
        }
    }
}

TEST(Geodesy, DestinationWrapsAcrossTheAntimeridian) {
    LatLon a = P(0, 179.5);
    // On the equator 60 NM is one degree, so 179.5 + 1 = 180.5 must be brought back to -179.5.
    LatLon d = gc_destination(&a, 90.0, 60.0);
    EXPECT_NEAR(d.lat, 0.0, 1e-9);
    EXPECT_NEAR(d.lon, -179.5, 1e-9);
}

TEST(Geodesy, AlongTrackSignAndShortDistances) {
    LatLon a = P(0, 0), b = P(0, 1);
    LatLon behind = P(0.1, -0.5), ahead = P(0.2, 0.5), close = P(0, 0.005);
    // The sign tells behind from ahead: half a degree west of the start is about -30 NM. The
    // sideways offset of 0.1 or 0.2 degrees hardly changes the distance along the track.
    EXPECT_LT(gc_along_track(&a, &b, &behind), -29.0);
    EXPECT_NEAR(gc_along_track(&a, &b, &ahead), 30.0, 0.1);
    EXPECT_NEAR(gc_along_track(&a, &b, &close), 0.3, 1e-6);
}

TEST(Geodesy, CourseIntersectionCodes) {
    LatLon a = P(0, 0), b = P(0, 1);
    double ab = gc_initial_course(&a, &b), ba = gc_initial_course(&b, &a);
    // Each course points at the other station, so the two lines are one and have no single
    // crossing.
    EXPECT_EQ(course_intersection(&a, ab, &b, ba).lat, kIsectBothOnLine);
    // From the western station 30 leads north of the line between the stations, and from the
    // eastern one 150 leads south of it, so the courses cannot meet ahead.
    EXPECT_EQ(course_intersection(&a, 30.0, &b, 150.0).lat, kIsectDiverge);
    // Lines on the same side of A-B that cross only behind the second station.
    EXPECT_EQ(course_intersection(&a, 45.0, &b, 70.0).lat, kIsectNotAhead);
    // Two 45 degree legs from stations one degree apart meet halfway, half a degree north. This
    // needs a variation of zero at both stations, so that the magnetic courses are also the true
    // ones.
    LatLon x = course_intersection(&a, 45.0, &b, 315.0);
    EXPECT_NEAR(x.lat, 0.5, 1e-3);
    EXPECT_NEAR(x.lon, 0.5, 1e-3);
}

// The vector form over a sweep of pairs of points and courses, 0.05 NM to 600 NM apart, with and without a
// magnetic variation: every answer of its own lies ahead on both courses, and is the spherical-trigonometry form's
// wherever that form finds one within 1,000 NM (within its rounding on courses near north); where neither
// answers, the codes agree. That form's other answers lie on neither course (its arcsines fold back).
TEST(Geodesy, CourseIntersectionFormsAgree) {
    std::vector<float> kept(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
    // Mismatches are collected here and reported after the sweep, with all that is needed to
    // repeat a case.
    struct Failure {
        LatLon a, b;
        double ca, cb;
        LatLon fast, trig;
    };
    std::vector<Failure> failures;
    int answers = 0, far_answers = 0, cases = 0, mismatches = 0;
    // Ahead of the point on its course and within 2 cm of the course's great circle.
    auto on_course = [](const LatLon* from, double magnetic, LatLon x) {
        // The cross product is the normal of the course's plane, so its dot product with the point
        // is the sine of the angle off the course; the factor turns that into nautical miles. A
        // positive product with the course direction means that the point lies ahead.
        Vec3 u = unit_vector(from), d = course_direction(from, magnetic - magvar_at(from)), v = unit_vector(&x);
        return dot(v, d) > 0.0 && std::fabs(dot(v, cross(u, d))) * 3437.7468 < 1e-5;
    };
    for (bool variation : {false, true}) {
        // The second pass tilts the grid so that the variation differs from place to place: column
        // 45, row 10 gets -15 + 0.05 * (10 + 5) = -14.25. No GcMemoScope may be open here, as it
        // would go on giving the variation found earlier.
        for (int j = 0; j < kMagvarColumns; ++j)
            for (int i = 0; i < kMagvarRows; ++i) g_magvar_grid[j][i] = variation ? -15.0f + 0.05f * (i + j % 40) : 0.0f;
        for (LatLon a : {P(47.4, -122.3), P(0.0, 10.0), P(-33.9, 151.2), P(70.0, 179.9)}) {
            for (double separation : {0.05, 0.5, 5.0, 60.0, 600.0}) {
                for (double bearing = 3.0; bearing < 360.0; bearing += 37.0) {
                    LatLon b = gc_destination(&a, bearing, separation);
                    // The unequal steps give 16 and 13 courses that never coincide. With 10
                    // bearings, 5 separations, 4 points and 2 grids the sweep makes 83,200 cases.
                    for (double ca = 0.0; ca < 360.0; ca += 23.0) {
                        for (double cb = 1.0; cb < 360.0; cb += 29.0) {
                            LatLon fast = course_intersection(&a, ca, &b, cb);
                            LatLon trig = course_intersection_trig(&a, ca, &b, cb);
                            ++cases;
                            // The flag has no starting value, so each branch below has to set it.
                            bool valid = latlon_valid(&fast), same;
                            auto near = [&](LatLon x) {
                                return std::min(gc_distance_nm(&a, &x), gc_distance_nm(&b, &x)) < 1000.0;
                            };
                            // The other form's answer, when it lies ahead on both courses within 1,000 NM.
                            bool trig_right = latlon_valid(&trig) && near(trig) && on_course(&a, ca, trig) &&
                                              on_course(&b, cb, trig);
                            if (fast.lat == trig.lat && fast.lon == trig.lon) {
                                same = true;  // the geometries this form leaves to the other
                            } else if (valid) {
                                // A vector answer is first judged by itself, against both courses;
                                // the other form is consulted only where its own point passes the
                                // same test.
                                same = on_course(&a, ca, fast) && on_course(&b, cb, fast);
                                if (trig_right) same = same && gc_distance_nm(&fast, &trig) < 1e-5;
                                // Only answers that are not bit-for-bit the other form's get here,
                                // so these counters measure the vector form's own work.
                                ++(near(fast) ? answers : far_answers);
                            } else if (latlon_valid(&trig)) {
                                // The vector form gave a code where the other gave a point:
                                // acceptable only if that point is off a course, behind or too far
                                // away.
                                same = !trig_right;
                            } else {
                                same = fast.lat == trig.lat && fast.lon == trig.lon;
                            }
                            if (same) continue;
                            ++mismatches;
                            // All mismatches are counted, but only the first five are kept, so
                            // that a broad failure stays readable.
                            if (failures.size() < 5) failures.push_back({a, b, ca, cb, fast, trig});
                        }
                    }
                }
            }
        }
    }
    // The grid is put back before anything is reported. An ASSERT between the saving and this line
    // could return early and leave the altered grid behind.
    std::memcpy(g_magvar_grid, kept.data(), sizeof g_magvar_grid);
    for (const Failure& f : failures)
        ADD_FAILURE() << "a " << f.a.lat << "," << f.a.lon << " b " << f.b.lat << "," << f.b.lon << " courses "
                      << f.ca << " " << f.cb << ": vector " << f.fast.lat << "," << f.fast.lon << " trig "
                      << f.trig.lat << "," << f.trig.lon;
    EXPECT_EQ(mismatches, 0) << "of " << cases;
    // Guards against an empty success: more than 8,320 of the 83,200 cases must have produced a
    // near answer of the vector form's own.
    EXPECT_GT(answers, cases / 10);
    EXPECT_GT(far_answers, 0);
}

TEST(Geodesy, CourseCircleIntersection) {
    LatLon a = P(0, 0), b = P(0, 2);
    LatLon centre = P(0, 1);
    // The radius of 30 NM is half a degree, so the circle cuts the equator at longitudes 0.5 and
    // 1.5; the crossing nearer the start is returned.
    LatLon near = course_circle_intersection(&a, &b, &centre, 30.0);
    EXPECT_NEAR(near.lat, 0.0, 1e-9);
    EXPECT_NEAR(near.lon, 0.5, 1e-6);
    LatLon touching = P(0.5, 1.0);
    // The centre lies 30 NM off the track, exactly the radius, and a mere touch counts as no
    // crossing.
    EXPECT_EQ(course_circle_intersection(&a, &b, &touching, 30.0).lat, kUnsetCoord);
    LatLon far_away = P(5, 1);
    EXPECT_EQ(course_circle_intersection(&a, &b, &far_away, 30.0).lat, kUnsetCoord);
    // Starting inside the circle: the far crossing is the one on the segment.
    LatLon inside = P(0, 0.2);
    // The crossings are at -0.3 and 0.7, and the first lies before the segment's start.
    EXPECT_NEAR(course_circle_intersection(&a, &b, &inside, 30.0).lon, 0.7, 1e-6);
}

TEST(Geodesy, TurnsAndTurnAngles) {
    // The fields are the starting heading, the signed turn and the heading asked about. From 350 a
    // turn of +20 passes north and ends at 10, so 5 is inside. The end has a small margin: 30.04
    // still counts for a turn ending at 30, 30.06 does not.
    struct {
        double a, b, c;
        bool in;
    } turns[] = {{350, 20, 5, true}, {10, -20, 355, true}, {10, 20, 30.06, false}, {10, 20, 30.04, true},
                 {90, 90, 200, false}, {90, -90, 45, true}};
    for (auto& t : turns) EXPECT_EQ(heading_in_turn(t.a, t.b, t.c), t.in) << t.a << " " << t.b << " " << t.c;
    // Direction 2 turns right and gives a positive angle, 1 turns left and gives a negative one,
    // and 0 takes the shorter way. So 10 to 350 is 340, -20 or, by the shorter way, also -20.
    struct {
        double a, b;
        int dir;
        double r;
    } angles[] = {{10, 350, 2, 340}, {10, 350, 1, -20}, {10, 15, 2, 5}, {350, 10, 0, 20},
                  {90, 270, 1, -180}, {270, 90, 2, 180}, {-90, 720, 0, 90}};
    for (auto& t : angles) EXPECT_NEAR(turn_angle(t.a, t.b, t.dir), t.r, 1e-9) << t.a << " " << t.b << " " << t.dir;
}

// Courses from files may be infinite: every function returns (a wrap by repeated steps of 360 would not).
TEST(Geodesy, NonFiniteCoursesReturnInsteadOfLooping) {
    LatLon a = P(0, 0), b = P(0, 1), c = P(0.1, 0.1);
    EXPECT_FALSE(std::isfinite(turn_angle(INFINITY, 10, 2)));
    EXPECT_FALSE(std::isfinite(turn_angle(10, -INFINITY, 1)));
    // The result does not matter here; coming back at all is what is tested.
    heading_in_turn(INFINITY, 20, 5);
    heading_in_turn(10, INFINITY, 5);
    LatLon x = course_intersection(&a, INFINITY, &b, 45.0);
    EXPECT_FALSE(latlon_valid(&x));
    LatLon d = gc_destination(&a, INFINITY, 10.0);
    EXPECT_FALSE(latlon_valid(&d));
    double along = 0;
    LatLon arc = arc_circle_intersection(&a, 6.0, &b, &c, 0, &c, INFINITY, &along);
    EXPECT_FALSE(latlon_valid(&arc));
}

TEST(Geodesy, ArcAbeamPoint) {
    LatLon o = P(0, 0);
    LatLon s = gc_destination(&o, 0.0, 10.0), e = gc_destination(&o, 90.0, 10.0);
    LatLon p = gc_destination(&o, 45.0, 12.0);
    double dist = 0, off = 0;
    LatLon pt{};
    EXPECT_EQ(arc_abeam_point(&o, &s, &e, kTurnRight, &p, &dist, &off, &pt), 1);
    // The abeam point is at 45 of the arc's 90 degrees, an eighth of the full circle or about 7.85
    // NM from its start.
    EXPECT_NEAR(dist, 10.0 * 2 * M_PI / 8, 1e-3);
    EXPECT_NEAR(off, -2.0, 1e-6);   // outside a right-hand arc: left of the track
    LatLon q = gc_destination(&o, 180.0, 9.0);
    // Bearing 180 is outside the sweep from 0 to 90, so the call answers 0 and falls back to an
    // end: the eastern one is 90 degrees away, the northern one 180.
    EXPECT_EQ(arc_abeam_point(&o, &s, &e, kTurnRight, &q, &dist, &off, &pt), 0);
    EXPECT_EQ(pt.lon, e.lon);   // the nearer end
}

TEST(Geodesy, ArcCircleIntersection) {
    LatLon o = P(0, 0);
    LatLon s = gc_destination(&o, 0.0, 10.0), e = gc_destination(&o, 90.0, 10.0);
    // An unlikely starting value, to show below that calls finding no crossing leave the output
    // alone.
    double along = -7.0;
    LatLon inner = gc_destination(&o, 45.0, 2.0);
    // The small circle reaches at most 2 + 3 = 5 NM from the arc's centre, so it stays inside the
    // 10 NM arc. The next one begins at 30 - 3 = 27 NM and stays outside.
    EXPECT_EQ(arc_circle_intersection(&o, 10.0, &s, &e, kTurnRight, &inner, 3.0, &along).lat, kUnsetCoord);
    LatLon outer = gc_destination(&o, 45.0, 30.0);
    EXPECT_EQ(arc_circle_intersection(&o, 10.0, &s, &e, kTurnRight, &outer, 3.0, &along).lat, kUnsetCoord);
    EXPECT_EQ(arc_circle_intersection(&o, 10.0, &s, &e, kTurnRight, &o, 10.0, &along).lat, kArcSameCentre);
    LatLon behind = gc_destination(&o, 225.0, 10.0);
    // This circle does cut the full 10 NM circle, but near bearing 225, off the arc flown.
    EXPECT_EQ(arc_circle_intersection(&o, 10.0, &s, &e, kTurnRight, &behind, 3.0, &along).lat, kUnsetCoord);
    EXPECT_EQ(along, -7.0);
    LatLon mid = gc_destination(&o, 45.0, 10.0);
    LatLon x = arc_circle_intersection(&o, 10.0, &s, &e, kTurnRight, &mid, 3.0, &along);
    EXPECT_NEAR(gc_distance_nm(&o, &x), 10.0, 1e-4);
    EXPECT_NEAR(gc_distance_nm(&mid, &x), 3.0, 1e-4);
    // Points 3 NM from the middle of the arc are 2 * asin(1.5 / 10) = 17.25 degrees from it. The
    // first crossing is therefore at 27.75 degrees, about 4.84 NM along.
    EXPECT_NEAR(along, 10.0 * 2 * M_PI * (45.0 - 17.25) / 360.0, 0.2);
}

TEST(Geodesy, LatLonValidBounds) {
    LatLon ok[] = {P(90, 180), P(-90, -180), P(0, 0)};
    // The limits themselves are valid. NaN must be refused too, although it is neither above nor
    // below a limit.
    LatLon bad[] = {P(90.000001, 0), P(0, -180.000001), P(NAN, 0), P(0, NAN), kUnsetPosition};
    for (auto& p : ok) EXPECT_TRUE(latlon_valid(&p));
    for (auto& p : bad) EXPECT_FALSE(latlon_valid(&p));
}

}  // namespace
