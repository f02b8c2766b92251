#include <vector>

#include "efb/efb_units.h"
#include "gauges/hud_efb_gauges.h"
#include "gauge_fixture.h"
#include "hud/hgs_data.h"
#include "hud/hud_state.h"
#include "state/options.h"
#include "links/sdk_export.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/panel_lighting.h"
#include "systems/system_steps.h"

namespace {

class HudEfb : public GaugeTest {};

TEST_F(HudEfb, OnlyTheFirstHudInstanceRedrawsEachFrame) {
    Instance first("HUD", nullptr), second("HUD", "VC");
    ASSERT_EQ(first.chain.size(), 2u);
    first.fill(1, kRed);
    second.fill(1, kRed);
    first.pre_draw();
    second.pre_draw();
    EXPECT_EQ(first.pixel(1), 0u);   // cleared to transparent
    EXPECT_EQ(second.pixel(1), kRed);
    EXPECT_EQ(g_hud_drawn_latch, 1);
    first.pre_update();
    EXPECT_EQ(g_hud_drawn_latch, 0);
    second.pre_draw();
    EXPECT_EQ(second.pixel(1), 0u);
}

// The picture the frame's first drawing call starts for the instance that named itself at its update is the
// one that instance draws in its own turn; an instance drawing first without a plan draws its own.
TEST_F(HudEfb, TheHudDrawnAheadIsThePictureItsGaugeWouldDraw) {
    g_hgs.display_state = HgsDisplay::kDeployed;
    g_hud_brightness = 1.0;
    Instance hud("HUD", nullptr), vc("HUD", "VC");
    const auto picture = [](Instance& i) {
        int32_t stride = 0;
        const uint32_t* p = plat::gfx::dc_pixels(i.dc(1), &stride);
        return std::vector<uint32_t>(p, p + size_t(stride / 4) * size_t(i.chain[1].height));
    };
    hud.pre_update();
    hud_draw_ahead_finish();   // no plan: the gauge draws in its turn
    hud.pre_draw();
    const std::vector<uint32_t> own = picture(hud);
    bool drawn = false;
    for (uint32_t px : own) drawn = drawn || px != 0u;
    ASSERT_TRUE(drawn) << "the symbology is on the picture";
    hud.fill(1, kRed);
    hud.pre_update();
    hud_draw_ahead();
    hud.pre_draw();
    EXPECT_TRUE(picture(hud) == own);
    EXPECT_EQ(g_hud_drawn_latch, 1);
    // Planned for one instance, drawn first by another: that one draws its own, the planned one keeps what
    // was drawn ahead for it.
    hud.fill(1, kRed);
    vc.fill(1, kRed);
    hud.pre_update();
    hud_draw_ahead();
    vc.pre_draw();
    hud.pre_draw();
    EXPECT_NE(vc.pixel(1), kRed);
    EXPECT_TRUE(picture(hud) == own);
    // A plan finished before any drawing is forgotten: the next turn draws.
    hud.fill(1, kRed);
    hud.pre_update();
    hud_draw_ahead();
    hud_draw_ahead_finish();
    hud.fill(1, kRed);
    hud.pre_draw();
    EXPECT_TRUE(picture(hud) == own);
}

TEST_F(HudEfb, SymbologyNeedsADeployedCombinerAndBrightness) {
    struct Case {
        HgsDisplay state;
        double brightness;
        bool panel, vc;   // drawn on the 2-D instance, on the virtual cockpit's
    } cases[] = {{HgsDisplay::kHidden, 1.0, false, false}, {HgsDisplay::kShown, 1.0, true, false}, {HgsDisplay::kDeployed, 1.0, true, true},
                 {HgsDisplay::kDeployed, 0.0, false, false}, {HgsDisplay::kDeployed, -0.5, false, false}};
    for (const Case& k : cases) {
        g_hgs.display_state = k.state;
        g_hud_brightness = k.brightness;
        EXPECT_EQ(hud_symbology_shown(0), k.panel) << static_cast<int32_t>(k.state) << " " << k.brightness;
        EXPECT_EQ(hud_symbology_shown(1), k.vc) << static_cast<int32_t>(k.state) << " " << k.brightness;
    }
}

TEST_F(HudEfb, BezelsShowOneOfThreeBitmaps) {
    struct Case {
        int32_t lighting;
        int shown;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const Case& k : cases) {
        Instance frame("ScreenFrame", nullptr), efb("EFB2", nullptr);
        g_sdk_panel_lighting = k.lighting;
        g_efb_panel_lighting = static_cast<uint8_t>(k.lighting);
        frame.pre_update();
        efb.pre_update();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(frame.hidden(i), i != k.shown) << k.lighting;
            EXPECT_EQ(efb.hidden(i), i != k.shown) << k.lighting;
        }
    }
}

