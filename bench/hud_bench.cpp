// The head-up display's drawing on the simulator's thread, on a 1000 x 750 element: PRI airborne with every
// element active (at most 2 ms), and the unusual-attitude declutter (at most 1 ms). The same PRI frame in a
// turn, where heading and bank change every frame as in flight so that no turned text or line is drawn twice
// alike, shows what a flown frame costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "displays/du_fonts.h"
#include "frame/graphics_state.h"
#include "hud/hgs.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "platform/gfx.h"

namespace {

namespace gfx = plat::gfx;

// The HUD's font family as graphics start-up loads it (without it every frame would look the system's up again).
void load_hud_font() {
    const char* file = JEXA_SOURCE_DIR
        "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Fonts/Jexa737VIZ_HUD_1.ttf";
    if (!g_font_families[kFontHud]) g_font_families[kFontHud] = gfx::font_family_from_file(file);
}

// Climbing through 8000 ft in a left turn in PRI, everything the record can show at once.
void pri_airborne() {
    hgs_reset_for_startup();
    HgsData& d = g_hgs;
    d.display_state = HgsDisplay::kDeployed;
    d.mode = 0;
    d.pitch_deg = -6.0f;
    d.roll_deg = -20.0f;
    d.heading_b_deg = 357.0f;
    d.mcp_course_deg = 5;
    d.mcp_heading_deg = 350;
    d.fpv_state = 2;
    d.fpv_pitch = -3.0f;
    d.drift_deg = 4.0f;
    d.ias_kt = 280.0f;
    d.mach = 0.55f;
    d.selected_speed = 290.0f;
    d.accel_ftps2 = 1.5f;
    d.ground_speed_kt = 330.0f;
    d.baro_alt_ft = 8000.0f;
    d.radio_alt_ft = 1200.0f;
    d.vertical_speed_fpm = 1800.0f;
    d.toga_pitch_cue = -15.0f;
    d.fma_pitch = 1;
    d.rotation_cue = -1000.0;
    d.gs_angle_deg = -1.0f;
    d.slip_pct = 20.0f;
    d.guidance_valid = 1;
    d.guidance_pitch = -4.0f;
    d.guidance_lateral = -3.0f;
    d.aoa_deg = 4.0f;
    d.aoa_indicator = -12.0f;
    d.ra_descend_state = d.ra_climb_state = 2;
    d.ra_descend_vs_fpm = 2500;
    d.ra_climb_vs_fpm = 1500;
    d.pitch_disagree = d.roll_disagree = d.loc_disagree = 1;
    d.loc_dev = -128.0f;
    d.rwy_lat = d.aircraft_lat = -200.0;
    // The compass arc's pointers and the scales' limits, bugs and readouts.
    d.heading_a_deg = 357.0f;
    d.track_deg = 1.0f;
    d.to_from = 1;
    d.bearing1_source = 0;
    d.bearing2_source = 2;
    d.vor1_bearing_deg = 20.0f;
    d.adf2_bearing_deg = 330.0f;
    d.vmax_kt = 320.0f;
    d.vmax_manoeuvre_kt = 310.0f;
    d.stick_shaker_kt = 230.0f;
    d.min_manoeuvre_kt = 240.0f;
    d.vref_plus20_kt = 245.0f;
    d.vref_kt = 150.0f;
    d.flaps_up_speed_kt = 250.0f;
    d.flap_speed_kt[0] = 230.0f;
    d.wind_speed_kt = 35.0f;
    d.wind_dir_deg = 290.0f;
    d.mcp_altitude_ft = 10000;
    d.baro_minimums_ft = 7900;
    d.mins_selector = 1;
    d.baro_display = 1;
    d.baro_setting_hpa = 1013.0f;
    d.stop_scale_enable = 1;
    d.stop_scale_ft = -2.0;
    g_hgs_trend_shown = g_hgs_mach_shown = g_hgs_wind_shown = g_hgs_vs_shown = 1;
    g_hgs_declutter = g_hgs_pitch_compressed = 0;
    g_hgs_caret_fixed = 0;
    g_hgs_decel_scale_shown = 1;
    g_hgs_pli_shown = 1;
    g_hgs_bank_limit_cue = 1;
    g_hgs_low_ra_cue = 1;
    g_hgs_baro_text_place = g_hgs_vs_text_place = kHgsTextAtFpv;
    g_hgs_ra_text_place = kHgsTextFixed;
    g_hgs_dh_alert = 1;
    g_hgs_tick_ms = 100000;
    g_hgs_dh_alert_time = 90000;
}

void run(benchmark::State& state, bool turning = false) {
    load_hud_font();
    gfx::Dc dc = gfx::create_surface_dc(1000, 750);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    // One recorded pass first: how many figures and texts a frame asks for.
    gfx::dc_start_recording(dc);
    draw_hud(g, 0, 1000, 750);
    double figures = 0, texts = 0;
    for (const gfx::DrawRecord& r : gfx::dc_take_records(dc)) {
        if (r.op == "text") ++texts;
        else if (r.op.rfind("clip", 0) != 0 && r.op != "reset_clip") ++figures;
    }
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
    dc = gfx::create_surface_dc(1000, 750);
    g = gfx::graphics_from_dc(dc);
    state.counters["figures"] = figures;
    state.counters["texts"] = texts;
    for (auto _ : state) {
        if (turning) {
            // As in a turn: heading and bank move a little each frame, so no turned text is drawn twice alike.
            g_hgs.heading_b_deg = g_hgs.heading_a_deg = std::fmod(g_hgs.heading_b_deg + 0.137f, 360.0f);
            g_hgs.roll_deg = -20.0f + 0.5f * std::sin(g_hgs.heading_b_deg);
        }
        gfx::graphics_clear(g, 0);
        draw_hud(g, 0, 1000, 750);
        benchmark::DoNotOptimize(gfx::dc_pixel(dc, 500, 163));
    }
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
}

void BM_DrawHudPriAirborne(benchmark::State& state) {
    pri_airborne();
    run(state);
}
BENCHMARK(BM_DrawHudPriAirborne)->Unit(benchmark::kMicrosecond);

void BM_DrawHudTurning(benchmark::State& state) {
    pri_airborne();
    run(state, true);
}
BENCHMARK(BM_DrawHudTurning)->Unit(benchmark::kMicrosecond);

void BM_DrawHudDeclutter(benchmark::State& state) {
    pri_airborne();
    g_hgs.pitch_deg = -28.0f;
    g_hgs.roll_deg = -70.0f;
    g_hgs_declutter = 1;
    run(state);
}
BENCHMARK(BM_DrawHudDeclutter)->Unit(benchmark::kMicrosecond);

}  // namespace
