// The display units' costs: the colour-keyed layer copy of a whole 700 x 525 frame (against a copy tested
// pixel by pixel, as it was written before), the frame's background fill (against the area sums it went through
// before), and one map projection (target under 0.5 us); then the render
// thread's frame of one unit, the per-update housekeeping and the hand-over.
#include <benchmark/benchmark.h>
#include "autoflight/mcp_records.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/fd_checks.h"
#include "cdu/keys/vnav_entries.h"
#include "cdu/pages/page_entries.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/transponder_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/display_controls.h"
#include "displays/pfd/pfd.h"
#include "displays/pfd/pfd_records.h"
#include "hud/hgs_data.h"
#include "systems/efis_clocks.h"
#include "systems/speedbrake.h"
#include "fmc/core/fmc_values.h"
#include "state/option_files.h"
#include "surveillance/speed_limits.h"
#include "systems/air_ground.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/pfd_source_records.h"
#include "systems/du_page_items.h"
#include "controls/mcp/efis_panel.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_housekeeping.h"
#include "displays/du_fonts.h"
#include "displays/du_map_layers.h"
#include "displays/du_mouse.h"
#include "displays/nd/nd.h"
#include "displays/nd/nd_inputs.h"
#include "displays/engine/engine_display.h"
#include "displays/lower/lower_pages.h"
#include "displays/map_geometry.h"
#include "frame/graphics_state.h"
#include "displays/du_surface_making.h"
#include "gauges/panel_gauges.h"
#include "platform/gauge.h"
#include "platform/gfx.h"
#include "platform/gfx_raster.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/fuel.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"
#include "surveillance/map_picture_records.h"
#include "surveillance/pws_records.h"
#include "surveillance/weather_link.h"
#include "surveillance/wxr_records.h"
#include "base/geodesy.h"
#include "base/state_lock.h"

namespace {

using namespace plat::gfx;

constexpr int32_t kW = 700, kH = 525;
constexpr uint32_t kKey = 0x000000;

// A layer picture: the key colour with a band of terrain colour every few rows.
Dc make_layer() {
    Dc layer = create_surface_dc(kW, kH);
    fill_rect(layer, 0, 0, kW, kH, 0xFF000000);
    for (int32_t y = 0; y < kH; y += 4) fill_rect(layer, 0, y, kW, 2, 0xFF00FF00);
    return layer;
}

// The copy as it was before: bounds tested for every pixel.
void pixel_loop_blt(Dc destination, Dc source) {
    int32_t ds = 0, ss = 0;
    uint32_t* d = dc_pixels(destination, &ds);
    const uint32_t* s = dc_pixels(source, &ss);
    int32_t sw = dc_width(source), sh = dc_height(source);
    for (int32_t row = 0; row < kH; ++row) {
        if (row >= sh) continue;
        for (int32_t col = 0; col < kW; ++col) {
            if (col >= sw) continue;
            uint32_t px = s[static_cast<size_t>(row) * (ss / 4) + col];
            if ((px & 0xFFFFFFu) == kKey) continue;
            d[static_cast<size_t>(row) * (ds / 4) + col] = px;
        }
    }
}

}  // namespace

