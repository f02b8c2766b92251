#include "displays/du_frame_renderer.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "base/state_lock.h"
#include "cdu/screen/cdu_compose.h"
#include "displays/display_unit.h"
#include "displays/render_thread.h"
#include "frame/graphics_state.h"
#include "platform/win.h"
#include "sim/gauge_api.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"

namespace gfx = plat::gfx;

uint8_t g_du_window_open[kDisplayUnitCount];

namespace {

constexpr int32_t kFormatCdu = 8;

// The panel windows that show each unit; 0 ends a list.
constexpr uint32_t kUnitWindows[kDisplayUnitCount][4] = {
    {10155, 10195, 10220, 0}, {10155, 10195, 10210, 0}, {10160, 10200, 10225, 0}, {10160, 10200, 10215, 0},
    {10185, 10195, 10, 0},    {10205, 10200, 10, 0},    {10155, 10195, 10160, 10200},
};

bool unit_due(int32_t u) {
    DisplayUnit& du = g_display_units[u];
    int32_t tick = saturate_to_i32(g_tok_tick18.value.n);
    bool visible = g_du_window_open[u] || g_view_mode == 2 || du.vc_keepalive >= 1;
    if (tick == du.last_tick || std::atomic_ref<int32_t>(du.frame_ready).load() != 0 || !visible) return false;
    du.last_tick = tick;
    return true;
}

void release_surfaces(int32_t u) {
    du_surface_release(&g_du_mem_dc[u]);
    du_surface_release(&g_du_display_dc[u]);
    g_du_gdi_state[u] = 0;
}

void draw_half(gfx::Graphics g, int32_t u, int32_t format) {
    if (format == kFormatCdu && (u == 4 || u == 5)) cdu_compose_screen(g, u - 4);
}

}  // namespace

uint32_t du_palette_argb(const Rgb& c) {
    auto byte = [](int32_t v) { return static_cast<uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

void du_surface_release(DuSurface* s) {
    if (s->dc && s->replaced) gfx::select_object(s->dc, s->replaced);
    if (s->bitmap) gfx::delete_object(s->bitmap);
    if (s->dc) gfx::delete_dc(s->dc);
    *s = DuSurface{};
}

void du_sample_visibility() {
    for (int u = 0; u < kDisplayUnitCount; ++u) {
        bool open = false;
        for (uint32_t w : kUnitWindows[u])
            if (w && g_panels && g_panels->is_panel_window_visible_ident && g_panels->is_panel_window_visible_ident(w))
                open = true;
        g_du_window_open[u] = open ? 1 : 0;
    }
}

int32_t render_pause_ms(int32_t screen_fps) {
    double ms = std::trunc(10.0 - screen_fps / 100.0 * 6.0 + 0.5);
    return ms > 0.0 ? static_cast<int32_t>(ms) : 0;
}

void render_display_unit(int32_t u) {
    if (u < 0 || u >= kDisplayUnitCount) return;
    DisplayUnit& du = g_display_units[u];
    int32_t format[2], width, height;
    uint32_t background;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (g_du_gdi_state[u] == 2) {
            if (!du.busy) release_surfaces(u);
            return;
        }
        if (!g_graphics_started || du.busy || g_du_gdi_state[u] != 1 || !g_du_mem_dc[u].dc) return;
        format[0] = du.format[0];
        format[1] = du.format[1];
        width = g_du_width[u];
        height = g_du_height[u];
        background = du_palette_argb(du.palette[0]);
        du.busy = 1;
    }
    // The work surface is this thread's until the frame is handed over.
    gfx::Graphics g = gfx::graphics_from_dc(g_du_mem_dc[u].dc);
    if (g) {
        gfx::Brush fill = gfx::brush_solid(background);
        gfx::fill_rectangle(g, fill, 0, 0, float(width), float(height));
        // The ND goes first, since it may paint across the middle; the PFD before the flight information.
        int first = (format[1] == 5 && format[0] != 5) || (format[0] == 1 && format[1] == 2) ? 1 : 0;
        for (int h : {first, 1 - first})
            if (g_du_gdi_state[u] == 1) draw_half(g, u, format[h]);
        gfx::brush_delete(fill);
        gfx::graphics_delete(g);
    }
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    du.busy = 0;
}

void display_render_pass(void (*idle)()) {
    const int32_t pause = render_pause_ms(kScreenFps);
    for (int32_t u = 0; u < kDisplayUnitCount; ++u) {
        if (!g_render_thread_run) return;
        bool due;
        {
            std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
            due = unit_due(u);
        }
        if (due) {
            render_display_unit(u);
            std::atomic_ref<int32_t>(g_display_units[u].frame_ready).store(1);
        }
        for (int32_t ms = 0; ms < pause && g_render_thread_run; ++ms) {
            if (idle) idle();
            plat::sleep_ms(1);
        }
    }
}
