// The weather program's radar pictures as any bytes: any row count into the callback, then sweeps' ends and
// the drawing of both buffers at any map scale and placement. The shown picture stays within its planes and
// its levels, and no sanitizer reports.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "displays/du_wxr_picture.h"
#include "fuzz_support.h"
#include "platform/gfx.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_picture.h"

namespace {

// A scale from one byte: the odd ones that must not hang or overflow, else a span of sensible ones.
double scale_of(uint8_t b) {
    switch (b % 8) {
        case 0: return 0.0;
        case 1: return std::numeric_limits<double>::quiet_NaN();
        case 2: return std::numeric_limits<double>::infinity();
        case 3: return -40.0;
        case 4: return 1e-9;
        default: return 20.0 + b * 40.0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool saved = (fuzz::save_module_state(&g_wxr_thresholds), true);
    (void)saved;
    fuzz::restore_module_state();
    static const plat::gfx::Dc surface = plat::gfx::create_surface_dc(350, 262);
    static auto* take = new WxrDrawTake{};
    g_wxr_active = 1;
    fuzz::Reader in{data, size};
    for (int round = 0; in.left > 0 && round < 4; ++round) {
        // Two bytes of row count (any sign), one of gain, then the rows from what is left, repeated to fill.
        int16_t n16 = 0;
        in.take(&n16, sizeof n16);
        const int32_t n = n16;
        wxr_thresholds_for_gain(in.byte() % 7, g_wxr_thresholds[round & 1]);
        const size_t cells = n >= 1 && n <= kWxrLargestPicture ? size_t(n) * 2 * size_t(n) : 1;
        std::vector<uint8_t> picture(cells, 0);
        for (size_t i = 0; i < cells && in.left > 0; ++i) picture[i] = in.p[i % in.left];
        wxr_picture_callback(n, picture.data());
        wxr_copy_side(round & 1);
        FUZZ_CHECK(g_wxr_shown_info.n >= 0 && g_wxr_shown_info.n <= kWxrRows);
        for (int32_t r = 0; r < g_wxr_shown_info.n; ++r)
            for (int32_t c = 0; c < 2 * g_wxr_shown_info.n; ++c)
                FUZZ_CHECK(g_wxr_level_planes[round & 1][r][c] <= kWxrLevels);
        wxr_draw_take(round & 1 ? 2 : 0, round & 1, take);
        take->allowed = true;
        take->active = true;
        take->self_test = (in.byte() & 3) == 0;
        take->radius_px = scale_of(in.byte());
        take->picture_px = scale_of(in.byte());
        take->origin_x[0] = take->origin_x[1] = in.byte() * 3.0 - 100.0;
        take->origin_y[0] = take->origin_y[1] = in.byte() * 3.0 - 100.0;
        take->planes.info[0].heading = in.byte() * 1.5;
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(surface);
        plat::gfx::scale_transform(g, 0.5f, 0.5f);
        for (int32_t b = 0; b < 2; ++b) {
            plat::gfx::reset_transform(g);
            plat::gfx::scale_transform(g, 0.5f, 0.5f);
            wxr_paint(g, *take, b, round & 1);
        }
        plat::gfx::graphics_delete(g);
    }
    return 0;
}
