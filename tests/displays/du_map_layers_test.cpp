// The terrain and weather layers under a map: which picture is the base, what the sweep reveals, what stays
// background, the hand-over of a new pair, and a release that must wait for a composition under way.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include "controls/mcp/efis_panel.h"
#include "controls/warning_panel.h"
#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_map_layers.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"
#include "platform/gfx.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "systems/efis_clocks.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/irs_model.h"
#include "nd_fixture.h"

namespace {

namespace gfx = plat::gfx;

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

DuSurface surface(uint32_t argb) {
    DuSurface s{gfx::create_surface_dc(700, 525), nullptr, nullptr};
    gfx::fill_rect(s.dc, 0, 0, 700, 525, argb);
    return s;
}

// An expanded half-width ND on the left half of unit 0: arc of 60 degrees about (175, 445), radius 361.
constexpr MapLayerShape kExpandedHalf{175, 445, 361, 240, 60, true, 0, 350, 0, 350};

class MapLayers : public ::testing::Test {
protected:
    nd_test::Restore restore_;
    DisplayUnit& u = g_display_units[0];
    gfx::Graphics g = nullptr;
    void SetUp() override {
        nd_test::keep_nd_inputs(restore_);
        restore_.keep_all(g_du_width, g_du_height);
        g_du_width[0] = 700;
        g_du_height[0] = 525;
        g_du_mem_dc[0] = surface(kBlue);
        g_du_terrain_scratch_dc[0] = surface(0);
        g_du_wxr_scratch_dc[0] = surface(0);
        for (int b = 0; b < 2; ++b) {
            // Buffer 1 is the older picture (red), buffer 0 the newer (green).
            g_terrain_layer_dc[0][b] = surface(b == 0 ? kGreen : kRed);
            g_terrain_picture_dc[0][b] = surface(0xFFFFFF00u);
            g_wxr_layer_dc[0][b] = surface(b == 0 ? kGreen : kRed);
            g_wxr_picture_dc[0][b] = surface(0xFFFFFF00u);
        }
        g_du_terrain_layers_made[0] = 1;
        g_du_wxr_layers_made[0] = 1;
        u.terrain_picture_stamp[0] = 5;
        u.terrain_picture_stamp[1] = 4;
        u.terrain_layer_angle = 0;
        u.terrain_layer_dir = 0;
        u.terrain_release_request = u.terrain_copying = u.terrain_drawing = 0;
        u.terrain_picture_ready = 0;
        u.terrain_sweep_done = 0;
        g = gfx::graphics_from_dc(g_du_mem_dc[0].dc);
    }
    void TearDown() override {
        gfx::graphics_delete(g);
        du_surface_release(&g_du_mem_dc[0]);
        du_release_terrain_layers(0);
        du_release_wxr_layers(0);
    }
    uint32_t at(int x, int y) { return gfx::dc_pixel(g_du_mem_dc[0].dc, x, y); }
    uint32_t background() { return du_palette_argb(u.palette[0]); }
};

TEST_F(MapLayers, SweepRevealsTheNewerPictureOverTheOlder) {
    struct Case {
        double angle;
        uint8_t dir;
        uint32_t left, right;   // at (75, 345) and (275, 345)
    } cases[] = {
        {0, 0, kGreen, kRed}, {-90, 0, kRed, kRed}, {90, 0, kGreen, kGreen}, {0, 1, kRed, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " dir " << int(c.dir));
        gfx::fill_rect(g_du_mem_dc[0].dc, 0, 0, 700, 525, kBlue);
        u.terrain_layer_angle = c.angle;
        u.terrain_layer_dir = c.dir;
        ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false));
        EXPECT_EQ(at(75, 345), c.left);
        EXPECT_EQ(at(275, 345), c.right);
        EXPECT_EQ(at(330, 110), background());   // above the arc
        EXPECT_EQ(u.terrain_copying, 0);
    }
}

