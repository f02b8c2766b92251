/*
 * Checks the dot textures: random-looking position tables filled at load, a tile and brush built
 * per kind and side, and rebuilding when a palette colour changes. Tiles are made only while
 * g_graphics_started is set, so the tests that build set it and clear it at the end. They also
 * release what they built, because the load test expects empty textures and the live object count
 * has to come back to its starting value.
 */
#include "displays/dot_textures.h"

#include <gtest/gtest.h>

#include "displays/display_unit_controls.h"
#include "frame/graphics.h"

TEST(DotTextures, LoadFillsThePositionTablesWithinTheirTiles) {
    // The range check alone would pass a table of zeros; these flags also require some coordinates
    // near the far edge.
    bool low_spread = false, high_spread = false;
    for (auto& p : g_dot_positions_low) {
        ASSERT_TRUE(p[0] >= 0 && p[0] < 250 && p[1] >= 0 && p[1] < 250);
        low_spread |= p[0] > 200;
    }
    for (auto& p : g_dot_positions_high) {
        ASSERT_TRUE(p[0] >= 0 && p[0] < 150 && p[1] >= 0 && p[1] < 150);
        high_spread |= p[1] > 120;
    }
    EXPECT_TRUE(low_spread);
    EXPECT_TRUE(high_spread);
    for (int k = 0; k < kDotKinds; ++k)
        for (const DotTexture& t : g_dot_textures[k]) {
            // Kinds count from 1 while the array counts from 0, so g_dot_textures[4] holds kind 5.
            EXPECT_EQ(t.kind, k + 1);
            EXPECT_EQ(t.bitmap, nullptr);
            EXPECT_EQ(t.brush, nullptr);
        }
    EXPECT_EQ(dot_texture_palette_entry(1), 18);
    EXPECT_EQ(dot_texture_palette_entry(5), 16);
    EXPECT_EQ(dot_texture_palette_entry(6), 19);
}

TEST(DotTextures, BuildWhileGraphicsIsStoppedOnlyReleases) {
    DotTexture& t = g_dot_textures[1][0];
    glass_texture_build(&t);
    EXPECT_EQ(t.dc, nullptr);
    EXPECT_EQ(t.brush, nullptr);
}

TEST(DotTextures, BuildPaintsTheKindsTileInItsColourAndReleaseFreesIt) {
    g_graphics_started = 1;
    int32_t before = plat::gfx::live_object_count();
    DotTexture& t = g_dot_textures[4][1];   // kind 5: high density, red
    t.red = 250;
    t.green = 46;
    t.blue = 24;
    glass_texture_build(&t);
    ASSERT_NE(t.dc, nullptr);
    ASSERT_NE(t.brush, nullptr);
    EXPECT_EQ(plat::gfx::dc_width(t.dc), 150);
    // The centre of the first dot's 3 x 3 box is painted opaque in the dot colour; a rebuild replaces the tile.
    int x = g_dot_positions_high[0][0] + 1, y = g_dot_positions_high[0][1] + 1;
    // Alpha FF, then 250, 46 and 24 in hex: FA, 2E, 18.
    EXPECT_EQ(plat::gfx::dc_pixel(t.dc, x, y), 0xFFFA2E18u);
    // Built again with no release between, so a first tile left behind would show in the live
    // count below.
    glass_texture_build(&t);
    dot_texture_release(&t);
    EXPECT_EQ(t.dc, nullptr);
    EXPECT_EQ(plat::gfx::live_object_count(), before);
    g_graphics_started = 0;
}

TEST(DotTextures, APictureRebuildsOnlyTheTexturesWhosePaletteColourChanged) {
    g_graphics_started = 1;
    int32_t before = plat::gfx::live_object_count();
    DisplayUnit unit = g_display_units[0];
    EXPECT_EQ(dot_textures_match_palette(&unit, 0), 6) << "first use builds all six";
    EXPECT_EQ(dot_textures_match_palette(&unit, 0), 0) << "the same palette builds none";
    EXPECT_EQ(g_dot_textures[4][0].red, 250);   // kind 5 takes the layer red
    // Red 250 x 0.95 truncates to 237, so the stored colour no longer matches.
    unit.brightness = 0.95;
    du_build_palette(&unit);
    EXPECT_EQ(dot_textures_match_palette(&unit, 0), 6);
    EXPECT_EQ(g_dot_textures[0][1].brush, nullptr) << "the other side's are apart";
    // Side 1 is still unbuilt, so a result of 0 shows that argument 2 does not select it.
    EXPECT_EQ(dot_textures_match_palette(&unit, 2), 0);
    // Graphics stop releases them and forgets their colour, so a restart builds them again.
    stop_graphics();
    EXPECT_EQ(plat::gfx::live_object_count(), before);
    // No channel can be -1, so the next match is bound to rebuild.
    EXPECT_EQ(g_dot_textures[2][0].red, -1);
    EXPECT_EQ(g_dot_textures[2][0].kind, 0);
    g_graphics_started = 1;
    EXPECT_EQ(dot_textures_match_palette(&unit, 0), 6);
    EXPECT_EQ(g_dot_textures[2][0].kind, 3);
    for (auto& pair : g_dot_textures)
        for (DotTexture& t : pair) dot_texture_release(&t);
    g_graphics_started = 0;
}
