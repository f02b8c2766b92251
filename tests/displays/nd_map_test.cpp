// The ND map's content: the symbol passes and their 256-symbol limit, tuned stations, VOR lines and FIX INFO,
// traffic, the position aids and the navigation performance scales with the VSD window.
#include <algorithm>
#include <cstring>

#include "nd_fixture.h"

#include "animation/animation.h"
#include "cdu/keys/nav_options.h"
#include "controls/mcp/mcp_knobs.h"
#include "displays/nd/nd_map_inputs.h"
#include "displays/pfd/pfd_records.h"
#include "displays/vsd.h"
#include "fmc/core/fix_info_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/route/route_path_state.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_rnp.h"
#include "sim/magvar.h"
#include "sim/sim_state.h"
#include "surveillance/traffic_records.h"
#include "systems/air_ground.h"

namespace nd_map_test {

namespace {

using namespace nd_test;

// Four BCD digits with the leading hundred left out: 0x1680 reads 16.80 and stands for 116.80.
constexpr uint32_t kVorFreq = 0x1680;   // 116.80
// The frequency that the NdVor cases use as a localizer, for which neither a radial nor course
// lines may appear.
constexpr uint32_t kIlsFreq = 0x1090;   // 110.90

// Extent of a recorded shape in display pixels, with y growing downwards, so bottom is the larger
// value.
struct Box {
    float left, top, right, bottom;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
};
Box box(const DrawRecord& r) {
    // Starts inside out so that the first point replaces all four sides. A record without points
    // keeps a width of -2e9 and so fails the size comparisons of the callers instead of matching
    // by accident.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const gfx::PointF& p : r.points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Picks records by exact operation name and exact colour. The result points into rs, so rs must
// outlive it: a call such as ops(nd(), ...) may be used only within the same expression, as with
// .size(), and never stored.
std::vector<const DrawRecord*> ops(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb) {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : rs)
        if (r.op == op && r.argb == argb) out.push_back(&r);
    return out;
}
// Ellipses of one colour about the size given.
int circles(const std::vector<DrawRecord>& rs, uint32_t argb, float diameter) {
    int n = 0;
    // Compares the width alone, within 0.6 pixel, and adds the comparison as 0 or 1.
    for (const DrawRecord* r : ops(rs, "ellipse", argb)) n += std::fabs(box(*r).width() - diameter) < 0.6f;
    return n;
}
// Counts polygons by corner number, whether or not the first point is repeated to close the
// outline. A triangle therefore matches 3 or 4 points, a hexagon 6 or 7 and a 12-corner shape 12
// or 13. Asking for 3 and for 4 corners overlaps at 4 points, so those two counts must not be
// added for the same colour.
int outlines(const std::vector<DrawRecord>& rs, uint32_t argb, size_t corners) {
    int n = 0;
    for (const DrawRecord* r : ops(rs, "polygon", argb)) n += r->points.size() == corners + 1 || r->points.size() == corners;
    return n;
}
// Counts single line records with a dash pattern. Dashed ellipses are separate records and do not
// count here.
int dashed_lines(const std::vector<DrawRecord>& rs, uint32_t argb) {
    int n = 0;
    for (const DrawRecord* r : ops(rs, "line", argb)) n += !r->dash.empty();
    return n;
}
// True if at least one of the matching texts has the colour. A text may be drawn several times, so
// the first match alone would not decide it.
bool text_in(const std::vector<DrawRecord>& rs, const std::string& s, uint32_t argb) {
    for (const DrawRecord* r : drawing::texts(rs, s))
        if (r->argb == argb) return true;
    return false;
}

// Takes the distance first and the bearing second, the reverse of gc_destination. Without a
// bearing the point lies due north of kHere.
LatLon ahead(double nm, double bearing = 0.0) { return gc_destination(&kHere, bearing, nm); }

// The record starts zeroed and each copy leaves out the last byte, so a text too long for its
// field is cut but still terminated.
NavaidRecord navaid(const char* ident, const char* type, const char* freq, const char* cls, LatLon at) {
    NavaidRecord n{};
    std::strncpy(n.ident, ident, sizeof n.ident - 1);
    std::strncpy(n.type, type, sizeof n.type - 1);
    std::strncpy(n.freq, freq, sizeof n.freq - 1);
    std::strncpy(n.class_letter, cls, sizeof n.class_letter - 1);
    n.position = at;
    return n;
}

// Puts the map's global inputs into a quiet baseline: no fixes, airports, traffic, predicted track
// or FIX INFO, and the optional features off. A test then switches on what it needs, and what
// appears on the map can be traced to that.
class NdMap : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        // The globals must be kept before the baseline below is written; kept later, the baseline
        // values would leak into other tests.
        restore_.keep_all(g_nd_far_navaids.entries, g_nd_near_navaids.entries, g_nd_fixes.entries, g_nd_fixes.count,
                          g_nd_airports.entries, g_nd_airports.count, g_traffic, g_tcas_highest_class, g_track_points,
                          g_fix_info, g_fix_abeam_shown, g_fix_abeam_delay, EFIS_1_ND_POS, g_vsd_band, g_gps_installed,
                          g_gps_position, g_gps_invalid, g_irs_position, g_rnp, g_anp, g_xtk_error, g_vnav_path_dev_display);
        restore_.keep_all(g_vert_rnp_ft, g_vertical_anp, g_flight_phase, g_gear_pos_nose, g_vor_latlon,
                          g_nav1_course_line, g_nav2_course_line, Transponder_Selector_Status,
                          Transponder_TCAS_Airspace_Selector_Status, g_xpdr_failed, g_tcas_below_1000, g_on_ground,
                          g_adr_altitude_valid, g_adr_airspeed_valid, g_irs_vs_valid, g_indicated_altitude,
                          g_mcp_altitude, g_dest_elevation, g_origin_runways, g_dest_runways, g_bank_deg, g_pfd_track);
        g_nd_fixes.count = g_nd_airports.count = 0;
        g_traffic = nullptr;
        g_tcas_highest_class = 0;
        // Latitude and longitude of -200 lie outside the valid range and mark a missing position,
        // here a track without a prediction.
        for (LatLon& p : g_track_points) p = LatLon{-200, -200};
        for (FixInfoRecord& r : g_fix_info) fix_info_record_reset(&r);
        EFIS_1_ND_POS = 0;
        g_options.TCASRangeRing = 0;
        g_options.ND_AllTCAS = 0;
        g_options.NPS = 0;
        g_options.STDfix = 0;
        g_gear_pos_nose = 0;
        g_tcas_below_1000 = 0;
        Transponder_Selector_Status = 0;
        Transponder_TCAS_Airspace_Selector_Status = 0;
        g_xpdr_failed[0] = g_xpdr_failed[1] = 0;
        // Marks a missing cross-track error. NavigationPerformanceTexts checks that no text is
        // drawn for it.
        g_xtk_error = -100000;
        g_vnav_path_dev_display = kNoVpathDeviation;
        g_flight_phase = FlightPhase::Climb;
        // Own altitude. target() adds its height difference to the same 10000 ft, so the two
        // numbers must change together or the relative altitudes in the traffic tests will be
        // wrong.
        drawing::set_token(kTokAltitude, 10000);
    }
    // NAV 1 (the left side with the transfer switch in NORMAL) on a VOR it receives.
    void tune_nav1(const char* ident, uint32_t bcd = kVorFreq, double signal = 1) {
        drawing::set_token(kTokNav1Frequency, bcd);
        drawing::set_token(kTokNav1Signal, signal);
        set_ident(kTokNav1Ident, ident);
    }
    // Owns the nodes that g_traffic points to. They live as long as the fixture, so g_traffic has
    // to be cleared or restored before the fixture goes away.
    std::vector<TrafficTarget> targets_;
    // Copies the list and then links the copies, since the links have to be addresses inside
    // targets_. A further call replaces the nodes, so pointers from an earlier list no longer
    // hold. An empty list gives a null head.
    void traffic(const std::vector<TrafficTarget>& list) {
        targets_ = list;
        for (size_t i = 0; i < targets_.size(); ++i) {
            // Overwrites whatever links the caller's targets had. The last node gets a null next,
            // which ends the walk.
            targets_[i].next = i + 1 < targets_.size() ? &targets_[i + 1] : nullptr;
            targets_[i].prev = i ? &targets_[i - 1] : nullptr;
        }
        g_traffic = targets_.empty() ? nullptr : &targets_[0];
    }
};

