// The navigation display as one drawing call makes it: compass and heading box, speeds, terrain and weather
// layers with the windshear icon, bearing pointers and deviation, the data blocks and the left column.
#include "nd_fixture.h"
#include "autoflight/mcp_records.h"
#include "sim/module_context.h"
#include "systems/air_ground.h"
#include "systems/engines.h"
#include "systems/system_steps.h"

namespace {

using namespace nd_test;

TEST_F(Nd, OnlyPilotUnitsAndNdFormatsDraw) {
    EXPECT_TRUE(nd(4, 4).empty());
    EXPECT_TRUE(nd(4, -1).empty());
    EXPECT_TRUE(nd(6, 0).empty());
    EXPECT_FALSE(nd(4, 0).empty());
}

TEST_F(Nd, CompassLabelsAreTheWholeTensAroundTheMapHeading) {
    auto rs = nd();
    // Radius 328 about (350, 420), moved one unit outward along the radius by the label's own frame.
    for (auto [label, angle] : {std::pair{"0", 3.0}, {"3", 33.0}, {"33", -27.0}}) {
        const DrawRecord* r = text_record(rs, label);
        ASSERT_NE(r, nullptr) << label;
        EXPECT_TRUE(near_point(r->points[0], polar(350, 420, 329, angle))) << label;
    }
    EXPECT_TRUE(near_point(text_record(rs, "0")->points[0], {367.2f, 91.5f}, 0.1));
    EXPECT_TRUE(has_text_at(rs, "357", 350, 35));
    g_map_heading[0] = 359.7;   // rounds to 360
    EXPECT_TRUE(has_text_at(nd(), "000", 350, 35));
}

TEST_F(Nd, CompassSpanByFormatAndVsd) {
    g_map_heading[0] = 1.0;   // ticks at -1 + 10 k degrees
    struct Case {
        int32_t format;
        uint8_t vsd;
        const char *inside, *outside;   // labels at 29 and 59 degrees, or 59 and 89
    } cases[] = {{5, 0, "3", "6"}, {4, 0, "6", "9"}, {4, 1, "6", "9"}};
    for (const Case& c : cases) {
        EFIS_1_VSD = c.vsd;
        auto rs = nd(c.format);
        EXPECT_TRUE(has_text(rs, c.inside)) << c.format << " vsd " << int(c.vsd);
        EXPECT_FALSE(has_text(rs, c.outside)) << c.format << " vsd " << int(c.vsd);
    }
    // With the VSD the selected heading shows only within 60 degrees of the top.
    const uint32_t magenta = colour(kPalMagenta);
    g_mcp_heading = 60;
    EXPECT_EQ(drawing::count(nd(4), "polygon", magenta), 1);
    g_mcp_heading = 62;
    EXPECT_EQ(drawing::count(nd(4), "polygon", magenta), 0);
    EFIS_1_VSD = 0;
    EXPECT_EQ(drawing::count(nd(4), "polygon", magenta), 1);
}

TEST_F(Nd, TrackLineStartsAheadByTheRangesTimeOfTravel) {
    EFIS_1_ND_Range = 5;   // 20 NM: 64 s of travel
    g_map_heading[0] = 0;
    auto track_line_start = [&](double gs) {
        drawing::set_token(kTokGroundSpeed, gs);
        for (const DrawRecord& r : nd())
            if (r.op == "line" && r.points.size() == 2 && near_point(r.points[1], {350, 59}) &&
                std::fabs(r.points[0].x - 350) < 0.01 && r.points[0].y > 300)
                return 420.0 - r.points[0].y;
        return -1.0;
    };
    EXPECT_NEAR(track_line_start(61), 361.0 * (61.0 * 64 / 3600) / 20.0, 0.01);
    EXPECT_NEAR(track_line_start(60), 0.0, 0.01);
}

TEST_F(Nd, RangeArcsReplaceTheTrackMarksWithTraffic) {
    g_map_heading[0] = 0;
    auto arcs_and_label = [&](int* arcs, gfx::PointF* label) {
        auto rs = nd();
        *arcs = drawing::count(rs, "arc", colour(kPalWhite));
        *label = text_record(rs, "5")->points[0];
        int chords = 0;   // the mark at a quarter of the range
        for (const DrawRecord& r : rs)
            chords += r.op == "line" && r.points.size() == 2 && std::fabs(r.points[0].y - r.points[1].y) < 0.5f &&
                      std::fabs(r.points[0].y - (420 - 361 / 4.0f)) < 1.0f;
        return chords;
    };
    int arcs = 0;
    gfx::PointF label{};
    EXPECT_EQ(arcs_and_label(&arcs, &label), 1);
    EXPECT_EQ(arcs, 1);   // the compass arc alone
    EXPECT_TRUE(near_point(label, polar(350, 420, 180.5, -2.5)));
    g_options.RangeArcs = 1;
    EFIS_1_TFC = 1;
    EXPECT_EQ(arcs_and_label(&arcs, &label), 0);
    EXPECT_EQ(arcs, 4);
    EXPECT_TRUE(near_point(label, polar(350, 420, 190.5, -2.5)));
    EFIS_1_TFC = 0;   // the arcs need the traffic shown
    EXPECT_EQ(arcs_and_label(&arcs, &label), 1);
}

// The mark on the track line is labelled with the distance it stands at: half the map's radius, which is the
// whole range on the expanded map and half of it on the centred one.
TEST_F(Nd, TrackLineMarkIsLabelledWithItsDistance) {
    g_map_heading[0] = 0;
    struct Case {
        uint8_t centred;
        uint8_t range;
        const char *label, *wrong;
        double nm;   // where the mark stands
    } cases[] = {{1, 6, "10", "20", 10}, {1, 4, "2.5", "5", 2.5}, {1, 0, "0.12", "0.25", 0.125},
                 {0, 6, "20", "10", 20}, {0, 4, "5", "2.5", 5}};
    for (const Case& c : cases) {
        EFIS_1_full_compass_rose = c.centred;
        EFIS_1_ND_Range = c.range;
        auto rs = nd();
        const double r = nd_nm_to_pixels(0, c.nm, 0, 4);
        // Centred: the label right of the chord's end at (t + 4), 8 units left; expanded: at (t - 2.5).
        const gfx::PointF at = c.centred ? polar(350, 272, r, 4.0) : polar(350, 420, r, -2.5);
        const float x = c.centred ? at.x - 8 : at.x;
        EXPECT_TRUE(has_text_at(rs, c.label, x, at.y)) << int(c.centred) << " range " << int(c.range);
        EXPECT_FALSE(has_text_at(rs, c.wrong, x, at.y)) << int(c.centred) << " range " << int(c.range);
        if (c.centred) {   // the same label behind the aircraft
            EXPECT_TRUE(has_text_at(rs, c.label, 350 - 8 - float(r * std::sin(-4.0 * kPi / 180)),
                                    272 + float(r * std::cos(4.0 * kPi / 180))))
                << int(c.range);
        }
    }
}

TEST_F(Nd, TrueAirspeedAndWindReadouts) {
    const double per_mach = 38.967854 * std::sqrt(288.15);
    g_wind_shown = 1;
    struct Case {
        double tas;
        const char* shown;
        bool wind;
    } cases[] = {{99.999, "---", false}, {100.4, "100", false}, {100.9, "101", false}, {101.2, "101", true}};
    for (const Case& c : cases) {
        drawing::set_token(kTokMach, c.tas / per_mach);
        auto rs = nd();
        EXPECT_TRUE(has_text_at(rs, c.shown, 92, 46)) << c.tas;
        EXPECT_EQ(has_text(rs, "/"), c.wind) << c.tas;
    }
    // No temperature above absolute zero: no speed, no fault.
    drawing::set_token(kTokOutsideAirTemp, -273.15);
    EXPECT_TRUE(has_text_at(nd(), "---", 92, 46));
    drawing::set_token(kTokOutsideAirTemp, 15);
    g_adiru[0].air_data_valid = 0;
    EXPECT_TRUE(has_text_at(nd(), "---", 92, 46));
}

TEST_F(Nd, HeadingBoxWithoutNavigationData) {
    g_irs_state[0] = IrsState::kAttitude;   // attitude, no heading entered
    auto rs = nd();
    EXPECT_TRUE(has_text_at(rs, "---", 350, 34));
    EXPECT_FALSE(has_text(rs, "357"));
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_test_state[0] = IrsTestState::kFaultLights;   // ADIRU fault: the amber flag
    rs = nd();
    const DrawRecord* flag = text_record(rs, "TRK");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->argb, colour(kPalAmber));
    EXPECT_EQ(drawing::count(rs, "rectangle", colour(kPalAmber)), 2);   // with the MAP flag
    g_irs_test_state[0] = IrsTestState::kTestPosition;   // the ADIRU test shows the map as navigating
    EXPECT_TRUE(has_text_at(nd(), "357", 350, 35));
}

