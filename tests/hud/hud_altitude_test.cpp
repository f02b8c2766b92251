/*
 * Checks the altitude column of the HUD, and then two matters the scales share: that unusable
 * numbers do not become non-finite points, and that outlines grow evenly. The altitude tests call
 * airborne() to put the shared g_hgs into a plain flying state, overwrite the fields a case is
 * about, and call draw(), which returns the recorded figures of draw_hud_altitude. Figures are
 * picked out by kind and by the fixed x of their column, and their heights compared with
 * worked-out values. The switches outside g_hgs, such as g_hgs_declutter, are not reset by
 * airborne() and keep what was last written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_parts.h"
#include "hud/draw/hud_shapes.h"
#include "hud/hgs_cues.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "hud_part_records.h"

namespace gfx = plat::gfx;

namespace hud_altitude_test {

using namespace hud_part_records;

// Each call draws anew from the globals as they stand, so a case has to write its inputs before
// it.
std::vector<gfx::DrawRecord> draw() { return draw_part(draw_hud_altitude); }

// The first figure of that kind whose first point is (x, y), or null.
const gfx::DrawRecord* figure_at(const std::vector<gfx::DrawRecord>& r, const char* op, float x, float y) {
    // The tolerance absorbs float rounding in the positions. A NAN coordinate compares false and
    // so gives null.
    for (const gfx::DrawRecord& d : r)
        if (d.op == op && std::fabs(d.points[0].x - x) < 0.01f && std::fabs(d.points[0].y - y) < 0.01f) return &d;
    return nullptr;
}

// Has to come before a case's own values, as it overwrites them. The values keep extra figures
// out: a stop margin of -2 leaves the tape in place of the rollout scale, and baro minimums of
// -16384 count as none, so their texts stay away.
void airborne(float alt) {
    g_hgs.mode = 0;
    g_hgs.baro_alt_ft = alt;
    g_hgs.mcp_altitude_ft = -1;
    g_hgs.vertical_speed_fpm = 0.0f;
    g_hgs.baro_minimums_ft = -16384;
    g_hgs.radio_minimums_ft = 0;
    g_hgs.radio_alt_ft = 2500.0f;
    g_hgs.stop_scale_ft = -2.0;
}

// The drum's columns: tens at x 733, hundreds 718, thousands 706, ten thousands 691, and where the hatched box
// of a missing ten-thousands digit sits.
TEST(HudAltitude, ReadoutDrumRolls) {
    // The tens strip moves 0.6 units a foot about y 298: at 1234 ft the 40 lies 6 ft above, at 298
    // - 3.6 = 294.4. A higher digit rolls over 18 units in the last 20 ft before it changes: at
    // 9985 ft a quarter of the roll is done, so the 9s stand at 302.5 and the digits coming in at
    // 284.5. Below zero the drum shows the size of the altitude, with the sign in the ten
    // thousands column.
    struct Case {
        float alt;
        std::vector<Text> drum;
        std::vector<float> hatched_y;   // the box's top edges
    } cases[] = {
        {1234.0f,
         {{"60", 733, 282.4f}, {"40", 733, 294.4f}, {"20", 733, 306.4f}, {"00", 733, 318.4f}, {"2", 718, 298},
          {"1", 706, 298}},
         {290}},
        {990.0f,
         {{"20", 733, 280}, {"00", 733, 292}, {"80", 733, 304}, {"60", 733, 316}, {"0", 718, 289}, {"9", 718, 307},
          {"1", 706, 289}, {"0", 706, 307}},
         {290}},
        {9985.0f,
         {{"20", 733, 277}, {"00", 733, 289}, {"80", 733, 301}, {"60", 733, 313}, {"0", 718, 284.5f},
          {"9", 718, 302.5f}, {"0", 706, 284.5f}, {"9", 706, 302.5f}, {"1", 691, 284.5f}},
         {294.5f}},
        {23456.0f,
         {{"80", 733, 283.6f}, {"60", 733, 295.6f}, {"40", 733, 307.6f}, {"20", 733, 319.6f}, {"4", 718, 298},
          {"3", 706, 298}, {"2", 691, 298}},
         {}},
        {-150.0f,
         {{"00", 733, 268}, {"80", 733, 280}, {"60", 733, 292}, {"40", 733, 304}, {"1", 718, 298}, {"0", 706, 298},
          {"-", 691, 298}},
         {}},
    };
    for (const Case& c : cases) {
        airborne(c.alt);
        g_hgs_declutter = 1;
        std::vector<Text> drum;
        for (const Text& t : texts(draw()))
            if (t.x == 733.0f || t.x == 718.0f || t.x == 706.0f || t.x == 691.0f) drum.push_back(t);
        // The vectors are compared in order, so the drum must be drawn tens first, and each column
        // from the top down.
        EXPECT_EQ(drum, c.drum) << c.alt;
        std::vector<float> boxes;
        // The hatched box rolls away with the digit that replaces it: at 9985 ft its top edge has
        // moved from 290 to 294.5, the same 4.5 units as the 9s.
        for (const gfx::DrawRecord& x : draw())
            if (x.op == "rectangle" && x.points[0].x == 685.0f) boxes.push_back(x.points[0].y);
        ASSERT_EQ(boxes.size(), c.hatched_y.size()) << c.alt;
        for (size_t i = 0; i < boxes.size(); ++i) EXPECT_NEAR(boxes[i], c.hatched_y[i], 1e-3) << c.alt;
    }
}

// Box ticks on the 500s, labels on the 200s, the thousands' lines on the 1000s, and the negative labels moved
// left for their sign.
TEST(HudAltitude, TapeTicksAndLabels) {
    struct Case {
        float alt;
        std::vector<Text> labels;
        std::vector<float> box_ticks, thousand_lines;
    } cases[] = {
        // 1500: a box without a label at the centre; 1400 and 1600 labelled, the thousands with their lines.
        {1500.0f,
         {{"2", 714, 133}, {"000", 708, 136}, {"1", 714, 199}, {"800", 708, 202}, {"1", 714, 265}, {"600", 708, 268},
          {"1", 714, 331}, {"400", 708, 334}, {"1", 714, 397}, {"200", 708, 400}, {"1", 714, 463}, {"000", 708, 466}},
         {131, 296, 461},
         {121, 144, 451, 474}},
        {-150.0f,
         {{"400", 708, 119.5f}, {"200", 708, 185.5f}, {"000", 708, 251.5f}, {"-200", 699, 317.5f},
          {"-400", 699, 383.5f}, {"-600", 699, 449.5f}},
         {246.5f, 411.5f},
         {236.5f, 259.5f}},
    };
    for (const Case& c : cases) {
        airborne(c.alt);
        g_hgs_declutter = 1;
        const auto r = draw();
        std::vector<Text> labels;
        for (const Text& t : texts(r))
            if (t.x == 714.0f || t.x == 708.0f || t.x == 699.0f) labels.push_back(t);
        // Looked up one by one and then counted, so the drawing order is free but no further label
        // may appear.
        for (const Text& want : c.labels) EXPECT_TRUE(has(labels, want)) << c.alt << ": " << want;
        EXPECT_EQ(labels.size(), c.labels.size()) << c.alt;
        for (float y : c.box_ticks) EXPECT_NE(figure_at(r, "rectangle", 657, y), nullptr) << c.alt << " box at " << y;
        for (float y : c.thousand_lines) EXPECT_NE(figure_at(r, "line", 670, y), nullptr) << c.alt << " line at " << y;
        // The tape and its bugs are cut by the window less the readout box.
        const gfx::DrawRecord* clip = nullptr;
        // Without a break, the loop keeps the last clip region set during the drawing.
        for (const gfx::DrawRecord& x : r)
            if (x.op == "clip_region") clip = &x;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->points[0].x, 648.0f);
        // The window's four corners come first and the box's seven points after them, so index 4 +
        // 3 is the box's fourth point, (746, 278) before it is grown.
        ASSERT_EQ(clip->points.size(), 4u + 7u);
        // The box is cut out with its outline: the upper right corner 1.75 beyond the figure's own.
        EXPECT_NEAR(clip->points[4 + 3].x, 747.75f, 1e-3);
        EXPECT_NEAR(clip->points[4 + 3].y, 276.25f, 1e-3);
    }
}

// The selected bug follows the tape's 0.33 units a foot, so 9900 at 10000 ft stands at 331, while
// 41000 parks at 298 - 132 = 166, the place of 400 ft above. The minimums bug may go lower, to
// 448. The pointer moves 33 units for 1000 fpm, and -9000 fpm stops at 430; at -40000 fpm none is
// drawn. Declutter takes away the selected bug and the minimums texts but leaves the minimums bug
// and the pointer.
TEST(HudAltitude, BugsParkAtTheirLimits) {
    struct Case {
        float alt;
        int32_t selected, minimums;
        float vs;
        int32_t declutter;
        float selected_y, minimums_y, vs_tip;   // the bugs' centres and the pointer's tip; NAN: not drawn
    } cases[] = {
        {10000.0f, 41000, -16384, -40000.0f, 0, 166.0f, NAN, NAN},
        {10000.0f, 9900, -16384, 1000.0f, 0, 331.0f, NAN, 265.0f},
        {1200.0f, 4000, 200, -1000.0f, 0, 166.0f, 448.0f, 331.0f},
        {1200.0f, 4000, 1300, -9000.0f, 1, NAN, 265.0f, 430.0f},
    };
    for (const Case& c : cases) {
        airborne(c.alt);
        g_hgs.mcp_altitude_ft = c.selected;
        g_hgs.baro_minimums_ft = c.minimums;
        g_hgs.vertical_speed_fpm = c.vs;
        g_hgs_vs_shown = 1;
        g_hgs_declutter = c.declutter;
        const auto r = draw();
        const gfx::DrawRecord* sel = nullptr;
        for (const gfx::DrawRecord& x : r)
            if (x.op == "polygon" && x.points[0].x == 656.0f) sel = &x;
        ASSERT_EQ(sel != nullptr, !std::isnan(c.selected_y)) << c.alt << " " << c.selected;
        // The polygon's first point lies 16 units above the bug's centre.
        if (sel) { EXPECT_NEAR(sel->points[0].y, c.selected_y - 16.0f, 1e-3); }
        EXPECT_EQ(figure_at(r, "polygon", 740, c.minimums_y) != nullptr, !std::isnan(c.minimums_y));
        // The pointer's shaft from the readout's point to the tip's base.
        bool pointer = false;
        // The shaft is told from the other lines by the x of both its ends.
        for (const gfx::DrawRecord& x : r)
            if (x.op == "line" && x.points[0].x == 676.0f && x.points[1].x == 673.0f) {
                pointer = true;
                EXPECT_NEAR(x.points[1].y, c.vs_tip, 1e-3);
            }
        EXPECT_EQ(pointer, !std::isnan(c.vs_tip));
        // Minimums 200 at 1200 ft: the bug is clipped away and the texts still show.
        const auto t = texts(r);
        // Either word passes, as the case is about whether the minimums texts show at all; -16384
        // itself counts as no minimums.
        EXPECT_EQ(has(t, {"BARO", 639, 398}) || has(t, {"RADIO", 639, 398}), c.minimums > -16384 && !c.declutter);
    }
}

// On the ground in PRI with a stop margin the rollout scale replaces the column; its pointer parks at the top
// and flashes beyond 8000 ft.
TEST(HudAltitude, RolloutScale) {
    // The scale runs from y 430 at 0 ft to 166 at 8000 ft, 0.033 units a foot, so 4000 ft stands
    // at 430 - 132 = 298. At 10000 ft the parked pointer shows at tick 100 but not at 300, while
    // at 4000 ft it still shows at 300. A margin of -1 keeps the scale without its pointer, and -2
    // brings back the tape.
    struct Case {
        double stop;
        uint32_t tick;
        bool scale;
        float pointer_y;   // NAN: none
    } cases[] = {
        {10000.0, 100, true, 166.0f}, {10000.0, 300, true, NAN}, {4000.0, 300, true, 298.0f},
        {0.0, 0, true, 430.0f},       {-1.0, 0, true, NAN},      {-2.0, 0, false, NAN},
    };
    for (const Case& c : cases) {
        airborne(1234.0f);
        // Written after airborne(), which sets the mode to 0 and the margin to -2.
        g_hgs.mode = 1;
        g_hgs.stop_scale_ft = c.stop;
        g_hgs_tick_ms = c.tick;
        const auto r = draw();
        EXPECT_EQ(figure_at(r, "rectangle", 660, 166) != nullptr, c.scale) << c.stop;
        const gfx::DrawRecord* tri = nullptr;
        for (const gfx::DrawRecord& x : r)
            if (x.op == "polygon" && x.points[0].x == 660.0f) tri = &x;
        ASSERT_EQ(tri != nullptr, !std::isnan(c.pointer_y)) << c.stop << " at " << c.tick;
        if (tri) { EXPECT_NEAR(tri->points[0].y, c.pointer_y, 1e-3); }
        EXPECT_EQ(!texts(r).empty(), !c.scale) << c.stop;   // the drum and texts only with the tape
    }
}

// The setting of 1013 hPa reads 29.91 in inches, as 1013 / 33.8639 = 29.914. With radio minimums
// of -16385, DH shows at a radio altitude of 1400 ft but not at 1600, and NAN gives RA instead. A
// vertical speed of -32768 gives VS in mode 2 but not in mode 0, while NAN gives it in mode 0 too.
// An altitude of -131072 is flagged by three texts, A, L and T, and NAN in mode 4 by the single
// text ALT.
TEST(HudAltitude, TextsAndFlags) {
    struct Case {
        int32_t mode;
        float alt, ra, vs;
        int32_t radio_minimums;
        uint8_t stop_enable;
        int32_t baro_display;
        HgsDecelState decel;
        std::vector<std::string> want, absent;
    } cases[] = {
        {0, 1000, 2500, 0, 0, 1, 1, HgsDecelState::kIdle, {"1013 HPA"}, {"ACB", "RA", "DH", "VS"}},
        {0, 1000, 2500, 0, 0, 1, 2, HgsDecelState::kIdle, {"29.91 IN"}, {"ACB"}},
        {0, 1000, 2500, 0, 0, 1, 3, HgsDecelState::kIdle, {"STD"}, {"ACB"}},
        {0, 1000, 2500, 0, 0, 1, 0, HgsDecelState::kIdle, {}, {"STD", "1013 HPA", "ACB"}},
        {1, 1000, 2500, 0, 0, 0, 3, HgsDecelState::kOnGround, {"ACB"}, {"STD"}},
        {0, 1000, 1600, 0, -16385, 1, 3, HgsDecelState::kIdle, {}, {"DH"}},
        {0, 1000, 1400, 0, -16385, 1, 3, HgsDecelState::kIdle, {"DH"}, {"RA"}},
        {0, 1000, NAN, 0, -16385, 1, 3, HgsDecelState::kIdle, {"RA"}, {"DH"}},
        {0, 1000, 2500, -32768, 0, 1, 3, HgsDecelState::kIdle, {}, {"VS"}},
        {2, 1000, 2500, -32768, 0, 1, 3, HgsDecelState::kIdle, {"VS"}, {"STD"}},
        {0, 1000, 2500, NAN, 0, 1, 3, HgsDecelState::kIdle, {"VS"}, {}},
        {0, -131072, 2500, 0, 0, 1, 3, HgsDecelState::kIdle, {"A", "L", "T"}, {"STD", "ALT"}},
        {4, NAN, 2500, 0, 0, 1, 3, HgsDecelState::kIdle, {"ALT"}, {"A"}},
    };
    for (const Case& c : cases) {
        airborne(c.alt);
        g_hgs.mode = c.mode;
        g_hgs.radio_alt_ft = c.ra;
        g_hgs.vertical_speed_fpm = c.vs;
        g_hgs.radio_minimums_ft = c.radio_minimums;
        g_hgs.stop_scale_enable = c.stop_enable;
        g_hgs.baro_display = c.baro_display;
        g_hgs.baro_setting_hpa = 1013.0f;
        g_hgs_decel_state = c.decel;
        std::vector<std::string> drawn;
        for (const Text& t : texts(draw())) drawn.push_back(t.text);
        // Compares whole texts, so A is not found within ALT; that tells the two forms of the
        // altitude flag apart.
        auto shown = [&](const std::string& s) { return std::find(drawn.begin(), drawn.end(), s) != drawn.end(); };
        for (const std::string& s : c.want) EXPECT_TRUE(shown(s)) << "mode " << c.mode << " alt " << c.alt << ": " << s;
        for (const std::string& s : c.absent) EXPECT_FALSE(shown(s)) << "mode " << c.mode << " alt " << c.alt << ": " << s;
    }
}

}  // namespace hud_altitude_test

namespace hud_scales_test {

// Records filled with values no computation gives (no numbers, infinities, the largest floats, the most
// negative integers) still draw only finite figures, and every part returns.
TEST(HudScales, HostileRecordsDrawOnlyFinitePoints) {
    // Read as floats these are both infinities, a NaN, a very large number, the largest negative
    // one and a tiny negative one. An integer field gets extreme values from the same bits:
    // 0x80000001 is one above the most negative.
    const uint32_t words[] = {0x7F800000u, 0xFF800000u, 0x7FC00000u, 0x7F7F7F7Fu, 0xFF7FFFFFu, 0x80000001u};
    for (uint32_t word : words) {
        for (int32_t mode : {0, 1, 2}) {
            uint32_t* p = reinterpret_cast<uint32_t*>(&g_hgs);
            // The record is filled word by word whatever its fields' types, so floats and integers
            // get the same bits. It stays filled after the test, so a test that follows must write
            // what it reads.
            for (size_t i = 0; i < sizeof g_hgs / 4; ++i) p[i] = word;
            // The mode is set after the fill, which overwrites it too. The shown switches are
            // separate globals that the fill does not reach.
            g_hgs.mode = mode;
            g_hgs_vs_shown = g_hgs_trend_shown = g_hgs_mach_shown = g_hgs_wind_shown = 1;
            gfx::Dc dc = gfx::create_surface_dc(1000, 750);
            gfx::dc_start_recording(dc);
            gfx::Graphics g = gfx::graphics_from_dc(dc);
            // The parts are called directly and not through draw_hud, so the transform to design
            // units is set here before them.
            hud_design_transform(g, 1000, 750);
            draw_hud_bearings(g, 1000, 750);
            draw_hud_speed(g);
            draw_hud_altitude(g);
            size_t drawn = 0;
            for (const gfx::DrawRecord& x : gfx::dc_take_records(dc)) {
                // Counts the records marked ok, so that a run in which nothing was drawn cannot
                // pass; the points are checked on the other records as well.
                drawn += x.ok;
                for (const gfx::PointF& q : x.points)
                    ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << x.op << " " << x.text << " word " << word;
            }
            EXPECT_GT(drawn, 0u);
            gfx::graphics_delete(g);
            gfx::delete_dc(dc);
        }
    }
}

// A figure grown outwards: every edge moves out by the same distance, whichever way round the figure runs, the
// corners mitred, the readout box's notch (a corner turning inwards) included.
TEST(HudScales, FiguresGrowOutwardsAtEveryCorner) {
    // At the box's left point two 45 degree edges meet, so 1.75 outwards becomes 1.75 * 1.414 =
    // 2.475 along x, and 673 turns into 670.525. The moved slope then meets the upright edge at x
    // 679.25, which gives y 298 - (679.25 - 670.525) = 289.275. The first two cases are one square
    // run round in opposite directions, and a grown corner keeps its place in the list.
    struct Case {
        std::vector<gfx::PointF> figure;
        float by;
        std::vector<gfx::PointF> grown;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}},
        {{{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1, {{-1, 11}, {11, 11}, {11, -1}, {-1, -1}}},
        {{{673, 298}, {681, 290}, {681, 278}, {746, 278}, {746, 318}, {681, 318}, {681, 306}},
         1.75f,
         {{670.525f, 298}, {679.25f, 289.275f}, {679.25f, 276.25f}, {747.75f, 276.25f}, {747.75f, 319.75f},
          {679.25f, 319.75f}, {679.25f, 306.725f}}},
    };
    for (const Case& c : cases) {
        std::vector<gfx::PointF> out(c.figure.size());
        // One point comes out for each that goes in, so the output needs as much room as the
        // figure has points.
        ASSERT_EQ(hud_polygon_grown(c.figure.data(), int32_t(c.figure.size()), c.by, out.data()),
                  int32_t(c.figure.size()));
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.grown[i].x, 1e-3) << c.figure[0].x << " point " << i;
            EXPECT_NEAR(out[i].y, c.grown[i].y, 1e-3) << c.figure[0].x << " point " << i;
        }
    }
    gfx::PointF out[2];
    // Two points enclose nothing, so there is no outside to grow towards and the count returned is
    // 0.
    const gfx::PointF line[2] = {{0, 0}, {10, 0}};
    EXPECT_EQ(hud_polygon_grown(line, 2, 1, out), 0);
}

}  // namespace hud_scales_test