// Places a target due north at a height relative to the own 10000 ft. In the cases below class 4
// is shown as an RA in red, class 3 as a TA in amber, and classes 1 and 2 stand for other traffic.
TrafficTarget target(double nm, double feet_above, int32_t cls, double vs = 0, const char* name = "ABC123") {
    const LatLon at = ahead(nm);
    TrafficTarget t{};
    t.latitude = at.lat;
    t.longitude = at.lon;
    t.altitude = float(10000 + feet_above);
    std::strncpy(t.callsign, name, sizeof t.callsign);
    t.threat_class = cls;
    t.vertical_speed = vs;
    return t;
}

// ---- Symbols ----------------------------------------------------------------------------------------------

TEST_F(NdMap, SymbolPassesAndTheirLimit) {
    const uint32_t cyan = colour(kPalCyan), green = colour(kPalGreen);
    struct Case {
        const char* what;
        std::function<void()> set;
        // Expected numbers of shapes on the display. Triangles stand for waypoints and for class N
        // navaids, and green means the navaid is tuned.
        int cyan_triangles, cyan_hexagons, green_symbols, airports;
        bool excess;
    };
    // Spaces the navaids 0.01 NM apart on bearing 10, so that 255 of them run from 2 to 4.54 NM
    // and stay close enough to be drawn.
    auto fill_high = [](int n) {
        for (int i = 0; i < n; ++i)
            g_nd_far_navaids.entries[i] = navaid("V", "VOR", "112.00", "H", ahead(2 + 0.01 * i, 10));
        g_nd_far_navaids.count = n;
    };
    auto one_fix = [] {
        g_nd_fixes.entries[0] = NdFix{"FIXA", ahead(3, 350)};
        g_nd_fixes.count = 1;
    };
    auto one_airport = [] {
        g_nd_airports.entries[0] = AirportRecord{0, "KSEA", ahead(4, 20)};
        g_nd_airports.count = 1;
    };
    // The limit takes effect on reaching 256, not on passing it. With 255 navaids the waypoint is
    // number 256: it is still drawn, the message appears and the airport is dropped. With 253
    // navaids the total is 253 + 1 + 1 = 255 and nothing is lost.
    const Case cases[] = {
        {"255 navaids, the first waypoint makes 256: no airport, EXCESS DATA",
         [&] { fill_high(255); one_fix(); one_airport(); EFIS_1_ND_STA = EFIS_1_ND_WPT = EFIS_1_ND_ARPT = 1; },
         1, 255, 0, 0, true},
        {"253 navaids: the waypoint and the airport both fit",
         [&] { fill_high(253); one_fix(); one_airport(); EFIS_1_ND_STA = EFIS_1_ND_WPT = EFIS_1_ND_ARPT = 1; },
         1, 253, 0, 1, false},
        {"a low navaid on the tuned frequency without a station: green",
         [&] {
             // Its frequency text equals kVorFreq, which is enough to colour the symbol green
             // although there is neither a signal nor an ident.
             g_nd_near_navaids.entries[0] = navaid("BFI", "VOR", "116.80", "L", ahead(3));
             g_nd_near_navaids.count = 1;
             tune_nav1("", kVorFreq, 0);
             g_nav1_course_line = 1;   // but no station found for it
         },
         0, 0, 1, 0, false},
        {"STA off: only the tuned navaid",
         [&] {
             g_nd_far_navaids.entries[0] = navaid("SEA", "VOR", "116.80", "H", ahead(3));
             // Differs from the tuned 116.80, so with STA off this navaid must not appear while
             // SEA does.
             g_nd_far_navaids.entries[1] = navaid("PAE", "VOR", "110.60", "H", ahead(4));
             g_nd_far_navaids.count = 2;
             tune_nav1("SEA");
         },
         0, 0, 1, 0, false},
        {"range index 7: no waypoints",
         [&] { one_fix(); EFIS_1_ND_WPT = 1; EFIS_1_ND_Range = 7; }, 0, 0, 0, 0, false},
        {"class N with STA only: nothing",
         [&] {
             // A class N navaid belongs to the waypoint switch: STA alone does not show it, and
             // the next case adds WPT to get its triangle.
             g_nd_near_navaids.entries[0] = navaid("NDB", "NDB", "350.0", "N", ahead(3));
             g_nd_near_navaids.count = 1;
             EFIS_1_ND_STA = 1;
         },
         0, 0, 0, 0, false},
        {"class N with WPT: a triangle only",
         [&] {
             g_nd_near_navaids.entries[0] = navaid("NDB", "NDB", "350.0", "N", ahead(3));
             g_nd_near_navaids.count = 1;
             EFIS_1_ND_STA = EFIS_1_ND_WPT = 1;
         },
         1, 0, 0, 0, false},
        {"no navigation position: the MAP flag and no symbols",
         [&] { fill_high(3); EFIS_1_ND_STA = 1; g_position = LatLon{-200, -200}; }, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the changes of one case before the next. The navaid and fix entries are not kept
        // here, only their counts, so each case has to write the entries that its own counts
        // cover.
        Restore local;
        local.keep_all(EFIS_1_ND_STA, EFIS_1_ND_WPT, EFIS_1_ND_ARPT, EFIS_1_ND_Range, g_position, g_token_vars,
                       g_nd_far_navaids.count, g_nd_near_navaids.count, g_nd_fixes.count, g_nd_airports.count,
                       g_nav1_course_line);
        c.set();
        const auto rs = nd();
        EXPECT_EQ(outlines(rs, cyan, 3), c.cyan_triangles);
        EXPECT_EQ(outlines(rs, cyan, 6), c.cyan_hexagons);
        // Accepts either outline for a tuned navaid, as the number of corners depends on its type.
        // The 6- and 12-corner counts cannot overlap.
        EXPECT_EQ(outlines(rs, green, 6) + outlines(rs, green, 12), c.green_symbols);
        // Airports are recognised as circles 14 pixels wide.
        EXPECT_EQ(circles(rs, cyan, 14), c.airports);
        EXPECT_EQ(has_text(rs, "EXCESS DATA"), c.excess);
        // Matters for the case that sets the course line flag without a station: the flag alone
        // must not draw a line.
        EXPECT_EQ(dashed_lines(rs, green), 0);
        // Ties the amber flag to the position in both directions: it shows when the position is
        // invalid and stays away in the other cases.
        EXPECT_EQ(text_in(rs, "MAP", colour(kPalAmber)), !latlon_valid(&g_position));
    }
}

TEST_F(NdMap, NavaidOutlineFollowsTheTypeText) {
    const uint32_t cyan = colour(kPalCyan);
    struct Case {
        const char* type;
        size_t corners;
        int inner_lines;
    };
    // The 12-corner outline goes with the types that name DME or end in D, and VORD adds three
    // inner lines. VORTAC keeps the plain hexagon, so the type text has to be told apart by more
    // than its first three letters.
    const Case cases[] = {{"VORD", 12, 3}, {"DME", 12, 0}, {"VOR", 6, 0}, {"VORTAC", 6, 0}};
    EFIS_1_ND_STA = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        g_nd_far_navaids.entries[0] = navaid("SEA", c.type, "116.80", "H", ahead(3));
        g_nd_far_navaids.count = 1;
        const auto rs = nd();
        EXPECT_EQ(outlines(rs, cyan, c.corners), 1);
        // Counts the cyan lines of the whole display, which works because nothing else in this
        // setup draws any. Switching on another cyan feature here would upset the count.
        EXPECT_EQ(int(ops(rs, "line", cyan).size()), c.inner_lines);
        // The ident is anchored 8 pixels to the right of and below the projected symbol.
        const MapPoint p = nd_project_position(0, 0, 0, 4, ahead(3));
        EXPECT_TRUE(has_text_at(rs, "SEA", float(p.x + 8), float(p.y + 8)));
    }
}

