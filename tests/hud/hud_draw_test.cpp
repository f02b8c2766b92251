// The HUD's entry: the design surface scaled onto the element, which instance draws in which display state,
// the test pages in place of the symbology, and the unusual-attitude picture.
#include "hud/hud_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "hud_attitude_canvas.h"

namespace hud_draw_test {

using namespace hud_attitude_canvas;

// The boresight: the attitude display's 10-point polygon, whose first point is (355, 126) in design units.
const gfx::DrawRecord* boresight(const std::vector<gfx::DrawRecord>& r) {
    for (const gfx::DrawRecord& d : r)
        if (d.op == "polygon" && d.points.size() == 10) return &d;
    return nullptr;
}

std::vector<gfx::DrawRecord> draw(int32_t vc, int32_t w, int32_t h) {
    gfx::Dc dc = gfx::create_surface_dc(w, h);
    gfx::dc_start_recording(dc);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    draw_hud(g, vc, w, h);
    // The entry leaves the world transform as it found it.
    const gfx::PointF after = gfx::transform_point(g, gfx::PointF{10, 20});
    EXPECT_FLOAT_EQ(after.x, 10);
    EXPECT_FLOAT_EQ(after.y, 20);
    std::vector<gfx::DrawRecord> r = gfx::dc_take_records(dc);
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
    return r;
}

TEST(HudDraw, DesignSurfaceScaledOntoTheElement) {
    struct Case {
        int32_t w, h;
        float sx, sy;
    } cases[] = {{800, 600, 1, 1}, {1024, 768, 1.28f, 1.28f}, {800, 800, 1, 800 / 600.0f}, {1000, 750, 1.25f, 1.25f}};
    for (const Case& k : cases) {
        level_flight();
        const auto r = draw(0, k.w, k.h);
        const gfx::DrawRecord* b = boresight(r);
        ASSERT_NE(b, nullptr) << k.w << " x " << k.h;
        EXPECT_NEAR(b->points[0].x, 355 * k.sx, 1e-3) << k.w << " x " << k.h;
        EXPECT_NEAR(b->points[0].y, 126 * k.sy, 1e-3) << k.w << " x " << k.h;
    }
}

TEST(HudDraw, InstanceAndDisplayState) {
    struct Case {
        int32_t vc;
        HgsDisplay state;
        bool drawn;
    } cases[] = {
        {0, HgsDisplay::kHidden, false}, {0, HgsDisplay::kShown, true}, {0, HgsDisplay::kDeployed, true},
        {1, HgsDisplay::kHidden, false}, {1, HgsDisplay::kShown, false}, {1, HgsDisplay::kDeployed, true},
        {2, HgsDisplay::kDeployed, false},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.display_state = k.state;
        EXPECT_EQ(boresight(draw(k.vc, 800, 600)) != nullptr, k.drawn)
            << "vc " << k.vc << " state " << static_cast<int>(k.state);
    }
    // The test pages take the whole surface, whatever the state.
    for (HgsDisplay state : {HgsDisplay::kHidden, HgsDisplay::kDeployed}) {
        level_flight();
        g_hgs.display_state = state;
        g_hgs.test_active = 1;
        EXPECT_EQ(boresight(draw(0, 800, 600)), nullptr);
    }
}

// In the unusual-attitude declutter the attitude is drawn in its circle, without the heading scale.
TEST(HudDraw, DeclutterDrawsTheUnusualAttitudePicture) {
    for (int32_t declutter : {0, 1}) {
        level_flight();
        g_hgs_declutter = declutter;
        const auto r = draw(0, 1024, 768);
        bool circle = false;
        for (const gfx::DrawRecord& d : r)
            if (d.op == "clip_path")
                for (const gfx::PointF& p : d.points) circle = circle || (near(p.x, 200 * 1.28f) && near(p.y, 298 * 1.28f));
        EXPECT_EQ(circle, declutter == 1);
        ASSERT_NE(boresight(r), nullptr);
        EXPECT_NEAR(boresight(r)->points[0].y, (declutter ? 293 : 126) * 1.28f, 1e-3);
        EXPECT_EQ(text(r, "09") != nullptr, declutter == 0);
    }
}

}  // namespace hud_draw_test
