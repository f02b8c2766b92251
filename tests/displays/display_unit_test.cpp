/*
 * Checks the display units' load state, the building of their palette from brightness settings,
 * the brightness controls and the per-update countdowns. A palette entry is a base colour scaled
 * and truncated to whole channel values, so the expected numbers are exact. The load and
 * full-brightness tests read g_display_units directly and need it as it was loaded. The others
 * therefore change a local copy of one unit and pass that to the du_ functions.
 */
#include "displays/display_unit.h"

#include <gtest/gtest.h>
#include "displays/display_unit_controls.h"
#include "displays/du_housekeeping.h"

namespace {

void expect_rgb(const Rgb& c, int r, int g, int b) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
}

}  // namespace

TEST(DisplayUnits, LoadValues) {
    const int32_t formats[kDisplayUnitCount][2] = {{5, 6}, {1, 2}, {5, 5}, {2, 1}, {8, 0}, {8, 0}, {9, 0}};
    for (int u = 0; u < kDisplayUnitCount; ++u) {
        const DisplayUnit& d = g_display_units[u];
        EXPECT_EQ(d.index, u);
        EXPECT_EQ(d.format[0], formats[u][0]);
        EXPECT_EQ(d.format[1], formats[u][1]);
        EXPECT_EQ(d.rebuild_hold, -1);
        EXPECT_EQ(d.vc_keepalive, -1);
        EXPECT_EQ(d.terrain_popup_countdown, 100000);
        EXPECT_EQ(d.panel_side[0], u >= 2 ? 1 : 0);
        // Unit 6 is where the two side fields part: panel_side[0] is 1 for it, irs_side[1] is 0.
        EXPECT_EQ(d.irs_side[1], (u >= 2 && u <= 5) ? 1 : 0);
        EXPECT_EQ(d.cursor_x[0], -1);
    }
    // The palette is built at load: entries at full brightness.
    expect_rgb(g_display_units[0].palette[0], 14, 14, 14);
    expect_rgb(g_display_units[0].palette[2], 255, 183, 63);
    expect_rgb(g_display_units[0].palette[3], 34, 212, 249);
    expect_rgb(g_display_units[0].palette[7], 106, 78, 31);
    expect_rgb(g_display_units[0].palette[10], 250, 46, 24);
    expect_rgb(g_display_units[0].palette[15], 239, 89, 198);
}

TEST(DisplayUnits, PaletteFollowsBrightnessVirtualCockpitAndRadarBrightness) {
    DisplayUnit u = g_display_units[1];
    u.vc_palette = 1;
    du_build_palette(&u);
    // 255 x 0.7 = 178.5, truncated to 178.
    expect_rgb(u.palette[1], 178, 178, 178);
    expect_rgb(u.palette[8], 241, 103, 241);   // magenta uses 0.9, not 0.7
    u.vc_palette = 0;
    u.radar_brightness = 0.0;
    du_build_palette(&u);
    expect_rgb(u.palette[1], 255, 255, 255);
    // Entries from 15 up also scale with radar_brightness, so they go black while entry 1 stays at
    // 255.
    for (int i = 15; i < kPaletteSize; ++i) expect_rgb(u.palette[i], 0, 0, 0);
    // At brightness 0 even entry 0 goes black: the minimum of 1 that holds at the lowest detent
    // does not apply here.
    u.brightness = 0.0;
    u.vc_palette = 1;
    du_build_palette(&u);
    for (const Rgb& c : u.palette) expect_rgb(c, 0, 0, 0);
}

TEST(DisplayUnits, PaletteRowsAtFullBrightness) {
    // At full brightness entries 16 to 19 repeat the colours of 10, 2, 9 and 3. They differ from
    // those only once radar_brightness drops.
    const Rgb rows[kPaletteSize] = {
        {14, 14, 14},   {255, 255, 255}, {255, 183, 63}, {34, 212, 249}, {90, 90, 90},
        {68, 68, 68},   {0, 129, 191},   {106, 78, 31},  {244, 138, 244}, {0, 255, 0},
        {250, 46, 24},  {0, 127, 0},     {49, 49, 49},   {149, 149, 149}, {110, 110, 110},
        {239, 89, 198}, {250, 46, 24},   {255, 183, 63}, {0, 255, 0},    {34, 212, 249},
    };
    for (int i = 0; i < kPaletteSize; ++i) {
        SCOPED_TRACE(i);
        expect_rgb(g_display_units[3].palette[i], rows[i].r, rows[i].g, rows[i].b);
    }
}

TEST(DisplayUnits, DimmedColoursNeverTurnIntoTheLayerKey) {
    DisplayUnit u = g_display_units[0];
    for (int vc = 0; vc < 2; ++vc) {
        u.vc_palette = vc;
        // A detent is a twentieth of full brightness, so 1 gives 0.05. The call rebuilds the
        // palette itself.
        du_set_brightness_detent(&u, 1);
        SCOPED_TRACE(vc);
        expect_rgb(u.palette[0], 1, 1, 1);   // 14 x 0.05 would truncate to black
        for (int i = 0; i < 15; ++i) {
            const Rgb& c = u.palette[i];
            EXPECT_GT(c.r + c.g + c.b, 0) << i;
        }
        // A channel dark at full brightness stays dark: green keeps its hue.
        EXPECT_EQ(u.palette[9].r, 0);
        EXPECT_EQ(u.palette[9].b, 0);
        EXPECT_GT(u.palette[9].g, 1);
        du_set_brightness_detent(&u, 20);
    }
    // The radar colours are free to go black: black leaves the picture's cell empty.
    u.vc_palette = 0;
    u.brightness = 0.05;
    u.radar_brightness = 0.05;
    du_build_palette(&u);
    // Both factors multiply: 250 x 0.05 x 0.05 = 0.625, which truncates to 0.
    expect_rgb(u.palette[16], 0, 0, 0);
}

TEST(DisplayUnits, BrightnessSteps) {
    DisplayUnit u = g_display_units[4];
    // Less than one step below full, so the step up must stop at exactly 1.0.
    u.brightness = 0.97;
    du_brightness_up(&u);
    EXPECT_EQ(u.brightness, 1.0);
    // A colour the builder would not produce here, so a rebuild would overwrite it and show.
    u.palette[1] = Rgb{1, 2, 3};
    du_brightness_up(&u);                      // already at full: the palette is left alone
    expect_rgb(u.palette[1], 1, 2, 3);
    // 25 / 20 would be 1.25; the result is held at 1.0.
    du_set_brightness_detent(&u, 25);
    EXPECT_EQ(u.brightness, 1.0);
    du_set_brightness_detent(&u, 10);
    EXPECT_EQ(u.brightness, 0.5);
    u.brightness = 0.02;
    du_brightness_down(&u);
    EXPECT_EQ(u.brightness, 0.0);
}

TEST(DisplayUnits, HousekeepingCountsDownTheHolds) {
    DisplayUnit u = g_display_units[0];
    u.rebuild_hold = 1;
    u.vc_keepalive = 0;
    u.terrain_attention = 1;
    u.terrain_popup_countdown = 3;
    du_sweep_update(&u);
    EXPECT_EQ(u.rebuild_hold, 0);
    EXPECT_EQ(u.vc_keepalive, -1);
    EXPECT_EQ(u.terrain_popup_countdown, 2);
    // The first of these two calls takes rebuild_hold from 0 to -1; the second must leave it
    // there, as -1 is the resting value.
    du_sweep_update(&u);
    du_sweep_update(&u);
    EXPECT_EQ(u.rebuild_hold, -1);
    EXPECT_EQ(u.wxr_timer, 100000);   // its delay is not running
}
