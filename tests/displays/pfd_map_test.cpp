// The wide PFD's map area on the recording backend at 700 x 525: when it shows, its compass and selected
// heading, the corner texts, the symbols in its windows, the route at 0.8 scale and the bearing pointers.
#include <gtest/gtest.h>
#include "autoflight/mcp_records.h"

#include <cstring>

#include "controls/mcp/efis_panel.h"
#include "controls/radios/transponder_panel.h"
#include "controls/warning_panel.h"
#include "displays/display_unit.h"
#include "displays/du_housekeeping.h"
#include "displays/map_geometry.h"
#include "displays/pfd/pfd_map_area.h"
#include "fmc/core/route_markers.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "pfd_fixture.h"
#include "support/path_layout.h"
#include "support/route_fixture.h"
#include "animation/animation.h"
#include "surveillance/pws_records.h"
#include "surveillance/traffic_records.h"
#include "surveillance/weather_link.h"
#include "systems/engines.h"
#include "systems/nav_radios.h"
#include "systems/nd_nearby.h"

namespace {

using namespace pfd_test;

// The draws below use format 2 in half 1, which shifts the PFD by 235 units, so PFD x 230 becomes
// 465 on the unit. Expected positions in this group derive from these four values.
constexpr float kOx = 235, kCx = 465, kCy = 480, kR = 120;
const LatLon kHere{47.45, -122.30};

// Angles run clockwise from straight up, and screen y grows downwards, hence the minus before the
// cosine. For example, dial(90, 120) is (585, 480) and dial(30, 120) is about (525, 376).
gfx::PointF dial(double angle, double radius) {
    return {float(kCx + radius * std::sin(angle * M_PI / 180)), float(kCy - radius * std::cos(angle * M_PI / 180))};
}

// The position that lands at (x, y) on the map area (20 NM over 120 units, north up at map heading 0).
LatLon at_screen(double x, double y) {
    // The inverse of the map projection: swapping the usual atan2 arguments yields a bearing
    // clockwise from up, and the map heading turns it into a true one. The point (465, 420) is 60
    // units up, so 60 / 120 x 20 = 10 NM straight ahead.
    const double dx = x - kCx, dy = kCy - y;
    return gc_destination(&kHere, std::atan2(dx, dy) * 180 / M_PI + g_map_heading[0], std::hypot(dx, dy) / kR * 20.0);
}

// The fixture turns the map on with its symbol switches off and its symbol tables empty, so each
// test adds just what it wants to see.
class PfdMap : public Pfd {
protected:
    void SetUp() override {
        // The base fixture runs first so that the values set below have the last word.
        Pfd::SetUp();
        g_map_in_pfd[0] = 1;
        g_position = kHere;
        g_map_heading[0] = 0;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 4;
        EFIS_1_ND_STA = EFIS_1_ND_WPT = EFIS_1_ND_ARPT = EFIS_1_TFC = EFIS_1_ND_DATA = 0;
        g_mcp_heading = 30;
        g_active_route = 0;
        g_ipc_traffic_enabled = 1;
        Transponder_Reply_Selector_Status = 1;
        g_tcas_below_1000 = 0;
        g_gpws_inhibit[kInhibitTerr].lever = 2;
        // Latitude and longitude -200 exist nowhere on earth, so a marker stays out of the picture
        // until a test gives it a real position.
        for (RouteMarker* m : {&g_tc_marker, &g_td_marker, &g_dest_marker}) m->position = LatLon{-200, -200};
        for (RouteMarker& m : g_step_climb_markers) m.position = LatLon{-200, -200};
        g_speed_marker_count = 0;
        // Zeroing the counts is enough to empty the tables; entries left by an earlier test remain
        // in the arrays but lie beyond the count.
        g_nd_far_navaids.count = g_nd_near_navaids.count = g_nd_fixes.count = g_nd_airports.count = 0;
    }
    void TearDown() override {
        // Route tests link their legs into global lists that outlive the test body, so every list
        // is freed here, before the base fixture is torn down.
        for (int l = 0; l < kRouteLists; ++l) leg_list_free(l);
        Pfd::TearDown();
    }
    // Format 2 in half 1 is the placement that the constants above assume. The records belong to
    // one frame, so a test must call this again after changing state.
    std::vector<DrawRecord> map() { return draw(2, 1, 1); }
};

// The map flag needs formats 1 and 2 in that order on the outboard unit and no 5 in either inboard
// half. {7, 6} therefore passes, {5, 6} and {6, 5} fail on the inboard side, and {2, 1} and {1, 3}
// fail on the outboard side.
TEST_F(PfdMap, ShownOnTheOutboardUnitWhileItsInboardUnitHasNoNd) {
    struct Case {
        uint8_t inboard[2], outboard[2];
        uint8_t map;
    };
    const Case cases[] = {{{6, 6}, {1, 2}, 1}, {{5, 6}, {1, 2}, 0}, {{6, 5}, {1, 2}, 0}, {{6, 6}, {2, 1}, 0},
                          {{6, 6}, {1, 3}, 0}, {{7, 6}, {1, 2}, 1}};
    for (const Case& c : cases) {
        for (int h = 0; h < 2; ++h) {
            g_display_units[0].format[h] = c.inboard[h];
            g_display_units[1].format[h] = c.outboard[h];
        }
        // The flag is worked out from the formats here and must be fresh before the draw. map()
        // asks for format 2 whatever the table holds, so the flag alone makes the map come and go.
        du_map_in_pfd_update();
        EXPECT_EQ(g_map_in_pfd[0], c.map);
        const auto rs = map();
        EXPECT_EQ(count_at(rs, "polygon", white(), kCx - 8, 502), c.map == 1 ? 1 : 0);   // the aircraft symbol
        EXPECT_EQ(text_at(rs, "------", kOx + 453, 365), c.map == 1);   // no active waypoint
    }
}

// With 6 degrees of drift, option 1 keeps the heading pointer at the top and swings the track line
// to +6. The other two values keep the track line at the top and move the pointer to -6, about
// 12.5 units left of the centre.
TEST_F(PfdMap, HeadingUpOnlyWithOptionOne) {
    g_drift_angle = 6;
    struct Case {
        uint8_t option;
        double track, pointer;
    };
    const Case cases[] = {{1, 6, 0}, {0, 0, -6}, {2, 0, -6}};
    for (const Case& c : cases) {
        g_options.HeadingUp = c.option;
        const auto rs = map();
        const gfx::PointF t = dial(c.track, kR), p = dial(c.pointer, kR);
        EXPECT_TRUE(has_line(rs, white(), kCx, kCy, t.x, t.y)) << int(c.option);
        EXPECT_EQ(count_at(rs, "polygon", white(), p.x, p.y, 0.05), 1) << int(c.option);
    }
}

// A text anchored in the map area's compass band.
bool compass_text(const std::vector<DrawRecord>& rs, const std::string& s) {
    // Bare digits such as 10, 9 and 0 also occur in the pitch scale and the readouts, so a text
    // counts only if it is anchored more than 85 units from the compass centre and below y 350.
    for (const DrawRecord* r : texts(rs, s))
        if (std::hypot(r->points[0].x - kCx, r->points[0].y - kCy) > 85 && r->points[0].y > 350) return true;
    return false;
}

// Labels are headings in tens of degrees at multiples of 30. At heading 0 the arc reaches from 27
// to 9, so 12 and 24 are out of view, while 1 and 10 stand for headings that get no label. At 47
// the mark for 120 lies 73 degrees to the right, so 12 comes into view.
TEST_F(PfdMap, CompassLabelsEveryThirtyDegrees) {
    auto rs = map();
    for (const char* s : {"27", "30", "33", "0", "3", "6", "9"}) EXPECT_TRUE(compass_text(rs, s)) << s;
    for (const char* s : {"1", "12", "24", "10"}) EXPECT_FALSE(compass_text(rs, s)) << s;
    g_map_heading[0] = 47;   // marks fall between the labels' headings: the labels stay on theirs
    rs = map();
    for (const char* s : {"0", "3", "6", "9", "12"}) EXPECT_TRUE(compass_text(rs, s)) << s;
    g_irs_test_state[0] = IrsTestState::kFaultLights;   // ADIRU status 2: ticks without labels
    EXPECT_FALSE(compass_text(map(), "3"));
}

// The limit is inclusive on both sides: 100 and 260 are each exactly 100 degrees from the map
// heading and are drawn, while 101 and 259 are one degree too far.
TEST_F(PfdMap, SelectedHeadingMarkerWithinAHundredDegrees) {
    const std::pair<int, bool> cases[] = {{100, true}, {101, false}, {260, true}, {259, false}, {0, true}};
    for (const auto& [heading, drawn] : cases) {
        g_mcp_heading = heading;
        const auto rs = map();
        // One corner of the marker lies on the rim 4.14 degrees anticlockwise of the selected
        // heading. For heading 0 that is about (456.3, 360.3). A heading of 260 needs no wrapping
        // because sine and cosine repeat every 360 degrees.
        const gfx::PointF p = dial(heading - 4.14, kR);
        EXPECT_EQ(count_at(rs, "polygon", magenta(), p.x, p.y, 0.05), drawn ? 1 : 0) << heading;
    }
    g_mcp_heading = 30;
    // With the display timer set, a line from the compass centre to the rim at the selected
    // heading is expected too.
    g_lnav_hdg_display_timer = 100;
    const gfx::PointF q = dial(30, kR);
    EXPECT_TRUE(has_line(map(), magenta(), kCx, kCy, q.x, q.y));
}

// The text is the time of day after adding the seconds to go, as hours, minutes and tenths of a
// minute. Tenths are cut off, not rounded: 95 s past 0100 is 1 min 35 s, which reads 01.5 and not
// 01.6.
TEST(PfdMapEta, ClockTextsOfTheActiveWaypoint) {
    struct Case {
        int64_t now;
        int32_t to_go;
        const char* text;
    };
    // Exactly 24 hours reads 2400.0 and one second more wraps to 0000.0. Negative time to go gives
    // dashes. The last row passes the 32-bit range: 86399 + 2147483647 leaves 11646 s after whole
    // days, or 3 h 14 min 6 s.
    const Case cases[] = {{0, 86400, "2400.0"}, {0, 86401, "0000.0"}, {86000, 400, "2400.0"}, {3600, 3 * 86400 + 95, "0101.5"},
                          {34867, 0, "0941.1"}, {0, -1, "------"}, {86399, 2147483647, "0314.1"}};
    for (const Case& c : cases) {
        char s[16];
        pfd_map_eta_text(c.now, c.to_go, s, sizeof s);
        EXPECT_STREQ(s, c.text) << c.now << " + " << c.to_go;
    }
}

TEST_F(PfdMap, ActiveWaypointBlockOrDashes) {
    auto rs = map();
    EXPECT_TRUE(text_at(rs, "------", kOx + 453, 365));
    EXPECT_TRUE(text_at(rs, "---", kOx + 446, 378));
    // ALPHA lies 0.1 degree of latitude north of the aircraft. At 60 NM to the degree that makes
    // the 6.0 expected in the distance row.
    route_fixture::route(route_fixture::make_leg("PPOS", kHere.lat, kHere.lon),
                         {route_fixture::make_leg("ALPHA", kHere.lat + 0.1, kHere.lon)});
    g_route_heads[0]->pred_time = 60;
    rs = map();
    EXPECT_TRUE(text_at(rs, "ALPHA", kOx + 458, 352));
    EXPECT_EQ(text_record(rs, "ALPHA")->argb, magenta());
    EXPECT_TRUE(text_at(rs, "0942.1", kOx + 453, 365));   // 09:41:07 and a minute
    EXPECT_TRUE(text_at(rs, "6.0", kOx + 446, 378));
    // A failed FMC must take the name away although the route is still loaded.
    g_fmc_failed[0] = 1;
    EXPECT_FALSE(has_text(map(), "ALPHA"));
}

TEST_F(PfdMap, MapFlagInsteadOfSymbolsWithoutNavigation) {
    // A realigning IRS gives no position to draw from, so the flag appears 30 units above the
    // compass centre.
    g_irs_state[0] = IrsState::kRealigningWithPosition;
    const auto rs = map();
    EXPECT_TRUE(text_at(rs, "MAP", kCx, 450));
    EXPECT_FALSE(text_at(rs, "SEL HDG", kCx - 7, 518) && has_text(rs, "3"));
}

TEST_F(PfdMap, NavaidsInTheirNarrowerWindowFixesInTheWide) {
    EFIS_1_ND_STA = EFIS_1_ND_WPT = 1;
    // The two points straddle the right edge of the navaid window, which lies between PFD x 359
    // and 361. The fix shares the point at 361 with the navaid that must vanish, so the difference
    // comes from the window and not from the position.
    const LatLon p = at_screen(kOx + 361, 400), q = at_screen(kOx + 359, 430);
    NavaidRecord far{};
    std::strcpy(far.ident, "OFF");
    std::strcpy(far.type, "VORD");
    std::strcpy(far.freq, "113.00");
    far.position = p;
    // The copy keeps the frequency; identifier, type and position are replaced so that the two
    // navaids can be told apart in the picture.
    NavaidRecord in = far;
    std::strcpy(in.ident, "INN");
    std::strcpy(in.type, "VOR");
    in.position = q;
    g_nd_far_navaids.entries[0] = far;
    g_nd_far_navaids.entries[1] = in;
    g_nd_far_navaids.count = 2;
    std::strcpy(g_nd_fixes.entries[0].ident, "FIXXX");
    g_nd_fixes.entries[0].position = p;
    g_nd_fixes.count = 1;
    const auto rs = map();
    EXPECT_FALSE(has_text(rs, "OFF"));
    EXPECT_TRUE(text_at(rs, "FIXXX", kOx + 361 + 6.4, 400 + 6.4));
    EXPECT_TRUE(text_at(rs, "INN", kOx + 359 + 6.4, 430 + 6.4));
    EXPECT_EQ(count_at(rs, "polygon", colour(3), kOx + 359 - 3.36, 430 - 4.8, 0.05), 1);   // the hexagon of "VOR"
    EFIS_1_ND_Range = 7;   // 80 NM: no waypoints, whatever the fixed scale
    EXPECT_FALSE(has_text(map(), "FIXXX"));
}

// Navaids and airports share one budget of 256 symbols. The symbol that reaches it is still drawn,
// but it raises EXCESS DATA and ends the later passes: 256 navaids leave no room for the airport,
// 255 and the airport fill the budget exactly, and 254 stay one short.
TEST_F(PfdMap, TheLimitStopsEveryPassWithExcessData) {
    EFIS_1_ND_STA = EFIS_1_ND_ARPT = 1;
    NavaidRecord n{};
    std::strcpy(n.type, "VOR");
    std::strcpy(n.freq, "113.00");
    for (int i = 0; i < 256; ++i) {
        std::snprintf(n.ident, sizeof n.ident, "N%d", i);
        // A grid of 20 columns, 10 units apart, with rows 7 units apart. Entry 255 falls in column
        // 15 of row 12, at (515, 464). The grid stays inside the navaid window, so clipping cannot
        // lower the count.
        n.position = at_screen(kCx - 100 + (i % 20) * 10, 380 + (i / 20) * 7);
        g_nd_near_navaids.entries[i] = n;
    }
    g_nd_near_navaids.count = 256;
    std::strcpy(g_nd_airports.entries[0].ident, "KAAA");
    g_nd_airports.entries[0].position = at_screen(kCx, 400);
    g_nd_airports.count = 1;
    struct Case {
        int32_t navaids;
        bool airport, excess;
    };
    for (const Case& c : {Case{256, false, true}, Case{255, true, true}, Case{254, true, false}}) {
        // Lowering the count hides the tail of the table without touching its entries. The last
        // navaid still counted must be drawn in every case.
        g_nd_near_navaids.count = c.navaids;
        const auto rs = map();
        EXPECT_TRUE(has_text(rs, "N" + std::to_string(c.navaids - 1)));
        EXPECT_EQ(has_text(rs, "KAAA"), c.airport) << c.navaids;
        EXPECT_EQ(text_at(rs, "EXCESS DATA", kOx + 7, 395), c.excess) << c.navaids;
    }
}

TEST_F(PfdMap, AnnunciationColumnRows) {
    struct Case {
        TcasMode tcas_mode;
        uint8_t low_alt, tfc;
        const char* column;
    };
    using enum TcasMode;
    // The column lists its rows from top to bottom. TA/RA mode at low altitude reads TA ONLY just
    // as the TA ONLY mode does, and TFC stands above it when both apply.
    const Case cases[] = {
        {kTaRa, 1, 0, "TA ONLY"}, {kTaRa, 0, 0, ""}, {kTaRa, 0, 1, "TFC"}, {kTaOnly, 0, 1, "TFC,TA ONLY"}};
    for (const Case& c : cases) {
        g_tcas_mode = c.tcas_mode;
        g_tcas_below_1000 = c.low_alt;
        EFIS_1_TFC = c.tfc;
        EXPECT_EQ(texts_of(column(map(), kOx + 7, colour(3))), c.column) << int(c.tcas_mode) << int(c.low_alt);
    }
    g_tcas_mode = TcasMode::kTaRa;
    EFIS_1_TFC = 0;
    // With the reply selector at 0 the column turns to two amber rows. A failure replaces OFF with
    // FAIL, which is tested with the selector back at 1 so that the two causes stay apart.
    Transponder_Reply_Selector_Status = 0;
    EXPECT_EQ(texts_of(column(map(), kOx + 7, amber())), "TCAS,OFF");
    Transponder_Reply_Selector_Status = 1;
    g_tcas_failed = 1;
    EXPECT_EQ(texts_of(column(map(), kOx + 7, amber())), "TCAS,FAIL");
    g_tcas_failed = 0;
    EFIS_1_ND_ARPT = EFIS_1_ND_STA = 1;
    EXPECT_EQ(texts_of(column(map(), kOx + 7, colour(3))), "ARPT,STA");
}

TEST_F(PfdMap, PredictiveWindshearOnTheGroundWithTheLeversLow) {
    g_on_ground[0] = 1;
    g_wxr_active = 1;
    g_pws_test_state = WxrTestState::kNone;
    g_pws_state = 2;
    g_pws_position = gc_destination(&kHere, 10, 3);
    g_pws_range = 900;
    // Both lever flags are set: this is the ground case, in which the hazard 3 NM ahead must give
    // red symbols and the WINDSHEAR text.
    g_tla_below_64[0] = g_tla_below_64[1] = 1;
    auto rs = map();
    EXPECT_GT(count(rs, "fill_ellipse", red()), 0);
    EXPECT_TRUE(text_at(rs, "WINDSHEAR", kOx + 463, 410));
    g_on_ground[0] = 0;
    // The radio altitude exists both as an array and as a token, so all copies are raised
    // together; otherwise a reader of the other one would still see a low aircraft.
    g_radio_altitude[0] = g_radio_altitude[1] = 5000;
    g_tok_radio_altitude.value.n = 5000;
    EXPECT_EQ(count(map(), "fill_ellipse", red()), 0);   // airborne above 1200 ft without WXR
}

TEST_F(PfdMap, RouteAtEightTenthsWithTheSmallerFont) {
    FlightPlanLeg* a = route_fixture::make_leg("ALPHA", kHere.lat + 5.0 / 60, kHere.lon);
    FlightPlanLeg* b = route_fixture::make_leg("BRAVO", kHere.lat + 10.0 / 60, kHere.lon + 0.05);
    route_fixture::route(route_fixture::make_leg("PPOS", kHere.lat, kHere.lon), {a, b});
    // The drawn path is laid out from the legs, so the route must be linked before this call.
    lay_straight_path(kRte1);
    g_rte_shows_rte1[0] = 1;
    // T/C is 3 NM ahead, which is 18 units above the centre. The step climb marker sits one mile
    // beyond it, within the map, yet its label is expected to stay away.
    g_tc_marker.position = LatLon{kHere.lat + 3.0 / 60, kHere.lon};
    g_step_climb_markers[0].position = LatLon{kHere.lat + 4.0 / 60, kHere.lon};
    const auto rs = map();
    const MapPoint p = nd_project_position_plan(1, 0, 1, 2, LatLon{a->lat, a->lon});
    EXPECT_NEAR(p.x, kCx, 0.01);
    EXPECT_NEAR(p.y, kCy - 30, 0.01);   // 5 NM of 20 at radius 120
    EXPECT_EQ(count_at(rs, "polygon", magenta(), p.x, p.y - 8, 0.05), 1);
    const DrawRecord* alpha = nullptr;   // the label, not the active waypoint block's name
    for (const DrawRecord* r : texts(rs, "ALPHA"))
        if (near(r->points[0].x, p.x + 4.8) && near(r->points[0].y, p.y + 4.8)) alpha = r;
    ASSERT_NE(alpha, nullptr);
    EXPECT_FLOAT_EQ(alpha->font_size, 9.5f);
    int magenta_route = 0;
    // The width is part of the test because colour alone would also count other magenta lines in
    // the PFD.
    for (const DrawRecord& r : rs) magenta_route += r.op == "line" && r.argb == magenta() && r.width == 2.0f;
    EXPECT_EQ(magenta_route, 2);
    const MapPoint tc = nd_project_position_plan(1, 0, 1, 2, g_tc_marker.position);
    EXPECT_TRUE(text_at(rs, "T/C", tc.x + 6.4, tc.y + 0.8));
    EXPECT_FALSE(has_text(rs, "S/C"));
}

// Bearing 90 with the map heading at 0 points the shaft to the right, so it is a horizontal line
// at y 480 from x 588.2 in to x 557.
TEST_F(PfdMap, BearingPointerAtEightTenths) {
    g_efis_vor_adf_l[0] = 0;   // VOR
    g_vor_status[0] = 3;
    g_vor_test_timer[0] = -1;
    set_token(kTokNav1Frequency, 0x1680);
    set_token(kTokNav1Signal, 1);
    set_token(kTokVor1Bearing, 90);
    g_vor1_bearing_base = 0;
    auto rs = map();
    // Pointer 1's head at radius 120 turned by 90: the shaft from (r + 3.2) out to r - 28 in the turned frame.
    EXPECT_TRUE(has_line(rs, green(), kCx + kR + 3.2, kCy, kCx + kR - 28, kCy));
    g_nd_mode[0] = NdMode::kPlan;   // none in PLAN
    rs = map();
    EXPECT_FALSE(has_line(rs, green(), kCx + kR + 3.2, kCy, kCx + kR - 28, kCy));
}

// Targets linked in list order, north of the aircraft at the given distance (NM) and relative altitude (ft).
struct Traffic {
    // The targets live inside the object and are linked by address, so it must stay in place while
    // the display reads g_traffic, and it takes at most four.
    TrafficTarget t[4] = {};
    int n = 0;
    void add(int32_t cls, double nm, double relative, double vs = 0, const char* name = "ABC123") {
        TrafficTarget& x = t[n];
        const LatLon p = gc_destination(&kHere, 0, nm);
        x.latitude = p.lat;
        x.longitude = p.lon;
        // The offset is taken from 10000 ft, the own altitude that the fixture below sets; the two
        // must change together.
        x.altitude = float(10000 + relative);
        x.threat_class = cls;
        x.vertical_speed = vs;
        std::strncpy(x.callsign, name, sizeof x.callsign);
        // The earlier target is linked to the new one before the count moves on. The first call
        // has no predecessor and just becomes the head of the list.
        if (n > 0) t[n - 1].next = &x;
        ++n;
        g_traffic = &t[0];
    }
};

class PfdMapTraffic : public PfdMap {
protected:
    void SetUp() override {
        PfdMap::SetUp();
        set_token(kTokAltitude, 10000);
        g_tcas_mode = TcasMode::kTaRa;
        g_tcas_highest_class = 0;
        g_gear_pos_nose = 0;
        g_xpdr_failed[0] = g_xpdr_failed[1] = 0;
        Transponder_TCAS_Airspace_Selector_Status = 1;
        EFIS_1_TFC = 1;
    }
    void TearDown() override {
        // g_traffic still points into a Traffic object local to the test body, which is gone by
        // now, so it is cleared before the base fixture runs.
        g_traffic = nullptr;
        PfdMap::TearDown();
    }
};

// Tags give the relative altitude in hundreds of feet, rounded: 49 gives 00, 51 gives +01 and -450
// gives -05. At 25 NM a target would lie 150 units out, past the radius of 120; for a resolution
// target this raises OFFSCALE, for other traffic nothing.
TEST_F(PfdMapTraffic, TagsSymbolsAndOffscale) {
    struct Case {
        int32_t cls;
        double nm, relative, vs;
        const char* tag;   // "" no symbol
        bool offscale;
    };
    const Case cases[] = {
        {kTrafficOther, 5, 49, 0, " 00", false},     {kTrafficOther, 5, 51, 0, " +01", false},
        {kTrafficProximate, 5, -49, 0, " 00", false}, {kTrafficAdvisory, 5, -450, 500, " -05", false},
        {kTrafficResolution, 25, 300, 0, "", true},   {kTrafficOther, 25, 300, 0, "", false},
        {kTrafficOther, 5, 2701, 0, "", false},       // beyond the window of selector 1
    };
    for (const Case& c : cases) {
        Traffic tr;
        tr.add(c.cls, c.nm, c.relative, c.vs);
        const auto rs = map();
        const MapPoint p = nd_project_position_plan(1, 0, 1, 2, LatLon{tr.t[0].latitude, tr.t[0].longitude});
        if (c.tag[0]) {
            // A tag goes above the symbol when the target is at least 50 ft higher, and below it
            // otherwise.
            const double dy = c.relative >= 50 ? -14 : 16;
            EXPECT_TRUE(text_at(rs, c.tag, p.x, p.y + dy)) << c.tag;
        }
        EXPECT_EQ(has_text(rs, "OFFSCALE"), c.offscale) << c.cls << " " << c.nm;
        if (c.offscale) {
            EXPECT_EQ(text_record(rs, "OFFSCALE")->argb, red());
        }
        EXPECT_EQ(has_line(rs, colour(2), p.x + 14, p.y - 6, p.x + 14, p.y + 6), c.vs >= 500) << c.cls;
    }
}

// With the gear down, threats below the aircraft turn into text rows of kind, distance and
// relative altitude, 10 units apart. One target keeps its symbol, which accounts for the single
// amber ellipse.
TEST_F(PfdMapTraffic, GearDownBelowTheAircraftListsInsteadOfDrawing) {
    g_gear_pos_nose = 100;
    Traffic tr;
    tr.add(kTrafficResolution, 4, -600);
    tr.add(kTrafficAdvisory, 3, -300, -700);
    tr.add(kTrafficAdvisory, 6, -500, 0, "IFR6000");   // the test target stays a symbol
    auto rs = map();
    EXPECT_TRUE(text_at(rs, "RA 4.0 -06", kOx + 453, 440));
    EXPECT_TRUE(text_at(rs, "TA 3.0 -03", kOx + 453, 450));
    EXPECT_TRUE(has_line(rs, amber(), kOx + 458, 451, kOx + 458, 459));   // its descent arrow
    EXPECT_FALSE(has_text(rs, "TA 6.0 -05"));
    EXPECT_EQ(count(rs, "fill_rectangle", red()), 0);
    EXPECT_EQ(count(rs, "fill_ellipse", amber()), 1);
    // With the RA gone from the list, the TA moves up from the second row at 450 to the first at
    // 440.
    g_tcas_below_1000 = 1;   // below 1000 ft: the RA neither drawn nor listed, the TA listed
    rs = map();
    EXPECT_FALSE(has_text(rs, "RA 4.0 -06"));
    EXPECT_TRUE(text_at(rs, "TA 3.0 -03", kOx + 453, 440));
}

TEST_F(PfdMapTraffic, TrafficFlagAndTheTestPattern) {
    Traffic tr;
    tr.add(kTrafficAdvisory, 5, 300);
    g_tcas_highest_class = 3;
    auto rs = map();
    EXPECT_TRUE(text_at(rs, "TRAFFIC", kOx + 463, 430));
    EXPECT_EQ(text_record(rs, "TRAFFIC")->argb, amber());
    // The list is emptied so that the red flag and the four tags can come from the test timer
    // alone.
    g_traffic = nullptr;
    g_tcas_test_timer = 20;
    rs = map();
    EXPECT_EQ(text_record(rs, "TRAFFIC")->argb, red());
    for (const char* s : {"+02", "-02", "+10", "-10"}) EXPECT_TRUE(has_text(rs, std::string(" ") + s)) << s;
    g_irs_state[0] = IrsState::kRealigningWithPosition;   // no test pattern without navigation
    EXPECT_FALSE(has_text(map(), " +02"));
}

// The golden picture combines navaid, fix, airport, route, T/C and bearing pointer in one frame,
// with the symbols placed apart from one another.
TEST_F(PfdMap, GoldenWithItsMapArea) {
    EFIS_1_ND_STA = EFIS_1_ND_WPT = EFIS_1_ND_ARPT = EFIS_1_TFC = 1;
    g_tcas_mode = TcasMode::kTaRa;
    g_efis_vor_adf_l[0] = 0;
    g_vor_status[0] = 3;
    g_vor_test_timer[0] = -1;
    set_token(kTokNav1Frequency, 0x1680);
    set_token(kTokNav1Signal, 1);
    set_token(kTokVor1Bearing, 320);
    NavaidRecord n{};
    std::strcpy(n.ident, "SEA");
    std::strcpy(n.type, "VORD");
    std::strcpy(n.freq, "116.80");
    n.position = at_screen(kCx - 60, 430);
    g_nd_far_navaids.entries[0] = n;
    g_nd_far_navaids.count = 1;
    std::strcpy(g_nd_fixes.entries[0].ident, "WAYPT");
    g_nd_fixes.entries[0].position = at_screen(kCx + 80, 410);
    g_nd_fixes.count = 1;
    std::strcpy(g_nd_airports.entries[0].ident, "KBFI");
    g_nd_airports.entries[0].position = at_screen(kCx - 120, 470);
    g_nd_airports.count = 1;
    FlightPlanLeg* a = route_fixture::make_leg("ALPHA", kHere.lat + 6.0 / 60, kHere.lon + 0.05);
    FlightPlanLeg* b = route_fixture::make_leg("BRAVO", kHere.lat + 14.0 / 60, kHere.lon - 0.1);
    route_fixture::route(route_fixture::make_leg("PPOS", kHere.lat, kHere.lon), {a, b});
    lay_straight_path(kRte1);
    a->pred_time = 300;
    g_tc_marker.position = LatLon{kHere.lat + 3.0 / 60, kHere.lon + 0.02};
    // The returned records are not needed; this call is made for the pixels it leaves in dc, which
    // are compared next.
    draw(2, 1, 1);
    EXPECT_TRUE(golden::matches(dc, "pfd_map_area_unit1", golden::Tolerance{16, 400}));
}

}  // namespace
