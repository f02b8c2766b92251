/*
 * Checks the HUD's shared drawing helpers and the matrix inverse against worked numbers. The
 * ladder tests write the global record and flags, then compare the height or visibility that comes
 * back. The caret and text tests draw through a HudCanvas, which starts recording and sets the
 * design transform, and then read the recorded figures in device pixels. Nothing resets the
 * globals between cases, so a value stays until another case overwrites it.
 */
#include "hud/draw/hud_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud/hud_matrix.h"

namespace gfx = plat::gfx;

namespace {

// A recording surface of the gauge element's size, under the design transform.
struct HudCanvas {
    gfx::Dc dc;
    gfx::Graphics g;
    HudCanvas(int32_t w, int32_t h) : dc(gfx::create_surface_dc(w, h)) {
        gfx::dc_start_recording(dc);
        g = gfx::graphics_from_dc(dc);
        hud_design_transform(g, w, h);
    }
    // The graphics goes before the surface it was made from. A copied canvas would run both
    // deletes a second time, so use it in place.
    ~HudCanvas() {
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
    }
    // What was drawn, without the transform's set-up.
    std::vector<gfx::DrawRecord> records() {
        std::vector<gfx::DrawRecord> drawn;
        for (gfx::DrawRecord& r : gfx::dc_take_records(dc))
            if (r.op != "reset_clip") drawn.push_back(std::move(r));
        return drawn;
    }
};

}  // namespace

TEST(HudFrame, PitchScaleCompressesAndDecluttersTheLadder) {
    struct Case {
        float pitch_deg;
        int32_t declutter, compressed;
        // At pitch 0 a value of 10 lies at 10 x 30 = 300; pitch 5 squeezes it to 120 and pitch -25
        // to 150. With declutter and compression both on, the spacing is uneven: 10, 20 and 30
        // land at 37.5, 75 and 150.
        double value, y;
    } cases[] = {
        {0.0f, 0, 0, 10, 300},   {5.0f, 0, 0, 10, 120},   {-25.0f, 0, 0, 10, 150},  {2.0f, 0, 0, -5, -150},
        {-12.5f, 0, 0, 10, 300}, {0.0f, 1, 0, 10, 75},    {0.0f, 1, 1, 30, 150},    {0.0f, 1, 1, 10, 37.5},
        {0.0f, 1, 1, -20, -37.5}, {0.0f, 1, 1, -50, -150}, {0.0f, 1, 1, 20, 75},
    };
    g_hgs.pitch_scale = 150.0;   // the start-up's 30 units a degree
    for (const Case& c : cases) {
        g_hgs.pitch_deg = c.pitch_deg;
        g_hgs_declutter = c.declutter;
        g_hgs_pitch_compressed = c.compressed;
        EXPECT_NEAR(hud_pitch_to_y(c.value), c.y, 1e-9)
            << c.value << " at pitch " << c.pitch_deg << " declutter " << c.declutter << c.compressed;
    }
}

TEST(HudFrame, PitchLinesShownByModeAndValue) {
    struct Case {
        int32_t declutter, compressed;
        float compression;
        // The rule is not symmetric about zero: plain mode shows -25 but not 25. Compression at
        // 0.5 still shows -5, and 0.6 drops it. Declutter with compression keeps 20, -40 and -50
        // but not 10, -30 or -45.
        int32_t d, shown;
    } cases[] = {
        {0, 0, 0.0f, 0, 0},   {0, 0, 0.0f, -35, 0}, {0, 0, 0.0f, -25, 1}, {0, 0, 0.0f, 20, 1},
        {0, 0, 0.0f, 25, 0},  {0, 0, 0.0f, 7, 0},   {0, 0, 0.0f, -40, 1}, {0, 1, 0.5f, -10, 1},
        {0, 1, 0.5f, -5, 1},  {0, 1, 0.6f, -5, 0},  {0, 1, 0.5f, 5, 0},   {0, 1, 0.5f, 0, 0},
        {1, 0, 0.0f, 5, 0},   {1, 0, 0.0f, -30, 1}, {1, 1, 0.0f, 10, 0},  {1, 1, 0.0f, 20, 1},
        {1, 1, 0.0f, -40, 1}, {1, 1, 0.0f, -30, 0}, {1, 1, 0.0f, -50, 1}, {1, 1, 0.0f, -45, 0},
    };
    for (const Case& c : cases) {
        g_hgs_declutter = c.declutter;
        g_hgs_pitch_compressed = c.compressed;
        g_hgs_pitch_compression = c.compression;
        EXPECT_EQ(hud_pitch_line_shown(c.d), c.shown)
            << c.d << " declutter " << c.declutter << " compressed " << c.compressed << " at " << c.compression;
    }
}

