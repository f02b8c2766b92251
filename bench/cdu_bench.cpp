// Cost of one CDU frame: the composition of a full INIT/REF page (target under 20 us a CDU), and the
// composition with the drawing on the unit's surface (target under 1.5 ms a CDU: the render thread draws
// seven units in one 55.6 ms frame).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "cdu/screen/cdu_compose.h"
#include "controls/scratchpad_messages.h"
#include "displays/du_surface_state.h"
#include "frame/graphics_state.h"
#include "navdb/database_load.h"
#include "platform/gfx.h"
#include "sim/module_context.h"

namespace {

// IDENT page 1 with every ident set and a message on the scratchpad line: the INIT/REF page with the most cells.
void ident_page() {
    g_cdu_page_group[0] = 0;
    g_cdu_subpage[0][0] = 1;
    g_ident_page[0] = 1;
    g_variant = 1;
    std::strcpy(g_cdu_database_ident, "DEMO2512001");
    std::strcpy(g_cdu_op_program, "U13.0 DEMO");
    std::strcpy(g_cdu_supp_data, "SUPP DEMO 01");
    scratchpad_message_add(0, 0, "DATA BASE INVALID");
}

}  // namespace

static void BM_CduCompose(benchmark::State& state) {
    ident_page();
    for (auto _ : state) {
        cdu_compose_screen(nullptr, 0);
        benchmark::DoNotOptimize(g_cdu_text[0][4][0]);
    }
}
BENCHMARK(BM_CduCompose);

static void BM_CduComposeAndDraw(benchmark::State& state) {
    ident_page();
    std::string font = std::string(JEXA_SOURCE_DIR) +
                       "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_CDU.ttf";
    g_font_families[0] = plat::gfx::font_family_from_file(font.c_str());
    if (!g_font_families[0]) state.SkipWithError("the CDU font is missing (scripts/bootstrap.sh makes it)");
    g_du_width[4] = 304;
    g_du_height[4] = 256;
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(304, 256);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (auto _ : state) cdu_compose_screen(g, 0);
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
    plat::gfx::font_family_delete(g_font_families[0]);
    g_font_families[0] = nullptr;
}
BENCHMARK(BM_CduComposeAndDraw)->Unit(benchmark::kMicrosecond);
