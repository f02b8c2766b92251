/*
 * Pins the map geometry to pixel values that can be worked out by hand. The fixture puts the mode,
 * range, layout and route records into a known state; a test then changes what it needs and calls
 * the projection, the layout look-up or the clipping directly, with no drawing. Projection tests
 * place the aircraft first, because the setup leaves its position alone, then project a point at a
 * chosen course and distance. Clipping and symbol tests work in frame pixels and read none of
 * those records.
 */
#include "displays/display_unit.h"
#include "displays/map_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "controls/mcp/efis_panel.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "sim/magvar.h"
#include "state/options.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "support/borrowed_legs.h"

namespace {

// The place most projections start from; the expected pixels depend only on course and distance
// from it, not on these coordinates.
constexpr LatLon kAircraft{47.45, -122.30};
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Sets the heading of side 0 only, so projections that pass side 1 would still see the setup's 0
// degrees.
void place_aircraft(LatLon p, double map_heading) {
    g_position = p;
    g_map_heading[0] = map_heading;
}

// The tolerance is a millionth of a pixel, so this checks the arithmetic itself and would catch
// any rounding to whole pixels.
void expect_point(MapPoint p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

// Building a target from a course and distance makes its pixel predictable: when the course equals
// the map heading it lies straight above the map centre by nm / range x radius.
LatLon ahead(LatLon from, double course, double nm) { return gc_destination(&from, course, nm); }

// The records the geometry reads, as each test starts.
class MapGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        for (int s = 0; s < 2; ++s) {
            // Starting in APP keeps PLAN's step waypoint and the VSD layout out of play until a
            // test asks for them.
            g_nd_mode[s] = NdMode::kApp;
            g_map_in_pfd[s] = 0;
            g_map_heading[s] = 0.0;
            g_legs_page[s] = 1;
            g_plan_step[s] = 0;
            g_rte_shows_rte1[s] = 1;
        }
        EFIS_1_ND_Range = EFIS_2_ND_Range = 0;
        EFIS_1_full_compass_rose = EFIS_2_full_compass_rose = 0;
        EFIS_1_VSD = EFIS_2_VSD = 0;
        for (FlightPlanLeg*& head : g_route_heads) head = nullptr;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        g_heading_is_magnetic = 0;
        g_options.HeadingUp = 0;
    }
    // The PLAN test hangs legs from its own stack on the route heads, and the magnetic test fills
    // the variation grid. Both must be undone here, or a later reader would follow dead pointers
    // or turn its bearings.
    void TearDown() override {
        for (FlightPlanLeg*& head : g_route_heads) head = nullptr;
        for (auto& column : g_magvar_grid)
            for (float& v : column) v = 0.0f;
    }
};

}  // namespace

TEST_F(MapGeometry, ProjectionByModeHalfAndRange) {
    place_aircraft(kAircraft, 30.0);
    g_nd_mode[0] = NdMode::kMap;   // MAP
    EFIS_1_ND_Range = 4;     // 10 NM
    LatLon ten_ahead = ahead(kAircraft, 30.0, 10.0);
    // The expanded rose has its centre at (175, 445) and radius 361 in format 5, so 10 NM at the
    // 10 NM range gives y = 445 - 361 = 84. The right half adds 350 to x, and format 4 moves the
    // centre to (350, 420), giving 59.
    expect_point(nd_project_position(0, 0, 0, 5, ten_ahead), 175, 84);
    expect_point(nd_project_position(0, 0, 1, 5, ten_ahead), 525, 84);   // the ND in the right half
    expect_point(nd_project_position(0, 0, 0, 4, ten_ahead), 350, 59);   // full width

    // Centred: index 4 reads the half table, 5 NM to the rose's radius.
    EFIS_1_full_compass_rose = 1;
    expect_point(nd_project_position(0, 0, 0, 5, ahead(kAircraft, 30.0, 5.0)), 175, 150);
    EXPECT_DOUBLE_EQ(nd_nm_to_pixels(0, 5.0, 0, 5), 122.0);

    // An unset or non-finite position lands on the map centre.
    expect_point(nd_project_position(0, 0, 0, 5, kUnsetPosition), 175, 272);
    expect_point(nd_project_position(0, 0, 0, 5, LatLon{kNan, 10.0}), 175, 272);
    // With no aircraft position there is no bearing to take, so even a valid target falls back to
    // the centre.
    place_aircraft(kUnsetPosition, 30.0);
    expect_point(nd_project_position(0, 0, 0, 5, ten_ahead), 175, 272);

    // Magnetic: the bearing takes the variation at the aircraft, as the magnetic map heading does.
    for (auto& column : g_magvar_grid)
        for (float& v : column) v = -12.0f;
    g_heading_is_magnetic = 1;
    EFIS_1_full_compass_rose = 0;
    double variation = magvar_at(&kAircraft);
    // A zero variation would let the check below pass even if the projection ignored magnetic
    // reference.
    ASSERT_NE(variation, 0.0);
    place_aircraft(kAircraft, 30.0 + variation);
    expect_point(nd_project_position(0, 0, 0, 5, ten_ahead), 175, 84);
}

