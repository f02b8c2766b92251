// The HUD's attitude display on an 800 x 600 canvas: the ladder's compression and the glideslope modes' gaps,
// the horizon's course gap, the heading scale and marks, the fixed readouts and the decision-height flash.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hud/draw/hud_attitude.h"
#include "hud/draw/hud_parts.h"
#include "hud_attitude_canvas.h"

namespace hud_attitude_test {

using namespace hud_attitude_canvas;

std::vector<gfx::DrawRecord> draw() {
    Canvas c;
    draw_hud_attitude(c.g, c.w, c.h);
    return c.records();
}

// The boresight sits at (400, 131); with pitch 0 the ladder is 30 units a degree below it.
TEST(HudAttitude, LadderCompressesBeyondItsRangeWithChevrons) {
    struct Case {
        float pitch_deg;
        int32_t compressed;
        float minus10_y;   // the "-10" label's anchor: 3 above the line 10 degrees nose down
        bool chevrons;
    } cases[] = {
        {0.0f, 0, 131 + 300 - 3, false},
        // 15 nose down: k = 2/15, 4 units a degree; the line sits 40 - 60 from the boresight.
        {15.0f, 1, 131 - 20 - 3, true},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.pitch_deg = k.pitch_deg;
        g_hgs_pitch_compressed = k.compressed;
        g_hgs_pitch_compression = 1.0f;
        const auto r = draw();
        const gfx::DrawRecord* label = nullptr;
        for (const gfx::DrawRecord& d : r)
            if (d.op == "text" && d.text == "-10" && d.align == gfx::kAlignLeftMiddle) label = &d;
        ASSERT_NE(label, nullptr) << k.pitch_deg;
        EXPECT_FLOAT_EQ(label->points[0].x, 489.0f);
        EXPECT_NEAR(label->points[0].y, k.minus10_y, 0.01f) << k.pitch_deg;
        std::vector<gfx::DrawRecord> chevrons;
        for (const gfx::DrawRecord& d : of(r, "polygon"))
            if (d.points.size() == 6) chevrons.push_back(d);
        ASSERT_EQ(chevrons.size(), k.chevrons ? 2u : 0u) << k.pitch_deg;
        if (!k.chevrons) continue;
        // Their tips at 30 up and 20 down on the compressed scale: -120 and 80, less the pitch's 60.
        EXPECT_NEAR(chevrons[0].points[1].y, 131 - 180, 0.01f);
        EXPECT_NEAR(chevrons[1].points[1].y, 131 + 20, 0.01f);
        EXPECT_NEAR(chevrons[1].points[0].x, 290, 0.01f);
    }
}

TEST(HudAttitude, LadderLinesByMode) {
    struct Case {
        int32_t mode;
        bool five_and_ten, fifteen;
    } cases[] = {{0, true, true}, {2, false, true}, {4, false, true}, {5, true, true}, {1, false, false},
                 {3, false, false}};
    for (const Case& k : cases) {
        level_flight();
        g_hgs.mode = k.mode;
        const auto r = draw();
        EXPECT_EQ(text(r, "-5") != nullptr, k.five_and_ten) << k.mode;
        EXPECT_EQ(text(r, "-10") != nullptr, k.five_and_ten) << k.mode;
        EXPECT_EQ(text(r, "-15") != nullptr, k.fifteen) << k.mode;
        EXPECT_EQ(text(r, "5") != nullptr, k.fifteen) << k.mode;   // nose up lines stay
    }
}

// The horizon's pieces: horizontal lines on the boresight's row at pitch 0.
TEST(HudAttitude, HorizonBreaksAroundTheSelectedCourse) {
    struct Case {
        int32_t course;
        float heading;
        std::vector<std::pair<float, float>> pieces;
    } cases[] = {
        {100, 90.0f, {{50, 578.5f}, {697.5f, 750}}},   // 10 right: the gap from 178.5 to 297.5
        {110, 90.0f, {{50, 750}}},                     // 20 right: wholly beyond the right end
        {70, 90.0f, {{50, 750}}},                      // 20 left: the left piece begins right of -350
        {5, 355.0f, {{50, 578.5f}, {697.5f, 750}}},    // across north
        {-1, 90.0f, {{50, 750}}},
        {100, -1.0f, {{50, 750}}},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.mcp_course_deg = k.course;
        g_hgs.heading_b_deg = k.heading;
        std::vector<std::pair<float, float>> pieces;
        for (const gfx::DrawRecord& d : of(draw(), "line"))
            if (near(d.points[0].y, 131) && near(d.points[1].y, 131) && std::fabs(d.points[1].x - d.points[0].x) > 40)
                pieces.emplace_back(d.points[0].x, d.points[1].x);   // not the flight path vector's wings
        ASSERT_EQ(pieces.size(), k.pieces.size()) << k.course << " at " << k.heading;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].first, k.pieces[i].first, 0.01f) << k.course;
            EXPECT_NEAR(pieces[i].second, k.pieces[i].second, 0.01f) << k.course;
        }
    }
}

