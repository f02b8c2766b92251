// The primary flight display as drawn on the recording backend: the frame's placement and source values, the
// attitude sphere and its cues, the speed tape and its bugs, the altitude tape and the vertical speed scale.
#include "controls/mcp/efis_panel.h"
#include "autoflight/mcp_records.h"
#include "systems/lever_records.h"
#include "controls/warning_panel.h"
#include "displays/display_unit.h"
#include "pfd_fixture.h"

#include <cstdio>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/pages/approach_ref_actions.h"
#include "cdu/screen/cdu_compose.h"
#include "cdu/screen/cdu_screen.h"
#include "systems/efis_clocks.h"

using namespace pfd_test;

// ---- Frame -----------------------------------------------------------------------------------------------

TEST_F(Pfd, OriginsAndSidesFollowFormatHalfAndClamps) {
    // Format 2 moves by 235 units from one half to the other. Format 3 moves by 350 and sits 75
    // lower; its negative x origin in half 0 pushes the leftmost 84 PFD units off the display
    // unit.
    const struct {
        int32_t format, half;
        float x0, y0;
    } origins[] = {{2, 0, 0, 0}, {2, 1, 235, 0}, {3, 0, -84, 75}, {3, 1, 266, 75}};
    for (const auto& c : origins) {
        // Starting at -1, which is no expected origin, makes the checks fail if the function
        // succeeds without writing its outputs.
        float x0 = -1, y0 = -1;
        ASSERT_TRUE(pfd_origin(c.format, c.half, &x0, &y0));
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(y0, c.y0);
    }
    // Format 3, half 0: the ATT flag, laid out at PFD x 215, lands at unit x 131; PFD x 10 would be -74.
    set_token(kTokAttitudeFailure, 1);
    auto rs = draw(3, 0);
    EXPECT_TRUE(text_at(rs, "ATT", -84 + 230, 75 + 140));
    EXPECT_EQ(count_at(rs, "rectangle", amber(), -84 + 215, 75 + 130), 1);

    g_irs_state[1] = IrsState::kOff;   // the IRS side is clamped to 1: its invalid attitude shows
    set_token(kTokAttitudeFailure, 0);
    // Emptying the recorder first makes sure that the ATT found below comes from the direct call
    // with out-of-range sides and not from the draw above.
    take();
    draw_pfd(g, 0, -3, 7, 5, 0, 2);
    EXPECT_TRUE(has_text(take(), "ATT"));
    // Sides are clamped to 0 and 1 rather than rejected: -3 becomes 0, while 7 and 5 become 1.
    // Unit 2 belongs to pilot 1.
    const PfdSources p = pfd_sources(2, -3, 7, 5, 0, 2);
    EXPECT_EQ(p.s1, 0);
    EXPECT_EQ(p.s2, 1);
    EXPECT_EQ(p.s3, 1);
    EXPECT_EQ(p.pilot, 1);

    // A bad unit index is not clamped as the sides are: nothing at all is drawn for it.
    for (int32_t bad : {-1, 4, 6}) {
        take();
        draw_pfd(g, bad, 0, 0, 0, 0, 2);
        EXPECT_TRUE(take().empty()) << bad;
    }
}

TEST_F(Pfd, AirDataSourceValues) {
    // Value and validity are separate results. Mach 0.84 leaves the speed at 250 but marks it
    // invalid, and a speed that is not a number falls back to the floor of 45 and is invalid too.
    // Status 3 replaces both speed and altitude with fixed values, 137 and 10000.
    const struct {
        double cas, mach;
        int32_t status;
        double speed, altitude;
        bool speed_valid;
    } cases[] = {
        {30, 0.05, 0, 45, 10000, true},     // floored at 45
        {250, 0.84, 0, 250, 10000, false},  // above Mach 0.835 the airspeed counts as invalid
        {250, 0.45, 3, 137, 10000, true},   // air data status 3
        {NAN, 0.45, 0, 45, 10000, false},
    };
    // Set apart from 10000 so that the altitude check can tell live data from the value that
    // status 3 puts in its place.
    g_indicated_altitude[0] = {4000, 4000};
    for (const auto& c : cases) {
        g_adc_cas[0] = c.cas;
        set_token(kTokMach, c.mach);
        g_irs_display_test[0] = c.status;
        const PfdSources p = pfd_sources(0, 0, 0, 0, 0, 2);
        EXPECT_EQ(p.speed, c.speed) << c.cas;
        EXPECT_EQ(p.speed_valid, c.speed_valid) << c.cas;
        EXPECT_EQ(p.altitude, c.status == 3 ? 10000.0 : 4000.0);
    }
    // An invalid tape shows the SPD flag; the selected speed above stays.
    g_adc_cas[0] = 250;
    set_token(kTokMach, 0.84);
    g_irs_display_test[0] = 0;
    auto rs = draw();
    // The flag is written as stacked letters 13 units apart. The scale label 240 must be gone,
    // while the 250 that remains is the selected speed.
    EXPECT_TRUE(text_at(rs, "S", 105, 155) && text_at(rs, "P", 105, 168) && text_at(rs, "D", 105, 181));
    EXPECT_TRUE(has_text(rs, "250"));
    EXPECT_FALSE(has_text(rs, "240"));

    // Absurd but finite air data still draw tapes (their digit arithmetic stays in range).
    set_token(kTokMach, 0.5);
    // Finite values of this size pass a test for NaN or infinity, yet would overflow an integer if
    // digits were taken from them unlimited. More than 20 white texts show that the tapes are
    // still drawn.
    g_adc_cas[0] = 1e300;
    g_indicated_altitude[0] = {-1e300, 0};
    g_total_vertical_speed = 1e300;
    rs = draw();
    EXPECT_GT(count(rs, "text", white()), 20);

    // A pitch beyond any attitude draws the scale of the nearest one, +90 or -90, with its labels (the scale
    // ends at 80 nose down).
    for (double pitch : {1e308, -1e308, 1e10}) {
        // Both sides get the same pitch so that the result does not depend on which side a source
        // picks. The limit applies before the scale is built, so 1e10 and 1e308 give the same
        // picture.
        for (int s = 0; s < 2; ++s) g_pitch_deg[s] = {pitch, pitch};
        EXPECT_EQ(pfd_sources(0, 0, 0, 0, 0, 2).pitch, pitch > 0 ? 90.0 : -90.0) << pitch;
        EXPECT_TRUE(has_text(draw(), pitch > 0 ? "90" : "80")) << pitch;
    }
}

