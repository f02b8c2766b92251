#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fmc/path/fix_legs.h"
#include "fmc/path/path_geometry.h"
#include "fmc/path/transition_geometry.h"
#include "fmc/path/turn_anticipation.h"
#include "fmc/route/route_path_state.h"
#include "path_fixture.h"
#include "perf/turn_performance.h"

namespace transition_geometry_test {

namespace {

constexpr double kPi = 3.14159265358979323846;

LatLon ahead(LatLon from, double course, double nm) { return gc_destination(&from, course, nm); }
double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
LatLon at(const FlightPlanLeg* l) { return {l->lat, l->lon}; }
LatLon end_of(const PathSegment& e) { return {e.lat, e.lon}; }

// P to C due north over 30 NM, then N 90 degrees right; 3,000 ft and 250 kt.
class Transition : public PathTest {
protected:
    FlightPlanLeg *p, *c, *n;
    LatLon fix;
    double turn, radius, anticipation;   // of the turn from P-C onto C-N
    void SetUp() override {
        PathTest::SetUp();
        p = add(kRte1, fix_leg("P", 47.0, -122.0));
        c = add(kRte1, fix_leg("C", 47.5, -122.0));
        n = add(kRte1, fix_leg("N", 47.5, -121.0));
        p->course = c->course = 0;
        fix = at(c);
        LatLon to = at(n);
        turn = gc_initial_course(&fix, &to);
        radius = turn_radius(0, turn, 3000, 250);
        anticipation = radius * std::tan(turn / 2 * kPi / 180);
        g_xtk_error = -100000;
    }
    // The finishing code at a point short of the fix (negative: past it), right of the line, on a track.
    int32_t code_at(double before_fix, double right, double track, int32_t aircraft = 0) {
        LatLon q = ahead(ahead(fix, 180, before_fix), 90, right);
        double remaining;
        int32_t code;
        leg_transition_geometry(0, kRte1, p, c, n, track, 0, q, 3000, 250, &remaining, kUnsetPosition, &code,
                                aircraft);
        return code;
    }
};

TEST_F(Transition, FlyByFinishesAtTheAnticipationNearTheLineAndItsCourse) {
    struct Case {
        double before, right, track;
        int32_t code;
    } cases[] = {
        {anticipation + 0.01, 0, 0, 115}, {anticipation - 0.01, 0, 0, 107}, {0.05, 0.25, 0, 107},
        {0.05, 0.4, 340, 107},   // beyond 0.3 NM only while closing the line
        {0.05, 0.4, 20, 115}, {0.05, -0.4, 20, 107}, {0.05, -0.4, 340, 115},
        {0.05, 0, 50, 115},      // more than 45 degrees off its course
    };
    for (const Case& k : cases) EXPECT_EQ(code_at(k.before, k.right, k.track), k.code) << k.before << " " << k.right << " " << k.track << " " << anticipation;
    double remaining;
    int32_t code;
    leg_transition_geometry(0, kRte1, p, c, n, 0, 0, ahead(fix, 180, 5), 3000, 250, &remaining, kUnsetPosition, &code, 0);
    EXPECT_NEAR(remaining, 5 - anticipation, 1e-6);
    EXPECT_FALSE(leg_transition_geometry(0, kRte1, p, nullptr, n, 0, 0, fix, 3000, 250, &remaining, kUnsetPosition, &code, 0) &&
                 code != kTransitionNoLeg);
    EXPECT_EQ(code, kTransitionNoLeg);
}

TEST_F(Transition, FlyOverAndDiscontinuityFinishOnlyAtTheFixOrPastIt) {
    // With no turn onto a next leg the 10 degree minimum turn still anticipates the fix.
    double short_turn = -turn_anticipation_distance(0, 10, 3000, 250, 0);
    ASSERT_GT(short_turn, 0.3);
    struct Case {
        const char* what;
        bool fly_over, disco;
        double before, track;
        int32_t code;
    } cases[] = {
        {"fly-over at the fly-by point", true, false, anticipation - 0.05, 0, 115},
        {"fly-over within 0.3 NM", true, false, 0.29, 0, 102},
        {"fly-over passed on its course", true, false, -0.5, 10, 106},
        {"fly-over passed 60 degrees off", true, false, -0.5, 60, 109},
        {"discontinuity next, past the short turn", false, true, short_turn + 0.01, 0, 115},
        {"discontinuity next, at the short turn", false, true, short_turn - 0.01, 0, 107},
        {"discontinuity next, 0.3 NM", false, true, 0.3, 0, 102},
    };
    for (const Case& k : cases) {
        c->cross_this_point = k.fly_over;
        n->type = k.disco ? LegType::kDiscontinuity : LegType::kFix;
        EXPECT_EQ(code_at(k.before, 0, k.track), k.code) << k.what;
    }
}

TEST_F(Transition, ALegWithoutAnInboundCourseGoesOn) {
    // Deep inside where a fly-by would have finished: a kind with no inbound course, or an arc with no
    // centre to take its tangent from, is not finished on a made-up course.
    struct Case {
        LegClass kind;
        double dist;
    } cases[] = {{static_cast<LegClass>(5), 0},   // a code past the arcs that no builder gives
                 {LegClass::kHold, 0}, {LegClass::kDmeArc, 5}, {LegClass::kRadiusToFix, 0}};
    ASSERT_EQ(code_at(0.05, 0, 0), kTransitionFlyBy);
    for (const Case& k : cases) {
        c->leg_type = k.kind;
        c->dist = k.dist;
        EXPECT_EQ(code_at(0.05, 0, 0), kTransitionGoesOn) << static_cast<int>(k.kind);
        EXPECT_EQ(code_at(-0.5, 0, 0), kTransitionGoesOn) << static_cast<int>(k.kind);
    }
}

TEST_F(Transition, ArcNextArrivalToleranceWidensWithTheCrossTrack) {
    // An arc whose circle the track never reaches: the leg ends within the tolerance of its fix.
    n->leg_type = LegClass::kDmeArc;
    n->dist = 5;
    n->turn_dir = kTurnRight;
    LatLon centre = ahead(fix, 90, 40);
    n->work_lat = n->center_lat = centre.lat;
    n->work_lon = n->center_lon = centre.lon;
    struct Case {
        int32_t aircraft;
        double xtk, tolerance;
    } cases[] = {{0, 0.1, 0.3}, {1, 0.1, 0.4}, {1, -100000, 0.45}, {1, 0.02, 0.32}};
    for (const Case& k : cases) {
        g_xtk_error = k.xtk;
        EXPECT_EQ(code_at(k.tolerance - 0.005, 0, 0, k.aircraft), kTransitionArcNoJoin) << k.tolerance;
        EXPECT_EQ(code_at(k.tolerance + 0.005, 0, 0, k.aircraft), kTransitionGoesOn) << k.tolerance;
    }
}

TEST_F(Transition, InterceptAngleAndLineIntercept) {
    LatLon a{47.0, -122.0}, b{47.5, -122.0}, side{47.2, -121.9};
    struct Case {
        double course, angle;
    } cases[] = {{330, 89}, {300, 60}, {314, 46}, {316, 89}, {260, 89}, {0, 89}};
    for (const Case& k : cases) EXPECT_NEAR(intercept_angle(a, b, side, k.course, 0), k.angle, 1e-3) << k.course;
    EXPECT_EQ(intercept_angle(kUnsetPosition, b, side, 300, 0), 89);
    LatLon i = course_line_intercept(a, b, side, 270);
    EXPECT_NEAR(i.lon, -122.0, 1e-4);
    EXPECT_NEAR(i.lat, 47.2, 1e-3);
    EXPECT_FALSE(latlon_valid(&i) && latlon_valid(&(i = course_line_intercept(a, b, side, 90))));
}

// A track aimed at the line's start (as when a fly-by turn onto the leg begins on the leg before) meets the
// line at its start (to a few tens of feet, as the trigonometric form finds it on courses due north and south),
// however the line leaves it.
TEST_F(Transition, ATrackAimedAtTheLineStartMeetsItThere) {
    const LatLon a{47.0, -122.0};
    for (double inbound : {0.0, 137.0, 180.0, 250.0}) {
        for (double turn : {-135.0, -60.0, -20.0, -2.0, 15.0, 45.0, 90.0, 120.0}) {
            LatLon b = ahead(a, inbound + turn, 20.0);
            for (double back : {0.4, 4.0}) {
                LatLon from = ahead(a, inbound + 180.0, back);
                LatLon i = course_line_intercept(a, b, from, gc_initial_course(&from, &a));
                ASSERT_TRUE(latlon_valid(&i)) << inbound << " " << turn << " " << back;
                EXPECT_LT(nm(i, a), 0.01) << inbound << " " << turn << " " << back;
            }
        }
    }
}

// The lines kept between intercepts answer for their own points only: more lines than are kept, each asked
// from positions on both sides and twice over in turn, as a line made afresh answers.
TEST_F(Transition, KeptInterceptLinesAnswerAsFreshOnes) {
    auto fresh = [](LatLon a, LatLon b, LatLon c, double course) {
        LazyCourseRay from(c, course);
        InterceptLine line = intercept_line(a, b);
        return course_line_intercept(&line, &from);
    };
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 150; ++i) {
            LatLon a{47.4 - (i % 50) * 0.12, -122.3 + (i % 7) * 0.05}, b = ahead(a, i * 17.0, 8.0 + i % 5);
            for (double side : {-1.0, 1.0}) {
                LatLon c = ahead(a, i * 17.0 + 90.0 * side, 3.0);
                double course = i * 17.0 + 180.0 - 60.0 * side;
                LatLon kept = course_line_intercept(a, b, c, course), made = fresh(a, b, c, course);
                EXPECT_TRUE(same_bits(kept, made) || (std::isnan(kept.lat) && std::isnan(made.lat))) << i << " " << side;
            }
        }
}

TEST_F(Transition, ARecordedJoiningDirectionHolds) {
    // Well right of the line and parallel to it the geometry turns left; a recorded direction wins.
    LatLon q = ahead(at(p), 90, 3);
    ASSERT_EQ(turn_direction_to_join(0, p, c, 1, 3, 0, 3000, 250, at(p), q, 0, 0), kTurnLeft);
    struct Case {
        int32_t code, direction;
    } cases[] = {{5000, kTurnLeft}, {5001, kTurnRight}, {5002, kTurnLeft}, {5003, kTurnRight}, {151, kTurnLeft}};
    for (const Case& k : cases) {
        c->segments[0][1] = kClearedSegment;
        c->segments[0][1].code = k.code;
        EXPECT_EQ(turn_direction_to_join(0, p, c, 2, 3, 0, 3000, 250, at(p), q, 0, 0), k.direction) << k.code;
    }
    EXPECT_EQ(turn_direction_to_join(0, nullptr, c, 1, 3, 0, 3000, 250, at(p), q, 0, 0), 0);
    EXPECT_EQ(turn_direction_to_join(2, p, c, 1, 3, 0, 3000, 250, at(p), q, 0, 0), 0);
}

TEST_F(Transition, EntryCourseIsHeldToTheTurnItsPredecessorAllows) {
    // C's own course is 0; the leg after it lies the way the table says.
    struct Case {
        double bearing;
        int32_t turn_dir;
        double entry;
        bool limited;
    } cases[] = {
        {172, kTurnShortest, 135, true}, {172, kTurnRight, 135, true}, {172, kTurnLeft, 225, true},
        {100, kTurnShortest, -1, false}, {100, kTurnLeft, 225, true},  {300, kTurnLeft, -1, false},
    };
    for (const Case& k : cases) {
        LatLon np = ahead(fix, k.bearing, 30);
        n->lat = np.lat, n->lon = np.lon;
        n->turn_dir = k.turn_dir;
        bool limited = false;
        double want = k.entry >= 0 ? k.entry : gc_initial_course(&fix, &np);
        EXPECT_NEAR(leg_entry_course(0, 0, kRte1, n, 3000, 250, 0, fix, &limited), want, 1e-6) << k.bearing;
        EXPECT_EQ(limited, k.limited) << k.bearing << " " << k.turn_dir;
    }
    n->condition_point = 1;
    n->course = 200;
    EXPECT_NEAR(leg_entry_course(0, 0, kRte1, n, 3000, 250, 0, fix, nullptr), 225, 1e-6);   // 160 left, held to 135
    EXPECT_EQ(leg_entry_course(0, 0, kRte1, nullptr, 3000, 250, 42, fix, nullptr), 42);
}

// ---- The builders of a fix-to-fix leg.

using StateBuilder = bool (*)(int32_t, int32_t, FlightPlanLeg*, FlightPlanLeg*, double, double, double, PathRun*);

class FixLeg : public Transition {
protected:
    // Runs the leg from the run as the walk does: the entry, then up to six builder calls.
    std::vector<int32_t> fly(PathRun run, bool from_entry = true) {
        c->segment_count[0] = run.count;
        this->run = run;
        if (from_entry && path_fix_leg_entry(0, kRte1, p, c, 3000, 250, &this->run)) return codes();
        static constexpr StateBuilder kBuilders[] = {nullptr, path_fix_turn, path_fix_track_to_turn,
                                                     path_fix_intercept_turn, path_fix_to_fix};
        for (int i = 0; i < 6; ++i) {
            int32_t s = this->run.state;
            if (s >= 1 && s <= 4 && kBuilders[s](0, kRte1, p, c, 3000, 250, 15, &this->run)) break;
        }
        return codes();
    }
    std::vector<int32_t> codes() const {
        std::vector<int32_t> v;
        for (int k = 1; k < c->segment_count[0]; ++k) v.push_back(c->segments[0][k].code);
        return v;
    }
    static PathRun start(LatLon pos, double course, int32_t state) {
        PathRun r;
        r.pos = pos;
        r.course = course;
        r.state = state;
        r.count = 1;
        return r;
    }
    PathRun run;
};

TEST_F(FixLeg, EntryChoosesTheStateFromTheGeometry) {
    struct Case {
        const char* what;
        LatLon pos;
        double course;
        int32_t state;
    } cases[] = {
        {"on the line", ahead(ahead(at(p), 0, 2), 90, 0.05), 5, 4},
        {"turned back more than 135 degrees", ahead(at(p), 0, 2), 170, 1},
        {"abeam at the turn anticipation", ahead(at(p), 270, turn_radius(0, 90, 3000, 250)), 90, 3},
        {"right of the line, parallel", ahead(at(p), 90, 2), 0, 1},
    };
    for (const Case& k : cases) {
        PathRun r = start(k.pos, k.course, 4);
        EXPECT_FALSE(path_fix_leg_entry(0, kRte1, p, c, 3000, 250, &r)) << k.what;
        EXPECT_EQ(r.state, k.state) << k.what;
        EXPECT_EQ(r.count, 1) << k.what;   // nothing written
    }
    PathRun lost;
    EXPECT_TRUE(path_fix_leg_entry(0, kRte1, p, c, 3000, 250, &lost));
    EXPECT_EQ(lost.count, 1);
    EXPECT_EQ(c->segments[0][0].code, 1);
    EXPECT_LT(nm(end_of(c->segments[0][0]), fix), 1e-9);
}

TEST_F(FixLeg, EstablishedLegRunsToTheTurnOrToTheFix) {
    struct Case {
        const char* what;
        bool fly_over, last, disco;
        double short_of_fix;
    } cases[] = {
        {"fly-by", false, false, false, anticipation},
        {"fly-over", true, false, false, 0},
        {"last leg", false, true, false, 0},
        {"before a discontinuity", false, false, true, 0},
    };
    for (const Case& k : cases) {
        c->cross_this_point = k.fly_over;
        n->type = k.disco ? LegType::kDiscontinuity : LegType::kFix;
        c->next = k.last ? nullptr : n;
        EXPECT_EQ(fly(start(ahead(at(p), 0, 1), 0, 4), false), std::vector<int32_t>{22}) << k.what;
        EXPECT_NEAR(nm(end_of(c->segments[0][1]), fix), k.short_of_fix, 1e-4) << k.what;
    }
    c->next = n;
}

TEST_F(FixLeg, HoldAtTheFixOrArcNextEndTheLegAtTheFix) {
    // A hold within 0.1 NM of the fix: to the fix, and on toward the leg after the hold.
    FlightPlanLeg* hold = new_leg("C", fix.lat, fix.lon + 0.001, LegType::kHold);
    hold->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    hold->prev = c, hold->next = n, c->next = n->prev = hold;
    EXPECT_EQ(fly(start(ahead(at(p), 0, 1), 0, 4), false), std::vector<int32_t>{22});
    EXPECT_LT(nm(end_of(c->segments[0][1]), fix), 1e-9);
    EXPECT_NEAR(run.course, gc_initial_course(&fix, &(const LatLon&)LatLon{n->lat, n->lon}), 1e-9);
    c->next = n, n->prev = c;
    std::free(hold->hold);
    std::free(hold);
    // An arc next that continues within 10 degrees: 0.01 NM short of the fix.
    n->leg_type = LegClass::kDmeArc;
    n->dist = 5;
    n->turn_dir = kTurnRight;
    LatLon centre = ahead(fix, 90, 5);
    n->work_lat = n->center_lat = centre.lat;
    n->work_lon = n->center_lon = centre.lon;
    EXPECT_EQ(fly(start(ahead(at(p), 0, 1), 0, 4), false), std::vector<int32_t>{22});
    EXPECT_NEAR(nm(end_of(c->segments[0][1]), fix), 0.01, 1e-6);
}

TEST_F(FixLeg, ACaptureDuringTheInterceptTurnEndsTheLegThere) {
    // C only 0.5 NM up the line, the next turn 90 degrees right: the leg is left part-way round the turn.
    c->lat = ahead(at(p), 0, 0.5).lat;
    fix = at(c);
    for (double side : {270.0, 90.0}) {
        std::vector<int32_t> codes = fly(start(ahead(at(p), side, 1), side == 270 ? 90 : 270, 3), false);
        ASSERT_EQ(codes.size(), 1u) << side;
        EXPECT_EQ(codes[0], side == 270 ? 20 : 19);
    }
}

TEST_F(FixLeg, NearlyParallelOrOpposedTracksKeepABoundedInterceptRadius) {
    // 1 NM right of the line, closing it at a shallow angle along it or against it.
    c->next = nullptr;
    double least = turn_radius(0, 179.7, 3000, 250);
    for (double track : {359.7, 180.3}) {
        PathRun r = start(ahead(ahead(at(p), 0, 10), 90, 1), track, 3);
        c->segment_count[0] = 1;
        path_fix_intercept_turn(0, kRte1, p, c, 3000, 250, 15, &r);
        SCOPED_TRACE(track);
        if (r.count == 1) continue;   // no crossing ahead: the turn builder takes over
        const PathSegment& arc = c->segments[0][1];
        EXPECT_TRUE(std::isfinite(arc.radius));
        EXPECT_GE(arc.radius, std::min(least, 100.0) - 1e-9);
        EXPECT_LE(arc.radius, 100.0);
        EXPECT_TRUE(latlon_valid(&r.pos));
    }
    c->next = n;
}

TEST_F(FixLeg, ATrackThatNeverMeetsTheLineRunsStraightTowardTheFix) {
    // 2 NM right of the line and diverging from it: no crossing ahead, even on the line extended back.
    c->next = nullptr;
    PathRun r = start(ahead(at(p), 90, 2), 20, 2);
    c->segment_count[0] = 1;
    path_fix_track_to_turn(0, kRte1, p, c, 3000, 250, 15, &r);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(c->segments[0][1].code, 18);
    LatLon start_point = ahead(at(p), 90, 2), end = end_of(c->segments[0][1]);
    double to_fix = gc_initial_course(&start_point, &fix), along = gc_initial_course(&start_point, &end);
    EXPECT_NEAR(along, to_fix, 0.01);
    EXPECT_EQ(r.state, 3);
    c->next = n;
}

TEST_F(FixLeg, MirroredGeometryGivesMirroredCodes) {
    // From 2 NM beside the line, parallel to it: the turn toward the line, its straight and the intercept.
    c->next = nullptr;
    std::vector<int32_t> right = fly(start(ahead(at(p), 270, 2), 0, 1), false);
    std::vector<int32_t> left = fly(start(ahead(at(p), 90, 2), 0, 1), false);
    auto mirror = [](int32_t code) {
        static const std::pair<int32_t, int32_t> pairs[] = {{2, 10},    {150, 154}, {151, 155}, {5000, 5001},
                                                            {152, 156}, {153, 157}, {3, 11},    {5, 13},
                                                            {6, 14},    {7, 15},    {8, 16},    {19, 20}};
        for (auto [a, b] : pairs) {
            if (code == a) return b;
            if (code == b) return a;
        }
        return code;
    };
    ASSERT_GE(right.size(), 2u);
    std::vector<int32_t> mirrored;
    for (int32_t code : right) mirrored.push_back(mirror(code));
    EXPECT_EQ(mirrored, left);
    EXPECT_EQ(right.back(), 22);
    EXPECT_LT(nm(end_of(c->segments[0][c->segment_count[0] - 1]), fix), 1e-6);
    c->next = n;
}

TEST_F(PathTest, TheCaptureShortcutNeverChangesTheAnswer) {
    // Random legs, points and courses: the builders' capture answers as the full transition test does.
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(0, 1);
    for (int trial = 0; trial < 120; ++trial) {
        FlightPlanLeg* p = add(kRte1, fix_leg("P", 47, -122));
        FlightPlanLeg* c = add(kRte1, fix_leg("C", 47 + u(rng) * 0.5 - 0.25, -122 + u(rng) * 0.5 - 0.25));
        FlightPlanLeg* n = add(kRte1, fix_leg("N", 47 + u(rng) - 0.5, -122 + u(rng) - 0.5));
        c->pred_alt = static_cast<int32_t>(u(rng) * 40000);
        c->pred_speed = 100 + u(rng) * 400;
        c->turn_dir = static_cast<int32_t>(u(rng) * 3);
        n->turn_dir = static_cast<int32_t>(u(rng) * 3);
        c->cross_this_point = u(rng) < 0.2;
        c->course = u(rng) < 0.2 ? -1 : u(rng) * 360;
        p->course = u(rng) * 360;
        n->leg_type = static_cast<LegClass>(static_cast<int32_t>(u(rng) * 3));   // track, open or course to a fix
        n->heading = u(rng) * 360;
        n->condition_point = u(rng) < 0.15;
        n->course = u(rng) * 360;
        if (u(rng) < 0.1) n->type = LegType::kDiscontinuity;
        FixLegCapture k = fix_leg_capture(0, kRte1, p, c, kUnsetPosition);
        ASSERT_GE(k.reach, 0.0);
        for (int i = 0; i < 400; ++i) {
            LatLon q{47 + u(rng) * 0.8 - 0.4, -122 + u(rng) * 0.8 - 0.4};
            double course = u(rng) * 360, remaining;
            int32_t code;
            bool full = leg_transition_geometry(0, kRte1, p, c, n, course, 0, q, c->pred_alt, k.speed, &remaining,
                                                kUnsetPosition, &code, 0);
            ASSERT_EQ(k.at(q, course, 0), full) << trial << " " << code;
        }
        // A circle the capture rules out holds no point it captures.
        for (int i = 0; i < 20; ++i) {
            LatLon centre{47 + u(rng) * 0.8 - 0.4, -122 + u(rng) * 0.8 - 0.4};
            double r = 0.5 + u(rng) * 4;
            if (!k.none_within(centre, r)) continue;
            for (double bearing = 0; bearing < 360; bearing += 7.5) {
                LatLon q = ahead(centre, bearing, r);
                double course = u(rng) * 360;
                ASSERT_FALSE(k.at(q, course, 0)) << trial << " " << bearing;
            }
        }
        leg_list_free(kRte1);
    }
}

TEST_F(PathTest, TheCaptureShortcutHoldsNearTheFix) {
    // Points within the turn's reach of the fix, where the quick test decides by the turn onto the next leg
    // alone: fix, direct and course legs, flown from the previous fix or a reference point, over or by the fix,
    // with variation, onto fix, course and arc legs.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    int captured = 0, passed = 0, ruled_out = 0;
    for (int trial = 0; trial < 160; ++trial) {
        FlightPlanLeg* p = add(kRte1, fix_leg("P", 47, -122));
        FlightPlanLeg* c = add(kRte1, fix_leg("C", 47.2 + u(rng) * 0.2, -122 + u(rng) * 0.4 - 0.2));
        FlightPlanLeg* n = add(kRte1, fix_leg("N", 47 + u(rng) - 0.5, -122 + u(rng) - 0.5));
        // A quarter of the next legs are arcs whose circle passes near the fix.
        const bool arc_next = u(rng) < 0.25;
        double kind = u(rng);
        c->leg_type = kind < 0.3 ? LegClass::kCourseToFix : kind < 0.5 && !arc_next ? LegClass::kCourse : LegClass::kFix;
        c->heading = u(rng) * 360;
        c->pred_alt = static_cast<int32_t>(u(rng) * 30000);
        c->pred_speed = 150 + u(rng) * 300;
        c->cross_this_point = c->leg_type != LegClass::kCourseToFix && u(rng) < 0.2;
        c->course = u(rng) < 0.1 ? -1 : u(rng) * 360;
        n->turn_dir = static_cast<int32_t>(u(rng) * 3);
        n->leg_type = static_cast<LegClass>(static_cast<int32_t>(u(rng) * 3));   // track, open or course to a fix
        n->heading = u(rng) * 360;
        n->condition_point = u(rng) < 0.15;
        n->course = u(rng) * 360;
        if (arc_next) {
            n->leg_type = u(rng) < 0.5 ? LegClass::kDmeArc : LegClass::kRadiusToFix;
            n->dist = 1 + u(rng) * 7;
            n->turn_dir = u(rng) < 0.5 ? kTurnLeft : kTurnRight;
            LatLon centre = ahead(at(c), u(rng) * 360, n->dist * (0.5 + u(rng)));
            n->work_lat = n->center_lat = centre.lat;
            n->work_lon = n->center_lon = centre.lon;
        }
        LatLon reference =
            c->leg_type != LegClass::kCourse && u(rng) < 0.3 ? LatLon{47 + u(rng) * 0.1, -122 + u(rng) * 0.1} : kUnsetPosition;
        FixLegCapture k = fix_leg_capture(0, kRte1, p, c, reference);
        ASSERT_TRUE(arc_next ? k.arc_reach >= 0.0 : c->leg_type == LegClass::kCourse ? k.straight_at_fix : k.reach >= 0.0) << trial;
        const double reach = arc_next ? k.arc_reach : c->leg_type == LegClass::kCourse ? k.direct_reach() : k.reach;
        for (int i = 0; i < 400; ++i) {
            LatLon q = ahead(at(c), u(rng) * 360, u(rng) * reach * 1.2);
            double course = u(rng) * 360, variation = u(rng) * 30 - 15, remaining;
            int32_t code;
            bool full = leg_transition_geometry(0, kRte1, p, c, n, course, variation, q, c->pred_alt, k.speed,
                                                &remaining, reference, &code, 0);
            ASSERT_EQ(k.at(q, course, variation), full) << trial << " " << i << " " << code;
            captured += full;
            passed += full && code != kTransitionFlyBy;
        }
        // Circles with the fix ahead of every point: a course the capture rules out there finishes nowhere on them.
        for (int i = 0; i < 20; ++i) {
            LatLon centre = ahead(at(c), u(rng) * 360, u(rng) * reach * 2);
            double r = i % 2 ? 0.02 + u(rng) * 0.2 : 0.3 + u(rng) * 3;
            if (!(k.clear_ahead(centre, r) >= 0.0)) continue;
            ASSERT_GT(k.clear_ahead(centre, r), 0.3) << trial;
            for (double bearing = 0; bearing < 360; bearing += 7.5) {
                LatLon q = ahead(centre, bearing, r * u(rng));
                double course = u(rng) * 360, variation = u(rng) * 30 - 15;
                if (!k.fly_by_ruled_out(course, variation)) continue;
                ASSERT_FALSE(k.at(q, course, variation)) << trial << " " << bearing;
                ++ruled_out;
            }
        }
        leg_list_free(kRte1);
    }
    // Both the fly-by turn and the other finishes were met.
    EXPECT_GT(captured - passed, 100);
    EXPECT_GT(passed, 100);
    EXPECT_GT(ruled_out, 1000);
}

TEST_F(PathTest, AProbeJoinsTheLineTheWayItsPlainPointDoes) {
    // Points on turn circles about random centres, with the sines and cosines their construction leaves: the
    // joining direction from them is the one from the bare positions.
    std::mt19937 rng(2);
    std::uniform_real_distribution<double> u(0, 1);
    FlightPlanLeg* p = add(kRte1, fix_leg("P", 47, -122));
    FlightPlanLeg* c = add(kRte1, fix_leg("C", 47.3, -121.8));
    LatLon origin = at(p), to = at(c);
    double k = gc_initial_course(&origin, &to);
    const JoinLine line = join_line(0, c, origin, k);
    int lefts = 0, rights = 0;
    for (int i = 0; i < 400; ++i) {
        LatLon centre{47 + u(rng) * 0.4 - 0.2, -122 + u(rng) * 0.4 - 0.1};
        double r = 0.5 + u(rng) * 3;
        const GcFanPoints fan = gc_fan_points(&centre, r);
        GcPoint q = gc_destination(fan, u(rng) * 360);
        double course = u(rng) * 360, mc = course + magvar_at(&q.p);
        double x = path::cross_track(origin, k, q.p), g = turn_angle(course, k, 0);
        LazyCourseRay probe(q, mc), plain(q.p, mc);
        int32_t from_probe = turn_direction_to_join(0, p, c, 1, x, g, 3000, 250, line, &probe, course);
        ASSERT_EQ(from_probe, turn_direction_to_join(0, p, c, 1, x, g, 3000, 250, line, &plain, course)) << i;
        (from_probe == kTurnLeft ? lefts : rights)++;
    }
    EXPECT_GT(lefts, 50);
    EXPECT_GT(rights, 50);
}

}  // namespace

}  // namespace transition_geometry_test