TEST(HudAttitude, HeadingScaleLabelsWrapAtNorth) {
    struct Case {
        float heading;
        std::vector<std::string> labels;
        float first_x;
    } cases[] = {
        {357.0f, {"33", "34", "35", "00", "01", "02"}, 400 - 119 * 5 - 2 / 5.0f * 119},
        {0.0f, {"34", "35", "00", "01", "02"}, 400 - 119 * 4},
        {92.5f, {"07", "08", "09", "10", "11"}, 400 - 119 * 4 - 2.5f / 5 * 119},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.heading_b_deg = k.heading;
        std::vector<gfx::DrawRecord> labels;
        for (const gfx::DrawRecord& d : of(draw(), "text"))
            if (d.align == gfx::kAlignCentreBottom && d.font_size == 14.0f) labels.push_back(d);
        ASSERT_EQ(labels.size(), k.labels.size()) << k.heading;
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].text, k.labels[i]) << k.heading;
            EXPECT_NEAR(labels[i].points[0].y, 131 - 7, 0.01f);
        }
        EXPECT_NEAR(labels[0].points[0].x, k.first_x, 0.01f) << k.heading;
    }
    level_flight();   // a heading selected from the first officer's side
    g_hgs.heading_use_a = 1;
    g_hgs.heading_a_deg = 357.0f;
    EXPECT_NE(text(draw(), "33"), nullptr);
}

// The selected heading marker, a 7-point polygon; the course pointer's triangle parks dotted at its limit.
TEST(HudAttitude, SelectedHeadingMarkerWithinTwentyDegreesAndCoursePointer) {
    struct Case {
        float heading;
        int32_t selected;
        bool shown;
        float x;
    } cases[] = {{350.0f, 5, true, 400 + 3 * 119}, {350.0f, 15, false, 0}, {10.0f, 355, true, 400 - 3 * 119},
                 {0.0f, 20, false, 0},             {0.0f, 19, true, 400 + 19 / 5.0f * 119}};
    for (const Case& k : cases) {
        level_flight();
        g_hgs.heading_b_deg = k.heading;
        g_hgs.mcp_heading_deg = k.selected;
        std::vector<gfx::DrawRecord> marks;
        for (const gfx::DrawRecord& d : of(draw(), "polygon"))
            if (d.points.size() == 7) marks.push_back(d);
        ASSERT_EQ(marks.size(), k.shown ? 1u : 0u) << k.heading << " selected " << k.selected;
        if (k.shown) {
            EXPECT_NEAR(marks[0].points[3].x, k.x, 0.01f);
        }
    }
    struct Pointer {
        int32_t mode, course;
        bool solid;
        float x;
    } pointers[] = {{0, 95, true, 519}, {0, 100, false, 600}, {2, 100, true, 638}, {0, 70, false, 150}};
    for (const Pointer& p : pointers) {
        level_flight();
        g_hgs.mode = p.mode;
        g_hgs.mcp_course_deg = p.course;
        const auto r = draw();
        bool solid = false, dotted = false;
        for (const gfx::DrawRecord& d : r) {
            if (d.op == "polygon" && d.points.size() == 3 && near(d.points[0].y, 132) && near(d.points[0].x, p.x))
                solid = true;
            if (d.op == "line" && d.dash == std::vector<float>{1, 1} && near(d.points[0].x, p.x)) dotted = true;
        }
        EXPECT_EQ(solid, p.solid) << p.mode << " course " << p.course;
        EXPECT_EQ(dotted, !p.solid) << p.mode << " course " << p.course;
    }
}

