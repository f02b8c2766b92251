// The maps with their content at 700 x 525 on one core. Targets: draw_nd of the full-width MAP at 40 NM over
// KSEA with STA, WPT and ARPT on the world database's nearby lists, a 100-leg active route with an offset and
// a modification and 30 traffic targets, at most 4 ms; the route layer's gathering, which holds the state
// lock, under 0.2 ms; draw_pfd of the wide PFD with its map area at most 4 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cdu/screen/cdu_screen.h"
#include "controls/mcp/efis_panel.h"
#include "displays/display_unit.h"
#include "displays/du_fonts.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "displays/nd/nd.h"
#include "displays/nd/nd_route.h"
#include "displays/pfd/pfd.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "frame/graphics_state.h"
#include "navdb/loaders.h"
#include "world_navdata.h"
#include "navdb/procedures.h"
#include "platform/gfx.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "support/path_layout.h"
#include "support/route_fixture.h"
#include "surveillance/traffic_records.h"
#include "systems/radio_panels.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nd_nearby.h"

namespace {


bool load_world() { return load_world_navdata("nd_map_bench_root"); }

// 100 legs with constraints and times: along the way, 4 NM apart and turning a little at each, from the
// aircraft on (some 10 in view at 40 NM); or crossing the map back and forth, every leg within 40 NM.
void build_route(int32_t list, const LatLon& here, bool all_on_map) {
    leg_list_free(list);
    g_from_legs[list] = route_fixture::make_leg("PPOS", here.lat, here.lon);
    FlightPlanLeg* prev = nullptr;
    LatLon along = here;
    for (int k = 0; k < 100; ++k) {
        along = gc_destination(&along, 350.0 + 20.0 * (k % 2), 4.0);
        const LatLon p = all_on_map ? gc_destination(&here, (k * 37) % 360, 2.0 + (k % 25) * 1.5) : along;
        char name[8];
        std::snprintf(name, sizeof name, "WP%03d", k);
        FlightPlanLeg* l = route_fixture::make_leg(name, p.lat, p.lon);
        l->alt_kind = k % 2 ? AltitudeConstraint::kWindow : AltitudeConstraint::kAt;
        l->alt1 = 12000 + 100 * k;
        l->alt2 = 9000;
        l->flt_phase = LegPhase::kCruise;
        l->pred_time = 60 * k;
        l->prev = prev;
        if (prev) prev->next = l;
        else g_route_heads[list] = l;
        prev = l;
    }
    lay_straight_path(list);
    for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        for (int k = 0; k < 6; ++k) {
            l->segments[1][k] = l->segments[0][k];
            l->segments[1][k].lon += 0.03;
        }
        l->segment_count[1] = l->segment_count[0];
    }
}

// 30 targets about the aircraft within 30 NM, of every threat class, some climbing or descending.
TrafficTarget g_bench_targets[30];

void build_traffic(const LatLon& here) {
    for (int k = 0; k < 30; ++k) {
        TrafficTarget& t = g_bench_targets[k];
        const LatLon p = gc_destination(&here, k * 47 % 360, 1.0 + k % 10 * 3.0);
        t = TrafficTarget{};
        t.latitude = p.lat;
        t.longitude = p.lon;
        t.altitude = float(10000 + (k % 7 - 3) * 400);
        t.threat_class = 1 + k % 4;
        t.vertical_speed = (k % 3 - 1) * 800.0;
        std::snprintf(t.callsign, sizeof t.callsign, "TGT%02d", k);
        t.next = k + 1 < 30 ? &g_bench_targets[k + 1] : nullptr;
    }
    g_traffic = &g_bench_targets[0];
    g_tcas_mode = TcasMode::kTaRa;
    g_tcas_highest_class = 4;
    if (TokenVar* r = token_record(kTokAltitude)) r->value.n = 10000;
}