TEST_F(MapGeometry, PfdMapUsesTwentyMilesOverItsRadiusWhateverTheSelector) {
    place_aircraft(kAircraft, 0.0);
    g_map_in_pfd[0] = 1;
    EFIS_1_ND_Range = 7;
    EFIS_1_full_compass_rose = 1;
    LatLon twenty_ahead = ahead(kAircraft, 0.0, 20.0);
    // The PFD map's centre is (230, 480) with radius 120, shifted by 235 for the second half here.
    // Twenty miles fill the radius, giving y = 360 despite selector index 7 and the centred rose.
    expect_point(nd_project_position(1, 0, 1, 2, twenty_ahead), 235 + 230, 480 - 120);
    EXPECT_DOUBLE_EQ(nd_nm_to_pixels(1, 20.0, 0, 2), 120.0);
    // Unit 0 is no PFD map, whatever the flag: the selector's 40 NM (half table) on the centred rose.
    expect_point(nd_project_position(0, 0, 0, 5, twenty_ahead), 175, 272 - 61);
}

TEST_F(MapGeometry, RangeIndexBeyondTheTableIsHeld) {
    place_aircraft(kAircraft, 0.0);
    g_nd_mode[0] = NdMode::kMap;
    EFIS_1_ND_Range = 11;   // a saved byte out of range
    EXPECT_DOUBLE_EQ(nd_range_nm(0, 0, 0), 640.0);
    EFIS_1_ND_Range = 255;
    EXPECT_DOUBLE_EQ(nd_range_nm(0, 0, 0), 640.0);
    // The selector still holds 255, so the projection must hold the index as well: 320 of 640 NM
    // is half the radius, 180.5 pixels above 445.
    MapPoint p = nd_project_position(0, 0, 0, 5, ahead(kAircraft, 0.0, 320.0));
    EXPECT_NEAR(p.y, 445 - 361 / 2.0, 1e-6);
    // The first officer's own selector.
    EFIS_2_ND_Range = 0;
    EXPECT_DOUBLE_EQ(nd_range_nm(1, 0, 0), 0.5);
}

TEST_F(MapGeometry, LayoutTable) {
    // Inputs on the first line, the expected centre, radius and layout code on the second. Rows
    // set several conditions at once to fix which one takes precedence.
    struct Case {
        NdMode mode;
        int32_t format, centred, vsd, pfd_map;
        int32_t x, y, radius, code;
    };
    const Case cases[] = {
        {NdMode::kMap, 5, 1, 1, 1, 230, 480, 120, 4},   // the PFD map wins
        {NdMode::kPlan, 5, 1, 0, 0, 175, 253, 143, 1},   // PLAN before centred
        {NdMode::kPlan, 4, 0, 1, 0, 350, 253, 175, 1},
        {NdMode::kMap, 5, 1, 1, 0, 175, 187, 122, 3},
        {NdMode::kApp, 4, 1, 1, 0, 350, 272, 122, 3},   // VSD counts in MAP only
        {NdMode::kMap, 4, 0, 1, 0, 350, 295, 236, 2},
        {NdMode::kVor, 5, 0, 1, 0, 175, 445, 361, 2},
        {NdMode::kMap, 4, 0, 0, 0, 350, 420, 361, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int32_t>(c.mode) << " format " << c.format << " ctr " << c.centred
                                          << " vsd " << c.vsd << " pfd " << c.pfd_map);
        // The last argument picks the value: 0 and 1 the centre's x and y, 2 the radius, 9 the
        // layout code.
        EXPECT_EQ(nd_layout_value(c.mode, c.format, c.centred, c.vsd, c.pfd_map, 0), c.x);
        EXPECT_EQ(nd_layout_value(c.mode, c.format, c.centred, c.vsd, c.pfd_map, 1), c.y);
        EXPECT_EQ(nd_layout_value(c.mode, c.format, c.centred, c.vsd, c.pfd_map, 2), c.radius);
        EXPECT_EQ(nd_layout_value(c.mode, c.format, c.centred, c.vsd, c.pfd_map, 9), c.code);
    }
}