TEST(HudAttitude, FixedReadoutsRoundAsTheHudReadsThem) {
    struct Case {
        float vs, ra, baro;
        const char* vs_text;
        const char* ra_text;
        const char* baro_text;
    } cases[] = {
        {-725, 1512, 2994.9f, "-750 VS", "1520", "2990 B"},
        {725, 47, 2995, "750 VS", "45", "3000 B"},
        {-24, 8.6f, -15, "-0 VS", "9", "-20 B"},
        {60, 12.4f, 1234, "50 VS", "10", "1230 B"},
    };
    for (const Case& k : cases) {
        level_flight();
        g_hgs.vertical_speed_fpm = k.vs;
        g_hgs.radio_alt_ft = k.ra;
        g_hgs.baro_alt_ft = k.baro;
        g_hgs_vs_text_place = g_hgs_ra_text_place = g_hgs_baro_text_place = kHgsTextFixed;
        const auto r = draw();
        const gfx::DrawRecord* vs = text(r, k.vs_text);
        ASSERT_NE(vs, nullptr) << k.vs_text;
        EXPECT_FLOAT_EQ(vs->points[0].x, 620);
        EXPECT_FLOAT_EQ(vs->points[0].y, 457);
        EXPECT_EQ(vs->align, gfx::kAlignRightMiddle);
        const gfx::DrawRecord* ra = nullptr;   // not the ladder's label of the same number
        for (const gfx::DrawRecord& d : r)
            if (d.op == "text" && d.text == k.ra_text && d.font_size == 22.0f) ra = &d;
        ASSERT_NE(ra, nullptr) << k.ra_text;
        EXPECT_FLOAT_EQ(ra->points[0].x, 400);
        EXPECT_FLOAT_EQ(ra->points[0].y, 221);
        EXPECT_EQ(ra->font_size, 22.0f);
        const gfx::DrawRecord* baro = text(r, k.baro_text);
        ASSERT_NE(baro, nullptr) << k.baro_text;
        EXPECT_FLOAT_EQ(baro->points[0].x, 590);
    }
    // Invalid values and the hidden place leave their texts out; with the attitude invalid only the fixed radio
    // altitude stays, beside the ATT flag.
    level_flight();
    g_hgs_ra_text_place = g_hgs_vs_text_place = kHgsTextFixed;
    g_hgs.radio_alt_ft = -4096.0f;
    g_hgs.vertical_speed_fpm = -32769.0f;
    for (const gfx::DrawRecord& d : of(draw(), "text")) EXPECT_EQ(d.font_size, 14.0f) << d.text;   // labels only
    level_flight();
    g_hgs.attitude_invalid = 1;
    g_hgs.radio_alt_ft = 500.0f;
    g_hgs_ra_text_place = g_hgs_vs_text_place = kHgsTextFixed;
    const auto r = draw();
    EXPECT_NE(text(r, "500"), nullptr);
    EXPECT_NE(text(r, "ATT"), nullptr);
    EXPECT_EQ(text(r, "0 VS"), nullptr);
    EXPECT_TRUE(of(r, "polygon").empty());   // no boresight, heading mark or roll scale
    EXPECT_EQ(of(r, "rectangle").size(), 1u);
}

