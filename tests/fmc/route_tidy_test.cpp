/*
 * Checks that the separately built parts of a route join into one clean list, and that the FROM
 * leg is placed correctly. route_tidy works in place on a list, merging a fix that two parts
 * share, removing surplus discontinuities and positionless legs, and correcting courses.
 * from_leg_update and from_leg_set_ppos then derive the FROM leg from the runway, the aircraft
 * position or an entered course. The first fixture uses hand-made legs; DemoData loads runways and
 * procedures from navigation data. Both zero the magnetic variation grid first, so magnetic and
 * true courses agree unless a test fills it.
 */
#include <cmath>
#include <cstring>
#include <functional>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_tidy.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "support/navdb_test_util.h"
#include "systems/irs_model.h"

namespace {

class RouteTidy : public RouteTest {
protected:
    void SetUp() override { std::memset(g_magvar_grid, 0, sizeof g_magvar_grid); }
};

// One row of the table: build fills list 0, after holds the names expected once it is tidied, and
// check looks at the fields that names cannot show.
struct TidyCase {
    const char* what;
    std::function<void()> build;
    const char* after;
    std::function<void()> check;
};

TEST_F(RouteTidy, ThePartsOfARouteMeetAsOneLeg) {
    const TidyCase cases[] = {
        {"only discontinuities", [] { disco(0), disco(0), disco(0); }, "", [] {}},
        {"three positionless legs in a row keep the first and third",
         [] { add(0, "XXX"), add(0, "YYY"), add(0, "ZZZ"), add(0, "WWW", 46, -122); }, "XXX ZZZ WWW", [] {}},
        {"an unset leg keeps its place behind a discontinuity while it has its fix",
         [] { add(0, "NEW", 46, -123), disco(0), add(0, "OLD", 45.65, -122.81, LegType::kUnset), add(0, "END", 45.6, -122.7); },
         "NEW - OLD END", [] {}},
        {"an unset leg without a position goes behind a discontinuity",
         [] { add(0, "NEW", 46, -123), disco(0), add(0, "OLD", -200, -200, LegType::kUnset), add(0, "END", 45.6, -122.7); },
         "NEW - END", [] {}},
        {"a SID ending at the first airway fix",
         [] {
             add(0, "TACOM", 47.25, -122.45, LegType::kSid, WaypointType::kSid);
             // The two OLYMP legs carry different information: this one has the altitude
             // constraint and the leg class, the airway one the en-route waypoint type. The merged
             // leg must have all of it and be marked as the last SID point.
             FlightPlanLeg* s = add(0, "OLYMP", 47.05, -122.9, LegType::kSid, WaypointType::kSid);
             s->alt_kind = AltitudeConstraint::kAtOrAbove, s->alt2 = 10000, s->leg_type = LegClass::kCourse;
             add(0, "OLYMP", 47.05, -122.9, LegType::kAirway, WaypointType::kEnRoute);
             add(0, "CHEHA", 46.65, -122.95, LegType::kAirway, WaypointType::kEnRoute);
         },
         "TACOM OLYMP CHEHA",
         [] {
             const FlightPlanLeg* o = g_route_heads[0]->next;
             EXPECT_EQ(o->waypoint_type, WaypointType::kEnRoute);
             EXPECT_EQ(o->last_sid_point, 1);
             EXPECT_EQ(o->alt_kind, AltitudeConstraint::kAtOrAbove);
             EXPECT_EQ(o->alt2, 10000);
             EXPECT_EQ(o->leg_type, LegClass::kCourse);
         }},
        {"an en-route fix and the same STAR fix",
         [] {
             // The same merge at the other end of the route: the en-route leg comes first and has
             // to take over the 19000 ft limit of the STAR leg behind it.
             add(0, "LEWIS", 46.3, -122.9, LegType::kAirway, WaypointType::kEnRoute);
             FlightPlanLeg* s = add(0, "LEWIS", 46.3, -122.9, LegType::kStar, WaypointType::kStar);
             s->alt_kind = AltitudeConstraint::kAtOrBelow, s->alt1 = 19000;
             add(0, "COLUM", 45.9, -122.75, LegType::kStar, WaypointType::kStar);
         },
         "LEWIS COLUM",
         [] {
             const FlightPlanLeg* l = g_route_heads[0];
             EXPECT_EQ(l->waypoint_type, WaypointType::kEnRoute);
             EXPECT_EQ(l->first_star_point, 1);
             EXPECT_EQ(l->alt_kind, AltitudeConstraint::kAtOrBelow);
             EXPECT_EQ(l->alt1, 19000);
         }},
        {"a fix, a discontinuity and the same fix",
         [] { add(0, "AAA", 46, -122, LegType::kFix, WaypointType::kEnRoute), disco(0), add(0, "AAA", 46, -122, LegType::kStar, WaypointType::kStar); },
         "AAA", [] { EXPECT_EQ(g_route_heads[0]->first_star_point, 1); }},
        {"a hold at a fix followed by the fix",
         [] {
             // The hold must not be merged away as a duplicate of the fix before it. The plain fix
             // after the hold is the one that goes, leaving three legs with the hold second.
             add(0, "FIX", 46, -122), add(0, "FIX", 46, -122, LegType::kHold), add(0, "FIX", 46, -122);
             add(0, "END", 45, -122);
         },
         "FIX FIX END", [] { EXPECT_EQ(g_route_heads[0]->next->type, LegType::kHold); }},
        {"a map leg becomes the route end",
         [] { add(0, "AAA", 46, -122)->map = 1; }, "AAA", [] { EXPECT_EQ(g_route_heads[0]->type, LegType::kRunway); }},
    };
    for (const TidyCase& c : cases) {
        c.build();
        route_tidy(0);
        EXPECT_EQ(names(0), c.after) << c.what;
        EXPECT_TRUE(links_consistent(0)) << c.what;
        // The check reads legs through the list head, so it has to run before the list is freed.
        c.check();
        leg_list_free(0);
    }
}

TEST_F(RouteTidy, CourseToAFixTakesTheGeometricCourseWhenClose) {
    LatLon r{47.0, -122.0};
    // The second leg lies 20 NM due south of the first and the variation is zero, so the geometric
    // course is 180 degrees.
    LatLon l = gc_destination(&r, 180.0, 20.0);
    // A published course of 182 is 2 degrees off and gives way to the computed 180, while 185 is 5
    // degrees off and is kept.
    for (double published : {182.0, 185.0}) {
        add(0, "RRR", r.lat, r.lon);
        FlightPlanLeg* leg = add(0, "LLL", l.lat, l.lon);
        leg->leg_type = LegClass::kCourseToFix;
        leg->course = leg->heading = published;
        route_tidy(0);
        if (published == 182.0) {
            EXPECT_NEAR(leg->course, 180.0, 1e-3);
            EXPECT_NEAR(leg->heading, 180.0, 1e-3);
            EXPECT_NEAR(leg->true_course, 180.0, 1e-3);
        } else {
            EXPECT_EQ(leg->course, 185.0);
        }
        leg_list_free(0);
    }
}

TEST_F(RouteTidy, IndicesOutsideTheListsDoNothing) {
    // An index below or above the lists has to be rejected before it is used, as these functions
    // index global arrays with it.
    route_tidy(-1);
    route_tidy(4);
    from_leg_update(4);
    from_leg_set_ppos(-1);
    from_leg_set_ppos(0);   // an empty list gets no FROM leg
    EXPECT_EQ(g_from_legs[0], nullptr);
}

class DemoData : public RouteTest {
protected:
    void SetUp() override {
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
        // The table is emptied first so that the runways found later come from this load.
        clear_runway_table();
        ASSERT_TRUE(load_wpnav_runways(1));
    }
    void TearDown() override {
        RouteTest::TearDown();
        // The procedures read by a test sit in global lists and would otherwise still be found by
        // the next one.
        for (int32_t kind = 0; kind < 26; ++kind) procedure_list_free_kind(kind);
        token_record(kTokOnGround)->value.n = 0.0;
        g_position.lat = g_position.lon = -200.0;
    }
    static ProcedureLeg* procedure(int32_t kind, const char* name) {
        // Procedures of one kind are chained by next_proc, and each entry is the first leg of its
        // procedure. The legs themselves follow through next_leg, as add_procedure walks them.
        for (ProcedureLeg* p = g_procedure_lists[kind]; p; p = p->next_proc)
            if (std::strcmp(p->name, name) == 0) return p;
        return nullptr;
    }
    static void add_procedure(int32_t list, const ProcedureLeg* p, LegType type, WaypointType waypoint_type) {
        for (; p; p = p->next_leg) {
            // The leg joins the list empty and is then filled from the procedure. Both types are
            // written last, so they hold whatever leg_from_procedure has set.
            FlightPlanLeg* leg = add(list, new_leg(""));
            leg_from_procedure(list, leg, p);
            leg->type = type;
            leg->waypoint_type = waypoint_type;
        }
    }
    // Returns a pointer into the global table, or null if there is no match. It is good only while
    // the table stays loaded, so callers that need the data longer should copy the record.
    static const RunwayRecord* runway(const char* airport, const char* designator) {
        for (int32_t i = 0; i < g_runway_count; ++i)
            if (!std::strcmp(g_runways[i].airport_ident, airport) && !std::strcmp(g_runways[i].designator, designator))
                return &g_runways[i];
        return nullptr;
    }
};

TEST_F(DemoData, SeattleToPortlandMeetsAtLewisAndAtTheApproachFix) {
    // The first argument is the list kind that procedure() searches below: 0 gives the SID, 6 the
    // STAR and 8 the approach.
    procedure_file_read(0, "KSEA");
    procedure_file_read(6, "KPDX");
    procedure_file_read(8, "KPDX");
    const ProcedureLeg* sid = procedure(0, "OLYMP2");
    const ProcedureLeg* star = procedure(6, "COLUM1");
    const ProcedureLeg* app = procedure(8, "I10R");
    ASSERT_TRUE(sid && star && app);
    add_procedure(0, sid, LegType::kSid, WaypointType::kSid);
    add(0, "CHEHA", 46.65, -122.95, LegType::kAirway, WaypointType::kEnRoute);
    // LEWIS is entered here as an airway fix and comes again as the start of the STAR, so the
    // route holds it twice until it is tidied.
    add(0, "LEWIS", 46.3, -122.9, LegType::kAirway, WaypointType::kEnRoute);
    add_procedure(0, star, LegType::kStar, WaypointType::kStar);
    add_procedure(0, app, LegType::kApproach, WaypointType::kApproach);
    route_tidy(0);
    const FlightPlanLeg* lewis = nullptr;
    int lewis_count = 0, pdxif_count = 0;
    // The whole list is walked instead of stopping at the first match, so that a second copy of
    // either fix would be counted wherever it stands.
    for (const FlightPlanLeg* leg = g_route_heads[0]; leg; leg = leg->next) {
        if (!std::strcmp(leg->name, "LEWIS")) lewis = leg, ++lewis_count;
        pdxif_count += !std::strcmp(leg->name, "PDXIF");
    }
    ASSERT_NE(lewis, nullptr) << names(0);
    EXPECT_EQ(lewis_count, 1) << names(0);
    EXPECT_EQ(lewis->waypoint_type, WaypointType::kEnRoute);
    EXPECT_EQ(lewis->first_star_point, 1);
    EXPECT_EQ(lewis->alt_kind, AltitudeConstraint::kAtOrBelow) << "FL190B as the STAR has it";
    EXPECT_EQ(lewis->alt1, 19000);
    EXPECT_EQ(pdxif_count, 1) << names(0);
    EXPECT_TRUE(links_consistent(0));
}

TEST_F(DemoData, FromLegAtTheDepartureRunwayOnTheGroundAtThePositionInTheAir) {
    const RunwayRecord* rw = runway("KSEA", "16L");
    ASSERT_NE(rw, nullptr);
    g_origin_runways[0][0] = *rw;
    std::strcpy(g_dep_runway[0], "16L");
    FlightPlanLeg* first = add(0, "TACOM", 47.25, -122.45);
    // While the first leg is marked as inserted, from_leg_update may place the FROM leg anew; the
    // last part of this test clears the mark to show the opposite.
    first->mod_inserted = 1;
    g_from_legs[0] = new_leg("", 47.44, -122.30);
    g_from_legs[0]->is_departure_runway = 1;
    // The aircraft stands about 0.024 degrees south of the runway record's latitude, so the result
    // shows which of the two was used. On the ground the runway's position and its course of 165
    // win.
    g_position.lat = 47.44;
    g_position.lon = -122.30;
    token_record(kTokOnGround)->value.n = 1.0;
    from_leg_update(0);
    const FlightPlanLeg* from = g_from_legs[0];
    EXPECT_NEAR(from->lat, 47.463799, 1e-6);
    EXPECT_NEAR(from->lon, -122.307999, 1e-6);
    EXPECT_EQ(from->course, 165.0);
    EXPECT_EQ(from->is_departure_runway, 1);
    EXPECT_EQ(from->type, LegType::kFix);
    EXPECT_EQ(from->leg_type, LegClass::kCourse);

    token_record(kTokOnGround)->value.n = 0.0;
    g_position.lat = 47.1;
    g_position.lon = -122.6;
    g_irs_track = 203.5;
    from_leg_update(0);
    EXPECT_EQ(g_from_legs[0]->lat, 47.1);
    EXPECT_EQ(g_from_legs[0]->lon, -122.6);
    EXPECT_EQ(g_from_legs[0]->course, 203.5) << "the IRS track";

    first->mod_inserted = 0;   // a placed FROM leg stays while the first leg is the route's own
    g_position.lat = 46.0;
    from_leg_update(0);
    EXPECT_EQ(g_from_legs[0]->lat, 47.1);
}

TEST_F(DemoData, FromLegOnTheEnteredCourse) {
    // The entered course is magnetic, so a variation of -15 everywhere makes any mix-up with true
    // courses visible. SetUp zeroes the grid again for the next test.
    for (float(&column)[kMagvarRows] : g_magvar_grid)
        for (float& v : column) v = -15.0f;
    add(0, "TACOM", 47.25, -122.45);
    g_position.lat = 47.9;
    g_position.lon = -123.4;
    g_direct_to_course = 120.0;
    g_from_ppos_request = 0;
    from_leg_set_ppos(0);
    const FlightPlanLeg* from = g_from_legs[0];
    ASSERT_NE(from, nullptr);
    LatLon g{from->lat, from->lon}, f{47.25, -122.45}, ac{47.9, -123.4};
    // Magnetic course is true course plus variation here: the FROM leg must lie where the true
    // course to the fix is 135 degrees, since 135 - 15 = 120.
    double course = gc_initial_course(&g, &f) + magvar_at(&g);
    EXPECT_NEAR(course, 120.0, 0.01);
    // The FROM leg is moved round the fix onto the entered course but keeps the aircraft's
    // distance from it.
    EXPECT_NEAR(gc_distance_nm(&g, &f), gc_distance_nm(&ac, &f), 1e-6);
    EXPECT_EQ(from->radial4, -123);
    EXPECT_EQ(from->leg_type, LegClass::kFix);
    EXPECT_EQ(g_route_heads[0]->course, 120.0);

    // A request for present position takes precedence over the course of 120 that is still
    // entered: the FROM leg sits at the aircraft with the IRS track as its course.
    g_from_ppos_request = 1;
    g_irs_track = 95.0;
    from_leg_set_ppos(0);
    EXPECT_EQ(g_from_legs[0]->lat, 47.9);
    EXPECT_EQ(g_from_legs[0]->course, 95.0);
    EXPECT_EQ(g_from_legs[0]->radial4, -1);
    EXPECT_EQ(g_route_heads[0]->leg_type, LegClass::kCourse);
    // The fixture's TearDown does not reset these two, so the test does it itself.
    g_from_ppos_request = 0;
    g_direct_to_course = -1.0;
}

}  // namespace