// The screen frame's bezel follows the lights step's panel lighting as the SDK export hands it on.
TEST_F(HudEfb, ScreenFrameFollowsThePanelLightsThroughTheExport) {
    struct Case {
        const char* name;
        uint8_t powered;
        double panel_lights;   // the simulator's panel-lights token
        int shown;
    } cases[] = {{"no panel power", 0, 1.0, 0}, {"powered, lights off", 1, 0.0, 2}, {"powered, lights on", 1, 1.0, 1}};
    g_frame_count = 100;   // past the first updates, where the lights step waits for the simulator
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Instance frame("ScreenFrame", nullptr);
        g_bus_powered[kBusDc1] = k.powered;
        token_record(kTokPanelLights)->value.n = k.panel_lights;
        update_lights();
        sdk_export_state();
        frame.pre_update();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frame.hidden(i), i != k.shown) << i;
    }
}

TEST_F(HudEfb, EfbPopupTogglesOnThePressOnly) {
    Instance efb("EFB1", nullptr);
    efb.click(540, 5, plat::kMouseLeftSingle);
    efb.click(540, 5, plat::kMouseLeftRelease);
    EXPECT_TRUE(sim.visible_windows[10265]);
    efb.click(540, 5, plat::kMouseLeftSingle);
    EXPECT_FALSE(sim.visible_windows[10265]);
    g_options.InhibitPopupLeftEFB = 1;
    efb.click(540, 5, plat::kMouseLeftSingle);
    EXPECT_FALSE(sim.visible_windows[10265]);
}

TEST_F(HudEfb, ScreenMouseScalesThePointerAndDragsKeepThePress) {
    EfbUnit& u = g_efb_units[1];
    u.screen_width = 894;
    u.screen_height = 1182;
    plat::PixelPoint centre{447, 591};
    efb_screen_mouse(1, &centre, int32_t(plat::kMouseLeftSingle));
    EXPECT_DOUBLE_EQ(u.pointer_x, 223.5);
    EXPECT_DOUBLE_EQ(u.press_y, 295.5);
    plat::PixelPoint drag{0, 0};
    efb_screen_mouse(1, &drag, int32_t(plat::kMouseLeftDrag));
    EXPECT_DOUBLE_EQ(u.pointer_x, 0.0);
    EXPECT_DOUBLE_EQ(u.press_x, 223.5);
    u.screen_width = 0;
    efb_screen_mouse(1, &drag, int32_t(plat::kMouseLeftSingle));
    EXPECT_DOUBLE_EQ(u.press_x, 223.5);
}

TEST_F(HudEfb, EfbScreenCopiesTheReadyPictureAndWaitsOutAResize) {
    EfbUnit& u = g_efb_units[0];
    Instance screen("EFB1_Screen", nullptr);
    plat::gfx::Dc before = plat::gfx::create_compatible_dc(nullptr);
    u.screen_dc = before;
    u.screen_width = 202;   // an element of another size before
    u.screen_height = 152;
    efb_unit_create_surfaces(&u);
    ASSERT_TRUE(u.surfaces_ready);
    plat::gfx::fill_rect(u.back_surface.dc, 0, 0, 202, 152, kGreen);
    u.frame_ready = 1;
    screen.fill(0, kWhite);
    screen.pre_draw();   // first sight: a new size, the surfaces go with the picture they held
    EXPECT_EQ(screen.pixel(0), kWhite);
    EXPECT_EQ(u.frame_ready, 0);
    EXPECT_EQ(u.surfaces_ready, 0);
    EXPECT_EQ(u.back_surface.dc, nullptr);
    EXPECT_EQ(u.screen_dc, screen.dc(0));

    efb_unit_create_surfaces(&u);
    ASSERT_TRUE(u.surfaces_ready);
    plat::gfx::fill_rect(u.back_surface.dc, 0, 0, u.screen_width, u.screen_height, kGreen);
    u.frame_ready = 1;
    u.surface_busy = 1;   // the render thread draws: the gauge leaves the picture for its next draw
    screen.pre_draw();
    EXPECT_EQ(screen.pixel(0), kWhite);
    EXPECT_EQ(u.frame_ready, 1);
    u.surface_busy = 0;
    screen.pre_draw();
    EXPECT_EQ(screen.pixel(0), kGreen);
    EXPECT_EQ(u.frame_ready, 0);
    EXPECT_EQ(u.surface_busy, 0);
    plat::gfx::delete_dc(before);

    // With the popup open the panel instance is painted black.
    sim.visible_windows[10265] = true;
    Instance panel("EFB1_Screen", "VC");
    panel.pre_draw();
    EXPECT_EQ(panel.pixel(0), kBlack);
}

}  // namespace
