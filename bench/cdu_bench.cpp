// Cost of one CDU frame: the composition of a full INIT/REF page (target under 20 us a CDU), and the
// composition with the drawing on the unit's surface (target under 1.5 ms a CDU: the render thread draws
// seven units in one 55.6 ms frame). Cost of the keys: a character key and a drained line-select press (each
// at most 2 us), EXEC of everything pending (at most 100 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cdu/keys/cdu_keys.h"
#include "controls/bus/command_bus.h"
#include "cdu/keys/cdu_key_queue.h"
#include "displays/display_unit.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "systems/electrical_step.h"

#include "cdu/screen/cdu_compose.h"
#include "fmc/core/scratchpad_messages.h"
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

namespace {

// The captain's CDU powered and served, on the INIT/REF INDEX as composed.
void served_index() {
    electrical_power_defaults();
    g_fmc_failed[0] = 0;
    g_display_units[4].blank = 0;
    g_cdu_page_group[0] = kCduGroupInitRef;
    g_cdu_subpage[0][kCduGroupInitRef] = 0;
    cdu_compose_screen(nullptr, 0);
}

constexpr int32_t kKeyA = 1167, kLsk2R = 1216;

FlightPlanLeg* bench_leg(int32_t i) {
    auto* leg = static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg)));
    leg_init(leg, true);
    std::snprintf(leg->name, sizeof leg->name, "WP%03d", i);
    std::snprintf(leg->name1, sizeof leg->name1, "WP%03d", i);
    leg->lat = 47.0 + i * 0.01;
    leg->lon = -122.0;
    leg->type = LegType::kFix;
    return leg;
}

}  // namespace

// A character key through the dispatcher: press and release (target at most 2 us).
static void BM_CduCharacterKey(benchmark::State& state) {
    served_index();
    for (auto _ : state) {
        dispatch_control_command(kKeyA, 1.0, 0.0, 0.0);
        dispatch_control_command(kKeyA, 1.0, 1.0, 0.0);
        if (g_scratchpad[0][20]) g_scratchpad[0][0] = '\0';
    }
}
BENCHMARK(BM_CduCharacterKey);

// One line-select press queued by the dispatcher and run as the FMC step's drain runs it (target at most 2 us).
static void BM_CduLineSelectDrained(benchmark::State& state) {
    served_index();
    for (auto _ : state) {
        dispatch_control_command(kLsk2R, 1.0, 0.0, 0.0);
        g_cdu_key_count[0] = 0;
        cdu_key_run_queued(0, kLsk2R);
        benchmark::DoNotOptimize(g_cdu_subpage[0][0]);
    }
}
BENCHMARK(BM_CduLineSelectDrained);

// EXEC of the four MOD groups and a 100-leg RTE 1 MOD (target at most 100 us).
static void BM_CduExecFourGroupsAndRouteMod(benchmark::State& state) {
    served_index();
    for (auto _ : state) {
        state.PauseTiming();
        leg_list_free(0);
        FlightPlanLeg* last = nullptr;
        for (int32_t i = 0; i < 100; ++i) {
            FlightPlanLeg* leg = bench_leg(i);
            if (last) {
                last->next = leg;
                leg->prev = last;
            } else {
                g_route_heads[0] = leg;
            }
            last = leg;
        }
        route_mod_begin(0, 1);
        mod_begin_group1(0);
        mod_begin_group2(0);
        mod_begin_group3(0);
        mod_begin_group4(0);
        state.ResumeTiming();
        cdu_key_exec(1, 0, 0);
        benchmark::DoNotOptimize(g_route_heads[0]);
    }
    for (int32_t list = 0; list < 4; ++list) leg_list_free(list);
}
BENCHMARK(BM_CduExecFourGroupsAndRouteMod)->Unit(benchmark::kMicrosecond);
