// The HUD's flight path symbols on an 800 x 600 canvas: the flight path vector's limits, the speed error tape,
// the TCAS limits' spread, the deviation lines' blinking, the flare cue's lead and the conformal runway.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/geodesy.h"
#include "displays/hud_runway.h"
#include "hud/draw/hud_flight_path.h"
#include "hud/draw/hud_parts.h"
#include "hud/hud_matrix.h"
#include "hud_attitude_canvas.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace hud_flight_path_test {

using namespace hud_attitude_canvas;

std::vector<gfx::DrawRecord> draw() {
    Canvas c;
    draw_hud_attitude(c.g, c.w, c.h);
    return c.records();
}

// The flight path vector's circle, radius 13: its centre and whether it is dotted.
struct Fpv {
    bool found = false;
    float x = 0, y = 0;
    bool dotted = false;
};
Fpv fpv(const std::vector<gfx::DrawRecord>& r) {
    Fpv v;
    for (const gfx::DrawRecord& d : r) {
        if (d.op != "ellipse" || d.points.size() < 4) continue;
        const float cx = (d.points[0].x + d.points[2].x) / 2, cy = (d.points[1].y + d.points[3].y) / 2;
        if (!near(d.points[0].x - cx, 13)) continue;
        v = Fpv{true, cx, cy, !d.dash.empty()};
    }
    return v;
}

TEST(HudFlightPath, VectorClampedToItsWindowAndDottedThere) {
    struct Case {
        float drift, fpv_pitch;
        int32_t declutter, state;
        double fx, fy;
        bool dotted;
    } cases[] = {
        {5, 0, 0, 2, 5 / 7.5 * 119, 0, false},
        {20, 0, 0, 2, 160, 0, true},    // 317.3 held at 160
        {-40, 0, 0, 2, -225, 0, true},
        {20, 0, 1, 2, 160, 0, true},    // on the declutter scale 200, held the same
        {0, -20, 0, 2, 0, -50, true},   // -600 held at -50
        {0, 20, 0, 0, 0, 300, false},   // 600 held at 300 in a window not reaching down: no symbol
        {0, 20, 0, 2, 0, 410, true},    // the window reaches 110 further down for the symbol
        {0, 2, 0, 2, 0, 60, false},
        {350, 0, 0, 2, -10 / 7.5 * 119, 0, false},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.fpv_state = k.state;
        g_hgs.drift_deg = k.drift;
        g_hgs.fpv_pitch = k.fpv_pitch;
        g_hgs_declutter = k.declutter;
        const auto r = draw();
        EXPECT_NEAR(g_hud_fpv_x, k.fx, 1e-4) << k.drift << " " << k.fpv_pitch;
        EXPECT_NEAR(g_hud_fpv_y, k.fy, 1e-4) << k.drift << " " << k.fpv_pitch;
        const Fpv v = fpv(r);
        EXPECT_EQ(v.found, !k.declutter && k.state == 2) << k.drift;
        if (!v.found) continue;
        EXPECT_NEAR(v.x, 400 + k.fx, 0.01) << k.drift;
        EXPECT_NEAR(v.y, 131 + k.fy, 0.01) << k.fpv_pitch;
        EXPECT_EQ(v.dotted, k.dotted) << k.drift << " " << k.fpv_pitch;
    }
    // Banked, the symbol stays upright at its place in the rolled frame: 30 right turns (100, 0) to (86.6, 50).
    level_flight();
    g_hgs.roll_deg = 30;
    g_hgs.drift_deg = 100 / 119.0f * 7.5f;
    const Fpv v = fpv(draw());
    ASSERT_TRUE(v.found);
    EXPECT_NEAR(v.x, 400 + 86.603, 0.01);
    EXPECT_NEAR(v.y, 131 + 50, 0.01);
    level_flight();   // no valid flight path: none, but its texts stay
    g_hgs.fpv_state = 0;
    g_hgs.mode = 2;
    const auto r = draw();
    EXPECT_FALSE(fpv(r).found);
    EXPECT_NE(text(r, "250"), nullptr);
}