TEST_F(MapLayers, BaseIsTheOlderPictureAndShiftsOnePixelWithTheDirection) {
    u.terrain_layer_angle = -90;   // nothing swept: the base alone
    u.terrain_picture_stamp[0] = u.terrain_picture_stamp[1] = 7;
    ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false));
    EXPECT_EQ(at(275, 345), kRed);   // equal generations: buffer 1
    EXPECT_EQ(at(0, 480), background());   // the foot of the figure is outside the band: background
    u.terrain_picture_stamp[1] = 8;
    ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false));
    EXPECT_EQ(at(275, 345), kGreen);

    // Direction 0 places the base one pixel right: its first column stays what the surface held.
    gfx::fill_rect(g_terrain_layer_dc[0][0].dc, 0, 0, 700, 525, kGreen);
    constexpr MapLayerShape full{350, 420, 361, 180, 180, true, 0, 700, 0, 700};
    gfx::fill_rect(g_du_mem_dc[0].dc, 0, 0, 700, 525, kBlue);
    ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerTerrain, full, false));
    EXPECT_EQ(at(0, 410), kBlue);
    EXPECT_EQ(at(1, 410), kGreen);
}

namespace {

// Every pixel its own colour, a third of them black (the layers' key).
void speckle(gfx::Dc dc, uint32_t salt) {
    gfx::fill_rect(dc, 0, 0, 1, 1, 0xFF000000u);   // a bitmap nothing drew on counts as clear
    int32_t stride = 0;
    uint32_t* p = gfx::dc_pixels(dc, &stride);
    for (int32_t y = 0; y < 525; ++y)
        for (int32_t x = 0; x < 700; ++x)
            p[size_t(y) * (stride / 4) + x] =
                (x / 5 + y / 3) % 3 == 0 ? 0xFF000000u : 0xFF000000u | ((uint32_t(x * 131 + y * 7) + salt) * 2654435761u >> 8);
}

void fill_outside(gfx::Graphics g, uint32_t argb, float x, float y, float w, float h, gfx::Path path) {
    gfx::Brush brush = gfx::brush_solid(argb);
    gfx::Region r = gfx::region_from_rect(x, y, w, h);
    gfx::region_xor_path(r, path);
    gfx::fill_region(g, brush, r);
    gfx::region_delete(r);
    gfx::path_delete(path);
    gfx::brush_delete(brush);
}

// The composition done over the whole surface: the base, the background outside the figure, the newer picture
// with everything outside the swept sector black, keyed over the work.
void compose_whole(gfx::Dc work, gfx::Dc scratch, gfx::Dc base, gfx::Dc newer, const MapLayerShape& s, double angle,
                   uint8_t dir, uint32_t background) {
    const int32_t shift = dir == 0 ? 1 : 0;
    gfx::bit_blt(work, shift, 0, 700, 525, base, 0, 0);
    gfx::Graphics wg = gfx::graphics_from_dc(work);
    fill_outside(wg, background, 0, 0, 700, s.cy, du_map_figure(s));
    gfx::graphics_delete(wg);
    gfx::bit_blt(scratch, 1 - shift, 0, 700, 525, newer, 0, 0);
    gfx::Graphics sg = gfx::graphics_from_dc(scratch);
    fill_outside(sg, 0xFF000000u, s.area_left, 0, s.area_right - s.area_left, 525, du_swept_sector(s, angle, dir));
    gfx::graphics_delete(sg);
    gfx::transparent_blt(work, 0, 0, 700, 525, scratch, 0, 0, 0x000000u);
}

std::vector<uint32_t> pixels(gfx::Dc dc) {
    int32_t stride = 0;
    const uint32_t* p = gfx::dc_pixels(dc, &stride);
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < 525; ++y) out.insert(out.end(), p + size_t(y) * (stride / 4), p + size_t(y) * (stride / 4) + 700);
    return out;
}

}  // namespace