TEST_F(NdMap, LongIdentsAndNonFinitePositionsAreBounded) {
    EFIS_1_ND_STA = EFIS_1_ND_WPT = 1;
    NavaidRecord& n = g_nd_far_navaids.entries[0];
    n = navaid("", "VOR", "116.80", "H", ahead(3));
    // Fills the field to its last byte. Reading it as an ordinary C string would run on into the
    // next field, so the drawn text must stop at the field size.
    std::memset(n.ident, 'Q', sizeof n.ident);   // no terminating zero
    // A NaN fails ordinary range comparisons without an error, so it has to be rejected explicitly
    // before it reaches the projection.
    g_nd_far_navaids.entries[1] = navaid("BAD", "VOR", "116.80", "H", LatLon{NAN, -122.3});
    g_nd_far_navaids.count = 2;
    g_nd_fixes.entries[0] = NdFix{"", ahead(2)};
    std::memset(g_nd_fixes.entries[0].ident, 'F', sizeof g_nd_fixes.entries[0].ident);
    g_nd_fixes.count = 1;
    const auto rs = nd();
    EXPECT_TRUE(has_text(rs, std::string(sizeof n.ident, 'Q')));
    EXPECT_TRUE(has_text(rs, std::string(8, 'F')));
    EXPECT_FALSE(has_text(rs, "BAD"));
}

