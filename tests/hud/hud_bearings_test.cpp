#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hud/draw/hud_attitude.h"
#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace hud_bearings_test {

constexpr double kRad = 3.141592653589793 / 180.0;

// The bearings drawn on a recording surface of the element's size.
std::vector<gfx::DrawRecord> draw(int32_t w = 800, int32_t h = 600) {
    gfx::Dc dc = gfx::create_surface_dc(w, h);
    gfx::dc_start_recording(dc);
    gfx::Graphics g = gfx::graphics_from_dc(dc);
    hud_design_transform(g, w, h);
    gfx::dc_take_records(dc);
    draw_hud_bearings(g, w, h);
    std::vector<gfx::DrawRecord> r = gfx::dc_take_records(dc);
    // What the part leaves: the design transform.
    const gfx::PointF corner = gfx::transform_point(g, {800, 600});
    EXPECT_FLOAT_EQ(corner.x, float(w));
    EXPECT_FLOAT_EQ(corner.y, float(h));
    gfx::graphics_delete(g);
    gfx::delete_dc(dc);
    return r;
}

std::vector<const gfx::DrawRecord*> texts(const std::vector<gfx::DrawRecord>& r) {
    std::vector<const gfx::DrawRecord*> t;
    for (const gfx::DrawRecord& x : r)
        if (x.op == "text") t.push_back(&x);
    return t;
}

bool has_text(const std::vector<gfx::DrawRecord>& r, const std::string& s) {
    for (const gfx::DrawRecord* t : texts(r))
        if (t->text == s) return true;
    return false;
}

// A line drawn from p to q, in device pixels of the 800 x 600 surface.
bool has_line(const std::vector<gfx::DrawRecord>& r, gfx::PointF p, gfx::PointF q) {
    for (const gfx::DrawRecord& x : r)
        if (x.op == "line" && x.ok && std::fabs(x.points[0].x - p.x) < 0.01f && std::fabs(x.points[0].y - p.y) < 0.01f &&
            std::fabs(x.points[1].x - q.x) < 0.01f && std::fabs(x.points[1].y - q.y) < 0.01f)
            return true;
    return false;
}

// A point of the arc's frame at radius r and angle deg on the screen, the arc moved down by ext.
gfx::PointF on_arc(double r, double deg, double ext = 0.0) {
    return {float(400.0 + r * std::sin(deg * kRad)), float(548.0 + ext - r * std::cos(deg * kRad))};
}

void compass_valid() {
    g_hgs.mode = 0;
    g_hgs.heading_a_deg = g_hgs.heading_b_deg = 0.0f;
    g_hgs.track_deg = g_hgs.adf1_bearing_deg = g_hgs.adf2_bearing_deg = -1.0f;
    g_hgs.vor1_bearing_deg = g_hgs.vor2_bearing_deg = -1.0f;
    g_hgs.mcp_course_deg = g_hgs.mcp_heading_deg = -1;
    g_hgs.loc_dev = -128.0f;
    g_hgs.bearing1_source = g_hgs.bearing2_source = 1;
}

TEST(HudBearings, CardLabelsTurnWithTheHeading) {
    struct Case {
        float heading;
        std::vector<std::string> labels;
        double first_angle;   // the first label's card angle
        double ext, moved;    // the attitude window's extension, and how far the arc goes down for it
    } cases[] = {
        {5.0f, {"24", "W", "30", "33", "N", "3", "6", "E", "12"}, -120.0, 0.0, 0.0},
        {359.9f, {"24", "W", "30", "33", "N", "3", "6", "E"}, 240.0, 0.0, 0.0},
        {725.0f, {"24", "W", "30", "33", "N", "3", "6", "E", "12"}, -120.0, 0.0, 0.0},   // the same as 5
        {5.0f, {"24", "W", "30", "33", "N", "3", "6", "E", "12"}, -120.0, 110.0, 110.0},
        {5.0f, {"24", "W", "30", "33", "N", "3", "6", "E", "12"}, -120.0, NAN, 0.0},
    };
    for (const Case& c : cases) {
        compass_valid();
        g_hgs.heading_b_deg = c.heading;
        g_hud_clip_extension = c.ext;
        const auto r = draw();
        const auto t = texts(r);
        ASSERT_EQ(t.size(), c.labels.size()) << c.heading;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i]->text, c.labels[i]) << c.heading;
            const gfx::PointF at = on_arc(70.0, c.first_angle + 30.0 * i - c.heading, c.moved);
            EXPECT_NEAR(t[i]->points[0].x, at.x, 0.01) << c.heading << " " << c.labels[i];
            EXPECT_NEAR(t[i]->points[0].y, at.y, 0.01) << c.heading << " " << c.labels[i];
            EXPECT_FLOAT_EQ(t[i]->font_size, 14.0f);
            EXPECT_EQ(t[i]->align, gfx::kAlignCentre);
        }
        // The card is clipped to the circle above its chord at 25.9 below the centre.
        int clips = 0;
        for (const gfx::DrawRecord& x : r)
            if (x.op == "clip_path") {
                ++clips;
                for (const gfx::PointF& p : x.points) EXPECT_LE(p.y, 548.0f + c.moved + 25.9f + 0.01f);
            }
        EXPECT_EQ(clips, 1);
        EXPECT_EQ(r.back().op, "reset_clip");
    }
}

