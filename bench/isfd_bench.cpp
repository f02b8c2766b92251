// The standby instrument's picture on the render thread at 460 x 470 (target under 1.5 ms): operating in a
// turn on an ILS approach, with the ladder, both tapes rolling, the heading arc and both deviation scales; and
// aligning, the screen it shows longest on the ground.
#include <benchmark/benchmark.h>

#include "displays/du_fonts.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"
#include "hud/isfd_draw.h"
#include "hud/isfd_state.h"
#include "platform/gfx.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "systems/irs_model.h"
#include "systems/pfd_nd_annunciations.h"

namespace {

constexpr int kUnit = 6;

struct Canvas {
    plat::gfx::Dc dc;
    plat::gfx::Graphics g;
    Canvas() {
        // The display font family as graphics start-up loads it.
        const char* font =
            JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_DU.ttf";
        if (!g_font_families[kFontDu]) g_font_families[kFontDu] = plat::gfx::font_family_from_file(font);
        g_du_width[kUnit] = 460;
        g_du_height[kUnit] = 470;
        dc = plat::gfx::create_surface_dc(460, 470);
        g = plat::gfx::graphics_from_dc(dc);
    }
    ~Canvas() {
        plat::gfx::graphics_delete(g);
        plat::gfx::delete_dc(dc);
    }
};

void on_approach() {
    g_isfd.state = kIsfdOperating;
    g_isfd.failed = 0;
    g_isfd.app_mode = 1;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_heading = 287.4;
    token_record(kTokPitch)->value.n = -3.2;
    token_record(kTokBank)->value.n = 14.0;
    token_record(kTokSlipBall)->value.n = 12.0;
    g_tok_cas.value.n = 149.6;      // the speed drums rolling
    g_indicated_altitude[3].value = 9985.0;   // every altitude drum rolling
    g_altimeter_inhg[3] = 29.92;
    g_loc_source[0] = g_gs_source[0] = 1;
    token_record(kTokNav1Signal)->value.n = 1.0;
    token_record(kTokNav1Code)->value.n = 0x80;
    token_record(kTokNav1GsFlag)->value.n = 1.0;
    token_record(kTokNav1Needle)->value.n = -20.0;
    token_record(kTokNav1GsNeedle)->value.n = 35.0;
}

void BM_DrawIsfdOperating(benchmark::State& state) {
    Canvas c;
    on_approach();
    for (auto _ : state) {
        plat::gfx::graphics_clear(c.g, 0xFF000000);
        draw_isfd(c.g, kUnit);
    }
}
BENCHMARK(BM_DrawIsfdOperating)->Unit(benchmark::kMicrosecond);

void BM_DrawIsfdAligning(benchmark::State& state) {
    Canvas c;
    on_approach();
    g_isfd.state = kIsfdAligning;
    g_isfd.align_countdown = 1000;
    for (auto _ : state) {
        plat::gfx::graphics_clear(c.g, 0xFF000000);
        draw_isfd(c.g, kUnit);
    }
}
BENCHMARK(BM_DrawIsfdAligning)->Unit(benchmark::kMicrosecond);

}  // namespace