TEST_F(NdMap, TcasRangeRingAtThreeMiles) {
    g_options.TCASRangeRing = 1;
    EFIS_1_TFC = 1;
    const auto rs = nd();
    const uint32_t white = colour(kPalWhite);
    // Four small circles and the eight diamonds counted below make up the twelve marks of the
    // ring.
    EXPECT_EQ(circles(rs, white, 5), 4);
    // Expected radius of the ring in pixels, from the same conversion that the map uses.
    const double r = nd_nm_to_pixels(0, 3, 0, 4);
    int diamonds = 0;
    for (const DrawRecord* d : ops(rs, "fill_polygon", white)) {
        const Box b = box(*d);
        // Offset of the diamond's middle from the aircraft symbol at x = 350. The height of that
        // point depends on the display layout and so is looked up.
        const double dx = (b.left + b.right) / 2 - 350, dy = (b.top + b.bottom) / 2 - nd_layout_value(NdMode::kMap, 4, 0, 0, 0, 1);
        // Both conditions are needed: the distance puts the mark on the ring within half a pixel,
        // and the width of 5 leaves out other white filled polygons.
        diamonds += std::fabs(std::hypot(dx, dy) - r) < 0.5 && std::fabs(b.width() - 5) < 0.2;
    }
    EXPECT_EQ(diamonds, 8);
    EFIS_1_ND_Range = 8;
    EXPECT_EQ(circles(nd(), white, 5), 0);
}

// ---- VOR lines and FIX INFO -------------------------------------------------------------------------------

class NdVor : public NdMap {
protected:
    void SetUp() override {
        NdMap::SetUp();
        // A receivable VOR at 4 NM on bearing 30. The radial and the station position set below
        // have to agree with this place.
        g_nd_far_navaids.entries[0] = navaid("SEA", "VOR", "116.80", "H", ahead(4, 30));
        g_nd_far_navaids.count = 1;
        tune_nav1("SEA");
        // The token holds a full turn as 65536, so 210 degrees is about 38229. The station bears
        // 30 degrees, and 30 + 180 = 210 is the radial on which the aircraft lies.
        drawing::set_token(kTokVor1Radial, 65536.0 * 210 / 360);
        drawing::set_token(kTokNav1Course, 90);
        // Zero variation keeps the drawn numbers equal to the inputs: radial 210 and course 090.
        drawing::set_token(kTokVor1Var, 0);
        const LatLon s = ahead(4, 30);
        // First index is the receiver, second is latitude or longitude. The course lines need this
        // position as well as their flag.
        g_vor_latlon[0][0] = s.lat;
        g_vor_latlon[0][1] = s.lon;
        g_nav1_course_line = 1;
        EFIS_1_ND_POS = 1;
    }
};

TEST_F(NdVor, RadialAndCourseLines) {
    const uint32_t green = colour(kPalGreen);
    struct Case {
        const char* what;
        std::function<void()> set;
        bool radial;
        int course_lines;
    };
    // The radial and the course lines are switched separately: POS controls the first, the flag
    // controls the second, while a localizer frequency or a receiver that is not operating removes
    // both.
    const Case cases[] = {
        {"tuned VOR received", [] {}, true, 2},
        {"localizer frequency: none", [&] { tune_nav1("SEA", kIlsFreq); }, false, 0},
        {"POS off: no radial, the course lines stay", [] { EFIS_1_ND_POS = 0; }, false, 2},
        {"no course line flag", [] { g_nav1_course_line = 0; }, true, 0},
        {"receiver not operating", [] { g_vor_status[0] = 2; }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore local;
        local.keep_all(g_token_vars, EFIS_1_ND_POS, g_nav1_course_line, g_vor_status);
        c.set();
        const auto rs = nd();
        EXPECT_EQ(text_in(rs, "R-210", green), c.radial);
        EXPECT_EQ(dashed_lines(rs, green), c.course_lines);
        // A course of 90 has its reciprocal at 90 + 180 = 270, and both labels must be present
        // exactly when the two lines are.
        EXPECT_EQ(text_in(rs, "090", green) && text_in(rs, "270", green), c.course_lines == 2);
    }
}

TEST_F(NdVor, CourseLinesAtLeast400Long) {
    const uint32_t green = colour(kPalGreen);
    struct Case {
        uint8_t rose;
        float length;   // both parts: twice the map radius, at least 400
    };
    // With the expanded rose the map radius is 361, so a line is 2 * 361 = 722 long. With the full
    // rose twice the radius falls short of 400 and the minimum applies.
    const Case cases[] = {{0, 722}, {1, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rose));
        EFIS_1_full_compass_rose = c.rose;
        std::vector<float> lengths;
        const auto rs = nd();
        for (const DrawRecord* r : ops(rs, "line", green))
            if (!r->dash.empty()) lengths.push_back(std::hypot(r->points[1].x - r->points[0].x, r->points[1].y - r->points[0].y));
        // Stops the test here on a wrong count, since the two checks below index the vector.
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_NEAR(lengths[0], c.length, 0.5);
        EXPECT_NEAR(lengths[1], c.length, 0.5);
    }
}