TEST_F(Nd, PlanAircraftSymbolNeedsALatitudeWithin82Degrees) {
    g_nd_mode[0] = NdMode::kPlan;
    auto symbol_drawn = [&] {
        for (const DrawRecord& r : nd())
            if (r.op == "polygon" && r.points.size() == 20) return true;
        return false;
    };
    g_position = LatLon{85.0, -122.3};
    EXPECT_FALSE(symbol_drawn());
    g_position = kHere;
    EXPECT_TRUE(symbol_drawn());
}

// ---- Layers and windshear ----

class NdLayers : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        make_terrain_surfaces(dc);
        for (int b = 0; b < 2; ++b)
            gfx::fill_rect(g_terrain_layer_dc[0][b].dc, 0, 0, 700, 525, b == 0 ? 0xFF00FF00u : 0xFFFF0000u);
        DisplayUnit& u = g_display_units[0];
        u.terrain_picture_stamp[0] = 1;
        u.terrain_picture_stamp[1] = 0;
        u.terrain_layer_angle = 0;
        u.terrain_layer_dir = 0;
        u.terrain_release_request = 0;
        g_adiru[0].altitude_valid = 1;
        g_terrain_fail = 0;
        g_efis_terr[0] = 1;
        g_nd_mode[0] = NdMode::kMap;
    }
    void TearDown() override {
        release_terrain_surfaces();
        Nd::TearDown();
    }
    uint32_t at(int x, int y) { return gfx::dc_pixel(dc, x, y); }
};

