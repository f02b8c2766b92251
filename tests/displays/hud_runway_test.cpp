#include "displays/hud_runway.h"

#include <gtest/gtest.h>

#include "base/geodesy.h"
#include "hud/hgs.h"
#include "hud/hgs_data.h"
#include "hud/hud_matrix.h"

namespace {

// KSEA 16L: threshold, course (magnetic, with no variation in the test grid), elevation.
constexpr LatLon kThreshold{47.463799, -122.307999};
constexpr double kCourse = 165.0;
constexpr double kFtPerNm = 1852.0 / 0.3048;

class HudRunway : public ::testing::Test {
protected:
    void SetUp() override {
        hgs_reset_for_startup();
        g_hgs.rwy_lat = kThreshold.lat;
        g_hgs.rwy_lon = kThreshold.lon;
        g_hgs.rwy_heading_deg = kCourse;
        g_hgs.rwy_elevation_ft = 432;
        g_hgs.heading_b_deg = static_cast<float>(kCourse);
        g_hgs.pitch_deg = -1.0f;   // the view straight down the runway's axis
        g_hgs.roll_deg = 0.0f;
    }
    // The aircraft `ft` feet along the runway from the threshold (negative: on the approach).
    void aircraft_at(double ft) {
        LatLon p = ft >= 0 ? gc_destination(&kThreshold, kCourse, ft / kFtPerNm)
                           : gc_destination(&kThreshold, kCourse + 180.0, -ft / kFtPerNm);
        g_hgs.aircraft_lat = p.lat;
        g_hgs.aircraft_lon = p.lon;
    }
};

}  // namespace

TEST_F(HudRunway, OutlineStart) {
    aircraft_at(-5 * kFtPerNm);
    EXPECT_EQ(hud_runway_outline_start(), 0);
    EXPECT_DOUBLE_EQ(g_hud_runway_start_ft, 10.0);   // both ends ahead
    aircraft_at(2000.0);
    hud_runway_outline_start();
    EXPECT_NEAR(g_hud_runway_start_ft, 2100.0, 0.5);   // the near edge follows the aircraft
    aircraft_at(9000.0);
    hud_runway_outline_start();
    EXPECT_NEAR(g_hud_runway_start_ft, 8000.0, 1e-3);   // the far end behind
    aircraft_at(-5 * kFtPerNm);
    g_hgs.heading_b_deg = static_cast<float>(kCourse + 180.0);   // turned away
    hud_runway_outline_start();
    EXPECT_NEAR(g_hud_runway_start_ft, 8000.0, 1e-3);
    hud_runway_outline_points();
    EXPECT_NEAR(g_hud_runway_points.source[0].x, g_hud_runway_points.source[1].x, 1e-3);
    EXPECT_NEAR(g_hud_runway_points.source[4].x, g_hud_runway_points.source[5].x, 1e-3);
}

TEST_F(HudRunway, OutlineOnTheApproachInPerspective) {
    const double out_ft = 3 * kFtPerNm;
    aircraft_at(-out_ft);
    g_hgs.baro_alt_ft = 1432.0f;   // 1000 ft above the runway
    hud_runway_outline_start();
    EXPECT_EQ(hud_runway_outline_points(), 1);
    EXPECT_NEAR(g_hud_view.eye_x, out_ft, 0.5);
    EXPECT_NEAR(g_hud_view.eye_y, 0.0, 10.0);   // the great circle's initial course differs by a hundredth
    EXPECT_DOUBLE_EQ(g_hud_view.eye_z, 1000.0);
    EXPECT_EQ(hud_project_points(), 1);
    // Point 0, the threshold's left edge 10 ft in: depth along the runway, right = -70, down = eye height.
    const double depth = g_hud_view.eye_x + 10.0, ey = g_hud_view.eye_y;
    const HudPoint& p0 = g_hud_runway_points.transformed[0];
    const HudPoint& p4 = g_hud_runway_points.transformed[4];
    EXPECT_NEAR(p0.x, 800 * 2.45 * (-70 - ey) / depth + 400, 1e-6);
    EXPECT_NEAR(p0.y, 800 * 2.45 * 1000 / depth + 300, 1e-6);
    EXPECT_NEAR(p4.x, 800 * 2.45 * (70 - ey) / depth + 400, 1e-6);
    EXPECT_EQ(p0.w, 1.0);
    // The far end, 80 ft lower at 8000 ft: nearer the horizon.
    const HudPoint& p1 = g_hud_runway_points.transformed[1];
    EXPECT_NEAR(p1.y, 800 * 2.45 * 1080 / (g_hud_view.eye_x + 8000) + 300, 1e-6);

    // A point at eye height on the view's axis: the design surface's centre.
    g_hud_runway_points.source[0] = HudPoint{-2000.0, ey, 1000.0, 1.0};
    hud_project_points();
    EXPECT_NEAR(g_hud_runway_points.transformed[0].x, 400.0, 1e-9);
    EXPECT_NEAR(g_hud_runway_points.transformed[0].y, 300.0, 1e-9);
}

TEST_F(HudRunway, ViewTurnsPitchThenYawThenBank) {
    // Eye at the origin, yawed 90 degrees: the view looks along -y, x to the left, z up.
    g_hud_view = HudView{0, 0, 0, 1, 90.0, -90.0, 90.0};
    HudPointSet& set = g_hud_runway_points;
    set.origin = HudPoint{0, 0, 0, 1};
    set.count = 3;
    set.source[0] = HudPoint{100, -1000, -50, 1};   // ahead, right and below
    set.source[1] = HudPoint{0, 1000, 0, 1};        // behind the eye
    set.source[2] = HudPoint{0, 0, 0, 1};           // at the eye
    hud_project_points();
    EXPECT_NEAR(set.transformed[0].x, 800 * 2.45 * -100 / 1000 + 400, 1e-9);
    EXPECT_NEAR(set.transformed[0].y, 800 * 2.45 * 50 / 1000 + 300, 1e-9);
    EXPECT_EQ(set.transformed[0].w, 1.0);
    EXPECT_EQ(set.transformed[1].w, 0.0);
    EXPECT_EQ(set.transformed[2].w, 0.0);
}