// Each pointer follows its source; the off source takes its pointer, legend and legend symbol away, and the
// TO/FROM triangle shows only while pointer 1 is on a VOR.
TEST(HudBearings, BearingPointersAndLegendsByTheirSource) {
    struct Case {
        int32_t source;
        float vor, adf, heading_a;
        const char* legend;   // null: none
        double pointer;       // screen angle of the pointer, < 0 none
    } cases[] = {
        {0, 90.0f, 45.0f, 0.0f, "VOR1", 90.0},  {2, 90.0f, 45.0f, 0.0f, "ADF1", 45.0},
        {2, 90.0f, 45.0f, 10.0f, "ADF1", 55.0}, {1, 90.0f, 45.0f, 0.0f, nullptr, -1.0},
        {0, -1.0f, 45.0f, 0.0f, "VOR1", -1.0},  {0, 90.0f, 45.0f, -1.0f, "VOR1", -1.0},
    };
    for (const Case& c : cases) {
        compass_valid();
        g_hgs.bearing1_source = c.source;
        g_hgs.bearing2_source = 1;
        g_hgs.vor1_bearing_deg = c.vor;
        g_hgs.adf1_bearing_deg = c.adf;
        g_hgs.heading_a_deg = c.heading_a;
        g_hgs.mcp_course_deg = 0;
        g_hgs.to_from = 1;
        const auto r = draw();
        EXPECT_EQ(has_text(r, "VOR1"), c.legend && std::string(c.legend) == "VOR1") << c.source;
        EXPECT_EQ(has_text(r, "ADF1"), c.legend && std::string(c.legend) == "ADF1") << c.source;
        EXPECT_EQ(has_line(r, {217, 536}, {241, 536}), c.source != 1) << c.source;
        EXPECT_FALSE(has_text(r, "VOR2") || has_text(r, "ADF2"));
        EXPECT_FALSE(has_line(r, {217, 556}, {225, 556}));
        for (double a : {45.0, 55.0, 90.0})
            EXPECT_EQ(has_line(r, on_arc(90, a), on_arc(66, a)), a == c.pointer) << c.source << " at " << a;
        bool to_triangle = false;
        for (const gfx::DrawRecord& x : r)
            if (x.op == "polygon" && std::fabs(x.points[0].x - 400) < 0.01f && std::fabs(x.points[0].y - 504) < 0.01f)
                to_triangle = true;
        EXPECT_EQ(to_triangle, c.source == 0) << c.source;
    }
}

TEST(HudBearings, DeviationBarBlinksWhileTheLocalizerAlertIsOn) {
    struct Case {
        float loc_dev;
        uint8_t alert;
        double tick;
        bool shown;
    } cases[] = {
        {63.5f, 0, 4.0, true}, {63.5f, 1, 4.0, false}, {63.5f, 1, 15.0, true},
        {63.5f, 1, 10.0, false}, {-127.0f, 0, 0.0, true}, {-128.0f, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        compass_valid();
        g_hgs.mcp_course_deg = 0;
        g_hgs.loc_dev = c.loc_dev;
        g_loc_excess[0] = c.alert;
        g_tok_tick18.value.n = c.tick;
        const float x = 400.0f + c.loc_dev / 127.0f * 60.0f;
        EXPECT_EQ(has_line(draw(), {x, 498}, {x, 603}), c.shown) << c.loc_dev << " alert " << int(c.alert) << " tick " << c.tick;
    }
}

// An invalid heading takes the arc away for the HDG flag; a lost localizer raises the receiver's flag in PRI.
TEST(HudBearings, HeadingAndReceiverFlags) {
    struct Case {
        float heading;
        int32_t mode;
        float loc_dev;
        uint8_t lat_source;
        std::vector<std::string> texts;
    } cases[] = {
        {-1.0f, 0, -128.0f, 1, {"HDG"}},
        {NAN, 0, -128.0f, 1, {"HDG"}},
        {-1.0f, 0, -129.0f, 1, {"HDG", "LOC"}},
        {-1.0f, 1, -130.0f, 2, {"HDG", "FAC"}},
        {-1.0f, 0, -129.0f, 3, {"HDG", "GLS"}},
        {-1.0f, 2, -129.0f, 3, {"HDG"}},
        {10.0f, 2, -128.0f, 1, {}},   // outside PRI airborne no arc, and no legends
    };
    for (const Case& c : cases) {
        compass_valid();
        g_hgs.mode = c.mode;
        g_hgs.heading_b_deg = c.heading;
        g_hgs.loc_dev = c.loc_dev;
        g_hgs.bearing1_source = g_hgs.bearing2_source = 1;
        g_loc_source[0] = c.lat_source;
        const auto r = draw(1024, 768);
        const auto t = texts(r);
        ASSERT_EQ(t.size(), c.texts.size()) << c.heading << " mode " << c.mode;
        for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i]->text, c.texts[i]);
        if (!t.empty()) {
            EXPECT_FLOAT_EQ(t[0]->points[0].x, 400.0f * 1.28f);
            EXPECT_FLOAT_EQ(t[0]->points[0].y, 501.0f * 1.28f);
        }
        if (t.size() > 1) { EXPECT_FLOAT_EQ(t[1]->points[0].y, 468.0f * 1.28f); }
    }
}

}  // namespace hud_bearings_test