namespace {

// Each surface is filled with a single colour, so a pixel read later tells which layer it came
// from. The caller owns the surface and has to release it.
DuSurface surface(uint32_t argb) {
    DuSurface s{gfx::create_surface_dc(700, 525), nullptr, nullptr};
    gfx::fill_rect(s.dc, 0, 0, 700, 525, argb);
    return s;
}

}  // namespace

TEST_F(Pfd, MapModeComposesTheLayersInTheMapHalfDisc) {
    // Red stands for the older picture and green for the newer one; buffer 0 gets green and buffer
    // 1 red.
    constexpr uint32_t kOld = 0xFFFF0000u, kNew = 0xFF00FF00u;
    DisplayUnit& u = g_display_units[1];
    g_du_mem_dc[1] = surface(colour(0, 1));
    g_du_terrain_scratch_dc[1] = surface(0);
    for (int b = 0; b < 2; ++b) g_terrain_layer_dc[1][b] = surface(b == 0 ? kNew : kOld);
    g_du_terrain_layers_made[1] = 1;
    u.terrain_picture_stamp[0] = u.terrain_picture_stamp[1] = 3;   // equal: buffer 1 is the base
    u.terrain_release_request = u.terrain_picture_ready = u.terrain_copying = 0;
    u.terrain_layer_dir = 0;
    // Position, terrain switch and altitude validity are saved here and put back at the end,
    // because they are globals that later tests also read.
    const LatLon position = g_position;
    const uint8_t terr = g_efis_terr[0], altitude_valid = g_adiru[0].altitude_valid;
    g_graphics_started = 1;
    g_position = LatLon{47.2, -122.3};
    g_efis_terr[0] = 1;
    g_gpws_inhibit[kInhibitTerr].lever = 2;
    g_terrain_fail = 0;
    // At -19 the time since the last map change is long enough for layers to compose; the -14 used
    // further down is not.
    g_nd_range_timer[0] = -19;
    g_adiru[0].altitude_valid = 1;
    // This graphics object draws straight onto the unit's surface instead of the recorder, since
    // the layers can only be judged by their pixels.
    gfx::Graphics wg = gfx::graphics_from_dc(g_du_mem_dc[1].dc);
    auto pixel = [&](int x, int y) { return gfx::dc_pixel(g_du_mem_dc[1].dc, x, y); };
    // Unit 1, right half, wide: the map circle about (465, 480), radius 120; probed beside its track line.
    const struct {
        uint8_t map_mode;
        double angle;
        uint32_t inside;
    } cases[] = {{1, -90, kOld}, {1, 90, kNew}, {0, 90, 0}};
    for (const auto& c : cases) {
        // Repainting the background for each case keeps the picture of the previous case from
        // satisfying the checks.
        gfx::fill_rect(g_du_mem_dc[1].dc, 0, 0, 700, 525, colour(0, 1));
        g_map_in_pfd[0] = c.map_mode;
        u.terrain_layer_angle = c.angle;
        // Composing clears this flag, so it is raised again for each case; without the map it must
        // still be up afterwards.
        u.terrain_picture_ready = 1;
        draw_pfd(wg, 1, 0, 0, 0, 1, 2);
        if (c.map_mode) {
            EXPECT_EQ(pixel(470, 440), c.inside) << c.angle;
            // The point is 135 units left of the centre, beyond the radius of 120, and must keep
            // the background colour.
            EXPECT_EQ(pixel(330, 470), colour(0, 1)) << "outside the half disc, above its diameter";
            EXPECT_EQ(u.terrain_picture_ready, 0);
        } else {
            // The heading scale's grey takes the place of the map.
            EXPECT_EQ(pixel(440, 420), colour(4, 1));
            EXPECT_EQ(u.terrain_picture_ready, 1) << "no layer flag changes without the map";
        }
        EXPECT_EQ(u.terrain_copying, 0);
    }
    // Within 24 updates of a map change nothing composes; the weather's base is a plain copy, so its black
    // replaces what lay under it.
    g_map_in_pfd[0] = 1;
    g_nd_range_timer[0] = -14;
    gfx::fill_rect(g_du_mem_dc[1].dc, 0, 0, 700, 525, colour(0, 1));
    draw_pfd(wg, 1, 0, 0, 0, 1, 2);
    EXPECT_EQ(pixel(470, 440), colour(0, 1));
    g_nd_range_timer[0] = -19;
    g_efis_terr[0] = 0;
    g_efis_wxr[0] = 1;
    g_wxr_available[0] = 1;
    g_du_wxr_scratch_dc[1] = surface(0);
    // Buffer 0 carries the higher generation, so buffer 1 is the base. With the sweep at -90 the
    // probe shows this base, which is opaque black.
    for (int b = 0; b < 2; ++b) g_wxr_layer_dc[1][b] = surface(b == 0 ? kNew : 0xFF000000u);
    g_du_wxr_layers_made[1] = 1;
    u.wxr_picture_generation[0] = 2;
    u.wxr_picture_generation[1] = 1;
    u.wxr_layer_angle = -90;
    u.wxr_layer_dir = 0;
    u.wxr_release = u.wxr_new_picture = 0;
    // A red ground lets the black of the weather base be told from a surface that was simply left
    // alone.
    gfx::fill_rect(g_du_mem_dc[1].dc, 0, 0, 700, 525, kOld);
    draw_pfd(wg, 1, 0, 0, 0, 1, 2);
    EXPECT_EQ(pixel(470, 440), 0xFF000000u);
    g_efis_wxr[0] = 0;
    g_wxr_available[0] = 0;
    du_release_wxr_layers(1);

    // The graphics object goes before the surface it draws on, which is released further down.
    gfx::graphics_delete(wg);
    g_graphics_started = 0;
    g_map_in_pfd[0] = 0;
    g_position = position;
    g_efis_terr[0] = terr;
    g_adiru[0].altitude_valid = altitude_valid;
    du_surface_release(&g_du_mem_dc[1]);
    du_release_terrain_layers(1);
}

// ---- Attitude --------------------------------------------------------------------------------------------