TEST_F(NdLayers, TerrainUnderTheExpandedHalfMap) {
    nd(5);
    EXPECT_EQ(at(75, 345), 0xFF00FF00u);
    EXPECT_EQ(at(275, 345), 0xFFFF0000u);
    EXPECT_EQ(at(330, 110), colour(kPalBackground));
}

TEST_F(NdLayers, NoLayerWhenCentredApproachPlanOrUnsettled) {
    struct Case {
        NdMode mode;
        uint8_t centred;
        int32_t settle;
    } cases[] = {{NdMode::kApp, 1, -19}, {NdMode::kVor, 1, -19}, {NdMode::kPlan, 0, -19}, {NdMode::kMap, 0, -14}};
    for (const Case& c : cases) {
        gfx::graphics_clear(g, colour(kPalBackground));
        g_nd_mode[0] = c.mode;
        EFIS_1_full_compass_rose = c.centred;
        g_nd_range_timer[0] = c.settle;
        nd(5);
        EXPECT_NE(at(100, 300), 0xFF00FF00u) << int(c.mode);
        EXPECT_NE(at(100, 300), 0xFFFF0000u) << int(c.mode);
    }
    // The GPWS self-test shows its picture without TERR, and no TERR text.
    g_nd_mode[0] = NdMode::kMap;
    EFIS_1_full_compass_rose = 0;
    g_nd_range_timer[0] = -19;
    g_efis_terr[0] = 0;
    g_gpws_test_long_timer = 500;
    g_gpws_test_cursor = 2400000;
    auto rs = nd(5);
    EXPECT_EQ(at(275, 345), 0xFFFF0000u);
    EXPECT_FALSE(has_text(rs, "TERR"));
    EXPECT_TRUE(has_text(rs, "TERR TEST"));
}