TEST(HudAttitude, DecisionHeightFlashesForThreeSecondsThenSteady) {
    struct Case {
        int32_t alert;
        uint32_t since;
        bool shown;
    } cases[] = {
        {1, 100, true}, {1, 300, false}, {1, 2700, false}, {1, 3000, true}, {1, 3300, true}, {0, 100, false},
    };
    for (uint32_t start : {40000u, 0xFFFFFE70u}) {   // 0xFFFFFE70 is a multiple of 400; the tick wraps past it
        for (const Case& k : cases) {
            level_flight();
            g_hgs.radio_alt_ft = 200.0f;
            g_hgs_ra_text_place = kHgsTextFixed;
            g_hgs_dh_alert = k.alert;
            g_hgs_dh_alert_time = start;
            g_hgs_tick_ms = start + k.since;
            const auto r = draw();
            const gfx::DrawRecord* dh = text(r, "DH");
            EXPECT_EQ(dh != nullptr, k.shown) << k.since << " from " << start;
            if (dh) {
                EXPECT_FLOAT_EQ(dh->points[0].x, 350);
            }
        }
    }
}

// The roll scale turns its pointer with the bank; beyond 35 and 50 degrees the scale gains its 45 and 60
// ticks; the declutter picture is drawn in its circle around (400, 298) without heading marks.
TEST(HudAttitude, RollScaleAndTheUnusualAttitudePicture) {
    struct Case {
        float roll;
        int32_t declutter;
        size_t ticks;
    } cases[] = {{0, 0, 6}, {-36, 0, 7}, {40, 0, 7}, {-55, 0, 8}, {55, 1, 8}};
    for (const Case& k : cases) {
        level_flight();
        g_hgs.roll_deg = k.roll;
        g_hgs_declutter = k.declutter;
        const float r1 = k.declutter ? 200 : 95, cy = k.declutter ? 298 : 131;
        const auto r = draw();
        size_t ticks = 0;
        for (const gfx::DrawRecord& d : of(r, "line")) {
            const float dx = d.points[0].x - 400, dy = d.points[0].y - cy;
            if (std::fabs(std::sqrt(dx * dx + dy * dy) - r1) < 0.01f) ++ticks;
        }
        EXPECT_EQ(ticks, k.ticks) << k.roll;
        bool circle = false;   // the 400-unit window's leftmost point
        for (const gfx::DrawRecord& d : of(r, "ellipse"))
            for (const gfx::PointF& p : d.points) circle = circle || (near(p.x, 200) && near(p.y, 298));
        EXPECT_EQ(circle, k.declutter != 0) << k.roll;
        EXPECT_EQ(text(r, "09") != nullptr, !k.declutter);
    }
}

// Flags of the comparators and the TCAS failure, and nothing non-finite from a record that holds no numbers.
TEST(HudAttitude, FlagsAndNonFiniteRecords) {
    level_flight();
    g_hgs.pitch_disagree = g_hgs.roll_disagree = g_hgs.loc_disagree = 1;
    g_hgs.ra_climb_state = 0;
    auto r = draw();
    for (const char* t : {"PITCH", "ROLL", "LOC CMP", "TCAS", "FAIL"}) EXPECT_NE(text(r, t), nullptr) << t;
    EXPECT_EQ(text(r, "PITCH")->points[0].x, 522);
    g_hgs.mode = 2;
    r = draw();
    EXPECT_EQ(text(r, "LOC CMP"), nullptr);
    EXPECT_NE(text(r, "TCAS"), nullptr);

    const float nan = std::nanf("");
    for (float* v : {&g_hgs.roll_deg, &g_hgs.pitch_deg, &g_hgs.heading_b_deg, &g_hgs.drift_deg, &g_hgs.fpv_pitch,
                     &g_hgs.accel_ftps2, &g_hgs.slip_pct}) {
        level_flight();
        g_hgs.mcp_course_deg = 100;
        g_hgs.mcp_heading_deg = 95;
        *v = nan;
        r = draw();
        EXPECT_TRUE(all_finite(r));
        for (const gfx::DrawRecord& d : r) EXPECT_TRUE(d.ok) << d.op;
    }
}

}  // namespace hud_attitude_test