TEST_F(NdMap, FixInfoPagesCirclesAndRadials) {
    const uint32_t green = colour(kPalGreen);
    // Turns the map north up, so that a line due north becomes vertical and can be found by its
    // equal x values.
    g_map_heading[0] = 0;
    const LatLon fix = ahead(3, 0);
    for (int i = 0; i < 3; ++i) {
        FixInfoRecord& r = g_fix_info[i];
        std::snprintf(r.ident, sizeof r.ident, "FX%d", i);
        std::snprintf(r.name, sizeof r.name, "FX%d", i);
        r.kind = 1;
        // Spreads the fixes at bearings 0, 120 and 240 so that their circles and labels stay
        // apart.
        r.position = ahead(3, 120.0 * i);
    }
    FixInfoRecord& r = g_fix_info[0];
    r.position = fix;
    r.entries[0].distance = 2;
    r.entries[0].distance_entered = 1;
    // The magnetic radial that points due north, and radial 0.
    const double north = std::fmod(magvar_at(&fix) + 360.0, 360.0);
    r.entries[1].radial = north;
    r.entries[1].radial_entered = 1;
    // Zero is a real radial, so the entered flag and not the value has to decide whether a line is
    // drawn.
    g_fix_info[2].entries[0].radial = 0;
    g_fix_info[2].entries[0].radial_entered = 1;
    // A negative radial is rejected even though it is marked as entered. The count of two dashed
    // lines below depends on this.
    g_fix_info[1].entries[0].radial = -1;
    g_fix_info[1].entries[0].radial_entered = 1;
    auto rs = nd();
    // One 26-pixel circle for each of the three fixes. The distance circle has another size and is
    // identified by its dashes instead.
    EXPECT_EQ(circles(rs, green, 26), 3);
    EXPECT_TRUE(text_in(rs, "2", green));
    int dashed_circles = 0;
    for (const DrawRecord* e : ops(rs, "ellipse", green)) dashed_circles += !e->dash.empty();
    EXPECT_EQ(dashed_circles, 1);
    EXPECT_EQ(dashed_lines(rs, green), 2);
    EXPECT_TRUE(text_in(rs, "R000", green));
    char name[8];
    // The label shows whole degrees with the fraction cut off, not rounded, so 15.7 becomes R015.
    std::snprintf(name, sizeof name, "R%03d", int(north));
    const auto labels = drawing::texts(rs, name);
    ASSERT_FALSE(labels.empty());
    // Due north on a north-up map: the line runs to the frame's top, its label turned by 90 degrees.
    const DrawRecord* line = nullptr;
    for (const DrawRecord* d : ops(rs, "line", green))
        if (!d->dash.empty() && std::fabs(d->points[0].x - d->points[1].x) < 0.01) line = d;
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->points[1].y, 0, 0.5);
    const float mx = (line->points[0].x + line->points[1].x) / 2, my = (line->points[0].y + line->points[1].y) / 2;
    const DrawRecord* label = labels[0];
    // The same text may appear elsewhere on the map, so the check takes the one nearest in height
    // to the middle of the line.
    for (const DrawRecord* l : labels)
        if (std::fabs(l->points[0].y - my) < std::fabs(label->points[0].y - my)) label = l;
    // The label is anchored one pixel beside the line, on either side, and level with its middle.
    EXPECT_NEAR(std::fabs(label->points[0].x - mx), 1, 0.05);
    EXPECT_NEAR(label->points[0].y, my, 0.05);
    // With this option one of the three fixes is no longer drawn.
    g_options.STDfix = 1;
    EXPECT_EQ(circles(nd(), green, 26), 2);
}

// ---- Traffic ----------------------------------------------------------------------------------------------

