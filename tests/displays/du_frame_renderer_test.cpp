#include "displays/du_frame_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cdu/screen/cdu_screen.h"
#include "base/work_crew.h"
#include "displays/display_unit.h"
#include "displays/render_thread.h"
#include "frame/graphics_state.h"
#include "displays/du_surface_making.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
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
    // Clamped to 0..10 ms: an option from outside must not stall the disconnect's join.
    const int32_t cases[][2] = {{0, 10}, {50, 7}, {100, 4}, {158, 1}, {159, 0}, {200, 0}, {-100, 10},
                                {-1000000000, 10}, {2147483647, 0}};
    for (const auto& c : cases) EXPECT_EQ(render_pause_ms(c[0]), c[1]) << c[0];
}

namespace {
int g_idle_calls = 0;
}  // namespace

// The pass serves the path rebuild in its pauses; without a pause between units it still pauses once, so the
// thread neither spins nor keeps the rebuild waiting.
TEST_F(FrameRenderer, APassWithoutPausesBetweenUnitsStillPausesOnce) {
    const struct {
        int32_t fps;
        int idle_calls;
    } cases[] = {{200, 1}, {159, 1}, {158, 7}};
    for (const auto& c : cases) {
        g_options.ScreenFPS = c.fps;
        g_idle_calls = 0;
        display_render_pass([] { ++g_idle_calls; });
        EXPECT_EQ(g_idle_calls, c.idle_calls) << c.fps;
    }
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
    g_view_mode = ViewMode::kVirtualCockpit;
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
        g_du_gdi_state[u] = DuSurfaceState::kReady;
    }
    g_display_units[0].format[0] = 8;   // a CDU format on a pilot unit draws nothing
    g_display_units[5].format[0] = 0;
    g_display_units[5].format[1] = 8;   // in either half
    g_display_units[5].palette[0] = Rgb{0, 0, 255};
    for (int u : {0, 4, 5}) render_display_unit(u);
    auto px = [](int u, int x, int y) { return plat::gfx::dc_pixel(g_du_mem_dc[u].dc, x, y); };
    EXPECT_EQ(px(4, 100, 18), 0xFF0E0E0Eu);   // palette entry 0 in a blank row
    EXPECT_EQ(px(5, 100, 18), 0xFF0000FFu);
    EXPECT_EQ(px(0, 40, 18), 0xFF0E0E0Eu);
    bool ink = false;   // "<IDENT" in row 2
    for (int x = 0; x < 60; ++x)
        for (int y = 24; y < 36; ++y) ink = ink || px(4, x, y) != 0xFF0E0E0Eu;
    EXPECT_TRUE(ink);
    EXPECT_EQ(std::string(g_cdu_text[0][0], 24), "    INIT/REF INDEX      ");
    EXPECT_EQ(std::string(g_cdu_text[1][0], 24), "    INIT/REF INDEX      ");
    EXPECT_EQ(g_display_units[4].busy, 0);
    // A release request: the surfaces go and the state returns to 0; nothing is drawn then.
    int32_t live = plat::gfx::live_object_count();
    g_du_gdi_state[4] = DuSurfaceState::kReleaseRequested;
    render_display_unit(4);
    EXPECT_EQ(g_du_gdi_state[4], DuSurfaceState::kNone);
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