static void BM_TransparentBltFrame(benchmark::State& state) {
    Dc layer = make_layer();
    Dc frame = create_surface_dc(kW, kH);
    for (auto _ : state) {
        transparent_blt(frame, 0, 0, kW, kH, layer, 0, 0, kKey);
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    delete_dc(layer);
    delete_dc(frame);
}
BENCHMARK(BM_TransparentBltFrame)->Unit(benchmark::kMillisecond);

static void BM_TransparentBltFramePixelLoop(benchmark::State& state) {
    Dc layer = make_layer();
    Dc frame = create_surface_dc(kW, kH);
    for (auto _ : state) {
        pixel_loop_blt(frame, layer);
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    delete_dc(layer);
    delete_dc(frame);
}
BENCHMARK(BM_TransparentBltFramePixelLoop)->Unit(benchmark::kMillisecond);

// A unit's background: a whole-frame rectangle on whole pixels, by rows, against the same box through the
// per-pixel area sums (how every rectangle was filled before). Argument: the colour's alpha.
static void BM_FillRectangleFrame(benchmark::State& state) {
    Dc frame = create_surface_dc(kW, kH);
    Graphics g = graphics_from_dc(frame);
    // Two colours in turn: a whole-surface opaque fill in the colour the surface already holds is skipped.
    const uint32_t alpha = uint32_t(state.range(0)) << 24;
    Brush brushes[2] = {brush_solid(alpha | 0x102030u), brush_solid(alpha | 0x302010u)};
    int turn = 0;
    for (auto _ : state) {
        fill_rectangle(g, brushes[turn ^= 1], 0, 0, float(kW), float(kH));
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    brush_delete(brushes[0]);
    brush_delete(brushes[1]);
    graphics_delete(g);
    delete_dc(frame);
}
BENCHMARK(BM_FillRectangleFrame)->Arg(255)->Arg(128)->Unit(benchmark::kMicrosecond);

static void BM_FillRectangleFrameByArea(benchmark::State& state) {
    Dc frame = create_surface_dc(kW, kH);
    Graphics g = graphics_from_dc(frame);
    const plat::gfx::DevicePoint box[4] = {{0, 0}, {kW, 0}, {kW, kH}, {0, kH}};
    const int32_t count = 4;
    for (auto _ : state) {
        plat::gfx::raster_fill_by_area(g, box, &count, 1, uint32_t(state.range(0)) << 24 | 0x102030u);
        benchmark::DoNotOptimize(dc_pixel(frame, 1, 1));
    }
    graphics_delete(g);
    delete_dc(frame);
}
BENCHMARK(BM_FillRectangleFrameByArea)->Arg(255)->Arg(128)->Unit(benchmark::kMicrosecond);

static void BM_NdProjectPosition(benchmark::State& state) {
    g_position = LatLon{47.45, -122.30};
    g_nd_mode[0] = NdMode::kMap;
    EFIS_1_ND_Range = 4;
    LatLon point{47.55, -122.20};
    for (auto _ : state) {
        MapPoint p = nd_project_position(0, 0, 0, 5, point);
        benchmark::DoNotOptimize(p);
        point.lon += 1e-9;
    }
}
BENCHMARK(BM_NdProjectPosition);

// ---- The render thread's frame of one unit, the per-update housekeeping and the hand-over ----------------
// Targets: an empty unit (background and divider only) at 700 x 525 under 0.1 ms; 7 sweep updates plus the
// surface pass under 5 us; a hand-over (two whole-frame copies) under 0.15 ms.
namespace {

// The private font families as graphics start-up loads them (else the renderers fall back to the system's,
// whose configuration is loaded again for every frame once its last font goes).
void load_display_fonts() {
    const char* fonts = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/";
    const std::pair<int, const char*> files[] = {{kFontCdu, "Jexa737VIZ_CDU.ttf"}, {kFontDu, "Jexa737VIZ_DU.ttf"},
                                                 {kFontHud, "Jexa737VIZ_HUD_1.ttf"},
                                                 {kFontPfdBold, "Jexa737VIZ_PFD_W_B.ttf"},
                                                 {kFontPfdSmall, "Jexa737VIZ_PFD_W_S.ttf"}};
    for (const auto& [family, file] : files)
        if (!g_font_families[family])
            g_font_families[family] = plat::gfx::font_family_from_file((std::string(fonts) + file).c_str());
}

// Unit 0's element and surfaces at the logical frame's size, graphics started.
struct UnitAt700 {
    plat::gfx::Dc element;
    UnitAt700() {
        load_display_fonts();
        g_graphics_started = 1;
        element = plat::gfx::create_surface_dc(700, 525);
        g_du_element_dc[0] = element;
        g_du_width[0] = 700;
        g_du_height[0] = 525;
        du_create_surfaces_pass();
    }
    ~UnitAt700() {
        g_du_gdi_state[0] = DuSurfaceState::kReleaseRequested;
        render_display_unit(0);
        du_release_terrain_layers(0);
        du_release_wxr_layers(0);
        g_du_element_dc[0] = nullptr;
        plat::gfx::delete_dc(element);
        g_graphics_started = 0;
    }
};

void BM_RenderDisplayUnitNdAndEngine(benchmark::State& state) {
    UnitAt700 unit;   // 5 / 6: background, ND first, the refill, the engine display half, the divider
    for (auto _ : state) render_display_unit(0);
}
BENCHMARK(BM_RenderDisplayUnitNdAndEngine)->Unit(benchmark::kMicrosecond);

// Both halves a lower display with no page chosen: the background and the divider only.
void BM_RenderDisplayUnitEmpty(benchmark::State& state) {
    UnitAt700 unit;
    DisplayUnit& du = g_display_units[0];
    const DisplayUnit kept = du;
    for (int h = 0; h < 2; ++h) du.format[h] = 7, du.sub_page[h] = 0;
    for (auto _ : state) render_display_unit(0);
    state.SetLabel("aim 0.1 ms");
    du = kept;
}
BENCHMARK(BM_RenderDisplayUnitEmpty)->Unit(benchmark::kMicrosecond);

void BM_SweepUpdatesAndSurfacePass(benchmark::State& state) {
    UnitAt700 unit;
    for (auto _ : state) {
        du_create_surfaces_pass();
        du_map_in_pfd_update();
        for (DisplayUnit& u : g_display_units) du_sweep_update(&u);
    }
}
BENCHMARK(BM_SweepUpdatesAndSurfacePass);

void BM_HandOver(benchmark::State& state) {
    UnitAt700 unit;
    plat::GaugeElement e{};
    e.dc = unit.element;
    e.width = 700;
    e.height = 525;
    plat::GaugeHeader gauge{};
    for (auto _ : state) {
        g_display_units[0].frame_ready = 1;
        present_unit(&gauge, &e, 0, false);
    }
}
BENCHMARK(BM_HandOver)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The engine display, the lower pages and the mouse -------------------------------------------------
// Targets at 700 x 525 on one core: the engine display with its secondary indications, round tanks, flaps and
// alerts under 2 ms; each lower page under 1.5 ms; a mouse event under 1 us.
namespace {

// The display font family as graphics start-up loads it, when the made fonts are there (else the fallback).
struct Canvas700 {
    plat::gfx::Dc dc;
    plat::gfx::Graphics g;
    Canvas700() {
        const char* font = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_DU.ttf";
        if (!g_font_families[kFontDu]) g_font_families[kFontDu] = plat::gfx::font_family_from_file(font);
        g_du_width[0] = 700;
        g_du_height[0] = 525;
        dc = plat::gfx::create_surface_dc(700, 525);
        g = plat::gfx::graphics_from_dc(dc);
    }
    ~Canvas700() {
        plat::gfx::graphics_delete(g);
        plat::gfx::delete_dc(dc);
    }
};

void busy_engines() {
    const int32_t tokens[][2] = {{kTokEngine1N1, 88}, {kTokEngine2N1, 87}, {kTokEngine1N2, 95}, {kTokEngine2N2, 94},
                                 {kTokEngine1Egt, 1700}, {kTokEngine2Egt, 1710}, {kTokEngine1Running, 1},
                                 {kTokEngine2Running, 1}, {kTokEngine1FuelFlow, 5200}, {kTokEngine2FuelFlow, 5300},
                                 {kTokFuelLevelLeft, 5000000}, {kTokFuelLevelRight, 5100000},
                                 {kTokFuelLevelCenter, 2000000}};
    for (const auto& t : tokens)
        if (TokenVar* r = token_record(t[0])) r->value.n = t[1];
    for (int e = 0; e < 2; ++e) {
        g_eec_powered[e] = 1;
        g_eec_delay_36[e] = g_eec_delay_54[e] = g_eec_delay_72[e] = -1;
        g_thrust_lever_fwd[e] = 0.8;
        g_alert_eng_response[e] = 1;
        g_eng_alert_delay[e] = 100;
    }
    g_deu_ready[0] = g_deu_ready[1] = 1;
    g_engine_secondary_shown = 1;
    g_options.FuelQTYstyle = 0;
    g_fuel_qty_1 = g_fuel_qty_2 = 3000;
    g_fuel_qty_ctr = 4000;
    g_fuel_low[0] = 1;
    g_flap_electronics_powered = 1;
    g_te_flap_right = g_te_flap_left = 100;
    g_le_flap_left_goal = 1;
    g_flap_relief_level = 1;
}

void BM_EngineDisplay(benchmark::State& state) {
    Canvas700 c;
    busy_engines();
    for (auto _ : state) draw_engine_display(c.g, 0, 0, 0, 1);
    state.SetLabel("aim 0.4 ms");
}
BENCHMARK(BM_EngineDisplay)->Unit(benchmark::kMillisecond);

void BM_HydraulicPage(benchmark::State& state) {
    Canvas700 c;
    g_brake_monitor_powered = 1;
    g_deu_ready[0] = 1;
    for (auto _ : state) draw_hydraulic_page(c.g, 0, 0, 0);
}
BENCHMARK(BM_HydraulicPage)->Unit(benchmark::kMillisecond);

void BM_N1SpeedRefPage(benchmark::State& state) {
    Canvas700 c;
    g_display_units[0].cursor_x[0] = 119;
    g_display_units[0].cursor_y[0] = 168;
    g_n1_set_mode = kN1SetBoth;
    g_n1_set_both = 97.0;
    for (auto _ : state) draw_n1_speed_ref_page(c.g, 0, 0, 0);
}
BENCHMARK(BM_N1SpeedRefPage)->Unit(benchmark::kMillisecond);

void BM_DuMouseEvent(benchmark::State& state) {
    g_du_width[0] = 700;
    g_du_height[0] = 525;
    DisplayUnit& du = g_display_units[0];
    du.format[1] = 7;
    du.sub_page[1] = 2;
    for (auto _ : state) {
        plat::PixelPoint p{500, 300};
        du_mouse_event(&p, int32_t(plat::kMouseMove | plat::kMouseWheelUp), 0);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_DuMouseEvent);

}  // namespace

// ---- The navigation display -----------------------------------------------------------------------------
// Target at 700 x 525 on one core: one full-width MAP with both layers, the windshear icon, both pointers and
// every block and column text under 4 ms; also without the layers, and the half-width APP.
namespace {

struct NdScene {
    Canvas700 c;
    DuSurface* surfaces[8] = {&g_du_terrain_scratch_dc[0], &g_du_wxr_scratch_dc[0], &g_terrain_layer_dc[0][0],
                              &g_terrain_layer_dc[0][1], &g_wxr_layer_dc[0][0], &g_wxr_layer_dc[0][1],
                              &g_terrain_picture_dc[0][0], &g_terrain_picture_dc[0][1]};
    explicit NdScene(bool layers) {
        g_graphics_started = 1;
        g_du_mem_dc[0] = DuSurface{c.dc, nullptr, nullptr};
        for (DuSurface* s : surfaces) *s = DuSurface{layers ? make_layer() : nullptr, nullptr, nullptr};
        g_du_terrain_layers_made[0] = g_du_wxr_layers_made[0] = layers ? 1 : 0;
        g_display_units[0].terrain_picture_ready = 0;
        g_irs_state[0] = IrsState::kNavigating;
        g_position = LatLon{47.45, -122.30};
        g_adiru[0].altitude_valid = g_adiru[0].air_data_valid = 1;
        g_efis_terr[0] = g_efis_wxr[0] = 1;
        g_wxr_available[0] = g_wxr_available[1] = 1;
        g_nd_range_timer[0] = -19;
        g_wxr_active = 1;
        g_pws_state = 2;
        g_pws_position = gc_destination(&g_position, 10.0, 3.0);
        g_pws_range = 900;
        g_nd_mode[0] = NdMode::kMap;
        EFIS_1_ND_Range = 4;
        EFIS_1_ND_ARPT = EFIS_1_ND_WPT = EFIS_1_ND_STA = EFIS_1_TFC = 1;
        g_map_heading[0] = 357;
        g_efis_vor_adf_l[0] = 0;
        g_efis_vor_adf_r[0] = 2;
        g_vor_status[0] = 3;
        g_adf_status[1] = 3;
        g_adf_signal = 1;
        g_adf_radial = 20;
        for (const auto& t : {std::pair{kTokNav1Frequency, 0x1680}, {kTokNav1Signal, 1}, {kTokVor1Bearing, 15},
                              {kTokGroundSpeed, 250}, {kTokMach, 0.4}, {kTokOutsideAirTemp, 15}})
            if (TokenVar* r = token_record(t.first)) r->value.n = t.second;
    }
    ~NdScene() {
        for (DuSurface* s : surfaces) {
            if (s->dc) delete_dc(s->dc);
            *s = DuSurface{};
        }
        g_du_terrain_layers_made[0] = g_du_wxr_layers_made[0] = 0;
        g_du_mem_dc[0] = DuSurface{};
        g_graphics_started = 0;
    }
};

void BM_NdMapWithLayers(benchmark::State& state) {
    NdScene scene(true);
    for (auto _ : state) draw_nd(scene.c.g, 0, 0, 0, 0, 0, 4);
    state.SetLabel("aim 1 ms");
}
BENCHMARK(BM_NdMapWithLayers)->Unit(benchmark::kMillisecond);

// The same with each layer's sweep at its end, the whole map swept: the most the newer pictures show.
void BM_NdMapWithLayersSweptWhole(benchmark::State& state) {
    NdScene scene(true);
    DisplayUnit& du = g_display_units[0];
    const double kept[2] = {du.terrain_layer_angle, du.wxr_layer_angle};
    du.terrain_layer_angle = du.wxr_layer_angle = 90.0;
    for (auto _ : state) draw_nd(scene.c.g, 0, 0, 0, 0, 0, 4);
    du.terrain_layer_angle = kept[0], du.wxr_layer_angle = kept[1];
    state.SetLabel("aim 1 ms");
}
BENCHMARK(BM_NdMapWithLayersSweptWhole)->Unit(benchmark::kMillisecond);

void BM_NdMapWithoutLayers(benchmark::State& state) {
    NdScene scene(false);
    for (auto _ : state) draw_nd(scene.c.g, 0, 0, 0, 0, 0, 4);
}
BENCHMARK(BM_NdMapWithoutLayers)->Unit(benchmark::kMillisecond);

void BM_NdApproachHalf(benchmark::State& state) {
    NdScene scene(false);
    g_nd_mode[0] = NdMode::kApp;
    g_loc_source[0] = g_gs_source[0] = 1;
    for (const auto& t : {std::pair{kTokNav1Frequency, 0x1090}, {kTokNav1Code, 0x81}, {kTokNav1GsFlag, 1},
                          {kTokNav1Needle, 30}, {kTokNav1GsNeedle, -20}})
        if (TokenVar* r = token_record(t.first)) r->value.n = t.second;
    for (auto _ : state) draw_nd(scene.c.g, 0, 0, 0, 0, 0, 5);
}
BENCHMARK(BM_NdApproachHalf)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The PFD ---------------------------------------------------------------------------------------------
// Target: draw_pfd of format 2 with every instrument element active (flight director, flight path vector, AOA
// dial, barber poles, speed bugs, drums, vertical speed, heading scale, approach scales and source block, FMA
// boxes, both radio blocks, a warning) at 700 x 525 on one core: at most 4 ms; also format 3.
// draw_flight_info_panel with the chronograph and the HGS field: under 0.5 ms.
namespace {

void busy_pfd() {
    const char* fonts = JEXA_SOURCE_DIR "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/";
    const std::pair<int, const char*> files[] = {{kFontPfdBold, "Jexa737VIZ_PFD_W_B.ttf"},
                                                 {kFontPfdSmall, "Jexa737VIZ_PFD_W_S.ttf"}};
    for (const auto& [family, file] : files)
        if (!g_font_families[family])
            g_font_families[family] = plat::gfx::font_family_from_file((std::string(fonts) + file).c_str());
    set_option_defaults();
    g_options.AOA = 1;
    g_options.VSI_TCAS = 1;
    for (int s = 0; s < 2; ++s) {
        g_bank_deg[s] = {12.3, 12.3};
        g_pitch_deg[s] = {-4.2, -4.2};
        g_irs_state[s] = IrsState::kNavigating;
        g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = g_irs_vs_valid[s] = 1;
        g_adc_cas[s] = 187.4;
        g_indicated_altitude[s] = {9987, 9987};
        g_efis_panel_ok[s] = 1;
        g_fcc_available[s] = 1;
        g_fd_pitch_ok[s] = g_fd_roll_ok[s] = 1;
        g_mach_above_04[s] = 1;
        g_on_ground[s] = 0;
        g_efis_baro_mins_shown[s] = 1;
        g_efis_baro_mins[s] = 9800;
        g_efis_mins_mode[s] = MinsMode::kBaro;
    }
    EFIS_1_FPV = 1;
    EFIS_1_MTRS = 1;
    g_total_vertical_speed = -1350;
    g_mcp_powered = 1;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 190;
    g_mcp_altitude = 8000;
    g_mcp_vs = -1400;
    g_mcp_vs_window_open = 1;
    g_afds_pitch_mode = PitchMode::kVs;
    g_afds_roll_mode = kRollHdgSel;
    g_fd_pitch_bar = -2;
    g_fd_roll_command = 15;
    g_vmax_speed = 230;
    g_max_manoeuvre_speed = 222;
    g_stick_shaker_speed = 150;
    g_min_manoeuvre_speed = 162;
    g_speed_limits_valid[0] = 1;
    g_min_manoeuvre_shown = g_airborne_settled = 1;
    g_speed_trend_shown = 1;
    g_accel_long = -1.5;
    g_gross_weight = 62000;
    g_flaps_up_airborne = 1;
    g_flap_lever = 4;
    g_approach_vref = 140;
    g_landing_flap = 30;
    g_landing_field_elevation = 9500;
    g_tcas_test_timer = 100;
    if (TokenVar* t = token_record(kTokMach)) t->value.n = 0.41;
    if (TokenVar* t = token_record(kTokAoa)) t->value.n = 0.07;

    // Heading, flags, an ILS approach on NAV 1, the mode annunciations boxed, VOR and ADF blocks, a warning.
    for (int s = 0; s < 2; ++s) {
        g_pfd_heading[s] = 247.3;
        g_radio_altimeter_valid[s] = 1;
        g_radio_altitude[s] = 1180;
        g_deu_ready[s] = 1;
        g_loc_scale[s] = g_gs_scale[s] = g_loc_source[s] = g_gs_source[s] = 1;
        g_adiru[s].air_data_valid = 1;
        g_vor_status[s] = 3;
        g_vor_test_timer[s] = -1;
        g_adf_status[s] = 3;
    }
    g_pfd_track = 245.1;
    g_mcp_heading = 250;
    g_lnav_hdg_display_timer = 100;
    g_heading_is_magnetic = 1;
    g_ias_disagree = 1;
    g_options.RisingRunway = 1;
    g_efis_vor_adf_l[0] = 0;
    g_efis_vor_adf_r[0] = 2;
    VHF_NAV_Switch_Status = 1;
    for (const auto& t : {std::pair{kTokNav1Frequency, 0x1090}, {kTokNav1Code, 0x81}, {kTokNav1GsFlag, 1},
                          {kTokNav1Signal, 1}, {kTokNav1Needle, 30}, {kTokNav1GsNeedle, -20},
                          {kTokNav2Frequency, 0x1390}, {kTokNav2Code, 1}, {kTokDme1Distance, 12.4},
                          {kTokDme2Distance, 33.1}, {kTokMarker, 1}, {kTokTick18, 15}, {kTokGroundSpeed, 180},
                          {kTokWindDirection, 200}, {kTokWindSpeed, 25}})
        if (TokenVar* r = token_record(t.first)) r->value.n = t.second;
    g_ap_cmd_a = 1;
    const int32_t codes[kFmaColumns] = {5, 1, 2, 0, 0, 1};
    for (int c = 0; c < kFmaColumns; ++c) {
        g_fma_shown.code[c] = codes[c];
        g_fma_shown.box[c] = 90;
    }
    g_lateral_mode = 1;
    g_pitch_mode = 1;
    g_speedbrake_alert = 1;
}

void BM_Pfd(benchmark::State& state) {
    Canvas700 c;
    busy_pfd();
    const int32_t format = static_cast<int32_t>(state.range(0));
    for (auto _ : state) draw_pfd(c.g, 0, 0, 0, 0, 0, format);
    state.SetLabel("aim 0.6 ms");
}
BENCHMARK(BM_Pfd)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same in a standard-rate turn, a frame's turn (3 degrees a second at 18 frames) each time: the heading
// scale's turned labels stand at new angles every frame, as in flight, so their glyphs are made anew each time.
void BM_PfdInATurn(benchmark::State& state) {
    Canvas700 c;
    busy_pfd();
    const int32_t format = static_cast<int32_t>(state.range(0));
    double heading = 247.3;
    for (auto _ : state) {
        heading = std::fmod(heading + 3.0 / 18.0, 360.0);
        for (int s = 0; s < 2; ++s) g_pfd_heading[s] = heading;
        g_pfd_track = std::fmod(heading + 358.0, 360.0);
        draw_pfd(c.g, 0, 0, 0, 0, 0, format);
    }
    state.SetLabel("aim 0.6 ms");
}
BENCHMARK(BM_PfdInATurn)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_FlightInfoPanel(benchmark::State& state) {
    Canvas700 c;
    busy_pfd();
    g_options.EnableHUD = 1;
    g_hgs.ann_aiii = g_hgs.ann_flare = g_hgs.ann_ro_arm = g_hgs.ann_no_aiii = g_hgs.ann_apch_warn = 1;
    for (int32_t& t : g_hgs_ann_box) t = 50;
    g_chrono_state[0] = ChronoState::kRunning;
    g_chrono_elapsed[0] = 18 * 125;
    g_et_elapsed[0] = 18 * 4000;
    for (auto _ : state) draw_flight_info_panel(c.g, 1, 0, 1);
}
BENCHMARK(BM_FlightInfoPanel)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The state lock's longest hold during a draw ---------------------------------------------------------
// The simulator's update waits while a renderer holds the state lock. A probe thread takes and releases the
// lock in a loop beside the draws; the longest it waited within one draw is that draw's longest hold (plus
// the probe's own scheduling). Counters: the median over the draws of that longest wait and the largest.
// Target: under 50 us for the PFD (format 2, every element active), the full-width MAP with both layers, the
// engine display, the lower pages and the flight information panel.
namespace {

class LockProbe {
public:
    LockProbe() : thread_([this] { probe(); }) {
        while (!started_.load()) std::this_thread::yield();
    }
    ~LockProbe() {
        run_.store(false);
        thread_.join();
    }
    void reset() { longest_ns_.store(0); }
    // The longest wait since the reset, once every wait that overlapped the draw has ended: the lock is not
    // fair, and a draw that takes it again at once would otherwise leave the probe's wait to a later draw.
    double longest_us() const {
        const int64_t seen = taken_.load();
        while (taken_.load() < seen + 2) std::this_thread::yield();
        return double(longest_ns_.load()) / 1000.0;
    }

private:
    void probe() {
        using clock = std::chrono::steady_clock;
        started_.store(true);
        while (run_.load()) {
            const auto asked = clock::now();
            g_state_mutex.lock();
            const auto taken = clock::now();
            g_state_mutex.unlock();
            taken_.fetch_add(1);
            const int64_t waited = std::chrono::duration_cast<std::chrono::nanoseconds>(taken - asked).count();
            if (waited > longest_ns_.load()) longest_ns_.store(waited);
        }
    }
    std::atomic<bool> run_{true}, started_{false};
    std::atomic<int64_t> longest_ns_{0}, taken_{0};
    std::thread thread_;
};

template <class Draw>
void measure_lock_hold(benchmark::State& state, Draw draw) {
    LockProbe probe;
    std::vector<double> holds;
    for (auto _ : state) {
        probe.reset();
        draw();
        holds.push_back(probe.longest_us());
    }
    if (holds.empty()) return;
    std::sort(holds.begin(), holds.end());
    state.counters["hold_median_us"] = holds[holds.size() / 2];
    state.counters["hold_p99_us"] = holds[holds.size() * 99 / 100];
    state.counters["hold_max_us"] = holds.back();
}

void BM_PfdStateLockHold(benchmark::State& state) {
    Canvas700 c;
    busy_pfd();
    measure_lock_hold(state, [&] { draw_pfd(c.g, 0, 0, 0, 0, 0, 2); });
}
BENCHMARK(BM_PfdStateLockHold)->Unit(benchmark::kMillisecond);

void BM_NdStateLockHold(benchmark::State& state) {
    NdScene scene(true);
    measure_lock_hold(state, [&] { draw_nd(scene.c.g, 0, 0, 0, 0, 0, 4); });
}
BENCHMARK(BM_NdStateLockHold)->Unit(benchmark::kMillisecond);

void BM_EngineDisplayStateLockHold(benchmark::State& state) {
    Canvas700 c;
    busy_engines();
    measure_lock_hold(state, [&] { draw_engine_display(c.g, 0, 0, 0, 1); });
}
BENCHMARK(BM_EngineDisplayStateLockHold)->Unit(benchmark::kMillisecond);

// Arg: the sub-page (1 HYDRAULIC with the gear and surfaces shown, 2 N1 SET / SPD REF under the cursor).
void BM_LowerPageStateLockHold(benchmark::State& state) {
    Canvas700 c;
    g_options.TirePressureIndicationSystem = g_options.BrakeTemperatureMonitoringSystem = 1;
    g_options.FlightControlSurfaceIndication = 1;
    g_brake_monitor_powered = 1;
    g_deu_ready[0] = 1;
    g_display_units[0].cursor_x[0] = 119;
    g_display_units[0].cursor_y[0] = 168;
    g_n1_set_mode = kN1SetBoth;
    g_n1_set_both = 97.0;
    if (state.range(0) == 1)
        measure_lock_hold(state, [&] { draw_hydraulic_page(c.g, 0, 0, 0); });
    else
        measure_lock_hold(state, [&] { draw_n1_speed_ref_page(c.g, 0, 0, 0); });
}
BENCHMARK(BM_LowerPageStateLockHold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FlightInfoPanelStateLockHold(benchmark::State& state) {
    Canvas700 c;
    busy_pfd();
    g_options.EnableHUD = 1;
    g_hgs.ann_aiii = g_hgs.ann_flare = g_hgs.ann_ro_arm = g_hgs.ann_no_aiii = g_hgs.ann_apch_warn = 1;
    g_chrono_state[0] = ChronoState::kRunning;
    measure_lock_hold(state, [&] { draw_flight_info_panel(c.g, 1, 0, 1); });
}
BENCHMARK(BM_FlightInfoPanelStateLockHold)->Unit(benchmark::kMillisecond);

}  // namespace