TEST_F(MapGeometry, PlanCentresOnTheStepWaypointSkippingUnnamedAirwayLegs) {
    // The 90 degree map heading is there to be ignored: PLAN must still draw north up, and a
    // turned picture would miss the expected points below.
    place_aircraft(kAircraft, 90.0);
    g_nd_mode[0] = NdMode::kPlan;
    EFIS_1_ND_Range = 4;   // 5 NM in PLAN's half table
    FlightPlanLeg legs[6]{};
    BorrowedLegs borrowed;
    const LatLon at[6] = {{0, 0}, {47.0, -122.0}, {0, 0}, {47.5, -121.5}, {48.0, -121.0}, {0, 0}};
    const char* names[6] = {"", "ALPHA", "", "BRAVO", "CHARL", ""};
    // Named entries become fixes and blank ones airway legs, so the list opens, continues and ends
    // with legs the stepping must pass over.
    for (int i = 0; i < 6; ++i) {
        legs[i].type = names[i][0] ? LegType::kFix : LegType::kAirway;
        std::strcpy(legs[i].name, names[i]);
        legs[i].lat = at[i].lat;
        legs[i].lon = at[i].lon;
        legs[i].next = i < 5 ? &legs[i + 1] : nullptr;
    }
    g_route_heads[kRte1] = &legs[0];
    g_legs_page[0] = 1;
    g_plan_step[0] = 1;   // ALPHA, then one step: BRAVO (the unnamed airway leg between is not counted)
    LatLon north_of_bravo = ahead(at[3], 0.0, 5.0);
    expect_point(nd_project_position_plan(0, 0, 0, 5, north_of_bravo), 175, 253 - 143);   // north up
    g_plan_step[0] = 2;
    expect_point(nd_project_position_plan(0, 0, 0, 5, at[4]), 175, 253);
    // Past the last leg: the aircraft is the reference, still north up.
    g_legs_page[0] = 2;
    expect_point(nd_project_position_plan(0, 0, 0, 5, ahead(kAircraft, 0.0, 5.0)), 175, 253 - 143);
    // The modification copy is shown while it is pending.
    FlightPlanLeg mod{};
    // This leg has no name either, but it is a fix, so it still counts as a step; only unnamed
    // airway legs are passed over.
    mod.type = LegType::kFix;
    mod.lat = at[1].lat;
    mod.lon = at[1].lon;
    g_route_heads[kRte1Mod] = &mod;
    g_rte1_mod_pending = 1;
    g_legs_page[0] = 1;
    g_plan_step[0] = 0;
    expect_point(nd_project_position_plan(0, 0, 0, 5, at[1]), 175, 253);
    // Outside PLAN the aircraft is the reference and the map heading turns the picture.
    g_nd_mode[0] = NdMode::kMap;
    // The same selector index now reads the full table, so 10 NM rather than PLAN's 5 reach the
    // radius. Course 90 under heading 90 points straight up.
    expect_point(nd_project_position_plan(0, 0, 0, 5, ahead(kAircraft, 90.0, 10.0)), 175, 84);
}

TEST_F(MapGeometry, HeadingUpOption) {
    const uint8_t options[] = {0, 1, 2};
    // One row per option value, one column per mode number: 0 turns heading up off, 1 turns it on
    // in the four modes, 2 only in modes 0 and 1.
    const bool expected[3][4] = {{false, false, false, false}, {true, true, true, true}, {true, true, false, false}};
    for (int o = 0; o < 3; ++o) {
        g_options.HeadingUp = options[o];
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(nd_heading_up(1, static_cast<NdMode>(mode)), expected[o][mode]) << int(options[o]) << " " << mode;
    }
}