TEST_F(NdLayers, HandOverAtTheEndTakesTheNewPair) {
    DisplayUnit& u = g_display_units[0];
    gfx::fill_rect(g_terrain_picture_dc[0][0].dc, 0, 0, 700, 525, 0xFF0000FFu);
    u.terrain_picture_ready = 1;
    u.terrain_sweep_done = 0;
    u.terrain_sweep_angle = 45;
    nd(5);
    EXPECT_EQ(u.terrain_picture_ready, 0);
    EXPECT_EQ(u.terrain_layer_angle, 45);
    EXPECT_EQ(gfx::dc_pixel(g_terrain_layer_dc[0][0].dc, 5, 5), 0xFF0000FFu);
}

TEST_F(Nd, WindshearIconSpansItsHalfAngleAheadOfTheAircraft) {
    g_map_heading[0] = 0;
    g_wxr_active = 1;
    g_efis_wxr[0] = 1;
    g_pws_state = 1;
    g_pws_position = gc_destination(&kHere, 0.0, 2.0);
    g_pws_range = 926.0;
    nd();
    // Range 10 NM: the event 72.2 units ahead, its radius 18.05; inside the outer red band at 0.9 of it.
    const double r = 72.2 + 0.9 * 18.05;
    for (double a : {-13.5, 7.0, 13.5}) {   // clear of the track line straight up
        const gfx::PointF p = polar(350, 420, r, a);
        EXPECT_EQ(gfx::dc_pixel(dc, int(p.x), int(p.y)), colour(kPalRed)) << a;
    }
    for (double a : {-15.5, 15.5}) {
        const gfx::PointF p = polar(350, 420, r, a);
        EXPECT_NE(gfx::dc_pixel(dc, int(p.x), int(p.y)), colour(kPalRed)) << a;
    }
    // An event at the aircraft has no direction: no icon.
    g_pws_position = kHere;
    gfx::graphics_clear(g, colour(kPalBackground));
    auto rs = nd();
    EXPECT_EQ(drawing::count(rs, "fill_ellipse", colour(kPalRed)), 0);
    g_wxr_active = 0;
    g_efis_wxr[0] = 0;
    g_pws_position = LatLon{-200, -200};
}

// On the ground without WXR selected, the icon shows once the engine step finds both levers at 64 degrees or
// more.
TEST_F(Nd, WindshearIconOnTheGroundWithBothLeversAdvanced) {
    g_map_heading[0] = 0;
    g_wxr_active = 1;
    g_pws_state = 1;
    g_pws_position = gc_destination(&kHere, 0.0, 2.0);
    g_pws_range = 926.0;
    g_on_ground[0] = g_on_ground[1] = 1;
    g_frame_count = 100;   // past the first frames, where the levers are taken from the simulator
    struct Case {
        double lever1, lever2;   // forward lever fractions: 26 degrees at idle, 84 full forward
        bool icon;
    } cases[] = {{0.0, 0.0, false}, {1.0, 0.0, false}, {0.7, 0.7, true}, {0.6, 0.7, false}, {1.0, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lever1 << " " << c.lever2);
        g_thrust_lever_fwd[0] = c.lever1;
        g_thrust_lever_fwd[1] = c.lever2;
        update_engine_state();
        EXPECT_EQ(drawing::count(nd(), "fill_ellipse", colour(kPalRed)) > 0, c.icon);
    }
    g_wxr_active = 0;
    g_pws_position = LatLon{-200, -200};
}

TEST_F(Nd, WindshearTextColourByLevel) {
    for (auto [level, entry] : {std::pair{1, kPalAmber}, {2, kPalRed}}) {
        g_pws_state = level;
        const auto rs = nd();
        const DrawRecord* r = text_record(rs, "WINDSHEAR");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->argb, colour(entry));
        EXPECT_TRUE(near_point(r->points[0], {695, 206}));
    }
    g_pws_state = 0;
    EXPECT_FALSE(has_text(nd(), "WINDSHEAR"));
}

}  // namespace