// The caret and the deceleration scale land where the design units say on an element of another size, and
// the scale's MAX moves down only above 80 kt.
TEST(HudFrame, CaretAndDecelerationScaleOnTheScaledSurface) {
    g_hgs.accel_ftps2 = 2.0f;
    // The two speeds straddle the limit: at exactly 80 MAX must still be at 540.
    for (float gs : {80.0f, 81.0f}) {
        g_hgs.ground_speed_kt = gs;
        for (int32_t shown : {0, 1}) {
            g_hgs_decel_scale_shown = shown;
            HudCanvas c(1024, 768);
            {
                // The tools are destroyed at the closing brace, before the records are read and
                // before the canvas releases its surface.
                HudTools t;
                draw_hud_accel_caret(c.g, t.pen, t.brush, t.font(14), HudAnchor::LeftMiddle, 400.0f, 300.0f);
            }
            const auto r = c.records();
            // Two records are the caret's and twelve more the scale's. Another count stops the
            // test, because the indices below depend on it.
            ASSERT_EQ(r.size(), shown ? 14u : 2u);
            // The caret's upper line from (330, 253) to (346, 260) in design units, 1.28 device pixels each.
            ASSERT_EQ(r[0].points.size(), 2u);
            EXPECT_FLOAT_EQ(r[0].points[0].x, 330.0f * 1.28f);
            EXPECT_FLOAT_EQ(r[0].points[0].y, 253.0f * 1.28f);
            EXPECT_FLOAT_EQ(r[0].points[1].x, 346.0f * 1.28f);
            EXPECT_EQ(r[0].argb, kHudGreen);
            // The recorded width is the pen's own 2.5, not multiplied by 1.28 as the points are.
            EXPECT_FLOAT_EQ(r[0].width, 2.5f);
            if (!shown) continue;
            const gfx::DrawRecord& max = r.back();
            EXPECT_EQ(max.text, "MAX");
            EXPECT_FLOAT_EQ(max.points[0].y, (gs > 80.0f ? 580.0f : 540.0f) * 1.28f);
            EXPECT_EQ(max.align, gfx::kAlignLeftMiddle);
            EXPECT_EQ(max.font_family.substr(0, 6), "DejaVu");   // no HUD font loaded: sans-serif
            EXPECT_EQ(r[4].text, "1");
            EXPECT_FLOAT_EQ(r[4].points[0].y, 380.0f * 1.28f);
        }
    }
    // A square element stretches the design surface: 800 x 800 is 1.0 across and 1.333 down.
    HudCanvas square(800, 800);
    {
        HudTools t;
        g_hgs_decel_scale_shown = 0;
        draw_hud_accel_caret(square.g, t.pen, t.brush, t.font(14), HudAnchor::LeftMiddle, 400.0f, 300.0f);
    }
    const auto r = square.records();
    ASSERT_FALSE(r.empty());
    EXPECT_FLOAT_EQ(r[0].points[0].x, 330.0f);
    EXPECT_NEAR(r[0].points[0].y, 253.0f * 800.0f / 600.0f, 1e-3);
}

TEST(HudFrame, TextsAreBoundedAndPlacedByTheirAnchor) {
    HudCanvas c(800, 600);
    {
        HudTools t;
        // 300 characters must come back as 127, which with a terminator makes 128.
        hud_draw_textf(c.g, t.brush, t.font(22), HudAnchor::CentreTop, 10.0f, 20.0f, "%s", std::string(300, 'A').c_str());
        hud_draw_textf(c.g, t.brush, t.font(99), HudAnchor::RightMiddle, 10.0f, 20.0f, "H %03d", 360);
    }
    const auto r = c.records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text.size(), 127u);
    EXPECT_EQ(r[0].align, gfx::kAlignCentreTop);
    EXPECT_FLOAT_EQ(r[0].font_size, 22.0f);
    EXPECT_EQ(r[1].text, "H 360");
    EXPECT_FLOAT_EQ(r[1].font_size, 14.0f);   // a size the symbology does not use takes the smallest
}

TEST(HudMatrix, AffineInverseUndoesTheMatrixOrRefusesASingularOne) {
    Matrix4 m = matrix_rotation_xyz(30, -20, 90);
    // Doubling only the diagonal elements leaves a block that is no longer a pure rotation, so a
    // mere transpose would not pass as its inverse. Elements 12 to 14 add the translation.
    for (int i = 0; i < 3; ++i) m.m[4 * i + i] *= 2.0;
    m.m[12] = 100, m.m[13] = -50, m.m[14] = 7;
    Matrix4 inv{};
    ASSERT_EQ(matrix_affine_inverse(m, &inv), 1);
    const Matrix4 p = matrix_multiply4(m, inv);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(p.m[i], i % 5 == 0 ? 1.0 : 0.0, 1e-12) << i;

    Matrix4 flat{};
    flat.m[0] = 1e-2, flat.m[5] = 1e-2, flat.m[10] = 1e-2, flat.m[15] = 1;   // determinant 1e-6
    Matrix4 out{};
    // A marker to show that a refused inverse leaves the output alone: 42 must survive, and
    // element 0 must stay zero.
    out.m[3] = 42.0;
    EXPECT_EQ(matrix_affine_inverse(flat, &out), 0);
    EXPECT_EQ(out.m[3], 42.0);
    EXPECT_EQ(out.m[0], 0.0);
}