TEST_F(Pfd, LevelAttitudePitchScaleAndClampedHorizon) {
    // The pitch scale has 3.5 units to a degree, so the 10 and 20 degree lines lie 35 and 70 units
    // from the centre at y 168. The two pixels confirm sky above and ground below.
    auto rs = draw();
    EXPECT_TRUE(has_line(rs, white(), 230 - 250, 168, 230 + 250, 168));
    EXPECT_TRUE(has_line(rs, white(), 190, 168 - 35, 270, 168 - 35));
    EXPECT_TRUE(text_at(rs, "10", 180, 133) && text_at(rs, "10", 280, 133));
    EXPECT_FALSE(has_line(rs, white(), 190, 168 - 70, 270, 168 - 70));   // 20 degrees up: above the window
    EXPECT_TRUE(has_line(rs, white(), 190, 168 + 70, 270, 168 + 70));    // 20 down
    EXPECT_EQ(gfx::dc_pixel(dc, 230, 100), colour(6));
    EXPECT_EQ(gfx::dc_pixel(dc, 230, 250), colour(7));

    // 40 degrees nose up: the boundary stops 30 degrees (105 units) below the centre.
    for (int s = 0; s < 2; ++s) g_pitch_deg[s] = {-40, -40};
    rs = draw();
    EXPECT_EQ(count_at(rs, "fill_polygon", colour(7), 230 - 350, 168 + 105), 1);
    EXPECT_EQ(gfx::dc_pixel(dc, 20, 168 + 100), colour(6));
    EXPECT_EQ(gfx::dc_pixel(dc, 20, 168 + 110), colour(7));
    // The scale is not held with the boundary: at 40 degrees up, the 30 degree line lies 10
    // degrees or 35 units below the centre.
    EXPECT_TRUE(has_line(rs, white(), 190, 168 + 35, 270, 168 + 35));   // the 30-up line still moves
}

TEST_F(Pfd, RollPointerAndSlipColours) {
    // Colour follows the bank after rounding to tenths: amber begins at 35.0, and 34.96 rounds up
    // to it. An upset overrides this with red even at 10 degrees, and a ball of 40 is then enough
    // to fill the slip rectangle while 30 is not.
    const struct {
        double bank, ball;
        uint8_t upset;
        const char* pointer;   // "outline" white, or the fill colour
        bool ball_filled;
    } cases[] = {
        {0, 0, 0, "outline", false},  {35.0, 0, 0, "amber", false},  {34.96, 0, 0, "amber", false},
        {-34.96, 0, 0, "outline", false},   // as delivered in +-180, truncated toward zero: -34.9
        {325.04, 0, 0, "amber", false},     // the same bank as delivered in 0..360 rounds to -35.0
        {0, 121, 0, "outline", true}, {10, 40, 1, "red", true},     {10, 30, 1, "red", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bank << " ball " << c.ball << " upset " << int(c.upset));
        g_bank_deg[0] = {c.bank, 0};
        set_token(kTokSlipBall, c.ball);
        g_bank_upset = c.upset;
        auto rs = draw();
        const std::string p = c.pointer;
        const uint32_t fill = p == "amber" ? amber() : p == "red" ? red() : 0;
        // The pointer's tip, 84 above the centre along the rotated vertical.
        double b = std::trunc(c.bank * 10 + 0.5) / 10;
        // The wrap to +-180 comes after the rounding. That order is why 325.04 and -34.96, one and
        // the same bank, end up at -35.0 and -34.9.
        if (b > 180) b -= 360;
        const double tx = 230 + 84 * std::sin(b * M_PI / 180), ty = 168 - 84 * std::cos(b * M_PI / 180);
        if (fill)
            EXPECT_EQ(count_at(rs, "fill_polygon", fill, tx, ty, 0.1), 1);
        else
            EXPECT_EQ(count_at(rs, "polygon", white(), tx, ty, 0.1), 1);
        // The slip rectangle takes the pointer's colour in amber or red, and is white when the
        // pointer is only an outline.
        const uint32_t ball_colour = c.upset ? red() : fill ? fill : white();
        int filled = 0;
        // The four-point condition picks out rectangles recorded by their turned corners, which
        // separates the slip rectangle from other fills of the same colour.
        for (const DrawRecord& r : rs) filled += r.op == "fill_rectangle" && r.argb == ball_colour && r.points.size() == 4;
        EXPECT_EQ(filled > 0, c.ball_filled);
    }
    // Ball 121: the slip rectangle's left edge at 121 / 127 x 13 - 7.5 = 4.886 right of the centre.
    g_bank_deg[0] = {0, 0};
    set_token(kTokSlipBall, 121);
    g_bank_upset = 0;
    EXPECT_EQ(count_at(draw(), "fill_rectangle", white(), 230 + 4.886, 168 - 75, 0.01), 1);
}

TEST_F(Pfd, AttitudeValidity) {
    // Each invalid row breaks a single condition. In attitude mode a running timer hides the
    // sphere until it reaches 0, and the test position shows an attitude even with the IRS off.
    // Infinity counts as failed just as NaN does.
    const struct {
        IrsState irs;
        int32_t timer;
        IrsTestState test;
        double fail, bank;
        bool valid;
    } cases[] = {
        {IrsState::kNavigating, -1, IrsTestState::kIdle, 0, 0, true},
        {IrsState::kAttitude, 1, IrsTestState::kIdle, 0, 0, false},
        {IrsState::kAttitude, 0, IrsTestState::kIdle, 0, 0, true},
        {IrsState::kAligning, -1, IrsTestState::kIdle, 0, 0, false},
        {IrsState::kNavigating, -1, IrsTestState::kFaultLights, 0, 0, false},
        {IrsState::kOff, -1, IrsTestState::kTestPosition, 0, 0, true},
        {IrsState::kNavigating, -1, IrsTestState::kIdle, 1, 0, false},
        {IrsState::kNavigating, -1, IrsTestState::kIdle, 0, NAN, false},
        {IrsState::kNavigating, -1, IrsTestState::kIdle, 0, INFINITY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "irs " << int(c.irs) << " timer " << c.timer << " test " << int(c.test));
        g_irs_state[0] = c.irs;
        g_irs_att_timer[0] = c.timer;
        g_irs_test_state[0] = c.test;
        set_token(kTokAttitudeFailure, c.fail);
        g_bank_deg[0] = {c.bank, 0};
        auto rs = draw();
        // Flag and sphere exclude each other: when ATT appears the sky polygon must be gone, not
        // merely covered.
        EXPECT_EQ(has_text(rs, "ATT"), !c.valid);
        EXPECT_EQ(count(rs, "fill_polygon", colour(6)) > 0, c.valid);
        EXPECT_GT(count(rs, "line", white()), 10);   // the roll scale stays
    }
}

// ---- Guidance cues ---------------------------------------------------------------------------------------

