#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud_part_records.h"

namespace gfx = plat::gfx;

namespace hud_speed_test {

using namespace hud_part_records;

std::vector<gfx::DrawRecord> draw() { return draw_part(draw_hud_speed); }

// The first polygon starting at x, or null.
const gfx::DrawRecord* polygon_at(const std::vector<gfx::DrawRecord>& r, float x) {
    for (const gfx::DrawRecord& d : r)
        if (d.op == "polygon" && std::fabs(d.points[0].x - x) < 0.01f) return &d;
    return nullptr;
}

void pri_airborne(float ias) {
    g_hgs.mode = 0;
    g_hgs.ias_kt = ias;
    g_hgs.mach = 0.5f;
    g_hgs.vmax_kt = g_hgs.vmax_manoeuvre_kt = g_hgs.stick_shaker_kt = g_hgs.min_manoeuvre_kt = -1.0f;
    g_hgs.selected_speed = 250.0f;
    g_hgs.ground_speed_kt = -1.0f;
}

TEST(HudSpeed, RollingReadoutDigits) {
    struct Case {
        float ias;
        std::vector<Text> digits;   // units, then tens, then hundreds
    } cases[] = {
        {137.5f, {{"9", 104, 268}, {"8", 104, 288}, {"7", 104, 308}, {"6", 104, 328}, {"3", 90, 298}, {"1", 76, 298}}},
        {199.5f, {{"1", 104, 268}, {"0", 104, 288}, {"9", 104, 308}, {"8", 104, 328}, {"0", 90, 288}, {"9", 90, 308},
                  {"2", 76, 288}, {"1", 76, 308}}},
        {189.5f, {{"1", 104, 268}, {"0", 104, 288}, {"9", 104, 308}, {"8", 104, 328}, {"9", 90, 288}, {"8", 90, 308},
                  {"1", 76, 298}}},
        // Below 45 kt the readout and the scale show 45.
        {30.0f, {{"7", 104, 258}, {"6", 104, 278}, {"5", 104, 298}, {"4", 104, 318}, {"4", 90, 298}, {"0", 76, 298}}},
    };
    for (const Case& c : cases) {
        pri_airborne(c.ias);
        g_hgs_declutter = 1;   // the readout alone among the large texts
        const auto r = draw();
        EXPECT_EQ(texts(r, 22.0f), c.digits) << c.ias;
        if (c.ias == 30.0f) { EXPECT_TRUE(has(texts(r, 14.0f), {"60", 103, 265})) << "the scale's 60 kt label"; }
    }
}

// The selected speed's bug: knots as they are, a Mach number through the speed over the Mach number; none
// while there is no Mach number (parked with the MCP in Mach).
TEST(HudSpeed, SelectedSpeedBugAndReadout) {
    struct Case {
        float selected, mach, ias;
        float bug_y;   // NAN: no bug
        const char* readout;
    } cases[] = {
        {0.78f, 0.80f, 280.0f, 313.4f, ".78"}, {0.78f, 0.0f, 0.0f, NAN, ".78"},  {0.78f, -1.0f, 250.0f, NAN, ".78"},
        {0.78f, NAN, 250.0f, NAN, ".78"},      {250.0f, 0.7f, 280.0f, 364.0f, "250"}, {400.0f, 0.7f, 280.0f, 166.0f, "400"},
        {0.0f, 0.7f, 280.0f, NAN, "---"},
    };
    for (const Case& c : cases) {
        pri_airborne(c.ias);
        g_hgs.selected_speed = c.selected;
        g_hgs.mach = c.mach;
        const auto r = draw();
        const gfx::DrawRecord* bug = polygon_at(r, 112.0f);
        ASSERT_EQ(bug != nullptr, !std::isnan(c.bug_y)) << c.selected << " at M " << c.mach;
        if (bug) { EXPECT_NEAR(bug->points[0].y, c.bug_y, 1e-3) << c.selected; }
        EXPECT_TRUE(has(texts(r, 22.0f), {c.readout, 123, 149})) << c.selected << " at M " << c.mach;
    }
}

TEST(HudSpeed, TakeoffReferenceSpeeds) {
    struct Case {
        float ias, v1, vr;
        std::vector<Text> labels;
    } cases[] = {
        {140.0f, 140.0f, 144.0f, {{"V1", 131, 298}, {" R", 140, 289.2f}}},
        {140.0f, 140.0f, 150.0f, {{"V1", 131, 298}, {"VR", 131, 276}}},
        // V1 beyond the scale is written out at the top; VR beyond it is left out.
        {80.0f, 160.0f, 200.0f, {{"V1", 131, 175}, {"160", 131, 189}}},
    };
    for (const Case& c : cases) {
        pri_airborne(c.ias);
        g_hgs.mode = 1;
        g_hgs.v1_kt = c.v1;
        g_hgs.vr_kt = c.vr;
        std::vector<Text> labels;
        for (const Text& t : texts(draw(), 14.0f))
            if (t.x >= 131.0f && t.x <= 140.0f && t.y > 160.0f && t.y < 440.0f) labels.push_back(t);
        EXPECT_EQ(labels, c.labels) << c.v1 << " " << c.vr;
    }
}

// Declutter keeps the scale and readout and drops every text of the speed's surroundings; an invalid speed
// takes the scale away and raises the SPD flag, upright in PRI.
TEST(HudSpeed, DeclutterAndInvalidSpeed) {
    struct Case {
        int32_t mode, declutter;
        float ias;
        bool tape;
        std::vector<std::string> large;
    } cases[] = {
        {0, 0, 150.0f, true, {"2", "1", "0", "9", "5", "1", "250"}},
        {0, 1, 150.0f, true, {"2", "1", "0", "9", "5", "1"}},
        {0, 0, -1.0f, false, {"250", "S", "P", "D"}},
        {0, 0, NAN, false, {"250", "S", "P", "D"}},
        {0, 0, INFINITY, false, {"250", "S", "P", "D"}},
        {4, 0, -1.0f, false, {"AS ", "250", "IMC", "SPD"}},
    };
    for (const Case& c : cases) {
        pri_airborne(c.ias);
        g_hgs.mode = c.mode;
        g_hgs.ground_speed_kt = 140.0f;
        g_hgs_declutter = c.declutter;
        g_hgs_mach_shown = 0;
        const auto r = draw();
        std::vector<std::string> large;
        for (const Text& t : texts(r, 22.0f)) large.push_back(t.text);
        EXPECT_EQ(large, c.large) << "mode " << c.mode << " declutter " << c.declutter << " ias " << c.ias;
        EXPECT_EQ(has(texts(r, 14.0f), {"GS", 166, 433}), !c.declutter && c.mode != 3);
        bool outline = false;
        for (const gfx::DrawRecord& x : r)
            if (x.op == "lines" && x.points.size() == 4 && x.points[0].x == 62.0f) outline = true;
        EXPECT_EQ(outline, c.tape);
    }
}

// The barber poles start at their limits and stop at the window's edge, however far off the limit is.
TEST(HudSpeed, BarberPolesFromTheirLimits) {
    struct Case {
        float ias, vmax;
        double first;   // the limit's y
    } cases[] = {{300.0f, 320.0f, 254.0}, {300.0f, 1.0f, 955.8}, {1e30f, 1.0f, 2.2e29 * 10.0}};
    for (const Case& c : cases) {
        pri_airborne(c.ias);
        g_hgs.vmax_kt = c.vmax;
        std::vector<float> stripes;
        for (const gfx::DrawRecord& x : draw())
            if (x.op == "line" && x.points[0].x == 127.0f) stripes.push_back(x.points[0].y);
        ASSERT_FALSE(stripes.empty()) << c.vmax;
        for (size_t i = 0; i < stripes.size(); ++i) {
            EXPECT_GT(stripes[i], 166.0f);
            if (i) { EXPECT_NEAR(stripes[i - 1] - stripes[i], 20.0f, 1e-3); }
        }
        // In step with the limit, and reaching the window's top.
        if (c.first < 1e6) { EXPECT_NEAR(std::remainder(c.first - stripes[0], 20.0), 0.0, 1e-3) << c.vmax; }
        EXPECT_LE(stripes.back(), 186.0f);
        EXPECT_LE(stripes.front(), 450.0f + 20.0f);
    }
}

}  // namespace hud_speed_test
