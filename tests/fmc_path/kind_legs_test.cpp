// The direct, course, arc and manual legs, each flown from a chosen position and course of the aircraft
// (the FROM leg's in-flight element) about a point in the demo region, with no magnetic variation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fmc/path/kind_legs.h"
#include "fmc/path/lateral_path.h"
#include "path_fixture.h"
#include "perf/turn_performance.h"

namespace kind_legs_test {

namespace {

constexpr LatLon kOrigin{47.0, -122.0};

LatLon at(double bearing, double nm) { return gc_destination(&kOrigin, bearing, nm); }
LatLon abeam(double along, double right) {
    LatLon p = at(0, along);
    return gc_destination(&p, 90, right);
}
LatLon pos(const FlightPlanLeg* l) { return {l->lat, l->lon}; }
LatLon end_of(const PathSegment& e) { return {e.lat, e.lon}; }
double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }

class KindLegs : public PathTest {
protected:
    // The aircraft in flight at the point on the true course: the FROM leg's element the walk resumes from.
    void fly_from(LatLon p, double course_true) {
        g_tok_on_ground.value.n = 0;
        FlightPlanLeg* f = fix_leg("", p.lat, p.lon);
        f->leg_type = LegClass::kCourse;
        PathSegment& e = f->segments[0][0];
        e = kClearedSegment;
        e.code = 1000;
        e.lat = p.lat;
        e.lon = p.lon;
        e.course = course_true;
        e.state = 10;
        f->segment_count[0] = 1;
        g_from_legs[kRte1] = f;
    }
    FlightPlanLeg* leg(const char* name, LatLon p, LegClass kind, double heading = -1) {
        FlightPlanLeg* l = add(kRte1, fix_leg(name, p.lat, p.lon));
        l->leg_type = kind;
        l->heading = heading;
        return l;
    }
    FlightPlanLeg* arc_leg(LatLon fix, int32_t turn, double r) {
        FlightPlanLeg* a = leg("ARC", fix, LegClass::kDmeArc);
        a->turn_dir = turn;
        a->dist = r;
        a->center_lat = kOrigin.lat;
        a->center_lon = kOrigin.lon;
        return a;
    }
    void reset() {
        leg_list_free(kRte1);
        std::free(g_from_legs[kRte1]);
        g_from_legs[kRte1] = nullptr;
    }
};

TEST_F(KindLegs, DirectToTurnsTowardTheFixOrCapturesTheNextLeg) {
    struct Case {
        const char* what;
        double fix_b, fix_d, next_b, next_d;   // bearing and NM from the aircraft, flying north
        const char* codes;
    } cases[] = {
        {"under 10 degrees: straight to the fly-by turn", 5, 20, 10, 40, "1000 29"},
        {"a large right turn, then straight", 150, 10, 150, 30, "1000 25 29"},
        {"a left turn, then straight", 180, 3.2, 170, 20, "1000 27 29"},
        {"inside the right turn circle", 90, 1, 180, 20, "1000 24"},
        {"inside the left turn circle", 270, 1, 180, 20, "1000 26"},
        {"the next leg captured in the right turn", 60, 1.5, 165, 19.5, "1000 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fly_from(kOrigin, 0);
        FlightPlanLeg* df = leg("DF", at(c.fix_b, c.fix_d), LegClass::kCourse);
        FlightPlanLeg* next = leg("NEXT", at(c.next_b, c.next_d), LegClass::kFix);
        build_lateral_path(PathSet::kNominal);
        EXPECT_EQ(path_codes(df), c.codes);
        const PathSegment& last = df->segments[0][df->segment_count[0] - 1];
        if (last.code == 29) {
            // The turn toward the fix ends pointing at it; the straight run is flown on the course to it.
            const PathSegment& before = df->segments[0][df->segment_count[0] - 2];
            if (before.code == 25 || before.code == 27) {
                EXPECT_LT(std::fabs(turn_angle(before.course, course(end_of(before), pos(df)), 0)), 10.0);
            }
            EXPECT_NEAR(last.course, course(end_of(last), pos(df)), 1e-6);
            EXPECT_LT(nm(end_of(last), pos(df)), 3.0);
        }
        if (std::string(c.what).find("captured") != std::string::npos) {
            EXPECT_GT(last.length, 1.0) << "a real arc, not the full circle";
        }
        EXPECT_EQ(next->segments[0][0].code, last.code) << "the next leg goes on from there";
        reset();
    }
}

TEST_F(KindLegs, DirectToBeforeAHoldAimsTheRunAtTheLegAfterIt) {
    FlightPlanLeg* a = leg("A", kOrigin, LegClass::kFix);
    FlightPlanLeg* df = leg("DF", at(0, 20), LegClass::kCourse);
    FlightPlanLeg* hold = add(kRte1, fix_leg("DF", df->lat, df->lon, LegType::kHold));
    hold->hold->inbound_crs = 180;
    FlightPlanLeg* after = leg("AFTER", at(45, 40), LegClass::kFix);
    PathRun run;
    run.pos = kOrigin;
    run.course = 0;
    run.state = 6;
    EXPECT_TRUE(path_direct_to_fix(0, kRte1, a, df, 3000, 210, 15, &run));
    ASSERT_EQ(df->segment_count[0], 1);
    EXPECT_EQ(df->segments[0][0].code, 29);
    EXPECT_LT(nm(end_of(df->segments[0][0]), pos(df)), 1e-9);
    EXPECT_NEAR(run.course, course(pos(df), pos(after)), 1e-9);
}

TEST_F(KindLegs, CourseToFixJoinsItsLineOrIsBuiltAgainAsAFixLeg) {
    struct Case {
        const char* what;
        double along, right, course_true;   // the aircraft from the line's foot 20 NM before the fix
        bool over;                          // the FROM leg is flown over
        const char* codes;
        LegClass kind;                      // the leg's kind afterwards
    } cases[] = {
        {"on the line", 0, 0.05, 0, false, "1000 50", LegClass::kCourseToFix},
        {"on the line 12 degrees left of it", 0, 0, 348, false, "1000 160 50", LegClass::kCourseToFix},
        {"on the line 12 degrees right of it", 0, 0, 12, false, "1000 163 50", LegClass::kCourseToFix},
        {"far right, turning away", 0, 5, 200, false, "1000 33 46 49 50", LegClass::kCourseToFix},
        {"far left, turning away", 0, -5, 160, false, "1000 41 46 49 50", LegClass::kCourseToFix},
        {"close to the fix: the closest approach", 19.25, 0.25, 300, false, "1000 162", LegClass::kCourseToFix},
        {"close to the fix, turning left", 19.25, -0.25, 60, false, "1000 165", LegClass::kCourseToFix},
        {"crossing the line from the wrong side", 10, 0, 30, false, "1000 5001 21 22", LegClass::kFix},
        {"the same after a fly-over", 10, 0, 30, true, nullptr, LegClass::kCourse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fly_from(abeam(c.along, c.right), c.course_true);
        g_from_legs[kRte1]->cross_this_point = c.over;
        FlightPlanLeg* cf = leg("CF", at(0, 20), LegClass::kCourseToFix, 0);
        FlightPlanLeg* next = leg("NEXT", at(10, 40), LegClass::kFix);
        build_lateral_path(PathSet::kNominal);
        if (c.codes) {
            EXPECT_EQ(path_codes(cf), c.codes);
        }
        EXPECT_EQ(cf->leg_type, c.kind);
        // Built again from the start: nothing of the abandoned turn is left.
        for (int k = 0; k < cf->segment_count[0]; ++k) {
            int32_t code = cf->segments[0][k].code;
            if (c.kind != LegClass::kCourseToFix) {
                EXPECT_FALSE((code >= 30 && code <= 50) || (code >= 160 && code <= 165)) << code;
            }
        }
        EXPECT_EQ(cf->segments[0][0].code, 1000);
        const PathSegment& last = cf->segments[0][cf->segment_count[0] - 1];
        EXPECT_EQ(next->segments[0][0].code, last.code);
        if (last.code == 50) {
            EXPECT_NEAR(turn_angle(last.course, 0, 0), 0.0, 0.01) << "along the published course";
        }
        reset();
    }
}

TEST_F(KindLegs, AfterAHoldTheCourseLegIsOnItsLineWhateverTheCourse) {
    // The path restarts at the hold fix on the inbound course, 90 degrees off the leg's: no turn counts.
    leg("A", kOrigin, LegClass::kFix);
    FlightPlanLeg* hold = add(kRte1, fix_leg("A", kOrigin.lat, kOrigin.lon, LegType::kHold));
    hold->hold->inbound_crs = 90;
    hold->hold->leg_dist = 4;
    FlightPlanLeg* cf = leg("CF", at(0, 20), LegClass::kCourseToFix, 0);
    build_lateral_path(PathSet::kNominal);
    EXPECT_EQ(path_codes(cf), "158 50");
    EXPECT_LT(nm(end_of(cf->segments[0][1]), pos(cf)), 1e-6);
}

TEST_F(KindLegs, ACourseLegInsideItsTurnAnticipationEndsWithoutGoingBack) {
    // Half a mile before the fix, a right angle onto the next leg: the turn would have begun behind.
    fly_from(at(0, 19.5), 0);
    FlightPlanLeg* cf = leg("CF", at(0, 20), LegClass::kCourseToFix, 0);
    FlightPlanLeg* next = leg("NEXT", gc_destination(&kOrigin, 0, 20), LegClass::kFix);
    LatLon east = at(0, 20);
    LatLon n = gc_destination(&east, 90, 20);
    next->lat = n.lat;
    next->lon = n.lon;
    build_lateral_path(PathSet::kNominal);
    EXPECT_EQ(path_codes(cf), "1000");
    EXPECT_EQ(next->segments[0][0].code, 1000);
    for (int k = 1; k < next->segment_count[0]; ++k) EXPECT_LT(next->segments[0][k].length, 25.0);
}

TEST_F(KindLegs, ArcsAreJoinedAndFlownToTheFix) {
    // A DME arc of 10 NM about the origin to its 0 radial; the next leg goes on along the arc's tangent
    // there: only the last probe, a quarter mile or less before the fix, can finish it.
    struct Case {
        const char* what;
        double b, d, course_true;   // the aircraft's bearing and distance from the centre, its course
        int32_t turn;
        double speed;               // the legs' predicted calibrated speed
        const char* codes;
    } cases[] = {
        {"on the arc", 300, 10.1, 30, kTurnRight, 210, "1000 60"},
        {"on the left arc", 60, 9.9, 330, kTurnLeft, 210, "1000 61"},
        {"on the arc, slow: the least turn's anticipation within the last probe", 300, 10.1, 30, kTurnRight, 100,
         "1000 62"},
        {"meeting the circle far ahead", 200, 25, 0, kTurnRight, 210, "1000 56 59 60"},
        {"meeting it far ahead, slow", 200, 25, 0, kTurnRight, 100, "1000 56 59 62"},
        {"too close to turn onto it", 300, 10.4, 70, kTurnRight, 210, "1000 52 59 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fly_from(at(c.b, c.d), c.course_true);
        FlightPlanLeg* arc = arc_leg(at(0, 10), c.turn, 10);
        LatLon fix = pos(arc);
        LatLon on = gc_destination(&fix, c.turn == kTurnLeft ? 270 : 90, 30);
        FlightPlanLeg* next = leg("NEXT", on, LegClass::kFix);
        arc->pred_speed = next->pred_speed = c.speed;
        arc->pred_alt = next->pred_alt = 1000;
        build_lateral_path(PathSet::kNominal);
        EXPECT_EQ(path_codes(arc), c.codes);
        const PathSegment& last = arc->segments[0][arc->segment_count[0] - 1];
        EXPECT_NEAR(nm(kOrigin, end_of(last)), 10, 1e-6) << "on the arc";
        if (last.code == 60 || last.code == 61) {
            EXPECT_LT(nm(end_of(last), fix), 0.3);
            reset();
            continue;
        }
        ASSERT_EQ(last.code, 62);
        EXPECT_LT(nm(end_of(last), fix), 1e-6) << "abeam the fix";
        EXPECT_EQ(last.radius, 10);
        EXPECT_NEAR(last.centre_lat, kOrigin.lat, 1e-12);
        // The bank of the turn scaled to the arc's curvature: the 180 degree turn's radius over the arc's.
        EXPECT_GT(last.bank, 0.0);
        EXPECT_NEAR(last.course, c.turn == kTurnLeft ? 270 : 90, 1e-6);
        reset();
    }
}

TEST_F(KindLegs, ALongArcIsProbedCoarselyThenInHalfAndQuarterMiles) {
    // A quarter of a 30 NM arc: the next leg, 60 degrees off, is captured about a mile before the fix, at
    // the first quarter-mile probe inside its turn anticipation.
    const double r = 30, per_degree = r * 2 * 3.14159265358979323846 / 360;
    fly_from(at(90, r), 180);
    FlightPlanLeg* arc = arc_leg(at(179, r), kTurnRight, r);
    LatLon fix = pos(arc);
    leg("NEXT", gc_destination(&fix, 329, 20), LegClass::kFix);
    build_lateral_path(PathSet::kNominal);
    ASSERT_EQ(path_codes(arc), "1000 60");
    const PathSegment& e = arc->segments[0][1];
    double left = turn_angle(course(kOrigin, end_of(e)), 179, kTurnRight) * per_degree;
    // Probes stand 10 NM before the fix (less a tenth of a degree), then every 0.5 NM down to 3 NM, then
    // every 0.25 NM.
    double k = (10 - 0.1 * per_degree - 0.5 * 14 - left) / 0.25;
    EXPECT_NEAR(k, std::round(k), 1e-6) << left;
    EXPECT_GT(left, 0.5);
    EXPECT_LT(left, 2.0);
    EXPECT_NEAR(e.length, 89 * per_degree - left, 0.02);
}

TEST_F(KindLegs, AManualLegFliesItsHeadingAndHandsTheNextLegItsInboundLine) {
    fly_from(kOrigin, 0);
    FlightPlanLeg* vm = leg("(VM)", kUnsetPosition, LegClass::kCourse, 280);
    vm->condition_point = 1;
    vm->condition = LabelKind::kVector;
    vm->radial4 = 220;
    FlightPlanLeg* cf = leg("CF", at(250, 30), LegClass::kCourseToFix, 220);
    FlightPlanLeg* after = leg("AFTER", at(240, 60), LegClass::kFix);
    build_lateral_path(PathSet::kNominal);
    ASSERT_EQ(path_codes(vm), "1000 64 65 66 67 68");
    const PathSegment* e = vm->segments[0];
    EXPECT_NEAR(e[1].course, 280, 1e-9);
    EXPECT_NEAR(e[2].length, 15, 1e-6);
    EXPECT_NEAR(course(end_of(e[1]), end_of(e[2])), 280, 1e-6);
    EXPECT_EQ(e[3].length, 0);
    EXPECT_NEAR(nm(end_of(e[4]), pos(cf)), 15, 1e-6);
    EXPECT_NEAR(course(end_of(e[4]), pos(cf)), 220, 1e-6);
    // The inbound line ends where the fly-by turn onto the leg after the fix begins.
    double r = nm(end_of(e[5]), pos(cf));
    EXPECT_GT(r, 0.1);
    EXPECT_LT(r, 3.0);
    EXPECT_EQ(cf->segments[0][0].code, 68);
    EXPECT_GE(after->segment_count[0], 2);

    // Followed by another manual leg or a leg without position, the run is left unset.
    reset();
    fly_from(kOrigin, 0);
    for (const char* name : {"(VM)", "(VM2)"}) {
        FlightPlanLeg* m = leg(name, kUnsetPosition, LegClass::kCourse, 280);
        m->condition_point = 1;
        m->condition = LabelKind::kVector;
    }
    FlightPlanLeg* tf = leg("TF", at(250, 30), LegClass::kFix);
    build_lateral_path(PathSet::kNominal);
    EXPECT_EQ(path_codes(g_route_heads[kRte1]), "1000 64 65");
    EXPECT_EQ(path_codes(g_route_heads[kRte1]->next), "");
    EXPECT_EQ(path_codes(tf), "104");
}

}  // namespace

}  // namespace kind_legs_test
