// One terrain buffer of a hilly 50 x 50 grid with look-ahead alerts on a 10 NM full-width ND at 700 x 525 (target
// 3 ms, the shapes and the painting). The weather radar picture: one buffer of a 150 x 300 picture on a 40 NM
// full-width ND at 700 x 525 (target 4 ms), a sweep's end taking a new picture over (target 0.05 ms), and the radar step of a frame (target 5 us).
// The VSD's band on a full-width ND at 700 x 525, every element shown (target 1.5 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "controls/mcp/efis_panel_records.h"
#include "displays/display_lifecycle.h"
#include "displays/display_unit.h"
#include "displays/dot_textures.h"
#include "displays/du_draw_kit.h"
#include "displays/du_fonts.h"
#include "displays/du_terrain_picture.h"
#include "displays/du_wxr_picture.h"
#include "displays/vsd.h"
#include "frame/graphics_state.h"
#include "surveillance/map_picture_records.h"
#include "platform/gfx.h"
#include "platform/win.h"
#include "surveillance/surveillance.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_picture.h"
#include "systems/electrical.h"
#include "systems/irs_model.h"

namespace {

// Storm cells of a few sizes over the whole picture: many runs of each level.
std::vector<uint8_t> storm_picture() {
    std::vector<uint8_t> p(size_t(kWxrRows) * kWxrColumns);
    for (int32_t r = 0; r < kWxrRows; ++r)
        for (int32_t c = 0; c < kWxrColumns; ++c) {
            const double v = 130.0 + 60.0 * std::sin(r * 0.21) + 70.0 * std::cos(c * 0.13 + r * 0.05);
            p[size_t(r) * kWxrColumns + c] = static_cast<uint8_t>(std::fmax(0.0, std::fmin(255.0, v)));
        }
    return p;
}

// Rows of hills: the level changes every few cells, so most rows hold many runs.
void terrain_bench_grid(LatLon own) {
    const double c = 25.0 / kTerrainGridSize;
    for (int i = 0; i < kTerrainGridSize; ++i)
        for (int j = 0; j < kTerrainGridSize; ++j) {
            const LatLon p = gc_destination(&own, 270.0, (25 - j) * c);
            TerrainCell& cell = g_terrain_grid[0][i][j];
            cell.position = gc_destination(&p, 0.0, (24.5 - i) * c);
            cell.sampled = 1;
            cell.level = static_cast<uint8_t>(1 + (i / 3 + j / 4) % 7);
        }
    for (int i = 0; i < kLookaheadGridSize; ++i)
        for (int j = 0; j < kLookaheadGridSize; ++j) {
            TerrainCell& cell = g_terrain_lookahead_grid[0][i][j];
            cell.position = gc_destination(&own, 0.0, 8.0 - 0.5 * i);
            cell.sampled = 1;
            cell.level = (i + j) % 5 == 0 ? 9 : (i + j) % 5 == 1 ? 8 : 0;
        }
}

void BM_TerrainBuffer(benchmark::State& state) {
    const LatLon own{47.5, -122.0};
    terrain_bench_grid(own);
    DisplayUnit& u = g_display_units[0];
    for (int k : {16, 17, 18, 19}) u.palette[k] = Rgb{0, 200, 200};
    g_graphics_started = 1;
    dot_textures_match_palette(&u, 0);
    TerrainPictureFrame f{};
    f.own = own;
    f.px_per_nm = 36.1;
    f.cell_px = 36.1 * 25.0 / kTerrainGridSize;
    f.lookahead_px = 36.1 * 0.5;
    auto take = std::make_unique<TerrainDrawTake>();
    *take = TerrainDrawTake{};
    take->allowed = true;
    take->cx = 350.0f, take->cy = 420.0f;
    take->rotation = -30.0f;
    take->background = 0xFF000000u;
    take->solid[0] = take->solid[1] = take->solid[2] = 0xFFFF0000u;
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(700, 525);
    state.SetLabel("aim 3 ms");
    for (auto _ : state) {
        terrain_picture_shapes(0, 0, f, &take->shapes[0]);
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        terrain_paint(g, *take, 0, 0);
        plat::gfx::graphics_delete(g);
    }
    plat::gfx::delete_dc(dc);
    dot_textures_forget_all();
    g_graphics_started = 0;
}
BENCHMARK(BM_TerrainBuffer)->Unit(benchmark::kMillisecond);

void BM_TerrainShapesOnly(benchmark::State& state) {
    const LatLon own{47.5, -122.0};
    terrain_bench_grid(own);
    TerrainPictureFrame f{};
    f.own = own;
    f.px_per_nm = 36.1;
    f.cell_px = 36.1 * 25.0 / kTerrainGridSize;
    f.lookahead_px = 36.1 * 0.5;
    TerrainShapes s;
    for (auto _ : state) terrain_picture_shapes(0, 0, f, &s);
}
BENCHMARK(BM_TerrainShapesOnly)->Unit(benchmark::kMillisecond);

void BM_WeatherBuffer(benchmark::State& state) {
    g_wxr_active = 1;
    const std::vector<uint8_t> picture = storm_picture();
    wxr_picture_callback(kWxrRows, picture.data());
    wxr_copy_side(0);
    auto take = std::make_unique<WxrDrawTake>();
    wxr_draw_take(0, 0, take.get());
    take->allowed = take->active = true;
    take->self_test = false;
    take->radius_px = 361.0;
    take->picture_px = 4.0 * 361.0;   // 160 NM on a 40 NM map
    take->origin_x[0] = 350.0, take->origin_y[0] = 450.0;
    take->window_left = 0.0, take->window_right = 700.0;
    take->planes.info[0].position[0] = LatLon{47.0, -122.0};
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(700, 525);
    for (auto _ : state) {
        plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
        wxr_paint(g, *take, 0, 0);
        plat::gfx::graphics_delete(g);
    }
    plat::gfx::delete_dc(dc);
}
BENCHMARK(BM_WeatherBuffer)->Unit(benchmark::kMillisecond);

void BM_WeatherCopySide(benchmark::State& state) {
    g_wxr_active = 1;
    const std::vector<uint8_t> picture = storm_picture();
    for (auto _ : state) {
        state.PauseTiming();
        wxr_picture_callback(kWxrRows, picture.data());
        state.ResumeTiming();
        wxr_copy_side(0);
    }
}
BENCHMARK(BM_WeatherCopySide)->Unit(benchmark::kMicrosecond);

void BM_WeatherUpdate(benchmark::State& state) {
    for (int32_t s = 0; s < 2; ++s) {
        g_irs_state[s] = IrsState::kNavigating;
        g_adiru[s].air_data_valid = 1;
        g_bus_powered[s] = 1;
        g_efis_wxr[s] = 1;
    }
    g_circuit_breakers[55] = g_circuit_breakers[651] = 1;
    g_position = LatLon{47.0, -122.0};
    for (auto _ : state) wxr_update();
}
BENCHMARK(BM_WeatherUpdate)->Unit(benchmark::kMicrosecond);

// A climb over rising terrain with every element: scales, three terrain bands, MCP altitude, minimums, the
// selected vertical speed, the flight path and the speed target, the inhibit and MOD RTE texts.
void BM_VsdDraw(benchmark::State& state) {
    VsdInputs in{};
    in.band = VsdBand{1, 376, 698, 148, 0, 0, 0, 0, 4, 0, false};
    in.layout = kVsdLayoutFull;
    in.range_index = 5;
    in.altitude = 8000;
    for (int i = 0; i < kVsdProfilePoints; ++i) in.profile.elevation[i] = 2000.0 + 9000.0 * std::sin(i * 0.11);
    in.profile.samplings = 1;
    in.runway_elevation = 400;
    in.mcp_altitude = 12000;
    in.mins_shown = in.mins_baro = true;
    in.mins = 6000;
    in.airborne = in.vs_mode = in.vs_valid = in.speed_valid = true;
    in.mcp_vs = 2000;
    in.vertical_speed = 1800;
    in.ground_speed = 300;
    in.airspeed = 250;
    in.target_cas = 280;
    in.accel = 1.2;
    in.terr_inhibit = in.mod_pending = true;
    // The display font as graphics start-up loads it (the system's would be looked up again for every font).
    const char* font = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_DU.ttf";
    if (!g_font_families[kFontDu]) g_font_families[kFontDu] = plat::gfx::font_family_from_file(font);
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(700, 525);
    plat::gfx::Graphics g = plat::gfx::graphics_from_dc(dc);
    for (auto _ : state) {
        DuDrawKit kit(g, 0, 0);
        draw_vsd(kit, in);
    }
    plat::gfx::graphics_delete(g);
    plat::gfx::delete_dc(dc);
}
BENCHMARK(BM_VsdDraw)->Unit(benchmark::kMillisecond);

}  // namespace
