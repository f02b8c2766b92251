// The whole HUD picture at its design size against the PNG fixtures: the approach at 1000 ft in PRI, the
// unusual-attitude declutter, and the AIII flare over the runway.
#include <gtest/gtest.h>

#include <cmath>

#include "hud/hgs_flags.h"
#include "hud/hud_state.h"
#include "hud_attitude_canvas.h"
#include "support/golden.h"

namespace hud_golden_test {

using namespace hud_attitude_canvas;

// On a black surface, the combiner as seen at night: the symbology is what the picture holds.
// The flags follow the record as the computation's step leaves them, the record unchanged since the last update.
::testing::AssertionResult drawn_matches(const char* name) {
    g_hgs_previous = g_hgs;
    hgs_flags_step(g_hgs_tick_ms);
    gfx::Dc dc = gfx::create_surface_dc(800, 600);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    gfx::graphics_clear(g, 0xFF000000u);
    draw_hud(g, 0, 800, 600);
    ::testing::AssertionResult r = golden::matches(dc, name, golden::Tolerance{16, 300});
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
    return r;
}

// A hand-flown ILS to a runway of heading 165 at 433 ft: on the localizer and a little above the glideslope,
// descending at 750 ft/min, 145 kt selected with VREF 141, the flight director's cue on the flight path.
void approach_at_1000ft() {
    level_flight();
    HgsData& h = g_hgs;
    h.mode = 0;
    h.pitch_deg = -2.5f;   // nose up, as the simulator counts it
    h.roll_deg = -2.0f;    // right wing down
    h.heading_b_deg = 165.0f;
    h.track_deg = 163.0f;
    h.drift_deg = -2.0f;
    h.fpv_pitch = 5.5f;
    h.guidance_valid = 1;
    h.guidance_pitch = 5.2f;
    h.guidance_lateral = -1.5f;
    h.ias_kt = 146.0f;
    h.accel_ftps2 = -1.2f;
    h.mach = 0.22f;
    h.ground_speed_kt = 139.0f;
    h.selected_speed = 145.0f;
    h.vref_kt = 141.0f;
    h.vmax_kt = 175.0f;
    h.vmax_manoeuvre_kt = -1.0f;
    h.stick_shaker_kt = 112.0f;
    h.min_manoeuvre_kt = 126.0f;
    h.wind_speed_kt = 12.0f;
    h.wind_dir_deg = 200.0f;
    h.heading_a_deg = 165.0f;
    h.baro_alt_ft = 1433.0f;
    h.radio_alt_ft = 1000.0f;
    h.vertical_speed_fpm = -750.0f;
    h.mcp_altitude_ft = 3000;
    h.mins_selector = 1;
    h.baro_minimums_ft = 633;
    h.radio_minimums_ft = 0;
    h.baro_setting_hpa = 1013.25f;
    h.baro_display = 2;
    h.stop_scale_enable = 1;
    h.mcp_course_deg = 165;
    h.mcp_heading_deg = 165;
    h.approach_source = 1;
    h.gs_angle_deg = 3.0f;
    h.loc_dev = 8.0f;
    h.gs_dev = -20.0f;
    h.vnav_path_dev = -32768.0f;   // no vertical path: neither its scale nor its flag
    h.fcc_a_operational = 1;
    h.distance_label = 1;
    h.dme_nm = 3.2f;
    h.waypoint_distance_nm = 3.4f;
    h.fma_thrust = 5;   // MCP SPD
    h.fma_pitch = 11;   // G/S
    h.fma_roll = 2;     // VOR/LOC
    h.fma_afds = 1;     // FD
    h.aoa_deg = 5.0f;
    h.aoa_indicator = 6.0f;
}

TEST(HudGolden, ApproachAt1000Ft) {
    approach_at_1000ft();
    EXPECT_TRUE(drawn_matches("hud_approach_1000ft"));
}

// Nose high and steeply banked in the climb out of the approach: the attitude alone in its circle, with the
// tapes and their readouts.
TEST(HudGolden, UnusualAttitudeDeclutter) {
    approach_at_1000ft();
    g_hgs.pitch_deg = -30.0f;
    g_hgs.roll_deg = -62.0f;
    g_hgs.fpv_pitch = 14.0f;
    g_hgs.vertical_speed_fpm = 4200.0f;
    g_hgs.baro_alt_ft = 2160.0f;
    g_hgs.radio_alt_ft = 1720.0f;
    g_hgs.ias_kt = 131.0f;
    EXPECT_TRUE(drawn_matches("hud_declutter"));
}

// AIII at 40 ft in the flare: below 60 ft the runway outline has gone and the flare cue leads no more.
TEST(HudGolden, AiiiFlare) {
    approach_at_1000ft();
    HgsData& h = g_hgs;
    h.mode = 2;
    h.approach_state = 2;
    h.ann_flare = 1;
    h.fma_pitch = 3;   // FLARE
    h.pitch_deg = -4.0f;
    h.roll_deg = 0.0f;
    h.fpv_pitch = 5.0f;
    h.drift_deg = -1.0f;
    h.guidance_pitch = 4.6f;
    h.guidance_lateral = -1.0f;
    h.ias_kt = 141.0f;
    h.radio_alt_ft = 40.0f;
    h.baro_alt_ft = 473.0f;
    h.vertical_speed_fpm = -420.0f;
    h.loc_dev = 0.0f;
    h.gs_dev = 0.0f;
    EXPECT_TRUE(drawn_matches("hud_aiii_flare"));
}

}  // namespace hud_golden_test