TEST_F(NdMap, TrafficTable) {
    const uint32_t white = colour(kPalWhite), amber = colour(kPalAmber), red = colour(kPalRed);
    // Adds up the four symbol shapes by colour: white outlines, white filled polygons, amber
    // filled ellipses and red filled rectangles. Other parts of the map use some of these too, so
    // the number means something only as a difference from a drawing without traffic.
    auto shapes = [&](const std::vector<DrawRecord>& rs) {
        return outlines(rs, white, 4) + int(ops(rs, "fill_polygon", white).size()) +
               int(ops(rs, "fill_ellipse", amber).size()) + int(ops(rs, "fill_rectangle", red).size());
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<TrafficTarget> list;
        std::string text;   // drawn
        uint32_t text_colour;
        int symbols;        // white, amber and red symbol shapes
        std::string absent;
    };
    // The tag shows hundreds of feet, rounded: 449 gives 04, 450 gives 05 and -49 gives 00 without
    // a sign. Selector 1 includes 2700 ft and leaves out 2701. List entries hold the threat, the
    // distance in NM and the hundreds of feet, as in RA 3.2 -03 for 300 ft below.
    const Case cases[] = {
        {"449 ft above", [] {}, {target(2, 449, 2)}, " +04", white, 1, ""},
        {"450 ft above", [] {}, {target(2, 450, 2)}, " +05", white, 1, ""},
        {"49 ft below", [] {}, {target(2, -49, 2)}, " 00", white, 1, ""},
        {"selector 1 at 2700 ft", [] { Transponder_TCAS_Airspace_Selector_Status = 1; }, {target(2, 2700, 2)},
         " +27", white, 1, ""},
        {"selector 1 at 2701 ft", [] { Transponder_TCAS_Airspace_Selector_Status = 1; }, {target(2, 2701, 2)}, "",
         white, 0, " +27"},
        {"all traffic at 2701 ft", [] { Transponder_TCAS_Airspace_Selector_Status = 1; g_options.ND_AllTCAS = 1; },
         {target(2, 2701, 2)}, " +27", white, 1, ""},
        {"RA below, gear down: listed, no symbol", [] { g_gear_pos_nose = 100; }, {target(3.2, -300, 4)},
         "RA 3.2 -03", red, 0, ""},
        {"RA below, gear down, low: neither", [] { g_gear_pos_nose = 100; g_tcas_below_1000 = 1; },
         {target(3.2, -300, 4)}, "", red, 0, "RA 3.2 -03"},
        {"TA below, gear down, low: listed", [] { g_gear_pos_nose = 100; g_tcas_below_1000 = 1; },
         {target(3.2, -300, 3)}, "TA 3.2 -03", amber, 0, ""},
        {"IFR6000 below, gear down: a symbol, never listed", [] { g_gear_pos_nose = 100; },
         {target(2, -300, 4, 0, "IFR6000")}, " -03", red, 1, "RA 2.0 -03"},
        {"TA off the map: OFFSCALE amber", [] {}, {target(40, 0, 3)}, "OFFSCALE", amber, 0, ""},
        {"RA off the map: OFFSCALE red", [] {}, {target(40, 0, 4)}, "OFFSCALE", red, 0, ""},
        {"other traffic without TFC: nothing", [] { EFIS_1_TFC = 0; }, {target(2, 0, 1)}, "", white, 0, " 00"},
        {"test: TRAFFIC only", [] { g_tcas_test_timer = 100; }, {target(2, 0, 4)}, "TRAFFIC", red, 0, " 00"},
        {"RA: TRAFFIC red", [] { g_tcas_highest_class = 4; }, {target(2, 0, 4)}, "TRAFFIC", red, 1, ""},
        {"transponder failed: no symbols", [] { g_xpdr_failed[0] = 1; }, {target(2, 0, 4)}, "", red, 0, " 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restore local;
        local.keep_all(Transponder_TCAS_Airspace_Selector_Status, g_options, g_gear_pos_nose, g_tcas_below_1000,
                       EFIS_1_TFC, g_tcas_test_timer, g_tcas_highest_class, g_xpdr_failed);
        // Set before the case runs so that a case can switch it off again.
        EFIS_1_TFC = 1;
        c.set();
        g_traffic = nullptr;
        // Baseline with the switches of the case already applied but no traffic, so that shapes
        // caused by the switches cancel out in the difference below.
        const int before = shapes(nd());
        traffic(c.list);
        const auto rs = nd();
        if (!c.text.empty()) {
            EXPECT_TRUE(text_in(rs, c.text, c.text_colour));
        }
        if (!c.absent.empty()) {
            EXPECT_FALSE(has_text(rs, c.absent));
        }
        EXPECT_EQ(shapes(rs) - before, c.symbols);
        g_traffic = nullptr;
    }
}

TEST_F(NdMap, TrafficTagPlaceAndArrows) {
    EFIS_1_TFC = 1;
    const uint32_t white = colour(kPalWhite);
    struct Case {
        double feet, vs;
        float tag_dy;
        int arrows;   // open arrow heads
    };
    // The tag stands 14 pixels above a higher target and 16 below a lower one. At -49 ft the text
    // reads 00, yet the tag is below, so the unrounded difference picks the side. The arrow starts
    // at 500 ft/min in either direction; 499 gives none.
    const Case cases[] = {{449, 500, -14, 1}, {-49, 499, 16, 0}, {-300, -500, 16, 1}};
    g_traffic = nullptr;
    // Open arrow heads share their record type with other white drawing, so the number without
    // traffic is subtracted later.
    const size_t before = ops(nd(), "lines", white).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feet);
        traffic({target(2, c.feet, 2, c.vs)});
        const auto rs = nd();
        const MapPoint p = nd_project_position_plan(0, 0, 0, 4, ahead(2));
        // Derives the expected tag from the height of the case: 449 gives +04, -300 gives -03 and
        // -49 gives 00. A new case outside these values needs its own text here.
        const auto tags = drawing::texts(rs, c.feet > 0 ? " +04" : c.feet < -100 ? " -03" : " 00");
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_TRUE(near_point(tags[0]->points[0], {float(p.x), float(p.y + c.tag_dy)}));
        EXPECT_EQ(ops(rs, "lines", white).size() - before, size_t(c.arrows));
    }
    g_traffic = nullptr;
}

TEST_F(NdMap, TrafficListWalkIsBounded) {
    EFIS_1_TFC = 1;
    traffic({target(2, 500, 2), target(3, 600, 2)});
    // The list now runs in a circle without a null end. Drawing can finish only if the walk counts
    // its steps, and the limit also bounds how often the +05 tag can appear.
    targets_[1].next = &targets_[0];   // a loop
    const auto rs = nd();
    EXPECT_LE(drawing::texts(rs, " +05").size(), size_t(kTrafficMaxTargets));
    targets_[0].latitude = NAN;
    // Opens the loop again, so the second drawing tests the NaN latitude on an ordinary list.
    targets_[1].next = nullptr;
    EXPECT_FALSE(has_text(nd(), " +05"));
    g_traffic = nullptr;
}

// ---- Aids -------------------------------------------------------------------------------------------------

TEST_F(NdMap, TrendVectorPieces) {
    // One point per second at 250 kt, which is 250 / 3600 or about 0.07 NM apart. The index is
    // thus the time in seconds.
    for (int i = 0; i < kTrackPoints; ++i) g_track_points[i] = ahead(i * 250.0 / 3600.0);
    const uint32_t white = colour(kPalWhite);
    // Lines that start at a projected track point: the second in which each starts.
    auto track_lines = [&] {
        std::vector<int> starts;
        const auto rs = nd();
        for (const DrawRecord* r : ops(rs, "line", white)) {
            for (int i = 0; i < kTrackPoints; ++i) {
                const MapPoint p = nd_project_position(0, 0, 0, 4, g_track_points[i]);
                // Matches the start of a line and not its end, so the result names the second at
                // which the line leaves.
                if (near_point(r->points[0], {float(p.x), float(p.y)}, 0.01)) {
                    starts.push_back(i);
                    // One start per line is enough; without leaving the loop a line could be
                    // counted twice.
                    break;
                }
            }
        }
        return starts;
    };
    struct Case {
        uint8_t range;
        size_t lines;
    };
    // Each piece spans 26 points and so has 25 lines. The range indices 4, 5 and 6 show one, two
    // and three pieces.
    const Case cases[] = {{4, 25}, {5, 50}, {6, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.range));
        EFIS_1_ND_Range = c.range;
        const auto starts = track_lines();
        EXPECT_EQ(starts.size(), c.lines);
        // Seconds 4-29, then 34-59, then 64-89: no line leaves the last point of a piece.
        for (int s : starts) EXPECT_TRUE(s != 29 && s != 59 && s >= 4 && !(s > 29 && s < 34) && !(s > 59 && s < 64)) << s;
    }
    for (LatLon& p : g_track_points) p = LatLon{-200, -200};   // no prediction (60 kt or less)
    EXPECT_TRUE(track_lines().empty());
}