// A leading D gives 4 and a trailing D gives 2. ABCDE has its D in neither place and gets 3, as
// does an empty ident.
TEST_F(MapGeometry, IdentSymbolClass) {
    EXPECT_EQ(ident_symbol_class("DME"), 4);
    EXPECT_EQ(ident_symbol_class("DOGS"), 4);
    EXPECT_EQ(ident_symbol_class("VORD"), 2);
    EXPECT_EQ(ident_symbol_class("VOR"), 3);
    EXPECT_EQ(ident_symbol_class("ABCDE"), 3);
    EXPECT_EQ(ident_symbol_class(""), 3);
}

TEST_F(MapGeometry, SegmentClipping) {
    struct Case {
        MapPoint p, q;
        bool extend_p, extend_q;
        bool drawn;
        MapPoint p_out, q_out;
    };
    // A segment is dropped when both ends lie well beyond the same edge, and otherwise cut at the
    // edges it crosses: (100, 100) to (-100, 300) meets x = 0 halfway, at y = 200. An extended end
    // runs on away from the other: (100, 100) through (200, 200) reaches the bottom at (525, 525)
    // before the right edge.
    const Case cases[] = {
        {{800, 800}, {800, 800}, false, false, true, {800, 800}, {800, 800}},   // zero length: unchanged
        {{-60, 10}, {-60, 300}, false, false, false, {}, {}},
        {{800, 10}, {760, 300}, false, false, false, {}, {}},
        {{10, -51}, {300, -60}, false, false, false, {}, {}},
        {{-100, 100}, {100, 100}, false, false, true, {0, 100}, {100, 100}},
        {{100, 100}, {-100, 300}, false, false, true, {100, 100}, {0, 200}},
        {{100, 100}, {800, 100}, false, false, true, {100, 100}, {700, 100}},
        {{800, 100}, {100, 100}, false, false, true, {700, 100}, {100, 100}},
        {{350, 100}, {350, 600}, false, false, true, {350, 100}, {350, 525}},
        {{350, -100}, {350, 100}, false, false, true, {350, 0}, {350, 100}},
        {{-100, -100}, {100, 100}, false, false, true, {0, 0}, {100, 100}},
        {{-40, 10}, {-10, 400}, false, false, true, {-40, 10}, {-10, 400}},   // outside, crossing no edge
        {{300, 200}, {100, 200}, true, false, true, {700, 200}, {100, 200}},
        {{100, 200}, {100, 300}, false, true, true, {100, 200}, {100, 525}},
        {{100, 100}, {200, 200}, false, true, true, {100, 100}, {525, 525}},
        {{200, 200}, {100, 100}, false, true, true, {200, 200}, {0, 0}},
        {{kNan, 10}, {100, 100}, false, false, false, {}, {}},
        {{10, 10}, {std::numeric_limits<double>::infinity(), 100}, false, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        MapPoint p = c.p, q = c.q;
        SCOPED_TRACE(::testing::Message() << "(" << c.p.x << ", " << c.p.y << ")-(" << c.q.x << ", " << c.q.y << ")");
        ASSERT_EQ(clip_segment_to_canvas(&p, &q, c.extend_p, c.extend_q), c.drawn);
        // A dropped segment has no defined end points, so the blank outputs in its row are not
        // compared.
        if (!c.drawn) continue;
        expect_point(p, c.p_out.x, c.p_out.y);
        expect_point(q, c.q_out.x, c.q_out.y);
    }
    MapPoint p{1, 1};
    EXPECT_FALSE(clip_segment_to_canvas(&p, nullptr, false, false));
}

TEST_F(MapGeometry, SymbolVisibility) {
    struct Case {
        MapPoint p;
        double half;
        bool shown;
    };
    // The symbol's half size is taken off its distance outside the frame before a 50 pixel margin
    // is applied: x = -60 with half 5 still lies 55 out and is dropped, with half 15 only 45 and
    // is kept.
    const Case cases[] = {
        {{-60, 100}, 5, false}, {{-60, 100}, 15, true}, {{760, 100}, 5, false}, {{760, 100}, 12, true},
        {{100, -51}, 0, false}, {{100, 580}, 4, false}, {{100, 580}, 6, true},  {{350, 262}, 0, true},
        {{kNan, 100}, 5, false},
    };
    for (const Case& c : cases) EXPECT_EQ(point_on_canvas(&c.p, c.half), c.shown) << c.p.x << ", " << c.p.y;
}
