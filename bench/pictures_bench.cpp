// The weather radar picture: one buffer of a 150 x 300 picture on a 40 NM full-width ND at 700 x 525 (target
// 4 ms), a sweep's end taking a new picture over (target 0.05 ms), and the radar step of a frame (target 5 us).
// The VSD's band on a full-width ND at 700 x 525, every element shown (target 1.5 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "controls/mcp/efis_panel_records.h"
#include "displays/du_draw_kit.h"
#include "displays/du_fonts.h"
#include "displays/du_wxr_picture.h"
#include "displays/vsd.h"
#include "frame/graphics_state.h"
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