TEST_F(Pfd, FlightPathVectorOnTheGroundSitsOnTheHorizontalAxis) {
    EFIS_1_FPV = 1;
    g_on_ground[0] = g_on_ground[1] = 1;
    // Four degrees of drift at 3.5 units each move the vector 14 to the right. The 6 added in the
    // check is the radius of its circle.
    g_drift_angle = 4;
    for (int s = 0; s < 2; ++s) g_pitch_deg[s] = {-3, -3};
    auto rs = draw();
    EXPECT_EQ(count_at(rs, "ellipse", white(), 230 + 14 + 6, 168), 1);   // its right-hand point
    // In the air, 3 degrees nose up on a level path: the vector 10.5 units below the symbol.
    g_on_ground[0] = g_on_ground[1] = 0;
    g_drift_angle = 0;
    rs = draw();
    EXPECT_EQ(count_at(rs, "ellipse", white(), 230 + 6, 168 + 10.5), 1);
    // Without the flight control computer the vector disappears, and flags for both FPV and FD
    // take its place.
    g_fcc_available[0] = 0;
    rs = draw();
    EXPECT_EQ(count(rs, "ellipse", white()), 0);
    EXPECT_TRUE(text_at(rs, "FPV", 180, 130) && text_at(rs, "FD", 280, 130));
}

TEST_F(Pfd, TcasZones) {
    g_tcas_test_timer = 100;   // a test: the upper edge 17.5 above the symbol, the lower at it
    auto rs = draw();
    EXPECT_EQ(count_at(rs, "lines", red(), 210, 168 - 17.5), 1);
    EXPECT_EQ(count_at(rs, "lines", red(), 210, 168), 1);

    // An advisory whose limit exceeds the true airspeed in ft/min: the ratio is held at 1, the zone finite.
    g_tcas_test_timer = -1;
    g_tcas_mode = TcasMode::kTaRa;
    // The expected edge is 0.05 rad plus a quarter turn, the arcsine of the held ratio 1. That is
    // about 92.9 degrees, or 325 units above the centre at 3.5 per degree. Without the limit the
    // arcsine would not be a number.
    g_ra_descend_vs = 90000;
    rs = draw();
    int zones = 0;
    for (const DrawRecord& r : rs)
        if (r.op == "lines" && r.argb == red()) {
            ++zones;
            for (const gfx::PointF& p : r.points) EXPECT_TRUE(std::isfinite(p.y));
        }
    // The advisory gives a descend limit only, so just one zone is expected, unlike the two of the
    // test pattern.
    EXPECT_EQ(zones, 1);
    const double d = (0.05 + M_PI / 2) / M_PI * 180 * 3.5;
    EXPECT_EQ(count_at(rs, "lines", red(), 210, 168 - d, 0.1), 1);
    // In a bank upset the zones are removed although the advisory is still active.
    g_bank_upset = 1;
    EXPECT_EQ(count_at(draw(), "lines", red(), 210, 168 - d, 0.1), 0);
}

TEST_F(Pfd, FlightDirectorBars) {
    // Each bar has its own validity flag, so both are raised here and the modes alone decide what
    // is shown. Two degrees put the pitch bar 7 units above the centre, at y 161.
    g_fd_pitch_ok[0] = g_fd_roll_ok[0] = 1;
    g_afds_pitch_mode = PitchMode::kVs;
    g_afds_roll_mode = kRollHold;
    g_fd_pitch_bar = 2;   // 2 degrees above the level path
    g_fd_roll_command = -10;   // 4 x 3.5 right of the centre
    const uint32_t m = magenta();
    auto rs = draw();
    EXPECT_TRUE(has_line(rs, m, 180, 161, 280, 161));   // roll hold without an autopilot: pitch bar alone
    EXPECT_EQ(count(rs, "line", m), 1);
    // Roll hold needs an engaged autopilot for its bar; with one, the vertical bar appears at 230
    // + 14 = 244.
    g_ap_cmd_a = 1;
    rs = draw();
    EXPECT_TRUE(has_line(rs, m, 244, 118, 244, 218));
    g_bank_upset = 1;
    EXPECT_EQ(count(draw(), "line", m), 0);
    // The integrated cue needs both bars.
    g_bank_upset = 0;
    // Option FD 0 selects the integrated cue, drawn as one filled polygon instead of two lines.
    // With no roll mode the whole cue disappears, not just its roll part.
    g_options.FD = 0;
    rs = draw();
    EXPECT_EQ(count(rs, "fill_polygon", m), 1);
    g_afds_roll_mode = kRollNone;
    EXPECT_EQ(count(draw(), "fill_polygon", m), 0);
}

TEST_F(Pfd, AngleOfAttackDial) {
    g_options.AOA = 1;
    const double cx = 230 + 72.5, cy = 55;
    const struct {
        double aoa_deg;
        const char* text;
        double needle_b;
    } cases[] = {{25, "21.0", -54}, {4.33, "4.4", 135 - 9 * 4.33}, {-10, "-6.0", 189}};
    for (const auto& c : cases) {
        // The token is in radians, so the table's degrees are converted first.
        set_token(kTokAoa, c.aoa_deg / 57.29577951308);
        auto rs = draw();
        EXPECT_TRUE(text_at(rs, c.text, cx - 3, cy)) << c.aoa_deg;
        const double b = c.needle_b * M_PI / 180;
        EXPECT_TRUE(has_line(rs, white(), cx, cy, cx + 20 * std::sin(b), cy - 20 * std::cos(b))) << c.aoa_deg;
    }
    set_token(kTokAoa, NAN);   // failed data: the dial without needle or value
    auto rs = draw();
    EXPECT_EQ(count(rs, "arc", white()), 1);
    // The checks at this x would also catch a NaN written out as text.
    for (const DrawRecord& r : rs) EXPECT_FALSE(r.op == "text" && near(r.points[0].x, cx - 3)) << r.text;
}

// ---- Speed tape ------------------------------------------------------------------------------------------

