// The VSD's scales, texts and speed target, and its drawing into a band on the recording backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "displays/du_draw_kit.h"
#include "displays/vsd.h"
#include "controls/mcp/efis_panel_records.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_records.h"
#include "sim/magvar.h"
#include "support/../displays/display_drawing.h"
#include "support/route_fixture.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"

namespace vsd_test {
namespace {

using drawing::Canvas;
using plat::gfx::DrawRecord;

TEST(VsdScale, BottomStepAndHeight) {
    struct Case {
        int32_t range_index;
        double altitude, step, bottom;
    } const cases[] = {
        {7, 49000, 16000, 6000},      // kept below 50,000 ft: not 27,000
        {10, 49000, 16000, 6000},
        {3, 0, 1000, -1000},          // never below -1,000 ft
        {6, 0, 8000, -1000},
        {0, 0, 250, -343.75},
        {1, 250, 250, -93.75},
        {2, 10000, 500, 9312.5},
        {5, 30000, 4000, 24500},
        {-3, 0, 250, -343.75},        // a selector beyond the table reads its end
        {14, 0, 16000, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range_index * 100000 + c.altitude);
        const double s = vsd_scale_step(c.range_index);
        EXPECT_DOUBLE_EQ(s, c.step);
        EXPECT_DOUBLE_EQ(vsd_scale_bottom(s, c.altitude), c.bottom);
        // The bottom sits 32 of 247 units above the band's bottom, a step 57 units above that.
        EXPECT_NEAR(vsd_altitude_to_y(s, c.bottom, c.altitude, 376, 148), 376 + 148 - 32 * 148 / 247.0, 1e-9);
        EXPECT_NEAR(vsd_altitude_to_y(s, c.bottom + s, c.altitude, 376, 148), 376 + 148 - 89 * 148 / 247.0, 1e-9);
    }
}

TEST(VsdTexts, AltitudesAndConstraints) {
    struct Case {
        int32_t kind;
        double first, second;
        bool descent;
        const char* text;
    } const cases[] = {
        {1, 1234, 0, false, "1230B"},           // below the transition altitude: feet to the nearest 10
        {1, 1235, 0, false, "1240B"},           // 5 up
        {2, 0, 17950, false, "FL180A"},         // above the transition altitude
        {4, 18000, 0, false, "FL180"},
        {4, 10000, 0, false, "10000"},          // at the transition altitude: feet
        {3, 9000, 7000, false, "7000A9000B"},
        {5, 12000, 0, false, "FL120S"},
        {4, 17000, 0, true, "17000"},           // descending, below the transition level
        {4, 18000, 0, true, "FL180"},           // from the transition level up
        {4, -50, 0, true, "-50"},
        {6, 1000, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char out[32] = "x";
        vsd_constraint_text(c.kind, c.first, c.second, c.descent, 18000, 10000, out, sizeof out);
        EXPECT_STREQ(out, c.text);
    }
    char fl[16];
    vsd_altitude_text(-1250, false, 18000, -5000, fl, sizeof fl);
    EXPECT_STREQ(fl, "-FL013");
    char tiny[4];
    vsd_altitude_text(17950, false, 18000, 10000, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "FL1");   // bounded by the buffer
}

TEST(VsdSpeedTarget, AheadOnlyWithAnAccelerationAndFiniteNumbers) {
    struct Case {
        double airspeed, target, accel, gs;
        bool found;
        double nm;
    } const cases[] = {
        {250, 260, 1.0, 300, true, 0.0},    // 10 kt at 0.59 kt/s: about 16.9 s
        {260, 250, -2.0, 300, true, 0.0},
        {250, 250, 1.0, 300, true, 0.0},    // at the target: here
        {250, 260, 0.0, 300, false, 0},     // steady: the time would divide by nothing
        {250, 260, 0.009, 300, false, 0},
        {250, 260, -1.0, 300, false, 0},    // slowing away from a higher target: behind
        {NAN, 260, 1.0, 300, false, 0},
        {250, 260, INFINITY, 300, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.airspeed * 1000 + c.accel);
        double nm = -1.0;
        const bool found = vsd_speed_target_nm(c.airspeed, c.target, c.accel, c.gs, &nm);
        EXPECT_EQ(found, c.found);
        if (!c.found || !found) continue;
        const double kt_s = c.accel * 0.3048 * 3.6 / 1.852;
        const double t = (c.target - c.airspeed) / kt_s;
        EXPECT_NEAR(nm, 0.5 * c.accel * 0.3048 / 1852 * t * t + c.gs / 3600 * t, 1e-9);
        EXPECT_GE(nm, 0.0);
    }
}

TEST(VsdCorridor, InsideTheLinesAndTheSpan) {
    struct Case {
        double nm, bearing, bank;
        bool inside;
    } const cases[] = {
        {5, 0, 0, true},
        {5, 11, 0, true},      // 0.95 NM right: inside the 1 NM line
        {5, 12, 0, false},     // 1.04 NM right
        {5, -12, 0, false},
        {0.5, 90, 0, true},    // abeam, within the mile
        {1.5, 90, 0, false},
        {5, 180, 0, false},    // behind
        {9.9, 0, 0, true},
        {10, 0, 0, false},     // not nearer than the span
        {5, -45, 30, false},   // a right bank swings the left line left, but not that far
        {5, -20, 30, true},
        {5, 20, 30, false},    // the right line keeps the track
        {5, 20, -30, true},    // a left bank swings the right line right
        {5, -20, -30, false},
        {NAN, 0, 0, false},
        {5, NAN, 0, false},
        {5, 0, NAN, true},     // no bank reading: a straight corridor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nm * 1000 + c.bearing * 10 + c.bank);
        EXPECT_EQ(vsd_in_corridor(c.nm, c.bearing, c.bank, 10.0), c.inside);
    }
}

// What the drawing is given of the active route: the captain's half-width ND in MAP at 10 NM, flying east.
class VsdRoute : public ::testing::Test {
protected:
    static constexpr LatLon kHere{47.0, -122.0};
    void SetUp() override {
        for (auto& column : g_magvar_grid)
            for (float& v : column) v = 0.0f;
        g_position = kHere;
        g_irs_track = 90.0;
        g_map_heading[0] = 90.0;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 4;
        EFIS_1_VSD = 1;
    }
    void TearDown() override {
        for (FlightPlanLeg* l = g_route_heads[0]; l;) {
            FlightPlanLeg* next = l->next;
            std::free(l);
            l = next;
        }
        g_route_heads[0] = nullptr;
        g_active_route = 0;
    }
    static FlightPlanLeg* leg(const char* name, double course, double nm) {
        const LatLon p = gc_destination(&kHere, course, nm);
        return route_fixture::make_leg(name, p.lat, p.lon);
    }
    static VsdInputs take() {
        VsdInputs in{};
        const float centre = float(nd_layout_value(NdMode::kMap, 5, 0, 1, 0, kLayoutCentreY));
        vsd_take(0, 0, 0, 0, false, 5, 0, 1, 376, 348, 148, centre, 280, &in);
        return in;
    }
};

TEST_F(VsdRoute, WaypointsAheadInTheCorridorUpToTheRunwayMark) {
    FlightPlanLeg* head = leg("HEAD", 90, 3);
    head->alt_kind = AltitudeConstraint::kAtOrBelow;
    head->alt1 = 1234;
    FlightPlanLeg* mark = leg("RW09", 90, 9);
    mark->map = 1;
    FlightPlanLeg* level = leg("LEVEL", 91, 6);
    level->alt_kind = AltitudeConstraint::kAtOrAbove;
    level->alt2 = 17950;
    route_fixture::route(nullptr, {head, leg("WIDE", 120, 5), level, leg("NOPOS", 90, 4), mark, leg("AFTER", 90, 5)});
    head->next->next->next->lat = kUnsetCoord;
    g_transition_altitude = 10000;
    VsdInputs in = take();
    struct Expect {
        const char* name;
        double nm;
        const char* constraint;
        bool head;
    } const expected[] = {{"HEAD", 3, "1230B", true}, {"LEVEL", 6, "FL180A", false}, {"RW09", 9, "", false}};
    ASSERT_EQ(in.waypoint_count, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(in.waypoints[i].name, expected[i].name);
        EXPECT_NEAR(in.waypoints[i].nm, expected[i].nm, 1e-6);
        EXPECT_STREQ(in.waypoints[i].constraint, expected[i].constraint);
        EXPECT_EQ(in.waypoints[i].head, expected[i].head);
    }
    // Beyond the span, or with the FMC failed: none.
    EFIS_1_ND_Range = 3;
    EXPECT_EQ(take().waypoint_count, 1);   // 5 NM: the head only
    g_fmc_failed[0] = 1;
    EXPECT_EQ(take().waypoint_count, 0);
    g_fmc_failed[0] = 0;
    // A name filling its field to the end is copied within it.
    std::memset(head->name1, 'N', sizeof head->name1);
    in = take();
    EXPECT_EQ(std::strlen(in.waypoints[0].name), sizeof head->name1);
}

TEST_F(VsdRoute, RunwayShownAlignedMissingOrAcross) {
    struct Case {
        bool threshold;
        int32_t heading;
        double ahead;
        VsdRunway runway;
    } const cases[] = {
        {true, 90, 7, VsdRunway::kShown},
        {true, 105, 7, VsdRunway::kShown},    // sin 15 degrees within 0.34
        {true, 110, 7, VsdRunway::kNone},     // sin 20 degrees: not along the track
        {true, 90, 12, VsdRunway::kNone},     // beyond the span
        {false, 90, 7, VsdRunway::kNoData},
    };
    route_fixture::route(nullptr, {leg("HEAD", 90, 3)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading * 100 + c.ahead);
        RunwayRecord& r = g_origin_runways[0][3];
        r = RunwayRecord{};
        std::snprintf(r.designator, sizeof r.designator, "09");
        std::snprintf(g_dep_runway[0], sizeof g_dep_runway[0], "09");
        r.threshold = c.threshold ? gc_destination(&kHere, 90, c.ahead) : kUnsetPosition;
        r.heading = c.heading;
        r.length_ft = 9000;
        r.elevation_ft = 400;
        const VsdInputs in = take();
        EXPECT_EQ(in.runway, c.runway);
        if (in.runway != VsdRunway::kShown) continue;
        EXPECT_NEAR(in.runway_nm, c.ahead + 0.1646, 0.01);   // the aiming point
        EXPECT_EQ(in.runway_length_ft, 9000);
        EXPECT_EQ(in.runway_threshold_ft, 400);
        EXPECT_EQ(in.approach_angle, 0.0);
    }
    // A runway-only arrival at the destination brings its approach angle; no route, no runway at all.
    g_dep_runway[0][0] = '\0';
    g_dest_runways[0][1] = g_origin_runways[0][3];
    g_dest_runways[0][1].heading = 90;
    g_dest_runways[0][1].threshold = gc_destination(&kHere, 90, 7);
    g_vfr_runway_index[0][1][0] = 1;
    g_vfr_fpa[0][1][0] = 3.0;
    VsdInputs in = take();
    EXPECT_EQ(in.runway, VsdRunway::kShown);
    EXPECT_EQ(in.approach_angle, 3.0);
    g_active_route = 0;
    EXPECT_EQ(take().runway, VsdRunway::kNone);
}

// A navigating aircraft at 5,000 ft climbing, a profile rising through its height, the 10 NM range, half width.
VsdInputs climbing() {
    VsdInputs in{};
    in.band = VsdBand{351, 376, 348, 148, 0, 0, 0, 0, 5, 1, false};
    in.layout = 5;
    in.range_index = 4;
    in.altitude = 5000;
    for (int i = 0; i < kVsdProfilePoints; ++i) in.profile.elevation[i] = 1000.0 + i * 150.0;
    in.profile.samplings = 1;
    in.runway_elevation = 400;
    in.mcp_altitude = 12000;
    in.mins = -10000;
    in.airborne = true;
    in.vs_valid = true;
    in.vertical_speed = 1500;
    in.speed_valid = true;
    in.ground_speed = 280;
    in.airspeed = 250;
    in.target_cas = 280;
    in.accel = 1.5;
    return in;
}

class VsdDrawing : public Canvas {
protected:
    std::vector<DrawRecord> draw(const VsdInputs& in) {
        take();
        {
            DuDrawKit kit(g, 0, 0);
            draw_vsd(kit, in);
        }
        return take();
    }
    static int ops(const std::vector<DrawRecord>& rs, const char* op, uint32_t argb) {
        return drawing::count(rs, op, argb);
    }
    static bool all_finite(const std::vector<DrawRecord>& rs) {
        for (const DrawRecord& r : rs)
            for (const plat::gfx::PointF& p : r.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        return true;
    }
};

TEST_F(VsdDrawing, ScalesTerrainBandsAndMarkers) {
    auto rs = draw(climbing());
    EXPECT_EQ(ops(rs, "fill_rectangle", colour(kPalGrey)), 2);
    // The terrain's clip narrowed to the profile, then its three bands.
    int narrowed = 0;
    for (const DrawRecord& r : rs) narrowed += r.op == "clip_intersect_path" && r.ok;
    EXPECT_EQ(narrowed, 1);
    for (int entry : {kPalRed, kPalAmber, kPalGreen}) EXPECT_EQ(ops(rs, "fill_rectangle", colour(entry)), 1) << entry;
    for (const char* label : {"0", "5", "10"}) EXPECT_TRUE(drawing::has_text(rs, label)) << label;
    EXPECT_TRUE(drawing::has_text(rs, "12"));    // the MCP altitude's thousands
    EXPECT_TRUE(drawing::has_text(rs, "000"));
    EXPECT_EQ(ops(rs, "fill_ellipse", colour(kPalGreen)) + ops(rs, "ellipse", colour(kPalGreen)), 1);
    EXPECT_FALSE(drawing::has_text(rs, "VSD TERR INHIBIT"));
    EXPECT_TRUE(all_finite(rs));

    // Steady flight standing still: no speed marker, and nothing drawn off the numbers.
    VsdInputs steady = climbing();
    steady.accel = 0.0;
    steady.ground_speed = 0.0;
    steady.vertical_speed = 0.0;
    rs = draw(steady);
    EXPECT_EQ(ops(rs, "fill_ellipse", colour(kPalGreen)) + ops(rs, "ellipse", colour(kPalGreen)), 0);
    EXPECT_TRUE(all_finite(rs));
    for (const DrawRecord& r : rs) EXPECT_TRUE(r.ok || r.op == "text") << r.op;

    // No profile sampled yet: no terrain.
    VsdInputs none = climbing();
    none.profile.samplings = 0;
    rs = draw(none);
    EXPECT_EQ(ops(rs, "fill_rectangle", colour(kPalRed)), 0);
}

TEST_F(VsdDrawing, DistanceLabelsByRangeAndWidth) {
    struct Case {
        int32_t range_index, layout;
        const char* last;
        const char* absent;
    } const cases[] = {
        {2, 5, "5", "7.5"},     // index 2 labels as index 3
        {3, 4, "10", "15"},
        {10, 4, "1280", "2560"},
        {10, 5, "640", "960"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range_index * 10 + c.layout);
        VsdInputs in = climbing();
        in.range_index = c.range_index;
        in.layout = c.layout;
        if (c.layout == 4) in.band = VsdBand{1, 376, 698, 148, 0, 0, 0, 0, 4, 0, false};
        const auto rs = draw(in);
        EXPECT_TRUE(drawing::has_text(rs, c.last));
        EXPECT_FALSE(drawing::has_text(rs, c.absent));
    }
}

TEST_F(VsdDrawing, FailureFlagKeepsInhibitAndModTexts) {
    VsdInputs in = climbing();
    in.failed = true;
    in.terr_inhibit = true;
    in.mod_pending = true;
    const auto rs = draw(in);
    const DrawRecord* flag = drawing::text_record(rs, "VSD");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->argb, colour(kPalAmber));
    EXPECT_EQ(ops(rs, "fill_rectangle", colour(kPalGrey)), 0);
    EXPECT_EQ(ops(rs, "fill_rectangle", colour(kPalRed)), 0);
    const DrawRecord* inhibit = drawing::text_record(rs, "VSD TERR INHIBIT");
    ASSERT_NE(inhibit, nullptr);
    EXPECT_EQ(inhibit->argb, colour(kPalAmber));
    EXPECT_TRUE(drawing::has_text(rs, "MOD RTE"));
}

TEST_F(VsdDrawing, MinimumsLineAndMarkerByAlert) {
    struct Case {
        bool alert;
        int32_t flash;
        bool shown;
        uint32_t entry;
    } const cases[] = {
        {false, 0, true, kPalGreen}, {true, 0, true, kPalAmber}, {true, 3, true, kPalAmber},
        {true, 5, false, 0},         // the alert's flash hides it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flash + (c.alert ? 100 : 0));
        VsdInputs in = climbing();
        in.mins_shown = true;
        in.mins_baro = true;
        in.mins = 4600;
        in.mins_alert = c.alert;
        in.mins_flash = c.flash;
        const auto rs = draw(in);
        int dashed = 0;
        for (const DrawRecord& r : rs)
            dashed += r.op == "line" && !r.dash.empty() && (c.shown ? r.argb == colour(c.entry) :
                      (r.argb == colour(kPalGreen) || r.argb == colour(kPalAmber)));
        EXPECT_EQ(dashed, c.shown ? 1 : 0);
    }
}

TEST_F(VsdDrawing, RouteWaypointsNamesConstraintsAndMarks) {
    // One waypoint at 5 NM (x = 351 + 90 + 5 / 2.5 x 60 = 561), as the active one or another.
    struct Case {
        bool head;
        int32_t kind;
        const char* constraint;
        int marks;        // triangles
        float line_top;   // in units of the band
    } const cases[] = {
        {false, 0, "", 0, 29},
        {true, 0, "", 0, 29},
        {false, 1, "7000B", 1, 53},
        {true, 2, "FL120A", 1, 53},
        {false, 3, "6000A8000B", 2, 53},
        {false, 4, "7000", 2, 53},
        {true, 5, "7000S", 0, 53},
    };
    const float u = 148 / 247.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + (c.head ? 100 : 0));
        VsdInputs in = climbing();
        in.waypoint_count = 1;
        VsdWaypoint& w = in.waypoints[0];
        w.nm = 5;
        w.head = c.head;
        std::snprintf(w.name, sizeof w.name, "%s", "ALPHA");
        std::snprintf(w.constraint, sizeof w.constraint, "%s", c.constraint);
        w.kind = c.kind;
        w.first = c.kind == 3 ? 8000 : 7000;
        w.second = c.kind == 2 ? 12000 : 6000;
        const auto rs = draw(in);
        const uint32_t entry = colour(c.head ? kPalMagenta : kPalWhite);
        const DrawRecord* name = drawing::text_record(rs, "ALPHA");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->argb, entry);
        EXPECT_NEAR(name->points[0].x, 561, 0.01);
        if (c.constraint[0]) {
            const DrawRecord* t = drawing::text_record(rs, c.constraint);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->argb, entry);
        }
        // The active waypoint's texts stand on boxes of the background.
        const int texts = c.constraint[0] ? 2 : 1;
        EXPECT_EQ(ops(rs, "fill_rectangle", colour(kPalBackground)), c.head ? texts : 0);
        int marks = 0, drops = 0;
        for (const DrawRecord& r : rs) {
            if (r.op == "polygon" && r.argb == entry && r.points.size() == 4 && std::fabs(r.points[0].x - 561) < 0.01)
                ++marks;
            if (r.op == "line" && !r.dash.empty() && r.argb == entry && std::fabs(r.points[0].x - 561) < 0.01) {
                ++drops;
                EXPECT_NEAR(r.points[0].y, 376 + c.line_top * u, 0.01);
                EXPECT_NEAR(r.points[1].y, 376 + 214 * u, 0.01);
            }
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(drops, 1);
    }
    // A waypoint off the numbers is left out; the others are drawn.
    VsdInputs in = climbing();
    in.waypoint_count = 2;
    in.waypoints[0] = VsdWaypoint{NAN, "BAD", "7000B", 1, 7000, 0, true};
    in.waypoints[1] = VsdWaypoint{8, "GOOD", "7000B", 1, NAN, 0, false};
    const auto rs = draw(in);
    EXPECT_FALSE(drawing::has_text(rs, "BAD"));
    EXPECT_TRUE(drawing::has_text(rs, "GOOD"));
    EXPECT_EQ(ops(rs, "polygon", colour(kPalWhite)), 1);   // the aircraft only: the mark has no height
    EXPECT_TRUE(all_finite(rs));
}

