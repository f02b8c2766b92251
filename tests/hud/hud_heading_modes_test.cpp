/*
 * Draws the heading and mode part of the HUD onto a recording surface and checks which texts and
 * figures appear, and where. A test writes the global record, flags and switches, calls
 * Drawn::draw, and searches the result by anchor point or by text. Most tables therefore pair
 * inputs with the string expected at a fixed place, where an empty string means nothing is drawn
 * there. The inputs are globals which nothing here resets, so a value set by one case or test
 * holds until it is overwritten. The warning latch is also written by the drawing itself and
 * carries over from one picture to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "controls/fmc_source_switch_records.h"
#include "fmc/core/fmc_cdu.h"
#include "hud/draw/hud_frame.h"
#include "hud/draw/hud_heading_modes.h"
#include "hud/draw/hud_parts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"
#include "sim/sim_mirror.h"
#include "systems/pfd_nd_annunciations.h"

namespace gfx = plat::gfx;

namespace hud_heading_modes_test {

// The texts and figures of one call on an 800 x 600 recording surface, so that device pixels are design units.
struct Drawn {
    std::vector<gfx::DrawRecord> records;

    // The records taken straight after the design transform are thrown away, so that the result
    // holds the part's own drawing. The remaining clip resets are filtered out by name. The
    // records are moved into the result before the graphics and its surface are released, so a
    // Drawn can be kept after both are gone.
    static Drawn draw() {
        gfx::Dc dc = gfx::create_surface_dc(800, 600);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        hud_design_transform(g, 800, 600);
        gfx::dc_take_records(dc);
        draw_hud_heading_modes(g, 800, 600);
        Drawn d;
        for (gfx::DrawRecord& r : gfx::dc_take_records(dc))
            if (r.op != "reset_clip") d.records.push_back(std::move(r));
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
        return d;
    }
    // The texts anchored at (x, y), in drawing order.
    std::vector<std::string> texts_at(float x, float y) const {
        // Exact float comparison works here because 800 x 600 makes the transform's scale 1: an
        // anchor given as whole design units comes back unchanged.
        std::vector<std::string> out;
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.points[0].x == x && r.points[0].y == y) out.push_back(r.text);
        return out;
    }
    // The first record with this text, or null. The pointer leads into this object's own list, so
    // keep the Drawn in a variable while the record is read; on a temporary, only a test against
    // null in the same expression is sound.
    const gfx::DrawRecord* text(const std::string& s) const {
        for (const gfx::DrawRecord& r : records)
            if (r.op == "text" && r.text == s) return &r;
        return nullptr;
    }
    // The figures of one kind whose first point is (x, y).
    int count(const std::string& op, float x, float y) const {
        // Unlike the text search this allows 1e-3 on each axis, since some of the points looked
        // for come from a square root or a division. Records without points are skipped before the
        // first one is read.
        int n = 0;
        for (const gfx::DrawRecord& r : records)
            if (r.op == op && !r.points.empty() && std::fabs(r.points[0].x - x) < 1e-3f &&
                std::fabs(r.points[0].y - y) < 1e-3f)
                ++n;
        return n;
    }
    int count(const std::string& op) const {
        int n = 0;
        for (const gfx::DrawRecord& r : records) n += r.op == op;
        return n;
    }
};

// One comparison then covers presence, number and drawing order: two texts at one anchor give
// "PULL UP|WINDSHEAR", and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& t : v) s += (s.empty() ? "" : "|") + t;
    return s;
}

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace hud_heading_modes_test

using namespace hud_heading_modes_test;

TEST(HudHeadingModes, HeadingReadoutSelectedHeadingAndCourse) {
    struct Case {
        int32_t use_a;
        float a, b;
        int32_t timer, course;
        // Headings are rounded to whole degrees without wrapping: 359.6 reads 360 and 0.2 reads
        // 000. A heading of -1 gives dashes, while -2 or a NaN removes the readout. The value
        // comes from a or b as use_a says, so the other one in the row must have no effect.
        const char* heading;   // "" nothing
        // The selected heading and course need the timer running and a course of 0 or more. Course
        // 0 is a real course, shown as 000; -1 hides both lines, even the heading of 45.
        bool hdg_crs;
    } cases[] = {
        {1, 359.6f, 10.0f, 0, 0, "H 360", false}, {0, 359.6f, 12.4f, 1, 7, "H 012", true},
        {1, -1.0f, 10.0f, 1, -1, "H ---", false}, {1, -2.0f, 10.0f, 0, 0, "", false},
        {0, 5.0f, kNan, 0, 0, "", false},          {1, 0.2f, 0.0f, 1, 0, "H 000", true},
    };
    for (const Case& c : cases) {
        g_hgs.heading_use_a = c.use_a;
        g_hgs.heading_a_deg = c.a;
        g_hgs.heading_b_deg = c.b;
        g_hgs_mode_ann_timer = c.timer;
        g_hgs.mcp_course_deg = c.course;
        g_hgs.mcp_heading_deg = 45;
        const Drawn d = Drawn::draw();
        EXPECT_EQ(joined(d.texts_at(400, 69)), c.heading) << c.a << " / " << c.b;
        if (*c.heading) {
            EXPECT_EQ(d.text(c.heading)->align, gfx::kAlignCentreTop);
            EXPECT_FLOAT_EQ(d.text(c.heading)->font_size, 14.0f);
        }
        EXPECT_EQ(joined(d.texts_at(141, 477)), c.hdg_crs ? "HDG 045" : "") << c.course;
        EXPECT_EQ(joined(d.texts_at(141, 501)), c.hdg_crs ? "CRS " + std::string(c.course ? "007" : "000") : "");
    }
}

// The central warnings share one slot by priority; a warning that took it hides the next call's heading
// reference text.
TEST(HudHeadingModes, CentralWarningsByPriorityAndTheReferenceTextGivesWay) {
    struct Case {
        int32_t mode;
        uint8_t pull_up, windshear, speedbrake, max_brakes, overrun;
        // Mode changes the priority. With windshear and speedbrake both set, modes 0 and 2 show
        // WINDSHEAR but mode 1 shows SPEEDBRAKE. Mode 3 suppresses PULL UP and WINDSHEAR and shows
        // MAX REVERSE, which an overrun without maximum brakes does not bring up. In mode 2 the
        // same pair gives GO AROUND, ahead of the speedbrake. PULL UP stands apart: it is drawn
        // together with WINDSHEAR at the same anchor.
        const char* shown;
        // PULL UP alone leaves the latch at 0, so it does not hide the reference text in the next
        // picture.
        int32_t latch;
    } cases[] = {
        {0, 0, 1, 1, 0, 0, "WINDSHEAR", 1},          {2, 0, 1, 1, 0, 0, "WINDSHEAR", 1},
        {1, 0, 1, 1, 0, 0, "SPEEDBRAKE", 1},         {0, 1, 1, 0, 0, 0, "PULL UP|WINDSHEAR", 1},
        {0, 1, 0, 0, 0, 0, "PULL UP", 0},            {3, 1, 1, 0, 1, 1, "MAX REVERSE", 1},
        {3, 0, 0, 0, 0, 1, "", 0},                   {0, 0, 0, 0, 1, 1, "MAX REVERSE", 1},
        {2, 0, 0, 1, 1, 1, "GO AROUND", 1},          {0, 0, 0, 0, 0, 0, "", 0},
    };
    g_hgs_true_ref_ann = 1;
    g_hgs.heading_use_a = 0;
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.pull_up = c.pull_up;
        g_hgs.windshear = c.windshear;
        g_hgs.speedbrake_alert = c.speedbrake;
        g_hgs.raas_max_brakes = c.max_brakes;
        g_hgs.raas_overrun = c.overrun;
        // Cleared for each case, otherwise a warning from the case before would already hide the
        // reference text in the first picture.
        g_hud_warning_latch = 0;
        const Drawn first = Drawn::draw();
        EXPECT_EQ(joined(first.texts_at(400, 96)), c.shown) << "mode " << c.mode;
        EXPECT_EQ(g_hud_warning_latch, c.latch) << c.shown;
        EXPECT_EQ(joined(first.texts_at(400, 88)), "MAG");   // drawn before this call's warnings
        // The inputs are unchanged; only the latch left by the first picture can make the
        // difference.
        const Drawn second = Drawn::draw();
        EXPECT_EQ(joined(second.texts_at(400, 88)), c.latch ? "" : "MAG") << c.shown;
    }
    g_hgs.heading_use_a = 1;
    g_hgs.windshear = 0;
    g_hgs.speedbrake_alert = 0;
    g_hgs.raas_max_brakes = g_hgs.raas_overrun = g_hgs.pull_up = 0;
    // This picture is discarded. The one that is checked then starts from the latch left by a
    // picture without warnings.
    Drawn::draw();
    EXPECT_EQ(joined(Drawn::draw().texts_at(400, 88)), "TRU");
}

TEST(HudHeadingModes, RunwayLengthFlashesOnlyWhenUnusualAndHigh) {
    struct Case {
        int32_t mode, metric, length;
        float ra;
        uint32_t tick;
        // 2000 m counts as short and 3000 m does not. The short length is steady at 400 ft and
        // flashes at 1000 ft, and also at -5000 ft, which is not taken as low. The ticks fit
        // halves of 250 ms: 100 lies in the first, shown; 300 in the second, hidden; 749 at the
        // very end of the third, shown again. In feet 2000 m becomes 6561.7, rounded to 6562, and
        // 3000 m becomes 9843. A length of -1 shows nothing.
        const char* shown;
    } cases[] = {
        {2, 1, 2000, 1000.0f, 100, "LN 2000M"}, {2, 1, 2000, 1000.0f, 300, ""},
        {2, 1, 3000, 1000.0f, 300, "LN 3000M"}, {2, 1, 2000, 400.0f, 300, "LN 2000M"},
        {3, 0, 3000, 1000.0f, 300, "LN 9843"},  {2, 0, 2000, 1000.0f, 300, ""},
        {2, 0, 2000, 1000.0f, 749, "LN 6562"},  {2, 1, 2000, -5000.0f, 300, ""},
        {0, 1, 3000, 400.0f, 100, ""},          {2, 1, -1, 400.0f, 100, ""},
    };
    g_hgs_length_ann = 1;
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.units_metric = c.metric;
        g_hgs.runway_length_m = c.length;
        g_hgs.radio_alt_ft = c.ra;
        g_hgs_tick_ms = c.tick;
        EXPECT_EQ(joined(Drawn::draw().texts_at(606, 501)), c.shown) << c.length << " at " << c.ra << " tick " << c.tick;
    }
    g_hgs_length_ann = 0;
    g_hgs.radio_alt_ft = 400.0f;
    EXPECT_EQ(joined(Drawn::draw().texts_at(606, 501)), "");
}

TEST(HudHeadingModes, RunwayElevationRemainingRunwayAndToFrom) {
    g_hgs.mode = 2;
    g_hgs_elevation_ann = 1;
    // A negative elevation is a real one and keeps its sign. The value -1001 further down stands
    // for no elevation and removes the text.
    g_hgs.runway_elevation_ft = -12;
    g_hgs.mcp_course_deg = 90;
    g_hgs.approach_source = 6;
    g_hgs.to_from = 2;
    Drawn d = Drawn::draw();
    EXPECT_EQ(joined(d.texts_at(606, 477)), "ELV -12");
    EXPECT_EQ(joined(d.texts_at(256, 515)), "FROM");
    EXPECT_EQ(d.text("RWY "), nullptr);   // not in the air on AIII
    g_hgs.runway_elevation_ft = -1001;
    g_hgs.to_from = 1;
    d = Drawn::draw();
    EXPECT_EQ(joined(d.texts_at(606, 477)), "");
    EXPECT_EQ(joined(d.texts_at(256, 515)), "TO");

    g_hgs.mode = 3;   // rollout: the remaining runway in thousands and metres
    // 2045 is split into 2 and 045, two texts with their own anchors. The second part keeps its
    // leading zero, without which the pair would read 245. The digits are the same in both unit
    // settings; metric only adds the M.
    g_hgs.runway_remaining_m = 2045;
    for (int32_t metric : {0, 1}) {
        g_hgs.units_metric = metric;
        d = Drawn::draw();
        EXPECT_EQ(joined(d.texts_at(589, 227)), "RWY ");
        EXPECT_EQ(joined(d.texts_at(552, 250)), "2");
        EXPECT_EQ(joined(d.texts_at(579, 252)), "045");
        EXPECT_EQ(joined(d.texts_at(589, 252)), metric ? "M" : "");
        // to_from is still 1 from the step before, so it is the change to mode 3 that removes the
        // TO.
        EXPECT_EQ(joined(d.texts_at(256, 515)), "");
        EXPECT_EQ(joined(d.texts_at(606, 477)), "");
    }
    g_hgs.runway_remaining_m = -1;
    EXPECT_EQ(Drawn::draw().text("RWY "), nullptr);
}

TEST(HudHeadingModes, DistancesMarkerAndApproachSource) {
    struct Case {
        int32_t mode;
        uint8_t on_ground;
        int32_t label;
        float dme, waypoint;
        // 5.5 and 12.34 keep one decimal, while 99.95 and 99.96 are already shown as 100. A DME of
        // exactly -1 keeps its label and shows dashes; anything below takes label and value away.
        // Label 1 reads DME, 2 reads DTT and 0 hides both. A waypoint distance of 0, a negative
        // one or a NaN gives dashes. Mode 2 drops the route distance but keeps the DME, and mode 1
        // or being on the ground drops both.
        const char *dme_label, *dme_value, *route;
    } cases[] = {
        {0, 0, 1, 5.5f, 99.96f, "DME", "5.5", "100 NM"},  {4, 0, 2, -1.0f, 0.0f, "DTT", "---", "--- NM"},
        {0, 0, 1, 99.95f, 12.34f, "DME", "100", "12.3 NM"}, {2, 0, 1, 12.0f, 5.0f, "DME", "12.0", ""},
        {1, 0, 1, 12.0f, 5.0f, "", "", ""},               {0, 1, 1, 12.0f, 5.0f, "", "", ""},
        {0, 0, 0, 12.0f, kNan, "", "", "--- NM"},          {0, 0, 1, -1.5f, -3.0f, "", "", "--- NM"},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.on_ground = c.on_ground;
        g_hgs.distance_label = c.label;
        g_hgs.dme_nm = c.dme;
        g_hgs.waypoint_distance_nm = c.waypoint;
        const Drawn d = Drawn::draw();
        EXPECT_EQ(joined(d.texts_at(221, 453)), c.dme_label) << c.dme;
        EXPECT_EQ(joined(d.texts_at(317, 451)), c.dme_value) << c.dme;
        EXPECT_EQ(joined(d.texts_at(640, 525)), c.route) << c.waypoint;
        // A DME below its missing value shows the DME flag instead, in every mode.
        EXPECT_EQ(joined(d.texts_at(237, 454)), c.dme < -1.0f ? "DME" : "") << c.dme;
        EXPECT_EQ(d.count("rectangle", 219, 445), c.dme < -1.0f ? 1 : 0);
    }
    struct Source {
        int32_t mode, source, marker;
        // Mode 1 names the source but hides the marker beacon, and mode 5 hides both. Source 8 and
        // marker 4 have no text and must draw nothing, even in mode 0, where the other values do
        // show.
        const char *text, *beacon;
    } sources[] = {
        {0, 1, 1, "ILS1", "OM"}, {4, 4, 2, "GLS2", "MM"}, {2, 7, 3, "VOR/ILS", "IM"},
        {1, 5, 3, "VOR1", ""},   {5, 1, 1, "", ""},       {0, 8, 4, "", ""},
    };
    for (const Source& s : sources) {
        g_hgs.mode = s.mode;
        g_hgs.approach_source = s.source;
        g_hgs.marker_beacon = s.marker;
        const Drawn d = Drawn::draw();
        EXPECT_EQ(joined(d.texts_at(220, 489)), s.text) << s.source << " in mode " << s.mode;
        EXPECT_EQ(joined(d.texts_at(400, 149)), s.beacon) << s.marker << " in mode " << s.mode;
    }
}

TEST(HudHeadingModes, VerticalPathScalePinsAndFlags) {
    struct Case {
        int32_t mode;
        float v;
        int scale;       // 1: the scale with its diamond
        // The middle is 518 and 400 moves the diamond by 35, so 200 gives 518 + 17.5 = 535.5. From
        // 400 on it is pinned at 483 or 553, and the amount is written at that end without its
        // sign; the limit itself already gets its number. Positive infinity is pinned like a large
        // deviation and printed as inf. -40000 replaces the scale by the flag, while a NaN draws
        // neither.
        float diamond_y; // the diamond's top point
        const char *upper, *lower;
        bool flag;
    } cases[] = {
        {0, -600.0f, 1, 483.0f, "600", "", false}, {4, 600.0f, 1, 553.0f, "", "600", false},
        {0, 200.0f, 1, 535.5f, "", "", false},     {0, -400.0f, 1, 483.0f, "400", "", false},
        {0, kInf, 1, 553.0f, "", "inf", false},    {0, -40000.0f, 0, 0.0f, "", "", true},
        {2, -600.0f, 0, 0.0f, "", "", false},      {0, kNan, 0, 0.0f, "", "", false},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.vnav_path_dev = c.v;
        const Drawn d = Drawn::draw();
        EXPECT_EQ(d.count("lines", 540, 487), c.scale) << c.v;
        EXPECT_EQ(d.count("line", 540, 522), c.scale) << c.v;
        EXPECT_EQ(d.count("polygon", 557, c.diamond_y), c.scale) << c.v;
        EXPECT_EQ(joined(d.texts_at(570, 475)), c.upper) << c.v;
        EXPECT_EQ(joined(d.texts_at(570, 569)), c.lower) << c.v;
        EXPECT_EQ(d.count("rectangle", 538, 487), c.flag ? 1 : 0) << c.v;
        EXPECT_EQ(joined(d.texts_at(549, 521)), c.flag ? "T" : "") << c.v;
    }
}

// The dots show from -120, the pointer from -119; below -120 the glideslope flag names G/S or G/P. The pointer
// flashes on the 18 Hz tick while the captain's excessive deviation alert is on.
TEST(HudHeadingModes, GlideslopeScalePointerAndFlag) {
    struct Case {
        int32_t mode, source;
        float gs;
        uint8_t alert;
        // The tick matters only with the alert on: 15 shows the pointer and 14 hides it, while the
        // dots stay in both. With the alert off, tick 0 shows it.
        double tick;
        int dots, pointer;
        const char* flag;
    } cases[] = {
        {0, 1, -120.0f, 0, 0, 4, 0, ""},  {0, 1, -119.0f, 0, 0, 4, 1, ""}, {0, 3, 119.0f, 1, 15, 4, 1, ""},
        {0, 3, 0.0f, 1, 14, 4, 0, ""},    {0, 1, -121.0f, 0, 0, 0, 0, "S"}, {0, 1, -122.0f, 0, 0, 0, 0, "P"},
        {4, 1, -121.0f, 0, 0, 0, 0, "S"}, {1, 1, -122.0f, 0, 0, 0, 0, ""}, {0, 5, 10.0f, 0, 0, 0, 0, ""},
        {0, 2, kInf, 0, 0, 4, 0, ""},     {0, 2, kNan, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.approach_source = c.source;
        g_hgs.gs_dev = c.gs;
        g_gs_excess[0] = c.alert;
        g_tok_tick18.value.n = c.tick;
        const Drawn d = Drawn::draw();
        int dots = 0;
        // The dots lie 18 and 36 units above and below 299, and the recorded first point of an
        // ellipse is its rightmost one, at the height of its centre.
        for (float y : {263.0f, 281.0f, 317.0f, 335.0f}) dots += d.count("ellipse", 642, y);   // from the right
        EXPECT_EQ(dots, c.dots) << c.gs;
        EXPECT_EQ(d.count("rectangle", 635, 297), c.dots ? 1 : 0) << c.gs;
        // 119 is full deflection and moves the pointer 40 units from 294, so -119 puts its first
        // point at 254 and 119 at 334. Where no pointer is expected it is looked for at 294,
        // because k is not finite in the last two cases and could not be compared.
        const float k = c.gs / 119.0f * 40.0f;
        EXPECT_EQ(d.count("polygon", 622, 294 + (c.pointer ? k : 0)), c.pointer) << c.gs << " tick " << c.tick;
        // The flag is two texts, a G above and an S or P below. -121 gives the S and -122 the P,
        // so the two values are distinct codes and not one range.
        EXPECT_EQ(joined(d.texts_at(641, 315)), c.flag) << c.gs << " mode " << c.mode;
        EXPECT_EQ(joined(d.texts_at(641, 285)), *c.flag ? "G" : "");
        EXPECT_EQ(d.count("rectangle", 633, 275), *c.flag ? 1 : 0);
    }
}

TEST(HudHeadingModes, ModeAnnunciationsAndTheirChangeBoxes) {
    struct Case {
        int32_t mode, thrust, pitch, pitch_armed, roll, roll_armed, afds, cws_p, cws_r;
        // One change flag per field, in the order thrust, pitch, roll, AFDS, CWS pitch, CWS roll.
        // The same order holds for the box counts at the end of the row, apart from the extra tall
        // AFDS box.
        int32_t boxes[kHgsFmaFields];
        const char *t, *p, *pa, *r, *ra, *afds_text, *second, *third;
        // A box does not depend on its text: thrust 9 has no text and is still boxed, as are the
        // fields at 0 in mode 1. The two CWS boxes do need a value other than 0. Mode 2 hides the
        // pitch and roll texts with their boxes. AFDS 7 fills two rows with NO and AUTOLAND, so
        // its box is the tall one at 613 and CWS P gives way with its own box, while CWS R stays
        // in the third row.
        int box_thrust, box_pitch, box_roll, box_afds, box_afds_tall, box_cws_p, box_cws_r;
    } cases[] = {
        {0, 4, 8, 5, 3, 1, 2, 1, 2, {1, 1, 1, 1, 1, 1},
         "FMC SPD", "VNAV PTH", "G/S", "LNAV", "VOR/LOC", "CMD", "CWS P", "CWS R", 1, 1, 1, 1, 0, 1, 1},
        {2, 1, 8, 5, 3, 1, 7, 1, 2, {0, 1, 1, 1, 1, 0},
         "N1", "", "", "", "", "NO", "AUTOLAND", "CWS R", 0, 0, 0, 0, 1, 0, 0},
        {4, 9, 11, 9, 6, 10, 8, 3, 3, {1, 1, 0, 0, 1, 1},
         "", "G/S", "", "BCRS", "LNAV ROLLOUT", "AUTOPILOT", "", "", 1, 1, 0, 0, 0, 1, 1},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, {1, 1, 1, 1, 1, 1},
         "", "", "", "", "", "", "", "", 1, 1, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.fma_thrust = c.thrust;
        g_hgs.fma_pitch = c.pitch;
        g_hgs.fma_pitch_armed = c.pitch_armed;
        g_hgs.fma_roll = c.roll;
        g_hgs.fma_roll_armed = c.roll_armed;
        g_hgs.fma_afds = c.afds;
        g_hgs.fma_cws_pitch = c.cws_p;
        g_hgs.fma_cws_roll = c.cws_r;
        for (int i = 0; i < kHgsFmaFields; ++i) g_hgs_fma_change_box[i] = c.boxes[i];
        const Drawn d = Drawn::draw();
        const std::string name = "mode " + std::to_string(c.mode) + " afds " + std::to_string(c.afds);
        EXPECT_EQ(joined(d.texts_at(146, 61)), c.t) << name;
        EXPECT_EQ(joined(d.texts_at(546, 61)), c.p) << name;
        EXPECT_EQ(joined(d.texts_at(546, 81)), c.pa) << name;
        EXPECT_EQ(joined(d.texts_at(254, 61)), c.r) << name;
        EXPECT_EQ(joined(d.texts_at(254, 81)), c.ra) << name;
        EXPECT_EQ(joined(d.texts_at(654, 61)), c.afds_text) << name;
        EXPECT_EQ(joined(d.texts_at(654, 81)), c.second) << name;
        EXPECT_EQ(joined(d.texts_at(654, 101)), c.third) << name;
        EXPECT_EQ(d.count("rectangle", 109, 52), c.box_thrust) << name;
        EXPECT_EQ(d.count("rectangle", 504, 52), c.box_pitch) << name;
        EXPECT_EQ(d.count("rectangle", 212, 52), c.box_roll) << name;
        EXPECT_EQ(d.count("rectangle", 610, 52), c.box_afds) << name;
        EXPECT_EQ(d.count("rectangle", 613, 52), c.box_afds_tall) << name;
        EXPECT_EQ(d.count("rectangle", 627, 72), c.box_cws_p) << name;
        EXPECT_EQ(d.count("rectangle", 627, 92), c.box_cws_r) << name;
        if (*c.t) {
            EXPECT_EQ(d.text(c.t)->align, gfx::kAlignCentre);
        }
    }
}

// The dial's needle from its centre at (592, 113): 0 at the upper left, 15 to the right, 5 straight up.
TEST(HudHeadingModes, AngleOfAttackDialNeedleIndicatorAndBand) {
    struct Case {
        int32_t mode;
        float aoa;
        // Each unit turns the needle 9 degrees clockwise from the upper left: 5 gives 45 degrees,
        // straight up, 15 gives 135, to the right, and 25 gives 225, straight down. The needle is
        // 19 long, hence 592 + 19 = 611. A tip_x of 0 marks a case without a dial.
        float tip_x, tip_y;   // the needle's end; the needle is absent when the dial is
        float flaps;
        // The band is a second arc, present at flaps 15 and 30 but not at 25. At 29.4 it is absent
        // too, so the angle is not rounded to the nearest setting first.
        int band;
    } cases[] = {
        {0, 15.0f, 611.0f, 113.0f, 15.0f, 1}, {2, 5.0f, 592.0f, 94.0f, 25.0f, 0},
        {5, 25.0f, 592.0f, 132.0f, 30.0f, 1}, {4, 15.0f, 611.0f, 113.0f, 29.4f, 0},
        {1, 15.0f, 0, 0, 30.0f, 0},           {0, -180.0f, 0, 0, 30.0f, 0},
    };
    g_hgs.aoa_indicator = 10.0f;
    g_hgs.aoa_limit = 12.0f;
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.aoa_deg = c.aoa;
        g_hgs.flap_angle_deg = c.flaps;
        const Drawn d = Drawn::draw();
        const bool dial = c.tip_x != 0;
        const gfx::DrawRecord* needle = nullptr;
        for (const gfx::DrawRecord& r : d.records)
            if (r.op == "line" && r.points[0].x == 592.0f && r.points[0].y == 113.0f) needle = &r;
        // This must stop the test on a mismatch, since the needle's end is read through the
        // pointer below.
        ASSERT_EQ(needle != nullptr, dial) << c.aoa << " mode " << c.mode;
        EXPECT_EQ(d.count("arc", 592 - 24 * std::sqrt(0.5f), 113 - 24 * std::sqrt(0.5f)), dial ? 1 : 0);   // from 0
        if (!dial) continue;
        EXPECT_NEAR(needle->points[1].x, c.tip_x, 1e-3) << c.aoa;
        EXPECT_NEAR(needle->points[1].y, c.tip_y, 1e-3) << c.aoa;
        EXPECT_EQ(d.count("arc"), 1 + c.band) << c.flaps;
        // The indicator's triangle points at 10 on radius 24: the angle 45 degrees.
        EXPECT_EQ(d.count("polygon", 592 + 24 * std::sqrt(0.5f), 113 - 24 * std::sqrt(0.5f)), 1);
        char value[16];
        std::snprintf(value, sizeof value, "%.1f", double(c.aoa));
        EXPECT_EQ(joined(d.texts_at(584, 122)), value);
    }
}

TEST(HudHeadingModes, FailureFlagsAndFmcSource) {
    struct Case {
        int32_t mode;
        uint8_t fcc_a, irs_not_nav;
        int32_t transfer;
        uint8_t source_switch, failed_l, failed_r;
        // FD needs the FCC inoperative and shows in modes 0 and 1 but not in 2. AOA follows
        // irs_not_nav, though not in mode 1, where the dial is not drawn either. ATT2 appears for
        // transfer position 2 only, and mode 2 does not hide it.
        bool fd, aoa, att2;
        // Switch 1 gives FMC L and 2 gives FMC R. A failure on the side that is not selected
        // leaves the text: switch 1 with the right one failed still reads FMC L.
        const char* fmc;
    } cases[] = {
        {0, 0, 1, 2, 1, 0, 0, true, true, true, "FMC L"},   {1, 0, 1, 1, 2, 0, 0, true, false, false, "FMC R"},
        {2, 0, 0, 2, 2, 0, 1, false, false, true, ""},      {5, 1, 1, 0, 0, 1, 0, false, true, false, ""},
        {4, 1, 0, 0, 1, 0, 1, false, false, false, "FMC L"},
    };
    for (const Case& c : cases) {
        g_hgs.mode = c.mode;
        g_hgs.fcc_a_operational = c.fcc_a;
        g_hgs.irs_not_nav = c.irs_not_nav;
        g_hgs.irs_transfer = c.transfer;
        FMC_Switch_Status = c.source_switch;
        g_fmc_failed[0] = c.failed_l;
        g_fmc_failed[1] = c.failed_r;
        const Drawn d = Drawn::draw();
        EXPECT_EQ(joined(d.texts_at(620, 183)), c.fd ? "FD" : "") << c.mode;
        EXPECT_EQ(d.count("rectangle", 602, 171), c.fd ? 1 : 0);
        EXPECT_EQ(joined(d.texts_at(650, 219)), c.aoa ? "AOA" : "") << c.mode;
        EXPECT_EQ(d.count("rectangle", 632, 210), c.aoa ? 1 : 0);
        EXPECT_EQ(joined(d.texts_at(630, 470)), c.att2 ? "ATT2" : "");
        EXPECT_EQ(joined(d.texts_at(640, 540)), c.fmc) << int(c.source_switch);
    }
}

// Whatever the record holds, nothing is drawn at a point that is not a number and no figure is refused, and
// the part leaves the design transform behind.
TEST(HudHeadingModes, NonFiniteValuesDrawNoBrokenFigure) {
    // 3e38 is still finite as a float but overflows once it is scaled: times 1.25 it passes the
    // largest float, about 3.4e38. It therefore covers values that a check for finiteness on the
    // input alone would let through.
    for (float bad : {kNan, kInf, -kInf, 3e38f}) {
        g_hgs.mode = 0;
        g_hgs.approach_source = 1;
        g_hgs.gs_dev = g_hgs.vnav_path_dev = g_hgs.aoa_deg = g_hgs.aoa_indicator = g_hgs.aoa_limit = bad;
        g_hgs.dme_nm = g_hgs.waypoint_distance_nm = g_hgs.heading_a_deg = g_hgs.heading_b_deg = bad;
        g_hgs.flap_angle_deg = g_hgs.radio_alt_ft = bad;
        g_hgs.distance_label = 1;
        g_hgs_mode_ann_timer = 1;
        // 1000 x 750 makes the scale 1.25 both ways, so a transform reset to plain pixels would
        // show in the corner check below.
        gfx::Dc dc = gfx::create_surface_dc(1000, 750);
        gfx::dc_start_recording(dc);
        gfx::Graphics g = gfx::graphics_from_dc(dc);
        hud_design_transform(g, 1000, 750);
        draw_hud_heading_modes(g, 1000, 750);
        for (const gfx::DrawRecord& r : gfx::dc_take_records(dc)) {
            EXPECT_TRUE(r.ok) << r.op << " " << r.text << " with " << bad;
            for (const gfx::PointF& p : r.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << r.op;
        }
        // Read after the drawing: the design corner must still map to the surface's corner, or
        // whatever is drawn next on this graphics would be misplaced.
        const gfx::PointF corner = gfx::transform_point(g, {800, 600});
        EXPECT_FLOAT_EQ(corner.x, 1000.0f);
        EXPECT_FLOAT_EQ(corner.y, 750.0f);
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
    }
}