TEST_F(Pfd, SpeedReadoutDrumsAndScale) {
    // Columns are read from top to bottom. At 99.5 the ones drum is half way from 9 to 0 and
    // carries both higher drums along, so they show two digits each, 10 units off their resting
    // place. A speed of 30 reads as the floor of 45.
    const struct {
        double cas;
        const char* ones;       // top to bottom
        const char* tens;
        const char* hundreds;
        double roll;            // the rolling rows' offset
    } cases[] = {
        {250, "2,1,0,9", "5", "2", 0},
        {99.5, "1,0,9,8", "0,9", "1,0", 10},
        {30, "7,6,5,4", "4", "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cas);
        g_adc_cas[0] = c.cas;
        auto rs = draw();
        EXPECT_EQ(texts_of(column(rs, 111, white())), c.ones);
        auto tens = column(rs, 102, white());
        EXPECT_EQ(texts_of(tens), c.tens);
        EXPECT_EQ(texts_of(column(rs, 93, white())), c.hundreds);
        // The lowest tens digit rests at y 170 when it stands alone, and is pushed down by the
        // roll when a second one enters above it.
        EXPECT_TRUE(near(tens.back().first, tens.size() == 1 ? 170 : 170 + c.roll));
    }
    g_adc_cas[0] = 250;
    // The selected speed is moved away from 250, since its own text would otherwise be found by
    // the check that the tape has no label 250.
    g_mcp_speed = 230;
    auto rs = draw();
    // Two units per knot put the 260 mark 20 above the centre, at y 148; the label sits one unit
    // lower.
    EXPECT_TRUE(text_at(rs, "260", 120, 149) && text_at(rs, "240", 120, 189));
    EXPECT_TRUE(has_line(rs, white(), 122, 148, 131, 148));
    EXPECT_FALSE(has_text(rs, "250"));   // labels every 20 kt
}

TEST_F(Pfd, SelectedSpeedBugParksAtTheTapeEnd) {
    g_adc_cas[0] = 200;
    const struct {
        int32_t speed;
        double y;
    } cases[] = {{300, 45}, {210, 148}, {100, 291}};
    for (const auto& c : cases) {
        g_mcp_speed = c.speed;
        EXPECT_EQ(count_at(draw(), "polygon", magenta(), 124, c.y), 1) << c.speed;
    }
    g_mcp_powered = 0;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "SEL SPD", 108, 29));
    EXPECT_EQ(count(rs, "polygon", magenta()), 0);
}

TEST_F(Pfd, MachReadoutLatchesAtPoint40) {
    // The annunciation step latches the readout on at Mach .400 and off below .380; the value is the mirror's.
    const struct {
        double mach;
        // The order of the rows matters because the latch carries over from one to the next: .385
        // is shown only because .400 came before it. The last row shows that .9994 stays within
        // three digits.
        const char* text;
    } rising_then_falling[] = {{0.395, nullptr}, {0.400, ".400"}, {0.385, ".385"}, {0.379, nullptr}, {0.9994, ".999"}};
    g_irs_nav[0] = 1;
    for (const auto& c : rising_then_falling) {
        // Mach is held as a token and in the ADIRU record, and both are set because the latch and
        // the readout need not read the same one.
        set_token(kTokMach, c.mach);
        g_adiru[0].mach = c.mach;
        // The latch is updated in this step, so it has to run between the change of Mach and the
        // draw.
        update_pfd_nd_annunciations();
        auto rs = draw();
        int machs = 0;
        // Texts are counted by position alone, so a readout with wrong digits cannot pass for a
        // missing one.
        for (const DrawRecord& r : rs) machs += r.op == "text" && near(r.points[0].x, 123) && near(r.points[0].y, 320);
        EXPECT_EQ(machs, c.text ? 1 : 0) << c.mach;
        if (c.text) {
            EXPECT_TRUE(text_at(rs, c.text, 123, 320)) << c.mach;
        }
    }
    // The latch and the ADIRU value are reset because they would carry over into later tests.
    g_adiru[0].mach = 0;
    g_mach_above_04[0] = 0;
}

TEST_F(Pfd, BarberPolesAndTrend) {
    g_adc_cas[0] = 250;
    // At 250 kt and 2 units per knot, the 270 limit lies at y 128 and the 200 limit 100 units
    // below the centre, at y 268. The red marks of the upper pole repeat every 12 units, so the
    // next is at 116.
    g_vmax_speed = 270;   // 40 units above the centre
    g_stick_shaker_speed = 200;
    g_speed_limits_valid[0] = 1;
    auto rs = draw();
    EXPECT_EQ(count_at(rs, "fill_rectangle", colour(0), 131, 45), 1);
    EXPECT_TRUE(has_line(rs, red(), 131, 128, 134, 128));
    EXPECT_TRUE(has_line(rs, red(), 131, 116, 134, 116));
    EXPECT_TRUE(has_line(rs, red(), 131, 268, 136, 268));
    g_on_ground[0] = 1;   // never a minimum bar on the ground
    EXPECT_FALSE(has_line(draw(), red(), 131, 268, 136, 268));
    g_on_ground[0] = 0;
    g_speed_trend_shown = 1;
    g_accel_long = 3.0;   // +17.77 kt in 10 s
    rs = draw();
    // The head's tip at the speed in 10 s, pointing away from the centre; the line stops at its base.
    const double yt = 168 - 3.0 * 0.3048 * 3.6 / 1.852 * 10 * 2;
    EXPECT_EQ(count_at(rs, "fill_polygon", green(), 124, yt, 0.01), 1);
    EXPECT_EQ(count_at(rs, "fill_polygon", green(), 120, yt + 5, 0.01), 1);
    EXPECT_TRUE(has_line(rs, green(), 124, 168, 124, yt + 5));
    g_accel_long = -3.0;
    rs = draw();
    // For a deceleration the arrow is mirrored about the centre, so its base is now 5 units above
    // the tip.
    EXPECT_EQ(count_at(rs, "fill_polygon", green(), 128, 168 + (168 - yt) - 5, 0.01), 1);
}

// ---- Speed bugs ------------------------------------------------------------------------------------------

TEST_F(Pfd, TakeoffSpeedBugs) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_ground_latch_c = 1;
    g_adc_cas[0] = 130;
    // With V1 and VR equal the labels would cover each other, so VR shrinks to an R beside V1.
    // Both sit at 168 - (142 - 130) x 2 = 144. At 150 VR has its own place, y 128, and its full
    // label.
    g_v1 = g_vr = 142;
    g_v1_set = g_vr_set = 1;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "V1", 135, 144));
    EXPECT_TRUE(text_at(rs, "R", 144, 144));
    g_vr = 150;
    EXPECT_TRUE(text_at(draw(), "VR", 135, 128));
    // V1 above the tape's top (y 28): the number above it instead, VR still drawn.
    g_v1 = 200;
    g_vr = 140;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "V1", 135, 45) && text_at(rs, "200", 135, 55));
    EXPECT_FALSE(text_at(rs, "V1", 135, 28));
    EXPECT_TRUE(text_at(rs, "VR", 135, 148));
    // One missing takeoff speed is enough to replace the bugs with a flag written down the tape.
    g_vr_set = 0;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "NO", 140, 98) && text_at(rs, "D", 140, 146));
}

