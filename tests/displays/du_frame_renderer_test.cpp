#include "displays/du_frame_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cdu/screen/cdu_screen.h"
#include "displays/display_unit.h"
#include "displays/render_thread.h"
#include "frame/graphics_state.h"
#include "gauges/du_surfaces.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "support/fake_sim.h"

namespace {

class FrameRenderer : public ::testing::Test {
protected:
    fake::Sim sim;
    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        g_render_thread_run = 1;   // the pass runs only while the thread may
        g_tok_tick18.value.n = 5;
    }
    void TearDown() override {
        g_render_thread_run = 0;
        ImportTable.entries[0].table = nullptr;
    }
    // Which units the pass drew (each drawn unit's frame is marked ready), the flags cleared again after.
    std::string drawn() {
        display_render_pass();
        std::string out;
        for (DisplayUnit& u : g_display_units) {
            out += u.frame_ready ? '1' : '0';
            u.frame_ready = 0;
        }
        return out;
    }
};

}  // namespace

TEST(RenderPause, FollowsScreenFps) {
    const int32_t cases[][2] = {{50, 7}, {100, 4}, {0, 10}, {175, 0}, {200, 0}, {-100, 16}};
    for (const auto& c : cases) EXPECT_EQ(render_pause_ms(c[0]), c[1]) << c[0];
}

TEST_F(FrameRenderer, VisibilityComesFromTheUnitsWindows) {
    const struct {
        uint32_t window;
        const char* units;
    } cases[] = {{10195, "1100101"}, {10200, "0011011"}, {10, "0000110"}, {10220, "1000000"},
                 {10215, "0001000"}, {10185, "0000100"}, {10205, "0000010"}, {10230, "0000000"}};
    for (const auto& c : cases) {
        sim.visible_windows.clear();
        sim.visible_windows[c.window] = true;
        du_sample_visibility();
        std::string open;
        for (uint8_t o : g_du_window_open) open += o ? '1' : '0';
        EXPECT_EQ(open, c.units) << c.window;
    }
    ImportTable.entries[0].table = nullptr;   // no simulator table: nothing is open
    du_sample_visibility();
    for (uint8_t o : g_du_window_open) EXPECT_EQ(o, 0);
}

TEST_F(FrameRenderer, AUnitIsDrawnOncePerTickWhileVisibleAndItsFrameWasTaken) {
    sim.visible_windows[10185] = true;
    du_sample_visibility();
    EXPECT_EQ(drawn(), "0000100");
    EXPECT_EQ(g_display_units[4].last_tick, 5);
    EXPECT_EQ(drawn(), "0000000");   // the same tick
    g_tok_tick18.value.n = 6.9;        // truncated
    g_display_units[4].frame_ready = 1;   // the gauge has not taken the last frame yet
    display_render_pass();
    EXPECT_EQ(g_display_units[4].last_tick, 5);
    g_display_units[4].frame_ready = 0;
    EXPECT_EQ(drawn(), "0000100");
    EXPECT_EQ(g_display_units[4].last_tick, 6);
    g_tok_tick18.value.n = 7;
    g_display_units[6].vc_keepalive = 1;   // the virtual cockpit's instance keeps it alive
    EXPECT_EQ(drawn(), "0000101");
    g_tok_tick18.value.n = 8;
    g_view_mode = 2;
    EXPECT_EQ(drawn(), "1111111");
    g_tok_tick18.value.n = 9;
    g_render_thread_run = 0;
    EXPECT_EQ(drawn(), "0000000");   // a stopping thread leaves the pass at once
}

TEST_F(FrameRenderer, CduUnitsGetTheBackgroundAndTheComposedScreen) {
    g_graphics_started = 1;
    plat::gfx::Dc element = plat::gfx::create_surface_dc(200, 168);
    for (int u : {0, 4, 5}) {
        g_du_width[u] = 200;
        g_du_height[u] = 168;
        du_surface_make(&g_du_mem_dc[u], element, 200, 168);
        du_surface_make(&g_du_display_dc[u], element, 200, 168);
        g_du_gdi_state[u] = 1;
    }
    g_display_units[0].format[0] = 8;   // a CDU format on a pilot unit draws nothing
    g_display_units[5].format[0] = 0;
    g_display_units[5].format[1] = 8;   // in either half
    g_display_units[5].palette[0] = Rgb{0, 0, 255};
    for (int u : {0, 4, 5}) render_display_unit(u);
    auto px = [](int u, int x, int y) { return plat::gfx::dc_pixel(g_du_mem_dc[u].dc, x, y); };
    EXPECT_EQ(px(4, 100, 18), 0xFF0E0E0Eu);   // palette entry 0 in a blank row
    EXPECT_EQ(px(5, 100, 18), 0xFF0000FFu);
    EXPECT_EQ(px(0, 100, 18), 0xFF0E0E0Eu);
    bool ink = false;   // "<IDENT" in row 2
    for (int x = 0; x < 60; ++x)
        for (int y = 24; y < 36; ++y) ink = ink || px(4, x, y) != 0xFF0E0E0Eu;
    EXPECT_TRUE(ink);
    EXPECT_EQ(std::string(g_cdu_text[0][0], 24), "    INIT/REF INDEX      ");
    EXPECT_EQ(std::string(g_cdu_text[1][0], 24), "    INIT/REF INDEX      ");
    EXPECT_EQ(g_display_units[4].busy, 0);
    // A release request: the surfaces go and the state returns to 0; nothing is drawn then.
    int32_t live = plat::gfx::live_object_count();
    g_du_gdi_state[4] = 2;
    render_display_unit(4);
    EXPECT_EQ(g_du_gdi_state[4], 0);
    EXPECT_EQ(g_du_mem_dc[4].dc, nullptr);
    EXPECT_EQ(g_du_display_dc[4].dc, nullptr);
    EXPECT_EQ(plat::gfx::live_object_count(), live - 6);   // each: context, its own bitmap, the bitmap made for it
    render_display_unit(4);
    g_graphics_started = 0;
    render_display_unit(5);   // graphics stopped: the work surface keeps its frame
    EXPECT_EQ(px(5, 100, 18), 0xFF0000FFu);
    for (int u : {0, 5}) {
        du_surface_release(&g_du_mem_dc[u]);
        du_surface_release(&g_du_display_dc[u]);
    }
    plat::gfx::delete_dc(element);
}
