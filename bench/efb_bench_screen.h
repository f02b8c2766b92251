// The EFB benchmarks' screen: unit 0 sized to a 447 x 591 surface, its palette made, and the surface with a
// graphics to draw into; all freed when the benchmark's run leaves the scope.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/gfx.h"

struct EfbBenchScreen {
    static constexpr int32_t kWidth = 447, kHeight = 591;
    // The palette at the unit's own brightness, as a draw that never set one finds it.
    static constexpr double kOwnBrightness = -1.0;

    struct Setup {
        double brightness = 1.0;   // kOwnBrightness keeps the unit's
        bool palette = true;
        bool unit_surfaces = false;   // the unit's own layers made on the surface, as the render path draws
    };

    EfbUnit& u = g_efb_units[0];
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(kWidth, kHeight);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);

    EfbBenchScreen() : EfbBenchScreen(Setup{}) {}
    explicit EfbBenchScreen(const Setup& s) {
        u.screen_width = kWidth;
        u.screen_height = kHeight;
        if (s.brightness != kOwnBrightness) u.brightness = s.brightness;
        if (s.palette) efb_unit_set_colours(&u);
        if (s.unit_surfaces) {
            u.screen_dc = dc;
            efb_unit_create_surfaces(&u);
        }
    }
    // The unit's copy of the manager block, every byte `fill`.
    void fill_manager_copy(uint8_t fill) {
        std::memset(u.manager_copy, fill, sizeof u.manager_copy);
        u.manager_copy_ptr = u.manager_copy;
    }
    // The frame's draw of the page with the pointer at (x, y), once an iteration.
    void draw_page(benchmark::State& state, int32_t page, double x, double y) {
        u.page_id = page;
        u.pointer_x = x;
        u.pointer_y = y;
        for (auto _ : state) efb_draw_screen(g, 0);
        benchmark::DoNotOptimize(u.hot_button);
    }
    ~EfbBenchScreen() {
        if (u.screen_dc == dc) {
            efb_unit_delete_surfaces(&u);
            u.screen_dc = nullptr;
        }
        plat::gfx::graphics_delete(g);
        plat::gfx::delete_dc(dc);
    }
    EfbBenchScreen(const EfbBenchScreen&) = delete;
    EfbBenchScreen& operator=(const EfbBenchScreen&) = delete;
};