TEST_F(Pfd, FlapBugsGiveWayToTheReferenceSpeed) {
    g_gross_weight = 60000;
    g_flaps_up_airborne = 1;
    g_flap_lever = 3;   // flaps 5: bugs 1 and 5
    g_adc_cas[0] = 170;
    g_indicated_altitude[0] = {3000, 3000};
    const double fm1 = flap_maneuver_speed(60000, 1, 3000);
    // A speed of zero or less would make the positions and the cases derived from it meaningless,
    // so the test stops here.
    ASSERT_GT(fm1, 100);
    const struct {
        int32_t vref;
        bool one_shown;
    } cases[] = {{-1, true}, {static_cast<int32_t>(std::ceil(fm1)) - 3, false},
                 {static_cast<int32_t>(std::floor(fm1)) - 5, true}};
    for (const auto& c : cases) {
        g_approach_vref = c.vref;
        auto rs = draw();
        EXPECT_EQ(text_at(rs, "1", 135, 168 - (fm1 - 170) * 2), c.one_shown) << c.vref;
        // The UP bug is unaffected by the reference speed.
        EXPECT_TRUE(has_text(rs, "UP"));
    }
}

// The reference speed below the tape names what the crew selected on APPROACH REF: flap and VREF, or the VREF
// alone when no flap goes with it.
TEST_F(Pfd, TheReferenceSpeedNamesTheFlapAndVrefOfApproachRef) {
    g_adc_cas[0] = 200;
    g_approach_gross_weight = -1.0;
    // The CDU is placed on the page directly through its state, so the line key below acts on
    // APPROACH REF without any page keys being pressed.
    g_approach_ref_page[0] = 1;
    g_cdu_page_group[0] = kCduGroupInitRef;
    g_cdu_subpage[0][kCduGroupInitRef] = 14;   // APPROACH REF, as the key reads it
    const struct {
        const char* entry;   // on the FLAP/SPD line (4R)
        const char* shown;
    } cases[] = {{"30/150", "30/150"}, {"/145", "30/145"}, {"15/160", "15/160"}};
    for (const auto& c : cases) {
        cdu_compose_screen(nullptr, 0);
        std::snprintf(g_scratchpad[0], kScratchpadSize, "%s", c.entry);
        // The entry goes through the real key handler, so the display is checked against what the
        // CDU stores and not against values set by hand.
        approach_ref_line_select(0, 9);
        EXPECT_TRUE(text_at(draw(), c.shown, 135, 293)) << c.entry;
    }
}

TEST_F(Pfd, ReferenceSpeedAndSpdRefTexts) {
    g_adc_cas[0] = 200;
    // Sixty knots lie 280 units below the centre, far off the tape, so there is no REF at the
    // bug's own place.
    g_approach_vref = 60;   // far below the tape: only the label at the foot
    g_landing_flap = 30;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "REF", 135, 283));
    EXPECT_FALSE(text_at(rs, "REF", 135, 168 + 280));
    EXPECT_TRUE(text_at(rs, "30/60", 135, 293));
    // At 180 the bug is back on the tape, 20 kt or 40 units below the centre, at y 208. The white
    // bug stands at VREF + 20 = 200 on one variant and at VREF + 15 = 195 on the other, 10 units
    // lower.
    g_approach_vref = 180;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "REF", 135, 208));
    EXPECT_EQ(count_at(rs, "fill_polygon", white(), 123, 168, 0.01), 1);   // + 20 on the 737-8
    g_variant = 0;
    EXPECT_EQ(count_at(draw(), "fill_polygon", white(), 123, 178, 0.01), 1);
    g_variant = 1;
    // V2 + 15 after the takeoff, the 80 kt bug before it, the speed-limit flag.
    g_approach_vref = -1;
    // At 120 kt, V2 + 15 = 165 lies 90 units above the centre and the 80 kt bug 80 below it. The
    // latches are cleared again before the table, where they would affect the reference modes.
    g_ground_latch_a = 1;
    g_v2 = 150;
    g_v2_set = 1;
    g_ground_latch_b = 1;
    g_options.SpeedBug_80 = 1;
    g_speed_limits_valid[0] = 0;
    g_adc_cas[0] = 120;
    rs = draw();
    EXPECT_EQ(count_at(rs, "fill_polygon", white(), 126, 168 - 45 * 2, 0.01), 1);
    EXPECT_EQ(count_at(rs, "fill_polygon", white(), 123, 168 + 40 * 2, 0.01), 1);
    EXPECT_TRUE(text_at(rs, "SPD", 140, 62) && text_at(rs, "LIM", 140, 72));
    g_ground_latch_a = g_ground_latch_b = 0;

    // A mode selected in the wrong phase reads INVALID ENTRY: V1 in the air or VREF on the ground.
    // In the right phase a speed that has not been set reads as dashes.
    const struct {
        uint8_t mode;
        uint8_t ground;
        const char* label;
        const char* value;
    } cases[] = {
        {kSpdRefV1, 0, "INVALID", "ENTRY"}, {kSpdRefV1, 1, "V1", "---"},    {kSpdRefVref, 1, "INVALID", "ENTRY"},
        {kSpdRefVref, 0, "VREF", "---"},    {kSpdRefWt, 0, "WT KGS", "---"}, {kSpdRefManual, 0, "MAN", "SPD"},
    };
    for (const auto& c : cases) {
        g_spd_ref_mode = c.mode;
        g_on_ground[0] = g_on_ground[1] = c.ground;
        rs = draw();
        EXPECT_TRUE(text_at(rs, c.label, 135, 283) && text_at(rs, c.value, 135, 293)) << int(c.mode);
    }
}

// ---- Altitude tape ---------------------------------------------------------------------------------------

