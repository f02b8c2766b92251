// The airport map's projection and what its drawing puts on the page at each range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "base/geodesy.h"
#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "sim/magvar.h"
#include "support/efb_rig.h"
#include "support/navdb_test_util.h"
#include "systems/map_display_records.h"

namespace efb_map_draw {

namespace gfx = plat::gfx;

// Reads the whole file as bytes. A file that can't be opened gives an empty string and no failure
// here, so a wrong name shows up later as a map without runways.
std::string fixture(const char* name) {
    std::ifstream in(source_dir() + "/tests/fixtures/efb/map/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test writes a map file under a temporary root, has load() run the real loader thread on it,
// then has draw() turn unit 0's state into a list of recorded drawing calls. The checks search
// that list by operation, colour or text, so they depend on the order of drawing only where the
// first match is taken.
class EfbMapDraw : public EfbRig {
protected:
    // Held as the simulator's thread holds it: a loader waits for it, and a join lets it go.
    std::unique_lock<std::recursive_mutex> lock{g_state_mutex};
    // Declared after the lock, so it is destroyed before the lock is let go.
    TempDir root;
    gfx::Dc dc = nullptr;
    void SetUp() override {
        EfbRig::SetUp();
        // A zeroed variation grid and the true reference keep magnetic variation out of the
        // expected coordinates, whatever an earlier test left in these globals.
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_heading_is_magnetic = 0;
        write_raw(root.path, "navdata/MAP/FULL.map", fixture("FULL.map"));
        set_navdata_root(root.path);
        // The surface has the unit's own screen size, which is larger than the design page. draw()
        // has to scale up to it.
        dc = gfx::create_surface_dc(unit().screen_width, unit().screen_height);
        efb_unit_set_colours(&unit());
        // Marks are told apart by colour alone, so two slots sharing a value would merge their
        // counts and let a wrong drawing pass.
        ASSERT_NE(colour(kEfbCyan), colour(kEfbAmber));
        ASSERT_NE(colour(kEfbGrey), colour(kEfbPaleGrey));
    }
    void TearDown() override {
        gfx::delete_dc(dc);
        EfbRig::TearDown();
    }
    // Returns with the map already handed over, because the join waits for the loader. The centre
    // and orientation are set after the join, so every test starts from the same north-up view
    // around 47 N 8 E, whatever the load left there.
    void load(const char* ident) {
        const double at[2] = {47.0, 8.0};
        efb_start_airport_map_load(0, ident, "TEST FIELD", at);
        efb_map_threads_join();
        unit().map_centre = LatLon{47.0, 8.0};
        unit().map_north_up = 1;
    }
    // One draw as the frame makes it, at the frame's scale; what it recorded.
    std::vector<gfx::DrawRecord> draw(double range) {
        // Replaces the first range that the load worked out from the runways, so the test's own
        // figure decides what is shown.
        unit().map_range = range;
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        // The drawing code works in design units and this transform takes them to surface pixels.
        // Recorded points are therefore in pixels: the test surface has two per unit, so the
        // design point (223.5, 295.5) is recorded as (447, 591).
        gfx::scale_transform(g, float(unit().screen_width / kEfbScreenWidth), float(unit().screen_height / kEfbScreenHeight));
        efb_draw_airport_map(g, 0);
        gfx::graphics_delete(g);
        return gfx::dc_take_records(dc);
    }
    // Both the operation and the exact colour must match. A mark drawn in a neighbouring shade is
    // not counted.
    static int32_t count(const std::vector<gfx::DrawRecord>& records, const char* op, uint32_t argb) {
        return int32_t(std::count_if(records.begin(), records.end(),
                                     [&](const gfx::DrawRecord& r) { return r.op == op && r.argb == argb; }));
    }
    // Compares the whole string, so a label with one character more or less than the expected text
    // is not found.
    static bool has_text(const std::vector<gfx::DrawRecord>& records, const std::string& text) {
        return std::any_of(records.begin(), records.end(),
                           [&](const gfx::DrawRecord& r) { return r.op == "text" && r.text == text; });
    }
    uint32_t colour(int32_t slot) const { return efb_colour_argb(unit(), slot); }
};

// North-up puts the centre at (223.5, 295.5), heading-up at (223.5, 394). The range covers 0.9 of
// the way from there to the top edge: north-up at 1 NM, one mile is 0.9 x 295.5 = 265.95 units, so
// a point 1 NM north lands at y = 295.5 - 265.95 = 29.55 and one 1 NM east at x = 223.5 + 265.95 =
// 489.45.
TEST_F(EfbMapDraw, ThePointsLandWhereTheRangeAndOrientationPutThem) {
    const LatLon c{47.0, 8.0};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The valid cases come first. The rest, with a position that is not a number or out of bounds,
    // or a range of zero or not a number, must all give (-100, -100), a point off the page.
    // Heading-up at heading 90, a point 0.5 NM east is straight ahead: 394 - 0.5 x 0.9 x 394 =
    // 216.7.
    struct Case {
        LatLon point;
        double range;
        uint8_t north_up;
        double heading;
        double x, y;
    } cases[] = {
        {gc_destination(&c, 0.0, 1.0), 1.0, 1, 0.0, 223.5, 29.55},
        {gc_destination(&c, 90.0, 1.0), 1.0, 1, 0.0, 489.45, 295.5},
        {c, 1.0, 1, 0.0, 223.5, 295.5},
        {c, 1.0, 0, 0.0, 223.5, 394.0},
        {gc_destination(&c, 90.0, 0.5), 1.0, 0, 90.0, 223.5, 216.7},
        {gc_destination(&c, 0.0, 1.0), 2.0, 0, -1.0, 223.5, 394.0 - 394.0 * 0.45},   // no heading: north up
        {LatLon{nan, 8.0}, 1.0, 1, 0.0, -100.0, -100.0},
        {LatLon{-200.0, -200.0}, 1.0, 1, 0.0, -100.0, -100.0},
        {LatLon{47.0, 181.0}, 1.0, 1, 0.0, -100.0, -100.0},
        {c, 0.0, 1, 0.0, -100.0, -100.0},
        {c, nan, 1, 0.0, -100.0, -100.0},
    };
    for (const Case& k : cases) {
        // The projection takes no heading argument and reads this global, so it has to be set
        // before each call.
        g_efb_aircraft.irs_heading = k.heading;
        EfbPoint p{};
        efb_map_project(&p, &c, k.range, k.north_up, &k.point);
        EXPECT_NEAR(p.x, k.x, 0.05) << k.point.lat << " " << k.range << " " << int(k.north_up);
        EXPECT_NEAR(p.y, k.y, 0.05) << k.point.lat << " " << k.range << " " << int(k.north_up);
    }
    // One bad coordinate is enough to refuse the centre, even though the point itself is good. The
    // result starts at zero, so the -100 must have been written by the call.
    const LatLon bad_centre{nan, 0.0};
    EfbPoint p{};
    efb_map_project(&p, &bad_centre, 1.0, 1, &c);
    EXPECT_EQ(p.x, -100.0);
}

TEST_F(EfbMapDraw, EachKindOfMarkShowsUpToItsRange) {
    load("FULL");
    const uint32_t cyan = colour(kEfbCyan);
    // Pairs of ranges straddle each limit, and the limits are inclusive: parkings still show at
    // 0.5 NM, the helipad at 1.0 and the runway labels at 2.5. The last rows go on past 3 NM to
    // show that nothing comes back.
    struct Case {
        double range;
        bool labels, helipad, parkings;
        int32_t taxiway_names;
    } cases[] = {
        {0.5, true, true, true, 2},
        {0.6, true, true, false, 2},
        {1.0, true, true, false, 0},
        {1.1, true, false, false, 0},
        {2.0, true, false, false, 0},
        {2.5, true, false, false, 0},
        {2.6, false, false, false, 0},
        {3.0, false, false, false, 0},
        {3.1, false, false, false, 0},
    };
    for (const Case& k : cases) {
        const auto r = draw(k.range);
        EXPECT_EQ(has_text(r, "27R"), k.labels) << k.range;
        EXPECT_EQ(has_text(r, "09L-"), k.labels) << k.range;
        // The helipad's triangle is the only cyan polyline.
        EXPECT_EQ(count(r, "lines", cyan), k.helipad ? 1 : 0) << k.range;
        // Names are outlined text paths filled cyan: seven named parkings of types 8..10 (RAMP 4 is type 1),
        // and the names of type 1 and named type 4 segments longer than 20 pixels (type 2's B never, D's end is
        // missing; A and C, 111 m long, are long enough only below 0.7 NM).
        const int32_t parkings = k.parkings ? 7 : 0;
        EXPECT_EQ(count(r, "fill_path", cyan), parkings + k.taxiway_names) << k.range;
        for (const gfx::DrawRecord& d : r)
            if (d.op == "fill_path") {
                // A path of just a few points would be a box or a placeholder. This also catches a
                // name whose fill was recorded without its outline.
                EXPECT_GT(d.points.size(), 8u) << "a name's glyph outlines, wherever it stands";
            }
        // The compass and the aircraft have no range limit, so they are expected in every case.
        // The aircraft is the one magenta polygon.
        EXPECT_TRUE(has_text(r, "N")) << k.range;
        EXPECT_EQ(count(r, "fill_polygon", colour(kEfbMagenta)), 1) << k.range;
    }
}

// Amber lines 4 wide across a north-running taxiway: its hold bars (level on a north-up screen).
int32_t hold_bars(const std::vector<gfx::DrawRecord>& r, uint32_t amber) {
    // Levelness separates the bars from slanted amber lines, and half a pixel allows for rounding
    // in the projected ends. This works for a north-up view, which load() sets.
    int32_t n = 0;
    for (const gfx::DrawRecord& d : r)
        if (d.op == "line" && d.argb == amber && d.width == 4.0f && std::fabs(d.points[0].y - d.points[1].y) < 0.5f) ++n;
    return n;
}

// One bar disappears past 2 NM and the other past 3 NM, both limits inclusive. The check counts
// bars and does not say which code goes first.
TEST_F(EfbMapDraw, HoldBarsFollowTheirCodesAndTheRangeWhateverTheSurface) {
    // A type 2 taxiway draws no surface; its start holds short with code 2, its end with code 4.
    write_raw(root.path, "navdata/MAP/HOLD.map",
              "[Airport]\nPoints=4\nTaxiways=3\n[Point.0]\nHoldShort=2\nPosition=47.0,8.0\n"
              "[Point.1]\nHoldShort=4\nPosition=47.004,8.0\n"
              "[Point.2]\nPosition=47.0,8.01\n[Point.3]\nPosition=47.02,8.01\n"
              "[Taxiway.0]\nType=2\nWidth=20\nStart=0\nEnd=1\n"
              "[Taxiway.1]\nType=1\nWidth=20\nStart=9\nEnd=1\n"   // a missing start: nothing at all
              "[Taxiway.2]\nName=K\nType=4\nWidth=20\nStart=2\nEnd=3\n");   // 1.2 NM long
    load("HOLD");
    const uint32_t amber = colour(kEfbAmber), taxiway = colour(kEfbGrey), cyan = colour(kEfbCyan);
    // K is 0.02 degrees of latitude, 1.2 NM, so even at 3 NM it measures 1.2 x 265.95 / 3 = 106
    // units. Its name is therefore never too long for its taxiway here, and its loss at 3.01 comes
    // from the range.
    const struct {
        double range;
        int32_t bars;
        int32_t names;
    } cases[] = {{0.5, 2, 1}, {2.0, 2, 1}, {2.01, 1, 1}, {3.0, 1, 1}, {3.01, 0, 0}};
    for (const auto& k : cases) {
        const auto r = draw(k.range);
        EXPECT_EQ(hold_bars(r, amber), k.bars) << k.range;
        // The surface outlasts the name: it is still expected at 3.01 NM, where the name and both
        // bars are gone.
        EXPECT_EQ(count(r, "line", taxiway), 1) << k.range;   // K's surface only
        EXPECT_EQ(count(r, "fill_path", cyan), k.names) << k.range;
    }
    // 20 m wide at 0.5 NM: 20 / 1852 x 265.95 / 0.5 design pixels, twice that on the test's surface.
    const auto r = draw(0.5);
    for (const gfx::DrawRecord& d : r)
        if (d.op == "line" && d.argb == amber && d.width == 4.0f) {
            // That is about 11.5 pixels, so a bar spans the taxiway's width from edge to edge.
            EXPECT_NEAR(std::fabs(d.points[1].x - d.points[0].x), 2.0 * 20.0 / 1852.0 * 265.95 / 0.5, 0.05);
        }
}

// The ring's size and the range text both follow the distance unit: 0 gives metres and kilometres,
// 1 gives feet and nautical miles. At 1 NM the text is 1.852 rounded to "1.9 KM".
TEST_F(EfbMapDraw, TheRingAndTheRangeReadInThePilotsUnits) {
    load("FULL");
    unit().map_rings_shown = 1;
    // A range of zero and an infinite one both fall back to the 0.2 NM minimum. In kilometres that
    // is 0.37, shown as "0.4 KM".
    const struct {
        uint8_t distance_unit;
        double range;
        const char* ring;
        const char* range_text;
    } cases[] = {{0, 1.0, "300m", "1.9 KM"}, {1, 1.0, "1000ft", "1.0 NM"}, {1, 0.0, "1000ft", "0.2 NM"},
                 {0, std::numeric_limits<double>::infinity(), "300m", "0.4 KM"}};
    for (const auto& k : cases) {
        unit().settings.distance_unit = k.distance_unit;
        const auto r = draw(k.range);
        EXPECT_TRUE(has_text(r, k.ring)) << k.range_text;
        EXPECT_TRUE(has_text(r, k.range_text)) << k.range_text;
        EXPECT_TRUE(has_text(r, "TEST FIELD"));
    }
    // The last case left the unit on metres, so "300m" is the label that would appear if the rings
    // were still on.
    unit().map_rings_shown = 0;
    EXPECT_FALSE(has_text(draw(1.0), "300m"));
}

// Two different causes must look the same: a map with nothing in it, and a full map with no centre
// to project around.
TEST_F(EfbMapDraw, AnUnsetCentreOrAnEmptyMapLeavesTheCompassAndTheAircraft) {
    load("NONE");
    const auto empty = draw(1.0);
    load("FULL");
    unit().map_centre = kUnsetPosition;
    const auto uncentred = draw(1.0);
    for (const auto* r : {&empty, &uncentred}) {
        EXPECT_EQ(count(*r, "line", colour(kEfbPaleGrey)), 0);
        EXPECT_EQ(count(*r, "fill_rectangle", colour(kEfbDarkGrey)), 0);   // no apron
        EXPECT_TRUE(has_text(*r, "E"));
        EXPECT_EQ(count(*r, "fill_polygon", colour(kEfbMagenta)), 1);
    }
    // Same loaded map, with just the centre put back. The aprons appearing now shows that the
    // zeros above came from the centre and not from a failed load.
    unit().map_centre = LatLon{47.0, 8.0};
    EXPECT_EQ(count(draw(1.0), "fill_rectangle", colour(kEfbDarkGrey)), 2);   // the two aprons
}

TEST_F(EfbMapDraw, AClosedRunwayIsCrossedAndLabelledInAmber) {
    load("FULL");
    const auto r = draw(1.0);
    const uint32_t amber = colour(kEfbAmber);
    // Both ends of the closed runway are checked, then both ends of the open one, so amber can't
    // be passing simply because every label has it.
    for (const char* id : {"01", "19"}) {
        const auto it = std::find_if(r.begin(), r.end(), [&](const gfx::DrawRecord& d) { return d.op == "text" && d.text == id; });
        // Stops the test when the label is missing, since the next line reads through the
        // iterator.
        ASSERT_NE(it, r.end()) << id;
        EXPECT_EQ(it->argb, amber) << id;
    }
    for (const char* id : {"09L-", "27R"}) {
        const auto it = std::find_if(r.begin(), r.end(), [&](const gfx::DrawRecord& d) { return d.op == "text" && d.text == id; });
        ASSERT_NE(it, r.end()) << id;
        EXPECT_EQ(it->argb, colour(kEfbWhite)) << id;
    }
    // 1800 m at 1 NM is 258.5 design pixels; crosses every 60 / 4 = 15 of them, from the centre both ways.
    EXPECT_GE(count(r, "line", amber), 2 * 17);
}

// Without a stop at the screen's edge, an overrun of 1e9 m would ask for chevrons in the millions.
// The smallest range, 0.2 NM, is the most enlarged view.
TEST_F(EfbMapDraw, AHugeOverrunEndsItsChevronsAtTheScreen) {
    write_raw(root.path, "navdata/MAP/LONG.map",
              "[Airport]\nRunways=1\n[Runway.0]\nLength=3000\nWidth=45\nHeading=0\nPosition=47,8\n"
              "RunwayClose=1\nSecondaryOverrun=1e9\nPrimaryBlastPad=1e9\nLength=1e9\n");
    load("LONG");
    const auto r = draw(0.2);
    // The upper bound shows that the loop ended early; the lower bound after it shows that the
    // overrun was not simply skipped.
    EXPECT_LT(r.size(), 2000u);
    EXPECT_GT(count(r, "line", colour(kEfbDarkGrey)), 20);   // chevrons still drawn
}

TEST_F(EfbMapDraw, TheAircraftAndTheCompassTurnWithTheHeading) {
    load("FULL");
    // With the aircraft on the map's centre, its apex must land exactly on the projection's
    // origin, which is lower on the page when heading-up.
    g_efb_aircraft.position = LatLon{47.0, 8.0};
    const double s = 2.0;   // the test surface's pixels per design unit
    // North-up turns the aircraft and leaves the compass still; heading-up does the reverse. N
    // runs on a circle of 30 units around (380, 80): at heading 90 it sits a quarter turn to the
    // left, at (350, 80), and at 180 it is at the bottom, (380, 110).
    struct Case {
        uint8_t north_up;
        double heading;
        double tail_dx, tail_dy;   // the base's middle from the apex, design units
        double north_x, north_y;   // the compass's N
    } cases[] = {
        {1, 0.0, 0.0, 23.49, 380.0, 50.0},
        {1, 90.0, -23.49, 0.0, 380.0, 50.0},
        {0, 90.0, 0.0, 23.49, 350.0, 80.0},    // heading-up: the nose up, north to the left
        {0, 180.0, 0.0, 23.49, 380.0, 110.0},
    };
    for (const Case& k : cases) {
        unit().map_north_up = k.north_up;
        g_efb_aircraft.irs_heading = k.heading;
        const auto r = draw(1.0);
        const auto plane = std::find_if(r.begin(), r.end(), [&](const gfx::DrawRecord& d) {
            return d.op == "fill_polygon" && d.argb == colour(kEfbMagenta);
        });
        ASSERT_NE(plane, r.end());
        ASSERT_EQ(plane->points.size(), 3u);
        // The first point is the nose; the other two are the ends of the base. Their order
        // matters, as the checks below measure from this one.
        const gfx::PointF a = plane->points[0];
        EXPECT_NEAR(a.x / s, 223.5, 0.01) << k.heading;
        EXPECT_NEAR(a.y / s, k.north_up ? 295.5 : 394.0, 0.01) << k.heading;
        // The middle of the base less the apex gives the direction of the tail, in design units.
        // At heading 90 on a north-up page it is (-23.49, 0): the tail points west.
        const double mx = (plane->points[1].x + plane->points[2].x) / 2.0 / s - a.x / s;
        const double my = (plane->points[1].y + plane->points[2].y) / 2.0 / s - a.y / s;
        EXPECT_NEAR(mx, k.tail_dx, 0.05) << int(k.north_up) << " " << k.heading;
        EXPECT_NEAR(my, k.tail_dy, 0.05) << int(k.north_up) << " " << k.heading;
        const auto n = std::find_if(r.begin(), r.end(), [](const gfx::DrawRecord& d) { return d.op == "text" && d.text == "N"; });
        ASSERT_NE(n, r.end());
        EXPECT_NEAR(n->points[0].x / s, k.north_x, 0.05) << int(k.north_up) << " " << k.heading;
        EXPECT_NEAR(n->points[0].y / s, k.north_y, 0.05) << int(k.north_up) << " " << k.heading;
    }
}

}  // namespace efb_map_draw
