// The weather radar picture's painting, on a recorded 700 x 525 surface: the self-test's pattern and its radii
// by the ND's form, and the picture's samples kept ahead of the origin and within the map's radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "displays/du_wxr_picture.h"
#include "platform/gfx.h"

namespace du_wxr_picture_test {

namespace gfx = plat::gfx;

// Colours are ARGB with the opaque alpha in the top byte; amber, for one, is red FF, green A0,
// blue 00.
constexpr uint32_t kBackground = 0xFF000000u, kGreen = 0xFF00FF00u, kAmber = 0xFFFFA000u, kMagenta = 0xFFFF00FFu,
                   kRed = 0xFFFF0000u;

// A take that is ready to paint, which each case adjusts before calling paint(). The aircraft and
// the picture's origin share the point 350, 400, so one distance from there serves for both, and
// the map's radius is 300 pixels.
struct Painting {
    std::unique_ptr<WxrDrawTake> take = std::make_unique<WxrDrawTake>();
    Painting() {
        *take = WxrDrawTake{};
        take->allowed = take->active = true;
        take->own_x = 350.0, take->own_y = 400.0;
        take->origin_x[0] = 350.0, take->origin_y[0] = 400.0;
        take->window_left = 0.0, take->window_right = 700.0;
        take->radius_px = 300.0;
        take->background = kBackground;
        take->colours[0] = kGreen, take->colours[1] = kAmber, take->colours[2] = kMagenta, take->colours[3] = kRed;
        // The thresholds rise from 72 to 240, so a raw value of 0 lies under the first and 250
        // above the last. The sampling cases use just these two extremes.
        const double base[kWxrLevels] = {72, 76, 80, 84, 116, 124, 156, 164, 240};
        std::copy(std::begin(base), std::end(base), take->thresholds);
        take->planes.info[0].position[0] = LatLon{47.0, -122.0};
    }
    // Recording starts before the graphics object is made, and that object goes before the records
    // are taken and the surface deleted. The records are returned by value, so they outlive the
    // surface.
    std::vector<gfx::DrawRecord> paint() const {
        gfx::Dc dc = gfx::create_surface_dc(700, 525);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        wxr_paint(g, *take, 0, 0);
        gfx::graphics_delete(g);
        std::vector<gfx::DrawRecord> out = gfx::dc_take_records(dc);
        gfx::delete_dc(dc);
        return out;
    }
};

// The farthest vertex of a record from a point.
double reach(const gfx::DrawRecord& r, double x, double y) {
    // Only vertices are measured, and a record without points gives 0.
    double most = 0.0;
    for (const gfx::PointF& p : r.points) most = std::max(most, std::hypot(p.x - x, p.y - y));
    return most;
}

// Keeps the filled figures in painting order, which lets the self-test case treat the front as the
// outermost figure and the back as the innermost. Records without points are dropped, since they
// have no reach to check.
std::vector<gfx::DrawRecord> fills(const std::vector<gfx::DrawRecord>& records) {
    std::vector<gfx::DrawRecord> out;
    for (const gfx::DrawRecord& r : records)
        if (r.op != "clear" && r.op.find("fill") != std::string::npos && !r.points.empty()) out.push_back(r);
    return out;
}

TEST(WxrPicture, TheSelfTestPatternTakesItsRadiusFromTheNdsForm) {
    struct Case {
        bool outboard, plan, full_width, full_rose, vsd;
        double radius;
    };
    // Neighbouring forms differ by a single flag where possible: the first two rows only in full
    // width (175 against 143), the last two only in the VSD (236 against 361).
    for (const Case& c : {Case{false, true, true, false, false, 175.0}, Case{false, true, false, false, false, 143.0},
                          Case{true, true, true, false, false, 120.0}, Case{false, false, true, true, false, 122.0},
                          Case{false, false, true, false, true, 236.0}, Case{false, false, true, false, false, 361.0}}) {
        Painting p;
        p.take->self_test = true;
        p.take->outboard = c.outboard, p.take->plan = c.plan, p.take->full_width = c.full_width;
        p.take->full_rose = c.full_rose, p.take->vsd = c.vsd;
        const std::vector<gfx::DrawRecord> f = fills(p.paint());
        // This has to be an ASSERT, because front() and back() below are undefined on an empty
        // list.
        ASSERT_EQ(f.size(), 20u) << "two half discs, three sectors, two pies, eleven bands, two half discs";
        EXPECT_NEAR(reach(f.front(), 350, 400), c.radius, 0.6);
        EXPECT_EQ(f.front().argb, kRed) << "the outer half disc in the levels 7-8 colour";
        // The last figure is an eighth of the pattern's radius, 21.875 pixels for 175, and is
        // painted in the background colour to leave the centre blank.
        EXPECT_NEAR(reach(f.back(), 350, 400), c.radius / 8, 0.6);
        EXPECT_EQ(f.back().argb, kBackground);
        // Screen y grows downwards, so above the aircraft means a y no greater than 400, with half
        // a pixel for rounding.
        for (const gfx::DrawRecord& r : f)
            for (const gfx::PointF& pt : r.points) ASSERT_LE(pt.y, 400.5) << "every figure lies above the aircraft";
    }
}

TEST(WxrPicture, SamplesLieAheadOfTheOriginAndWithinTheMap) {
    struct Case {
        double picture_px;   // 160 NM: 4 radii on a 40 NM map, half a radius on a 320 NM one
        bool blended;        // cells above 3 px are sub-sampled: levels between a cell's neighbours appear
    };
    for (const Case& c : {Case{1200.0, true}, Case{150.0, false}}) {
        Painting p;
        p.take->picture_px = c.picture_px;
        WxrSidesInfo& info = p.take->planes.info[0];
        info.n = kWxrRows;
        // Columns alternate between no return and the strongest, four cells at a time.
        for (int32_t r = 0; r < kWxrRows; ++r)
            for (int32_t col = 0; col < kWxrColumns; ++col) {
                // Columns 0 to 3 hold 0, columns 4 to 7 hold 250, and so on; the raw and level
                // planes are filled to agree.
                const uint8_t v = (col / 4) % 2 ? 250 : 0;
                p.take->planes.raw[0][r][col] = v;
                p.take->planes.level[0][r][col] = v ? 9 : 0;
            }
        const std::vector<gfx::DrawRecord> f = fills(p.paint());
        ASSERT_FALSE(f.empty());
        bool between = false;
        for (const gfx::DrawRecord& r : f) {
            // The data hold only levels 0 and 9, and neither paints in these three colours, so
            // seeing one of them means that a level in between was worked out.
            between |= r.argb == kGreen || r.argb == kAmber || r.argb == kRed;
            // The smaller bound applies. At 1200 pixels the map's edge decides, 305 + 8 = 313; at
            // 150 it is the picture's own corner, 150 times the root of 2 plus 0.5, about 212.6.
            EXPECT_LE(reach(r, 350, 400), std::min(c.picture_px * std::sqrt(2.0) + 0.5, 305.0 + 8.0)) << c.picture_px;
            for (const gfx::PointF& pt : r.points) ASSERT_LE(pt.y, 400.0 + 3.0) << "nothing behind the origin";
        }
        EXPECT_EQ(between, c.blended) << c.picture_px;
    }
}

TEST(WxrPicture, NoSamplingWithoutRowsOrAUsableScale) {
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for zero or less would let it through.
    for (double scale : {0.0, -10.0, double(NAN), double(INFINITY)}) {
        Painting p;
        p.take->picture_px = scale;
        p.take->planes.info[0].n = kWxrRows;
        // A strong return is planted with a full row count, so that an empty result is owed to the
        // scale and not to blank data.
        p.take->planes.raw[0][140][150] = 250;
        p.take->planes.level[0][140][150] = 9;
        EXPECT_TRUE(fills(p.paint()).empty()) << scale;
    }
    // The reverse case: the scale is usable, but the row count is zero.
    Painting none;
    none.take->picture_px = 1200.0;
    none.take->planes.info[0].n = 0;
    EXPECT_TRUE(fills(none.paint()).empty());
}

}  // namespace du_wxr_picture_test