TEST_F(VsdDrawing, RunwayGlidePathAndMissingData) {
    // The aiming point at 6 NM (x = 585) at 3,000 ft; the 10 NM path 240 pixels long.
    struct Case {
        VsdRunway runway;
        double angle;
        bool rwy_data, path_solid, path_dashed;
    } const cases[] = {
        {VsdRunway::kNone, 3, false, false, false},
        {VsdRunway::kNoData, 3, true, false, false},
        {VsdRunway::kShown, 3, false, true, false},
        {VsdRunway::kShown, 0, false, false, true},   // no angle given: cyan dashed at 10 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.runway) * 10 + c.angle);
        VsdInputs in = climbing();
        in.runway = c.runway;
        in.runway_nm = 6;
        in.runway_length_ft = 9000;
        in.runway_threshold_ft = 3000;
        in.approach_angle = c.angle;
        const auto rs = draw(in);
        const DrawRecord* flag = drawing::text_record(rs, "RWY DATA");
        EXPECT_EQ(flag != nullptr, c.rwy_data);
        if (flag) {
            EXPECT_EQ(flag->argb, colour(kPalAmber));
        }
        const DrawRecord *runway = nullptr, *path = nullptr;
        int amber = 0, white = 0;
        for (const DrawRecord& r : rs) {
            if (r.op != "line") continue;
            if (r.width == 4.0f && r.argb == colour(kPalWhite)) runway = &r;
            if (r.argb == colour(c.angle > 0 ? kPalMagenta : kPalCyan) && std::fabs(r.points[0].x - 585) < 0.01) path = &r;
            amber += r.argb == colour(kPalAmber) && r.dash.empty();
            white += r.argb == colour(kPalWhite) && r.width == 2.0f && r.points[0].x > 445 && r.points[0].x < 585 &&
                     r.points[0].y < 500;   // the marks, not the scale's ticks or the flight path
        }
        const bool shown = c.runway == VsdRunway::kShown;
        ASSERT_EQ(runway != nullptr, shown);
        ASSERT_EQ(path != nullptr, shown);
        EXPECT_EQ(amber, shown ? 3 : 0);
        EXPECT_EQ(white, shown ? 3 : 0);
        if (!shown) continue;
        const double u = 148 / 247.0, hr = vsd_altitude_to_y(2000, 3000, 5000, 376, 148);
        EXPECT_NEAR(runway->points[0].x, 585, 0.01);
        EXPECT_NEAR(runway->points[1].x - runway->points[0].x, 9000 / 6076.1155 / 2.5 * 60, 0.01);
        EXPECT_NEAR(runway->points[0].y, hr + 3 * u, 0.01);
        EXPECT_EQ(path->dash.empty(), c.path_solid);
        // Back toward the aircraft and up, 10 NM long, rising as the angle over those 10 NM on the scale.
        const double dx = path->points[0].x - path->points[1].x, dy = path->points[0].y - path->points[1].y;
        EXPECT_NEAR(std::hypot(dx, dy), 240, 0.01);
        const double rise = std::tan((c.angle > 0 ? c.angle : 10) * M_PI / 180) * 10 * 6076.1155 / 2000 * 57 * u;
        EXPECT_NEAR(dy / dx, rise / 240, 1e-4);
    }
    // A runway whose numbers are not finite draws nothing off them.
    VsdInputs in = climbing();
    in.runway = VsdRunway::kShown;
    in.runway_nm = NAN;
    in.runway_threshold_ft = INFINITY;
    const auto rs = draw(in);
    EXPECT_TRUE(all_finite(rs));
    for (const DrawRecord& r : rs) EXPECT_TRUE(r.ok || r.op == "text") << r.op;
}

}  // namespace
}  // namespace vsd_test