// Copying and keying only where the swept sector and the columns beside the area can show anything gives the
// work surface the whole-surface composition gives, pixel for pixel, frame after frame (what the scratch keeps
// from one frame carries into the next).
TEST_F(MapLayers, SweptPartComposesAsTheWholeSurfaceWould) {
    const MapLayerShape shapes[] = {
        kExpandedHalf,
        {350, 420, 361, 180, 180, true, 0, 700, 0, 700},           // the full-width map
        {525, 445, 361, 240, 60, true, 350, 700, 350, 700},        // the right half
        {350.5f, 262.3f, 180.7f, 180, 180, false, 0, 700, 60.5f, 639.5f},   // a centred circle inside a band
        {465, 480, 120, 180, 180, false, 0, 0, 235, 700},          // the first officer's PFD map area
        {230, 480, 120, 180, 180, false, 0, 0, 0, 465},            // the captain's
    };
    const struct {
        double angle;
        uint8_t dir;
    } sweeps[] = {{-90, 0}, {-60, 0}, {0, 0}, {33.3, 0}, {89.5, 0}, {90, 0}, {135, 0}, {180, 0}, {270, 0},
                  {-90, 1}, {-20, 1}, {0, 1}, {45, 1}, {90, 1}, {180, 1}, {1e9, 0},
                  {std::numeric_limits<double>::quiet_NaN(), 0}, {-std::numeric_limits<double>::infinity(), 1}};
    speckle(g_terrain_layer_dc[0][0].dc, 1);
    speckle(g_terrain_layer_dc[0][1].dc, 2);
    DuSurface work = surface(kBlue), scratch = surface(0);
    gfx::fill_rect(g_du_mem_dc[0].dc, 0, 0, 700, 525, kBlue);
    for (const MapLayerShape& s : shapes)
        for (const auto& c : sweeps) {
            SCOPED_TRACE(testing::Message() << "centre " << s.cx << " angle " << c.angle << " dir " << int(c.dir));
            u.terrain_layer_angle = c.angle;
            u.terrain_layer_dir = c.dir;
            ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerTerrain, s, false));
            compose_whole(work.dc, scratch.dc, g_terrain_layer_dc[0][1].dc, g_terrain_layer_dc[0][0].dc, s, c.angle,
                          c.dir, background());
            ASSERT_EQ(pixels(g_du_mem_dc[0].dc), pixels(work.dc));
        }
    du_surface_release(&work);
    du_surface_release(&scratch);
}

TEST_F(MapLayers, WeatherBaseLetsTheTerrainShowThroughItsBlack) {
    gfx::fill_rect(g_wxr_layer_dc[0][1].dc, 0, 0, 150, 525, 0xFF000000u);   // no radar returns on the left
    u.wxr_picture_generation[0] = 2;
    u.wxr_picture_generation[1] = 1;
    u.wxr_layer_angle = -90;
    u.wxr_layer_dir = 0;
    ASSERT_TRUE(du_compose_map_layer(g, 0, kMapLayerWeather, kExpandedHalf, true));
    EXPECT_EQ(at(75, 345), kBlue);
    EXPECT_EQ(at(275, 345), kRed);
}

TEST_F(MapLayers, NothingComposedWithoutBuffersOrWhileAReleaseIsAsked) {
    u.terrain_release_request = 1;
    EXPECT_FALSE(du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false));
    EXPECT_EQ(at(75, 345), kBlue);
    EXPECT_EQ(u.terrain_copying, 0);
    u.terrain_release_request = 0;
    du_surface_release(&g_terrain_layer_dc[0][1]);
    EXPECT_FALSE(du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false));
    EXPECT_FALSE(du_compose_map_layer(g, 4, kMapLayerTerrain, kExpandedHalf, false));
    EXPECT_EQ(at(75, 345), kBlue);
}

TEST_F(MapLayers, HandOverTakesThePairWithTheSweepOfTheMoment) {
    g_graphics_started = 1;
    u.terrain_sweep_angle = 33;
    u.terrain_sweep_dir = 1;
    u.terrain_picture_ready = 1;
    u.terrain_drawing = 1;   // the producer draws: nothing copied, the picture waits no longer
    du_hand_over_map_layer(0, kMapLayerTerrain, 0);
    EXPECT_EQ(gfx::dc_pixel(g_terrain_layer_dc[0][0].dc, 10, 10), kGreen);
    EXPECT_EQ(u.terrain_picture_ready, 0);
    u.terrain_drawing = 0;
    u.terrain_picture_ready = 1;
    du_hand_over_map_layer(0, kMapLayerTerrain, 0);
    EXPECT_EQ(gfx::dc_pixel(g_terrain_layer_dc[0][0].dc, 10, 10), 0xFFFFFF00u);
    EXPECT_EQ(gfx::dc_pixel(g_terrain_layer_dc[0][1].dc, 10, 10), 0xFFFFFF00u);
    EXPECT_EQ(u.terrain_layer_angle, 33);
    EXPECT_EQ(u.terrain_layer_dir, 1);
    EXPECT_EQ(u.terrain_copying, 0);
    g_graphics_started = 0;
}