// The units a pass gives its crew draw beside each other what they draw one after the other, the CDU's screen
// among them (composed before any unit draws).
TEST_F(FrameRenderer, APassOnItsCrewDrawsWhatItDrawsAlone) {
    g_graphics_started = 1;
    g_options.ScreenFPS = 200;   // no pause to sit through
    g_view_mode = ViewMode::kVirtualCockpit;
    plat::gfx::Dc element = plat::gfx::create_surface_dc(700, 525);
    const struct {
        int unit, f0, f1;
    } units[] = {{0, 2, 1}, {1, 5, 5}, {2, 6, 7}, {4, 0, 8}, {6, 9, 0}};
    for (const auto& c : units) {
        g_du_width[c.unit] = 700;
        g_du_height[c.unit] = 525;
        du_surface_make(&g_du_mem_dc[c.unit], element, 700, 525);
        g_du_gdi_state[c.unit] = DuSurfaceState::kReady;
        g_display_units[c.unit].format[0] = c.f0;
        g_display_units[c.unit].format[1] = c.f1;
        g_display_units[c.unit].sub_page[1] = 1;
    }
    const auto pictures = [&] {
        std::vector<std::vector<uint32_t>> out;
        for (const auto& c : units) {
            int32_t stride = 0;
            const uint32_t* p = plat::gfx::dc_pixels(g_du_mem_dc[c.unit].dc, &stride);
            std::vector<uint32_t> rows;
            for (int y = 0; p && y < 525; ++y) rows.insert(rows.end(), p + size_t(y) * stride / 4, p + size_t(y) * stride / 4 + 700);
            out.push_back(std::move(rows));
        }
        return out;
    };
    EXPECT_EQ(drawn(), "1111111");   // units 3 and 5 have no surface: handed over undrawn
    const auto alone = pictures();
    for (const auto& c : units) {
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(g_du_mem_dc[c.unit].dc);
        plat::gfx::graphics_clear(g, 0xFF123456u);
        plat::gfx::graphics_delete(g);
        g_display_units[c.unit].frame_ready = 0;
    }
    g_tok_tick18.value.n = 6;
    {
        WorkCrew crew(3);
        display_render_pass(nullptr, &crew);
        std::string marks;
        for (DisplayUnit& u : g_display_units) marks += u.frame_ready ? '1' : '0';
        EXPECT_EQ(marks, "1111111") << "every unit handed over before the pass returns";
    }
    const auto beside = pictures();
    for (size_t i = 0; i < std::size(units); ++i) {
        EXPECT_FALSE(alone[i].empty());
        EXPECT_TRUE(alone[i] == beside[i]) << "unit " << units[i].unit;
    }
    EXPECT_EQ(std::string(g_cdu_text[0][0], 24), "    INIT/REF INDEX      ");
    bool ink = false;   // the composed screen's text on the CDU unit drawn by the crew
    for (uint32_t px : beside[3]) ink = ink || (px != beside[3][0]);
    EXPECT_TRUE(ink);
    for (const auto& c : units) du_surface_release(&g_du_mem_dc[c.unit]);
    plat::gfx::delete_dc(element);
}

namespace {

std::string g_calls;

void record_call(const char* renderer, int32_t unit, int32_t half, int32_t format) {
    g_calls += std::string(g_calls.empty() ? "" : ",") + renderer + " " + std::to_string(unit) + "/" +
               std::to_string(half) + "/" + std::to_string(format);
}

// A unit at 700 x 525, where device pixels are frame units; its drawing calls are recorded.
class RendererTable : public ::testing::Test {
protected:
    plat::gfx::Dc element = nullptr;
    void SetUp() override {
        g_graphics_started = 1;
        g_du_render_observer = record_call;
        element = plat::gfx::create_surface_dc(700, 525);
    }
    void TearDown() override {
        for (int u = 0; u < kDisplayUnitCount; ++u) {
            du_surface_release(&g_du_mem_dc[u]);
            du_surface_release(&g_du_display_dc[u]);
            g_du_gdi_state[u] = DuSurfaceState::kNone;
        }
        plat::gfx::delete_dc(element);
        g_du_render_observer = nullptr;
        g_graphics_started = 0;
    }
    std::vector<plat::gfx::DrawRecord> render(int u, int f0, int f1, int sub_page = 0) {
        g_du_width[u] = 700;
        g_du_height[u] = 525;
        if (!g_du_mem_dc[u].dc) du_surface_make(&g_du_mem_dc[u], element, 700, 525);
        g_du_gdi_state[u] = DuSurfaceState::kReady;
        g_display_units[u].format[0] = f0;
        g_display_units[u].format[1] = f1;
        g_display_units[u].sub_page[0] = g_display_units[u].sub_page[1] = sub_page;
        plat::gfx::dc_start_recording(g_du_mem_dc[u].dc);
        plat::gfx::dc_take_records(g_du_mem_dc[u].dc);
        g_calls.clear();
        render_display_unit(u);
        return plat::gfx::dc_take_records(g_du_mem_dc[u].dc);
    }
};

}  // namespace