TEST_F(Pfd, AltitudeScaleAndDrums) {
    auto rs = draw();
    // 10600 at the top of the window, 9600 near its foot: 30 units per 100 ft.
    EXPECT_TRUE(has_line(rs, white(), 345, 168 - 180, 355, 168 - 180));
    EXPECT_TRUE(has_line(rs, white(), 345, 168 + 120, 355, 168 + 120));
    EXPECT_FALSE(has_line(rs, white(), 345, 168 + 150, 355, 168 + 150));
    EXPECT_TRUE(text_at(rs, "10", 373, 169) && text_at(rs, "000", 370, 170));
    // The last two digits move in steps of 20 ft, so the drum around 10000 shows 40, 20, 00 and
    // 80. The tens digits and the fixed zeros are separate columns.
    EXPECT_EQ(texts_of(column(rs, 393, white())), "4,2,0,8");
    EXPECT_EQ(texts_of(column(rs, 401, white())), "0,0,0,0");
    EXPECT_EQ(texts_of(column(rs, 385, white())), "0");
    EXPECT_EQ(texts_of(column(rs, 376, white())), "0");
    EXPECT_EQ(texts_of(column(rs, 367, white())), "1");

    // Ten feet below 10000 the thousands drum shows 0 entering above the 9. The leading 1 is
    // already coming in, still above the centre at y 168.
    g_indicated_altitude[0] = {9990, 9990};   // both upper drums roll
    rs = draw();
    EXPECT_EQ(texts_of(column(rs, 376, white())), "0,9");
    EXPECT_EQ(texts_of(column(rs, 367, white())), "1");
    EXPECT_LT(column(rs, 367, white())[0].first, 168);

    g_indicated_altitude[0] = {500, 500};   // no ten-thousands: the green hatch
    rs = draw();
    EXPECT_TRUE(has_line(rs, green(), 366, 159, 369, 162));
    EXPECT_EQ(texts_of(column(rs, 376, white())), "0");

    // Below zero a minus sign takes the place of the first digit. The -200 label is 50 ft or 15
    // units below the centre, and its text is anchored 2 units lower.
    g_indicated_altitude[0] = {-150, -150};
    rs = draw();
    EXPECT_EQ(texts_of(column(rs, 367, white())), "-");
    EXPECT_TRUE(text_at(rs, "-200", 364, 168 + 15 + 2));
}

TEST_F(Pfd, AltitudeBugsMinimumsAndFlags) {
    // Thirty units per 100 ft put 9800 at 60 units below the centre, y 228, and the minimums of
    // 9900 at 30 below, y 198.
    g_landing_field_elevation = 9800;
    auto rs = draw();
    EXPECT_TRUE(has_line(rs, amber(), 345, 228, 391, 228));
    EXPECT_FALSE(has_text(rs, "LDG"));
    EXPECT_EQ(count_at(rs, "polygon", magenta(), 345, 45), 1);   // 12000 selected: parked at the top

    g_efis_mins_mode[0] = MinsMode::kBaro;
    g_efis_baro_mins_shown[0] = 1;
    g_efis_baro_mins[0] = 9900;
    rs = draw();
    EXPECT_TRUE(text_at(rs, "BARO", 317, 286) && text_at(rs, "9900", 317, 300));
    EXPECT_TRUE(has_line(rs, green(), 345, 198, 391, 198));
    g_baro_mins_alert[0][0] = 1;
    // The alert timer blinks only the text; its background is filled in all three phases, so the
    // field does not vanish along with the digits.
    const struct {
        int32_t flash;
        bool text;
    } flashes[] = {{0, true}, {5, false}, {11, true}};
    for (const auto& f : flashes) {
        g_baro_mins_alert_timer[0][0] = f.flash;
        rs = draw();
        EXPECT_EQ(count_at(rs, "fill_rectangle", colour(0), 285, 273), 1);
        EXPECT_EQ(text_at(rs, "BARO", 317, 286), f.text) << f.flash;
    }
    // The first pass fails the validity flag with a good altitude, the second keeps the flag and
    // makes the altitude NaN. Either alone must bring up the ALT flag.
    for (int invalid = 0; invalid < 2; ++invalid) {
        g_adr_altitude_valid[0] = invalid == 0 ? 0 : 1;
        g_indicated_altitude[0] = {invalid == 0 ? 10000 : NAN, 0};
        rs = draw();
        EXPECT_TRUE(text_at(rs, "A", 369, 155) && text_at(rs, "L", 369, 168) && text_at(rs, "T", 369, 181));
        // The fill is the tape grey at half opacity. A valid altitude tape would add a third
        // polygon, so exactly two shows that it is gone while its neighbours remain.
        EXPECT_EQ(count(rs, "fill_polygon", (colour(5) & 0x00FFFFFFu) | 0x80000000u), 2) << "the speed tape and the VSI";
    }
    EXPECT_TRUE(has_text(rs, "29.92"));
    // The barometric setting survives an altitude failure and disappears only with the EFIS panel
    // itself.
    g_efis_panel_ok[0] = 0;
    EXPECT_FALSE(has_text(draw(), "29.92"));
}

TEST_F(Pfd, BarometricSettingAndMetres) {
    const uint32_t cyan = colour(3);
    const struct {
        uint8_t std, hpa, preselect, alert;
        const char* value;
        double vx, vy;
        const char* unit;
        double ux, uy;
        // Here 0 stands for green, 1 for amber and 2 for white. In STD the preselected setting is
        // shown below in white and follows the chosen unit: 30.01 in is 1016 hPa.
        uint32_t argb;
    } cases[] = {
        {0, 0, 0, 0, "29.92", 385, 313, "IN", 383, 314, 0},
        {0, 1, 0, 0, "1013", 379, 313, "HPA", 378, 314, 0},
        {0, 0, 0, 1, "29.92", 385, 313, "IN", 383, 314, 1},
        {1, 0, 1, 0, "30.01", 379, 326, "IN", 382, 326, 2},
        {1, 1, 1, 0, "1016", 375, 326, "HPA", 378, 326, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        g_efis_baro_std[0] = c.std;
        g_efis_baro_units[0] = c.hpa;
        g_efis_baro_preselect_on[0] = c.preselect;
        g_efis_baro_preselect[0] = 30.01;
        g_transition_reminder[0] = c.alert;
        auto rs = draw();
        const uint32_t want = c.argb == 0 ? green() : c.argb == 1 ? amber() : white();
        const DrawRecord* v = text_record(rs, c.value);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(near(v->points[0].x, c.vx) && near(v->points[0].y, c.vy) && v->argb == want);
        EXPECT_TRUE(text_at(rs, c.unit, c.ux, c.uy));
        if (c.std) {
            EXPECT_TRUE(text_at(rs, "STD", 368, 311));
        }
        EXPECT_EQ(count_at(rs, "rectangle", amber(), 347, 305), c.alert);
    }
    // 10000 ft is exactly 3048 m. The selected 12000 ft is 3657.6 m and is rounded to the nearest
    // ten, 3660. These two are the only cyan texts.
    EFIS_1_MTRS = 1;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "3048", 395, 149));           // 10000 ft
    EXPECT_TRUE(text_at(rs, "3660", 380, 19));            // 12000 ft selected, to 10 m
    EXPECT_EQ(count(rs, "text", cyan), 2);
}