// The tape is an open polyline from the wing; its free end gives the error, 26 units a 5 kt.
TEST(HudFlightPath, SpeedErrorTape) {
    struct Case {
        float selected, mach, ias;
        int32_t mode, fpv_state;
        bool drawn;
        float e;
    } cases[] = {
        {0.78f, 0.80f, 280, 0, 2, true, -36.4f},   // Mach 0.78 is 273 kt
        {260, 0.45f, 250, 2, 2, true, 52},
        {300, 0.45f, 250, 4, 2, true, 78},         // +15 kt at most
        {200, 0.45f, 250, 5, 2, true, -78},
        {260, 0.45f, 250, 3, 2, false, 0},
        {260, 0.45f, 250, 0, 3, false, 0},
        {0, 0.45f, 250, 0, 2, false, 0},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.selected_speed = k.selected;
        g_hgs.mach = k.mach;
        g_hgs.ias_kt = k.ias;
        g_hgs.mode = k.mode;
        g_hgs.fpv_state = k.fpv_state;
        std::vector<gfx::DrawRecord> tapes;
        for (const gfx::DrawRecord& d : of(draw(), "lines"))
            if (d.points.size() == 4 && near(d.points[0].x, 400 - 35.5f)) tapes.push_back(d);
        ASSERT_EQ(tapes.size(), k.drawn ? 1u : 0u) << k.selected << " mode " << k.mode;
        if (!k.drawn) continue;
        EXPECT_NEAR(tapes[0].points[1].y - 131, k.e, 0.01f) << k.selected;
        EXPECT_NEAR(tapes[0].points[2].x, 400 - 29.5f, 0.01f);
    }
}

TEST(HudFlightPath, TcasLimitsSpreadApartInTheRecord) {
    struct Case {
        int32_t descend, climb, descend_state, climb_state, mode;
        float ground_speed;
        int32_t descend_after, climb_after;
        size_t polylines;
    } cases[] = {
        {1500, 1200, 2, 2, 0, 250, 1600, 1100, 5},
        {500, 2000, 3, 2, 0, 250, 1500, 1000, 5},
        {2000, 1000, 2, 2, 0, 250, 2000, 1000, 5},   // 1000 apart: kept
        {1500, 1200, 2, 1, 0, 250, 1500, 1200, 3},   // one advisory only
        {1500, 1200, 2, 2, 1, 250, 1500, 1200, 0},   // on the ground
        {1500, 1200, 2, 2, 0, 80, 1500, 1200, 0},
        {2147483600, 2147483300, 2, 2, 0, 250, 2147483647, 2147483200, 5},   // held to the record's range
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.ra_descend_vs_fpm = k.descend;
        g_hgs.ra_climb_vs_fpm = k.climb;
        g_hgs.ra_descend_state = k.descend_state;
        g_hgs.ra_climb_state = k.climb_state;
        g_hgs.mode = k.mode;
        g_hgs.ground_speed_kt = k.ground_speed;
        size_t polylines = 0;
        for (const gfx::DrawRecord& d : of(draw(), "lines")) polylines += d.points.size() == 3 || d.points.size() == 4;
        EXPECT_EQ(g_hgs.ra_descend_vs_fpm, k.descend_after) << k.descend << "/" << k.climb;
        EXPECT_EQ(g_hgs.ra_climb_vs_fpm, k.climb_after) << k.descend << "/" << k.climb;
        EXPECT_EQ(polylines, k.polylines) << k.descend << "/" << k.climb << " mode " << k.mode;
    }
    // Level at 0 ft/min: both symbols' bars on the flight path's row; the upper one's arms from the top edge.
    level_flight();
    g_hgs.ra_descend_state = g_hgs.ra_climb_state = 2;
    g_hgs.ra_descend_vs_fpm = 0;
    g_hgs.ra_climb_vs_fpm = -2000;
    const auto r = draw();
    const auto lines = of(r, "lines");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NEAR(lines[0].points[0].y, 0, 0.01f);        // top = -fy - 131, on the surface's top edge
    EXPECT_NEAR(lines[0].points[0].x, 400 + (-131 + 150) / 150.0f * 36 - 80, 0.01f);
    EXPECT_NEAR(lines[0].points[2].y, 131, 0.01f);
    EXPECT_NEAR(lines[0].points[2].x, 400 - 13, 0.01f);
}