TEST_F(RendererTable, HalvesInOrderWithTheRefillAndTheDivider) {
    const struct {
        int unit, f0, f1, sub_page;
        const char* calls;
        float refill_x;    // -1: no second fill
        float divider_x;   // -1: no divider
    } cases[] = {
        {0, 5, 6, 0, "draw_nd 0/0/5,draw_engine_display 0/1/6", 350.5f, 350},
        {0, 6, 5, 0, "draw_nd 0/1/5,draw_engine_display 0/0/6", 0, 350},
        {1, 1, 2, 0, "draw_pfd 1/1/2,draw_flight_info_panel 1/0/1", -1, 235},
        {3, 2, 1, 0, "draw_pfd 3/0/2,draw_flight_info_panel 3/1/1", -1, 465},
        {2, 5, 5, 0, "draw_nd 2/0/4", -1, -1},
        {1, 3, 7, 1, "draw_pfd 1/0/3,draw_hydraulic_page 1/1/7", -1, 350},
        {3, 7, 0, 2, "draw_n1_speed_ref_page 3/0/7", -1, 350},
        {0, 0, 0, 0, "", -1, -1},
        {4, 0, 8, 0, "cdu_compose_screen 4/1/8", -1, -1},
        {0, 8, 0, 0, "", -1, 350},   // the CDU format on a pilot unit draws nothing
        {6, 9, 0, 0, "draw_isfd 6/0/9", -1, -1},
        {2, 4, 11, 0, "", -1, 350},
    };
    for (const auto& c : cases) {
        auto records = render(c.unit, c.f0, c.f1, c.sub_page);
        std::string label = std::to_string(c.unit) + " " + std::to_string(c.f0) + "/" + std::to_string(c.f1);
        EXPECT_EQ(g_calls, c.calls) << label;
        std::vector<plat::gfx::DrawRecord> fills, lines;
        // The frame renderer's own calls span the frame's height; the renderers' drawing does not.
        for (auto& r : records) {
            bool whole_height = r.points.size() >= 2 && r.points.front().y == 0.0f &&
                                (r.points[1].y == 525.0f || (r.points.size() > 2 && r.points[2].y == 525.0f));
            if (r.op == "fill_rectangle" && whole_height) fills.push_back(r);
            if (r.op == "line" && whole_height) lines.push_back(r);
        }
        ASSERT_FALSE(fills.empty()) << label;
        EXPECT_EQ(fills[0].points[0].x, 0) << label;
        EXPECT_EQ(fills[0].argb, 0xFF0E0E0Eu) << label;
        ASSERT_EQ(fills.size(), c.refill_x < 0 ? 1u : 2u) << label;
        if (c.refill_x >= 0) {
            EXPECT_FLOAT_EQ(fills[1].points[0].x, c.refill_x) << label;
            EXPECT_FLOAT_EQ(fills[1].points[1].x - fills[1].points[0].x, 350.5f) << label;
        }
        ASSERT_EQ(lines.size(), c.divider_x < 0 ? 0u : 2u) << label;
        if (c.divider_x >= 0) {
            EXPECT_FLOAT_EQ(lines[0].points[0].x, c.divider_x) << label;
            EXPECT_EQ(lines[0].width, 5.25f);
            EXPECT_EQ(lines[0].argb, 0xFF0E0E0Eu);
            EXPECT_EQ(lines[1].width, 3.5f);
            EXPECT_EQ(lines[1].argb, 0xFF5A5A5Au) << "the grey of entry 4";
            EXPECT_FLOAT_EQ(lines[1].points[1].y, 525.0f);
        }
    }
    // The divider scales with the surface.
    du_surface_release(&g_du_mem_dc[0]);
    plat::gfx::Dc small = plat::gfx::create_surface_dc(350, 300);
    g_du_width[0] = 350;
    g_du_height[0] = 300;
    du_surface_make(&g_du_mem_dc[0], small, 350, 300);
    g_display_units[0].format[0] = 5;
    g_display_units[0].format[1] = 6;
    render_display_unit(0);
    uint32_t on_line = plat::gfx::dc_pixel(g_du_mem_dc[0].dc, 175, 150);
    EXPECT_GT(on_line & 0xFF, 0x40u) << "grey at x = 350 of 700";
    EXPECT_EQ(plat::gfx::dc_pixel(g_du_mem_dc[0].dc, 171, 150), 0xFF0E0E0Eu);
    EXPECT_EQ(plat::gfx::dc_pixel(g_du_mem_dc[0].dc, 179, 150), 0xFF0E0E0Eu);
    du_surface_release(&g_du_mem_dc[0]);
    plat::gfx::delete_dc(small);
}

TEST_F(RendererTable, ABusyUnitIsNeitherDrawnNorReleased) {
    render(0, 5, 6);
    g_display_units[0].busy = 1;
    g_calls.clear();
    render_display_unit(0);
    EXPECT_EQ(g_calls, "");
    g_du_gdi_state[0] = DuSurfaceState::kReleaseRequested;
    render_display_unit(0);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReleaseRequested) << "released only once the frame is done";
    g_display_units[0].busy = 0;
    render_display_unit(0);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kNone);
    EXPECT_EQ(g_du_mem_dc[0].dc, nullptr);
}