TEST_F(NdMap, PositionSymbolsAndAltitudeArc) {
    const uint32_t white = colour(kPalWhite), green = colour(kPalGreen);
    EFIS_1_ND_POS = 1;
    g_gps_installed = 1;
    g_gps_invalid[0] = g_gps_invalid[1] = 0;
    // Equal GPS positions are merged into one circle. Moving the second by 0.2 NM below separates
    // them into two, while the IRS position adds no circle of this size.
    g_gps_position[0] = g_gps_position[1] = ahead(1);
    g_irs_position[0] = ahead(1.5);
    EXPECT_EQ(circles(nd(), white, 8), 1);
    g_gps_position[1] = ahead(1.2);
    EXPECT_EQ(circles(nd(), white, 8), 2);
    EFIS_1_ND_POS = 0;

    struct Case {
        const char* what;
        double vs, altitude;
        int32_t mcp;
        uint8_t range;
        bool arc;
    };
    // The arc lies where the selected altitude is reached. From 10000 to 48160 ft at 1000 ft/min
    // takes 38.16 minutes, which at 250 kt is 159 NM; 48500 ft takes 38.5 minutes or 160.4 NM and
    // is too far. The vertical speed must also point towards the selected altitude.
    const Case cases[] = {
        {"climbing 1000 ft/min to 2000 ft above", 1000, 10000, 12000, 4, true},
        {"vertical speed 100", 100, 10000, 12000, 4, false},
        {"difference 200 ft", 1000, 10000, 10200, 4, false},
        {"level-off 159 NM ahead", 1000, 10000, 48160, 9, true},
        {"level-off 160.4 NM ahead", 1000, 10000, 48500, 9, false},
        {"climbing with the MCP below", 1000, 10000, 8000, 4, false},
        {"descending to the MCP below", -1000, 10000, 8000, 4, true},
    };
    // Airborne with valid altitude, airspeed and vertical speed throughout, so that the values of
    // a case alone decide about the arc.
    g_on_ground[0] = 0;
    g_adr_altitude_valid[0] = g_adr_airspeed_valid[0] = g_irs_vs_valid[0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_adiru[0].vertical_speed = c.vs;
        g_indicated_altitude[0].value = c.altitude;
        g_mcp_altitude = c.mcp;
        EFIS_1_ND_Range = c.range;
        EXPECT_EQ(ops(nd(), "arc", green).size(), c.arc ? 1u : 0u);
    }
}

// ---- Navigation performance and VSD -----------------------------------------------------------------------

TEST_F(NdMap, NavigationPerformanceTexts) {
    const uint32_t amber = colour(kPalAmber), green = colour(kPalGreen), white = colour(kPalWhite);
    g_options.NPS = 1;
    // Equal values already count as not meeting the requirement: the text is amber until the
    // actual value is below the required one.
    g_rnp = g_anp = 0.30;
    auto rs = nd();
    EXPECT_TRUE(text_in(rs, "0.30", amber));
    EXPECT_FALSE(text_in(rs, "0.30", green));
    g_anp = 0.10;
    EXPECT_TRUE(text_in(nd(), "0.30", green));

    struct Case {
        double xtk;
        const char* text;
    };
    // The error is rounded to a tenth, so 0.04 becomes 0.0 and loses its side letter, while 0.05
    // becomes 0.1 R. Negative values read L, and 250 is capped at 99.9.
    const Case cases[] = {{0.04, "0.0"}, {0.05, "0.1 R"}, {-2.34, "2.3 L"}, {250, "99.9 R"}, {-100000, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xtk);
        g_xtk_error = c.xtk;
        rs = nd();
        const float cy = float(nd_layout_value(NdMode::kMap, 4, 0, 0, 0, 1));
        if (c.text) {
            EXPECT_TRUE(has_text_at(rs, c.text, 350, cy + 30));
            EXPECT_TRUE(text_in(rs, c.text, white));
        } else {
            // With no cross-track error the place below the aircraft symbol must stay free of any
            // text, not just of a number.
            for (const DrawRecord& r : rs) EXPECT_FALSE(r.op == "text" && near_point(r.points[0], {350, cy + 30}));
        }
    }
}

TEST_F(NdMap, VerticalPathIndicator) {
    const uint32_t magenta = colour(kPalMagenta);
    g_flight_phase = FlightPhase::Descent;
    struct Case {
        double deviation;
        const char* text;
        float text_y, pointer_y;
    };
    // The scale is centred at y = 415 and moves 23 pixels for 200 ft, so 20 ft gives 2.3. At 900
    // ft it would move 103.5 but stops at 46, hence 461. Small deviations such as 20 ft show no
    // number; a positive one stands below the scale and a negative one above.
    const Case cases[] = {{900, "900", 471, 461}, {-200, "200", 360, 415 - 23}, {20, nullptr, 0, 415 + 2.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviation);
        g_vnav_path_dev_display = c.deviation;
        const auto rs = nd();
        if (c.text) {
            EXPECT_TRUE(has_text_at(rs, c.text, 525 + 148, c.text_y));
        }
        std::vector<const DrawRecord*> diamonds;
        for (const DrawRecord* d : ops(rs, "polygon", magenta))
            if (std::fabs(box(*d).left - (525 + 151)) < 0.1) diamonds.push_back(d);
        ASSERT_EQ(diamonds.size(), 1u);
        // The pointer reaches 4 pixels above its middle, so adding 4 to the top gives the position
        // on the scale.
        EXPECT_NEAR(box(*diamonds[0]).top + 4, c.pointer_y, 0.1);
    }
    // The deviation of 20 ft from the last case is still set, so the flight phase alone has to
    // remove the pointer.
    g_flight_phase = FlightPhase::Cruise;
    const auto rs = nd();
    for (const DrawRecord* d : ops(rs, "polygon", magenta)) EXPECT_GT(std::fabs(box(*d).left - (525 + 151)), 0.1);
}