// The localizer and glideslope lines on an approach, and their blinking with the excessive-deviation alert in
// IMC: hidden while the tick's count modulo 10 is below 5.
TEST(HudFlightPath, DeviationLinesAndTheirBlinking) {
    struct Case {
        int32_t mode, source;
        float loc, gs;
        uint8_t alert;
        double tick;
        size_t vertical, horizontal;
        float x, y;
    } cases[] = {
        {2, 0, 100, 100, 0, 0, 1, 1, 100 / 127.0f * 119 / 5 * 1.5f, 100 / 7.5f * 2},
        {2, 1, 10, 2, 0, 0, 2, 2, 30 / 127.0f * 119 / 5 * 1.5f, 6 / 7.5f * 2},   // tripled, near the middle: broken
        {4, 0, 200, -119, 1, 14, 0, 0, 0, 0},
        {4, 0, 200, -119, 1, 15, 1, 1, 127 / 127.0f * 119 / 5 * 1.5f, -119 / 7.5f * 2},
        {4, 0, 200, -119, 0, 14, 1, 1, 127 / 127.0f * 119 / 5 * 1.5f, -119 / 7.5f * 2},
        {0, 0, 40, 30, 0, 0, 0, 0, 0, 0},
        {2, 0, -128, 120, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.mode = k.mode;
        g_hgs.approach_source = k.source;
        g_hgs.loc_dev = k.loc;
        g_hgs.gs_dev = k.gs;
        g_hgs.gs_angle_deg = 3.0f;
        g_hgs.mcp_course_deg = 90;
        g_hgs.radio_alt_ft = 800;
        g_hgs.on_ground = 0;
        g_loc_excess[0] = g_gs_excess[0] = k.alert;
        g_tok_tick18.value.n = k.tick;
        size_t vertical = 0, horizontal = 0;
        for (const gfx::DrawRecord& d : of(draw(), "line")) {
            if (d.width != 3.75f) continue;
            if (near(d.points[0].x, d.points[1].x)) {
                ++vertical;
                EXPECT_NEAR(d.points[0].x, 400 + k.x, 0.01f) << k.loc;
            } else {
                ++horizontal;
                EXPECT_NEAR(d.points[0].y, 131 + k.y, 0.01f) << k.gs;
            }
        }
        EXPECT_EQ(vertical, k.vertical) << "mode " << k.mode << " loc " << k.loc << " tick " << k.tick;
        EXPECT_EQ(horizontal, k.horizontal) << "mode " << k.mode << " gs " << k.gs << " tick " << k.tick;
    }
}

// The guidance cue's circle and the flare cue's cross, which leads it down by up to 2.5 degrees from 105 ft
// to 50 ft: 30 units a degree at pitch 0.
TEST(HudFlightPath, FlareCueLeadsTheGuidanceCue) {
    struct Case {
        float ra;
        int32_t shown;
        bool cross;
        double lead_deg;
    } cases[] = {
        {104, 1, true, 2.5 * 54 / 55}, {50, 1, true, 0}, {30, 1, true, 0}, {105, 1, false, 0}, {80, 0, false, 0},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.mode = 2;
        g_hgs.guidance_valid = 1;
        g_hgs.guidance_pitch = 1.0f;
        g_hgs.guidance_lateral = 1.0f;
        g_hgs.radio_alt_ft = k.ra;
        g_hgs_flare_cue_shown = k.shown;
        const auto r = draw();
        const float gx = 400 + 119 / 7.5f;
        bool circle = false, cross = false;
        for (const gfx::DrawRecord& d : r) {
            if (d.op == "ellipse" && near(d.points[0].x, gx + 9) && near(d.points[0].y, 131 + 30)) circle = true;
            if (d.op == "line" && near(d.points[0].x, gx - 9) && near(d.points[1].x, gx + 9)) {
                cross = true;
                EXPECT_NEAR(d.points[0].y, 131 + 30 * (k.lead_deg + 1), 0.01) << k.ra;
            }
        }
        EXPECT_TRUE(circle) << k.ra;
        EXPECT_EQ(cross, k.cross) << k.ra;
    }
    level_flight();   // in windshear the cue is filled; AIII's flare leaves it out
    g_hgs.guidance_valid = 1;
    g_hgs.windshear = 1;
    EXPECT_EQ(of(draw(), "fill_ellipse").size(), 1u);
    g_hgs.mode = 2;
    g_hgs.approach_state = 2;
    EXPECT_EQ(of(draw(), "fill_ellipse").size(), 0u);
}

// The runway on an AIII approach, on the centreline of a runway of heading 180 at 100 ft above it.
class HudRunway : public ::testing::Test {
protected:
    LatLon threshold{47.0, -122.0};

    void SetUp() override {
        level_flight();
        g_hgs.mode = 2;
        g_hgs.radio_alt_ft = 100;
        g_hgs.baro_alt_ft = 100;
        g_hgs.rwy_elevation_ft = 0;
        g_hgs.rwy_heading_deg = 180;
        g_hgs.rwy_lat = threshold.lat;
        g_hgs.rwy_lon = threshold.lon;
        g_hgs.heading_b_deg = 180;
        g_hud_runway_start_ft = -1;
    }
    // The aircraft `feet` along the runway from its threshold (negative before it).
    void at(double feet) {
        const double course = 180.0 - magvar_at(&threshold);
        LatLon p = gc_destination(&threshold, feet >= 0 ? course : course + 180.0, std::fabs(feet) / 6076.12);
        g_hgs.aircraft_lat = p.lat;
        g_hgs.aircraft_lon = p.lon;
    }
    std::vector<gfx::DrawRecord> lines() {
        Canvas c;
        HudTools t;
        HudAttitudeRun run{};
        run.g = c.g;
        run.t = &t;
        run.w = c.w;
        run.h = c.h;
        draw_hud_runway_outline(run);
        return of(c.records(), "line");
    }
};

TEST_F(HudRunway, EdgesAndBarsByProgress) {
    struct Case {
        double at_ft;
        size_t lines;
    } cases[] = {{-3000, 4}, {2000, 2}, {7850, 0}};
    for (const Case& k : cases) {
        at(k.at_ft);
        const auto r = lines();
        EXPECT_EQ(r.size(), k.lines) << k.at_ft << " progress " << g_hud_runway_start_ft;
        EXPECT_TRUE(all_finite(r));
    }
    EXPECT_NEAR(g_hud_runway_start_ft, 7950, 1);
    at(2000);
    lines();
    EXPECT_NEAR(g_hud_runway_start_ft, 2100, 1);
    at(-3000);
    auto r = lines();
    ASSERT_EQ(r.size(), 4u);
    // Ahead on the centreline the left edge lies left of the right one, both converging up the picture.
    EXPECT_LT(r[0].points[0].x, r[2].points[0].x);
    EXPECT_LT(r[0].points[1].y, r[0].points[0].y);
    for (int32_t mode : {0, 4}) {   // only AIII draws it
        g_hgs.mode = mode;
        EXPECT_TRUE(lines().empty()) << mode;
    }
    g_hgs.mode = 2;
    g_hgs.radio_alt_ft = 301;
    EXPECT_TRUE(lines().empty());
}

// The nose far above the runway puts every point behind the eye: no line, where the division by a negative
// depth would have mirrored the outline onto the picture.
TEST_F(HudRunway, NoLineToAPointBehindTheEye) {
    at(-3000);
    g_hgs.pitch_deg = -120;
    const auto r = lines();
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(g_hud_runway_points.transformed[i].w, 0.0) << i;
    EXPECT_TRUE(r.empty());
}

// Before the tenth frame the record holds zeros, the view's size included: no outline, where every point would
// collapse onto one spot; an altitude that is not a number leaves out the lines it would make non-finite.
TEST_F(HudRunway, NoOutlineFromAZeroViewOrANonFiniteEye) {
    at(-3000);
    ASSERT_EQ(lines().size(), 4u);
    g_hgs.view_width = 0;
    EXPECT_TRUE(lines().empty());
    g_hgs.view_width = 800;
    g_hgs.baro_alt_ft = std::nanf("");
    EXPECT_TRUE(lines().empty());

    std::memset(&g_hgs, 0, sizeof g_hgs);
    g_hgs.mode = 2;
    g_hgs.radio_alt_ft = 100;
    g_hgs.display_state = HgsDisplay::kShown;
    EXPECT_TRUE(lines().empty());
    Canvas c;
    draw_hud_attitude(c.g, c.w, c.h);
    const auto all = c.records();
    EXPECT_TRUE(all_finite(all));
    for (const gfx::DrawRecord& d : all) EXPECT_TRUE(d.ok) << d.op;
}

}  // namespace hud_flight_path_test