struct MapScene {
    plat::gfx::Dc dc;
    plat::gfx::Graphics g;
    bool ok = false;
    MapScene(benchmark::State& state, bool all_on_map) {
        const char* font = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_DU.ttf";
        if (!g_font_families[kFontDu]) g_font_families[kFontDu] = plat::gfx::font_family_from_file(font);
        for (int u = 0; u < 4; ++u) g_du_width[u] = 700, g_du_height[u] = 525;
        dc = plat::gfx::create_surface_dc(700, 525);
        g = plat::gfx::graphics_from_dc(dc);
        if (!load_world()) {
            state.SkipWithError("the shared world database is not on this machine");
            return;
        }
        const LatLon ksea{47.449, -122.309};
        g_position = ksea;
        g_frame_count = 100;
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_map_heading[0] = 357;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 6;
        EFIS_1_ND_ARPT = EFIS_1_ND_WPT = EFIS_1_ND_STA = EFIS_1_TFC = EFIS_1_ND_DATA = 1;
        for (const auto& t : {std::pair{kTokGroundSpeed, 250.0}, {kTokMach, 0.4}, {kTokOutsideAirTemp, 15.0}})
            if (TokenVar* r = token_record(t.first)) r->value.n = t.second;
        nd_airport_filter(0, 0);
        g_nd_filter_seen = g_options.ND_AirportFilter;
        g_nd_filter_distance_seen = g_options.ND_AirportFilterDistance;
        for (auto* l : {&g_nd_far_navaids, &g_nd_near_navaids}) l->rebuild.store(1);
        g_nd_airports.rebuild.store(1);
        g_nd_fixes.rebuild.store(1);
        nd_nearby_step();
        build_route(kRte1, ksea, all_on_map);
        build_route(kRte1Mod, ksea, all_on_map);
        for (FlightPlanLeg* l = g_route_heads[kRte1Mod]; l; l = l->next) l->mod_inserted = l->name1[4] == '5';
        g_active_route = 1;
        g_rte_shows_rte1[0] = 1;
        g_rte1_mod_pending = 1;
        g_route_offset[0] = 2.0;
        g_route_offset[1] = 3.0;   // the modification changed the offset: the whole MOD path draws
        build_traffic(ksea);
        ok = true;
    }
    ~MapScene() {
        g_traffic = nullptr;
        for (int l = 0; l < kRouteLists; ++l) leg_list_free(l);
        plat::gfx::graphics_delete(g);
        plat::gfx::delete_dc(dc);
    }
};

void BM_DrawNdMap40WithRoute(benchmark::State& state) {
    MapScene scene(state, state.range(0) == 1);
    if (!scene.ok) return;
    // What changes from frame to frame in flight, so that nothing kept across frames stands in for the work.
    const bool moving = state.range(0) == 2;
    const LatLon start = g_position;
    const auto heading = g_map_heading[0];
    int k = 0;
    for (auto _ : state) {
        if (moving) {
            k = (k + 1) % 200;
            g_map_heading[0] = heading + 0.1 * k;
            g_position = LatLon{start.lat + 3e-5 * k, start.lon + 1e-5 * k};
        }
        draw_nd(scene.g, 0, 0, 0, 0, 0, 4);
    }
    g_position = start;
    g_map_heading[0] = heading;
    if (state.range(0) == 1) state.SetLabel("aim 4 ms (the full symbol load)");
    state.counters["fixes"] = g_nd_fixes.count;
    state.counters["airports"] = g_nd_airports.count;
}
// 0 the route along its way, 1 every leg on the map, 2 as 0 with the heading turning 0.1 degree and the
// aircraft moving some 3 m each frame.
BENCHMARK(BM_DrawNdMap40WithRoute)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the render thread holds the state lock for in the route layer.
void BM_RouteLayerGathering(benchmark::State& state) {
    MapScene scene(state, state.range(0) != 0);
    if (!scene.ok) return;
    const nd::RouteView view{0, 0, 0, 0, 4, true, true, false, 0.0f};
    std::vector<nd::RouteItem> items;
    for (auto _ : state) {
        nd::route_scene_collect(view, nd::kNdRouteLook, &items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_RouteLayerGathering)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawPfdWithMapArea(benchmark::State& state) {
    MapScene scene(state, false);
    if (!scene.ok) return;
    g_map_in_pfd[0] = 1;
    for (auto _ : state) draw_pfd(scene.g, 1, 0, 0, 0, 1, 2);
    g_map_in_pfd[0] = 0;
}
BENCHMARK(BM_DrawPfdWithMapArea)->Unit(benchmark::kMillisecond);

}  // namespace