// A turn of the range knob holds the layers back for 24 updates of the EFIS panels' step, the ND's picture
// settling at the new range first.
TEST_F(MapLayers, ARangeChangeHoldsTheLayersBack) {
    g_graphics_started = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_position = LatLon{47.0, -122.0};
    g_adiru[0].altitude_valid = 1;
    g_efis_terr[0] = 1;
    g_circuit_breakers[kBrkEfisPanel1] = 1;
    g_bus_powered[kBusDcStandbySection881] = 1;
    auto updates = [](int n) {
        for (int i = 0; i < n; ++i) efis_panels_step();
    };
    updates(18);   // the first updates after loading
    EXPECT_TRUE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    for (auto turn : {ctl_efis_nd_range_inc, ctl_efis_nd_range_dec}) {
        turn(0, 0);
        updates(23);
        EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
        updates(1);
        EXPECT_TRUE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    }
    g_graphics_started = 0;
}

TEST_F(MapLayers, DataAndSelectionsThatAllowALayer) {
    g_graphics_started = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_test_state[0] = IrsTestState::kIdle;
    g_position = LatLon{47.0, -122.0};
    g_adiru[0].altitude_valid = 1;
    g_efis_terr[0] = 1;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    g_nd_range_timer[0] = -15;
    EXPECT_TRUE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_nd_range_timer[0] = -14;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_nd_range_timer[0] = -19;
    g_gpws_inhibit[kInhibitTerr].lever = 1;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_efis_terr[0] = 0;
    g_gpws_test_long_timer = 500;   // the self-test's picture without TERR
    EXPECT_TRUE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_gpws_test_long_timer = 684;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_gpws_test_long_timer = 0;
    g_efis_terr[0] = 1;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    g_irs_state[0] = IrsState::kAttitude;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_irs_test_state[0] = IrsTestState::kTestPosition;   // the ADIRU test shows the map as navigating
    EXPECT_TRUE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_irs_test_state[0] = IrsTestState::kFaultLights;
    g_irs_state[0] = IrsState::kNavigating;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerTerrain, 0, 0));
    g_irs_test_state[0] = IrsTestState::kIdle;
    EXPECT_FALSE(du_map_layer_wanted(kMapLayerWeather, 0, 0));
    g_wxr_available[1] = 1;
    g_efis_wxr[0] = 1;
    EXPECT_TRUE(du_map_layer_wanted(kMapLayerWeather, 0, 0));
    g_wxr_available[1] = 0;
    g_efis_wxr[0] = 0;
    g_efis_terr[0] = 0;
    g_adiru[0].altitude_valid = 0;
    g_graphics_started = 0;
}

// The render thread composes over and over while the terrain thread is asked to release the surfaces: the
// release happens only between compositions, and none composes afterwards.
TEST_F(MapLayers, ReleaseAskedDuringCompositionWaitsForIt) {
    std::atomic<bool> stop{false};
    std::atomic<int> composed_after_release{0};
    std::atomic<bool> released{false};
    std::thread renderer([&] {
        while (!stop) {
            const bool after = released;
            if (du_compose_map_layer(g, 0, kMapLayerTerrain, kExpandedHalf, false) && after) ++composed_after_release;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::atomic_ref<uint8_t>(u.terrain_release_request).store(1);
    while (!du_release_map_layer_when_idle(0, kMapLayerTerrain)) std::this_thread::yield();
    released = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    renderer.join();
    EXPECT_EQ(composed_after_release.load(), 0);
    EXPECT_EQ(g_du_terrain_layers_made[0].load(), 0);
    EXPECT_EQ(u.terrain_release_request, 0);
    EXPECT_EQ(g_terrain_layer_dc[0][0].dc, nullptr);
}

}  // namespace