TEST_F(NdMap, VsdWindowAndCorridor) {
    const uint32_t cyan = colour(kPalCyan);
    EFIS_1_VSD = 1;
    // Cleared first, so that the values checked below can come only from the drawing that follows.
    g_vsd_band[0] = VsdBand{};
    auto rs = nd();
    bool window = false;
    for (const DrawRecord* r : ops(rs, "fill_rectangle", colour(kPalBackground))) {
        const Box b = box(*r);
        window |= b.left == 0 && b.top == 375 && b.width() == 700 && b.height() == 150;
    }
    EXPECT_TRUE(window);
    // The band is the window less a border of one pixel on each side: 700 by 150 at (0, 375)
    // becomes 698 by 148 at (1, 376).
    EXPECT_FLOAT_EQ(g_vsd_band[0].x, 1);
    EXPECT_FLOAT_EQ(g_vsd_band[0].y, 376);
    EXPECT_FLOAT_EQ(g_vsd_band[0].width, 698);
    EXPECT_FLOAT_EQ(g_vsd_band[0].height, 148);
    EXPECT_EQ(dashed_lines(rs, cyan), 2);
    g_vsd_band[0] = VsdBand{};
    // Here the window takes the right half: 350 wide from x = 350, which less the border gives 351
    // and 348.
    rs = nd(5, 0, 1);
    EXPECT_FLOAT_EQ(g_vsd_band[0].x, 351);
    EXPECT_FLOAT_EQ(g_vsd_band[0].width, 348);

    // Low near the destination runway of the active route: no corridor; in cruise it shows.
    g_active_route = 1;
    // With 3000 ft indicated the aircraft is 2600 ft above the runway, whose threshold is 5 NM
    // ahead.
    g_dest_elevation = 400;
    g_indicated_altitude[0].value = 3000;
    RunwayRecord& rw = g_dest_runways[0][0];
    rw = RunwayRecord{};
    std::strcpy(rw.designator, "16L");
    rw.threshold = ahead(5);
    g_flight_phase = FlightPhase::Descent;
    EXPECT_EQ(dashed_lines(nd(), cyan), 0);
    // Nothing else changes from the drawing before, so the phase alone brings the two corridor
    // lines back.
    g_flight_phase = FlightPhase::Cruise;
    EXPECT_EQ(dashed_lines(nd(), cyan), 2);

    g_vsd_band[0] = VsdBand{};
    g_nd_mode[0] = NdMode::kPlan;   // PLAN
    nd();
    // In PLAN no band is written, so the cleared width remains.
    EXPECT_FLOAT_EQ(g_vsd_band[0].width, 0);
}

}  // namespace

namespace {

using namespace nd_test;

// Draws the separately tested features together and compares the picture with a stored image,
// which catches overlaps and drawing order that the record checks do not look at.
TEST_F(NdMap, GoldenMapWithSymbolsAndTraffic) {
    EFIS_1_ND_STA = EFIS_1_ND_WPT = EFIS_1_ND_ARPT = EFIS_1_TFC = EFIS_1_ND_POS = 1;
    g_options.TCASRangeRing = g_options.NPS = 1;
    g_nd_far_navaids.entries[0] = navaid("SEA", "VORD", "116.80", "H", ahead(6, 20));
    g_nd_far_navaids.entries[1] = navaid("PAE", "VOR", "110.60", "H", ahead(8, 340));
    g_nd_far_navaids.count = 2;
    g_nd_near_navaids.entries[0] = navaid("BF", "NDB", "362.0", "N", ahead(4, 300));
    g_nd_near_navaids.count = 1;
    g_nd_fixes.entries[0] = NdFix{"ALKIA", ahead(5, 355)};
    g_nd_fixes.count = 1;
    g_nd_airports.entries[0] = AirportRecord{0, "KBFI", ahead(7, 5)};
    g_nd_airports.count = 1;
    tune_nav1("SEA");
    // The bearing grows by 0.3 degrees per second from 357, so the predicted track bends to the
    // right instead of running straight.
    for (int i = 0; i < kTrackPoints; ++i) g_track_points[i] = gc_destination(&kHere, 357.0 + i * 0.3, i * 250.0 / 3600.0);
    g_gps_position[0] = g_gps_position[1] = g_irs_position[0] = ahead(0.3, 90);
    g_gps_invalid[0] = g_gps_invalid[1] = 0;
    g_rnp = 1.0;
    g_anp = 0.12;
    g_xtk_error = 0.3;
    // One target of each class from 1 to 4. The vertical speeds of 600 and -700 are beyond 500
    // ft/min, so an arrow appears in both directions.
    traffic({target(5, 800, 3, 600), target(3, -1200, 1), target(2.5, 300, 2, -700), target(7, 0, 4)});
    // Called for what it leaves in dc; the returned records are not needed for the image
    // comparison.
    nd(4);
    g_traffic = nullptr;
    EXPECT_TRUE(golden::matches(dc, "nd_map_symbols_traffic", golden::Tolerance{16, 400}));
}

}  // namespace

}  // namespace nd_map_test