TEST_F(Pfd, AltitudeAlertOutline) {
    const struct {
        AltAlert state;
        double tick;
        // 1 is a thick white outline, 2 a thick amber one and 3 the dark part of the flash. After
        // capture the outline is on at ticks 6 and 18 and off at 5; while nearing the altitude it
        // is steady.
        uint32_t pen;   // 0: the plain white outline
    } cases[] = {{AltAlert::kInactive, 0, 0},          {AltAlert::kAboveAfterCapture, 6, 2},
                 {AltAlert::kAboveAfterCapture, 5, 3}, {AltAlert::kBelowAfterCapture, 18, 2},
                 {AltAlert::kNearingFromAbove, 0, 1},  {AltAlert::kNearingFromBelow, 0, 1}};
    for (const auto& c : cases) {
        g_alt_alert_state[0] = c.state;
        g_tok_tick18.value.n = c.tick;
        auto rs = draw();
        SCOPED_TRACE(static_cast<int32_t>(c.state));
        int thick = 0, plain = 0;
        for (const DrawRecord& r : rs) {
            // The outline is recognised by its corner at (406, 151), and its width then separates
            // the alert from the plain frame.
            if (r.op != "polygon" || r.points.empty() || !near(r.points[0].x, 406) || !near(r.points[0].y, 151)) continue;
            (r.width == 3.5f ? thick : plain) += 1;
            if (r.width == 3.5f) {
                EXPECT_EQ(r.argb, c.pen == 2 ? amber() : white());
            }
        }
        EXPECT_EQ(thick, c.pen == 1 || c.pen == 2 ? 1 : 0);
        EXPECT_EQ(plain, c.pen == 0 ? 1 : 0);   // flashing off: no outline at all
        // The box around the selected altitude follows the alert, with the same colour and the
        // same flash.
        EXPECT_EQ(count_at(rs, "rectangle", c.pen == 2 ? amber() : white(), 343, 17), c.pen == 1 || c.pen == 2 ? 1 : 0);
    }
}

// ---- Vertical speed --------------------------------------------------------------------------------------

TEST_F(Pfd, VerticalSpeedPointerAndReadout) {
    // The scale is compressed away from zero: 350 ft/min moves the pointer 12.6 units, 1500 moves
    // it 49, and both directions end at 80. The readout has its own limits, 6000 up and 8000 down,
    // and carries no sign; its place above or below the scale tells the direction.
    const struct {
        double vs;
        double y;
        const char* readout;
        double readout_y;
    } cases[] = {
        {1500, 119, "1500", 70}, {350, 168 - 12.6, nullptr, 0}, {-9000, 248, "8000", 266},
        {-7000, 248, "7000", 266}, {7000, 88, "6000", 70},      {0, 168, nullptr, 0},
    };
    for (const auto& c : cases) {
        g_total_vertical_speed = c.vs;
        auto rs = draw();
        EXPECT_TRUE(has_line(rs, white(), 413, c.y, 451, 168)) << c.vs;
        int readouts = 0;
        // Counting by x alone also catches a readout that should have been left out, as for 0 and
        // 350 ft/min.
        for (const DrawRecord& r : rs) readouts += r.op == "text" && near(r.points[0].x, 425);
        EXPECT_EQ(readouts, c.readout ? 1 : 0) << c.vs;
        if (c.readout) {
            EXPECT_TRUE(text_at(rs, c.readout, 425, c.readout_y)) << c.vs;
        }
    }
    // With no usable value the pointer gives way to a flag of four stacked letters, 13 units apart
    // from y 148.5 to 187.5.
    g_total_vertical_speed = NAN;
    auto rs = draw();
    EXPECT_TRUE(text_at(rs, "V", 418, 148.5) && text_at(rs, "T", 418, 187.5));
}

TEST_F(Pfd, VerticalSpeedResolutionAdvisory) {
    g_options.VSI_TCAS = 1;
    g_tcas_test_timer = 50;
    // The red bands leave 0 to 2000 ft/min free, which is y 168 to 106. At 2500 the pointer is
    // inside the upper band, 500 / 4000 x 18 = 2.25 units past its edge, and turns red; at 1500 it
    // is in the gap and stays white.
    g_total_vertical_speed = 2500;
    auto rs = draw();
    EXPECT_TRUE(has_line(rs, red(), 415, 81, 415, 106));
    EXPECT_TRUE(has_line(rs, red(), 415, 255, 415, 168));
    EXPECT_TRUE(has_line(rs, red(), 413, 106 - 500 / 4000.0 * 18, 451, 168));
    g_total_vertical_speed = 1500;
    EXPECT_TRUE(has_line(draw(), white(), 413, 119, 451, 168));
    // Without the option neither the bands nor the red pointer appear, although the test and the
    // excessive climb go on.
    g_options.VSI_TCAS = 0;
    g_total_vertical_speed = 2500;
    rs = draw();
    EXPECT_EQ(count(rs, "line", red()), 0);
}

// ---- Whole pictures --------------------------------------------------------------------------------------

TEST_F(Pfd, GoldenLevelFlight) {
    for (int format : {2, 3}) {
        // Both formats share one bitmap, so it is cleared first to keep the wide picture out of
        // the comparison for format 3.
        gfx::graphics_clear(g, colour(0, 1));
        draw_pfd(g, 1, 0, 0, 0, 1, format);
        EXPECT_TRUE(golden::matches(dc, "pfd_format" + std::to_string(format), golden::Tolerance{16, 400}));
    }
    // Unit 1's right half: the drums read 250 and 10000, the VSI pointer ends at y 119.
    take();
    // The half is drawn again because the recorder was just emptied of both golden pictures. All x
    // positions are those of the left half plus 235.
    draw_pfd(g, 1, 0, 0, 0, 1, 2);
    auto rs = take();
    EXPECT_EQ(texts_of(column(rs, 235 + 111, white())), "2,1,0,9");
    EXPECT_EQ(texts_of(column(rs, 235 + 393, white())), "4,2,0,8");
    EXPECT_TRUE(has_line(rs, white(), 235 + 413, 119, 235 + 451, 168));
}
