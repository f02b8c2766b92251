// The standby instrument's picture on the recording backend at its design size (460 x 470, one pixel a unit):
// what each state shows, the tapes' drums, the attitude, the approach scales, the heading arc and the baro.
#include "hud/isfd_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <string>
#include <vector>

#include "displays/display_unit.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "fmc/path/runway_lookup_records.h"
#include "hud/isfd_state.h"
#include "platform/gfx.h"
#include "sim/altimeter_mirror.h"
#include "sim/sim_mirror.h"
#include "support/golden.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"

namespace isfd_draw_test {

namespace gfx = plat::gfx;
using gfx::DrawRecord;

// The size, the palette and the draw_isfd call all go by this index, so a test that draws another
// unit must change all three together.
constexpr int kUnit = 6;
constexpr double kPi = 3.14159265358979323846;

// Writes the numeric member of the token's value. The record is used without a null check, so the
// token must be one that has a record.
void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

// Each test gets its own recording surface and a unit size equal to the design's, so recorded
// points can be compared with design coordinates directly. The instrument's inputs are globals: a
// case calls operating() for a known start, changes what it is about, then calls draw() and
// searches the records.
class IsfdDraw : public ::testing::Test {
protected:
    gfx::Dc dc = nullptr;
    gfx::Graphics g = nullptr;

    void SetUp() override {
        g_du_width[kUnit] = 460;
        g_du_height[kUnit] = 470;
        dc = gfx::create_surface_dc(460, 470);
        // Recording starts before the graphics object is made, so the clear below already runs
        // with it on; draw() discards whatever that leaves in the records.
        gfx::dc_start_recording(dc);
        g = gfx::graphics_from_dc(dc);
        gfx::graphics_clear(g, colour(0));
    }
    void TearDown() override {
        // The graphics object was made from the surface, so it goes first.
        gfx::graphics_delete(g);
        gfx::delete_dc(dc);
    }
    // Goes through the unit's own palette to the ARGB value that the records carry. The tests can
    // then name palette entries, and a changed colour value does not break them.
    static uint32_t colour(int entry) { return du_palette_argb(g_display_units[kUnit].palette[entry]); }

    // Operating level at 250 kt and 10,000 ft, heading 123 from a navigating IRS, data valid.
    static void operating() {
        // Only the values listed here are written. A case that depends on another global, such as
        // the approach mode or a source, has to set it itself.
        g_isfd.state = kIsfdOperating;
        g_isfd.failed = 0;
        g_irs_state[0] = IrsState::kNavigating;
        g_irs_heading = 123.0;
        set_token(kTokPitch, 0.0);
        set_token(kTokBank, 0.0);
        g_tok_cas.value.n = 250.0;
        // Slot 3 is the altitude this instrument shows; the altitude cases change the same slot.
        g_indicated_altitude[3].value = 10000.0;
    }
    std::vector<DrawRecord> draw() {
        // The first take throws away what was recorded before, be it the clear in SetUp or the
        // previous case's picture. Without it the counts in the loops would add up over the cases.
        gfx::dc_take_records(dc);
        draw_isfd(g, kUnit);
        return gfx::dc_take_records(dc);
    }
};

// Matches the whole text, so "A" does not find "ATT". The pointers lead into rs, which must
// outlive the result.
std::vector<const DrawRecord*> texts(const std::vector<DrawRecord>& rs, const std::string& text) {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : rs)
        if (r.op == "text" && r.text == text) out.push_back(&r);
    return out;
}
// The text drawn with its anchor at (x, y), or null.
const DrawRecord* text_at(const std::vector<DrawRecord>& rs, const std::string& text, float x, float y) {
    for (const DrawRecord* r : texts(rs, text))
        if (std::fabs(r->points[0].x - x) < 0.05f && std::fabs(r->points[0].y - y) < 0.05f) return r;
    return nullptr;
}
// The texts anchored at x, top to bottom.
std::vector<std::string> column(const std::vector<DrawRecord>& rs, float x, float font_size) {
    // The y comes first in the pair so that sorting orders by height, smallest y at the top. The
    // font size is part of the filter to tell texts apart that share an x.
    std::vector<std::pair<float, std::string>> found;
    for (const DrawRecord& r : rs)
        if (r.op == "text" && std::fabs(r.points[0].x - x) < 0.05f && std::fabs(r.font_size - font_size) < 0.01f)
            found.push_back({r.points[0].y, r.text});
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
}
int count(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb) {
    int n = 0;
    for (const DrawRecord& r : rs) n += r.op == op && r.argb == argb;
    return n;
}
// Keeps the drawing order, which the diamond tests rely on to tell the lateral diamond from the
// vertical one. The pointers lead into rs, as with texts().
std::vector<const DrawRecord*> of(const std::vector<DrawRecord>& rs, const std::string& op, uint32_t argb) {
    std::vector<const DrawRecord*> out;
    for (const DrawRecord& r : rs)
        if (r.op == op && r.argb == argb) out.push_back(&r);
    return out;
}
bool has_text(const std::vector<DrawRecord>& rs, const std::string& text) { return !texts(rs, text).empty(); }

// Each column stands for one element that a state may show. Whenever a state draws, it has either
// the tapes or their flags, never both, and only kIsfdOperating has the heading. The bare 8 at the
// end must draw nothing, like kIsfdOff.
TEST_F(IsfdDraw, EachStateShowsItsMessagesTapesAndHeading) {
    struct Case {
        int32_t state;
        bool drawn, att_box, att_rst, countdown, tapes, flags, heading;
    } cases[] = {
        {kIsfdOff, false, false, false, false, false, false, false},
        {kIsfdPowerUpTest, false, false, false, false, false, false, false},
        {kIsfdAligning, true, true, false, true, false, true, false},
        {kIsfdAligningLate, true, true, false, true, true, false, false},
        {kIsfdAttitudeReset, true, false, true, false, true, false, false},
        {kIsfdOperating, true, false, false, false, true, false, true},
        {kIsfdReinit, true, false, false, true, true, false, false},
        {kIsfdReinitFailed, true, false, true, false, true, false, false},
        {8, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        operating();
        g_isfd.state = c.state;
        // 360 / 18 = 20, the "INIT 20s" looked for below. It is set for every state, so a state
        // without a countdown must ignore it.
        g_isfd.align_countdown = 360;
        const auto rs = draw();
        EXPECT_EQ(!rs.empty(), c.drawn);
        EXPECT_EQ(has_text(rs, "ATT"), c.att_box);
        EXPECT_EQ(has_text(rs, "ATT:RST"), c.att_rst);
        EXPECT_EQ(has_text(rs, "INIT 20s"), c.countdown);
        EXPECT_EQ(has_text(rs, "260"), c.tapes);   // the speed tape's label above 250
        EXPECT_EQ(has_text(rs, "S") && has_text(rs, "A"), c.flags);
        // Heading labels are in tens of degrees: at heading 123 the label 12 stands 3 degrees left
        // of the lubber line.
        EXPECT_EQ(has_text(rs, "12"), c.heading);
        // The aircraft symbol's wings come with the attitude only.
        int wings = 0;
        // A wing is recognised by its six points, which sets it apart from other polygons in the
        // same colour, such as the three-point lubber mark.
        for (const DrawRecord* r : of(rs, "polygon", colour(1))) wings += r->points.size() == 6;
        EXPECT_EQ(wings, c.state == kIsfdOperating ? 2 : 0);
    }
}

TEST_F(IsfdDraw, FailedDataShowsTheFlagsInPlaceOfAttitudeAndTapes) {
    operating();
    // The state stays kIsfdOperating, so the failure token alone must bring up the flags.
    set_token(kTokAttitudeFailure, 1.0);
    const auto rs = draw();
    EXPECT_NE(text_at(rs, "ATT", 214, 118), nullptr);
    // The first element names std::tuple and so fixes the type of the whole list; the plain braces
    // after it convert to that type.
    for (auto [letter, x, y] : {std::tuple{"S", 34.f, 80.f}, {"P", 34.f, 118.f}, {"D", 34.f, 156.f},
                                {"A", 416.f, 80.f}, {"L", 416.f, 118.f}, {"T", 416.f, 156.f}})
        EXPECT_NE(text_at(rs, letter, x, y), nullptr) << letter;
    EXPECT_FALSE(has_text(rs, "260"));
    EXPECT_EQ(count(rs, "fill_polygon", colour(6)), 0);   // no sky
}

TEST_F(IsfdDraw, CountdownShowsWholeSecondsInTwoDigits) {
    struct Case {
        int32_t state, countdown;
        const char* text;
        float y;
    } cases[] = {
        {kIsfdReinit, 90, "INIT 05s", 118},   {kIsfdReinit, -1, "INIT 00s", 118},
        {kIsfdAligning, 1000, "INIT 56s", 318}, {kIsfdAligningLate, 1620, "INIT 90s", 318},
        {kIsfdReinit, 170, "INIT 09s", 118},
    };
    for (const Case& c : cases) {
        operating();
        g_isfd.state = c.state;
        g_isfd.align_countdown = c.countdown;
        const auto rs = draw();
        EXPECT_NE(text_at(rs, c.text, 214, c.y), nullptr) << c.text;
    }
}

// The tape moves 5 units a knot and its lowest mark is 30 kt. At 99.5 kt that mark lies 69.5 x 5 =
// 347.5 below the reading line at 250, hence 597.5. This is below the 470-unit surface, but the
// record still holds it. The ones drum has four rows in both cases; the tens and hundreds show a
// second row only while they roll.
TEST_F(IsfdDraw, AirspeedTapeAndDrums) {
    struct Case {
        double speed;
        std::vector<std::string> ones, tens, hundreds;
        std::vector<std::string> labels;   // the tape's, top to bottom
        float lowest_tick;                 // y of the tape's lowest mark
    } cases[] = {
        // Parked: drawn as 30, labels 40 to 100 above the 30 tick on the readout's line.
        {0.0, {"2", "1", "0", "9"}, {"3"}, {"0"}, {"100", "80", "60", "40"}, 250},
        // Every drum rolling toward 100.
        {99.5, {"1", "0", "9", "8"}, {"0", "9"}, {"1", "0"}, {"160", "140", "120", "100", "80", "60", "40"}, 597.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        operating();
        g_tok_cas.value.n = c.speed;
        const auto rs = draw();
        EXPECT_EQ(column(rs, 44, 36.0f), c.ones);
        EXPECT_EQ(column(rs, 22, 36.0f), c.tens);
        EXPECT_EQ(column(rs, 0, 36.0f), c.hundreds);
        EXPECT_EQ(column(rs, 60, 25.2f), c.labels);
        // y grows downward, so the lowest mark has the largest y. The start value lies far above
        // the scale, so a tape without marks fails the comparison.
        float lowest = -1000;
        // Tape marks are the lines that end at x = 62 and start at 44 or further right; this
        // leaves out other lines in the same colour.
        for (const DrawRecord* r : of(rs, "line", colour(1)))
            if (r->points[1].x == 62.0f && r->points[0].x >= 44.0f) lowest = std::max(lowest, r->points[0].y);
        EXPECT_FLOAT_EQ(lowest, c.lowest_tick);
    }
    // The ones drum's rows at 99.5 sit half a digit down.
    operating();
    g_tok_cas.value.n = 99.5;
    EXPECT_NE(text_at(draw(), "9", 44, 268), nullptr);
}

// The ten-thousands place has three looks: digits from 10,000 ft on or while rolling toward it, a
// hatch of eight lines at 5000, and a minus sign without the hatch below zero.
TEST_F(IsfdDraw, AltitudeDrumsHatchAndSign) {
    struct Case {
        double altitude;
        std::vector<std::string> ten_thousands;
        bool hatch, minus;
    } cases[] = {
        {9990.0, {"2", "1"}, false, false},   // rolling, with its 0 and 9 rows blank
        {5000.0, {}, true, false},
        {-50.0, {}, false, true},
        {12340.0, {"1"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        operating();
        g_indicated_altitude[3].value = c.altitude;
        const auto rs = draw();
        EXPECT_EQ(column(rs, 376, 36.0f), c.ten_thousands);
        EXPECT_EQ(count(rs, "line", colour(9)), c.hatch ? 8 : 0);
        EXPECT_EQ(text_at(rs, "-", 374, 248) != nullptr, c.minus);
    }
    operating();
    g_indicated_altitude[3].value = 9990.0;
    const auto rs = draw();
    // The last drum counts in steps of 20 ft with rows 36 units apart. 9990 is halfway between
    // 9980 and 10,000, so the 80 sits 18 below the resting line at 248 and the 00 18 above it, at
    // 266 and 230. The hundreds and thousands roll along with it.
    EXPECT_EQ(column(rs, 400, 36.0f), (std::vector<std::string>{"1", "0", "9", "8"}));
    EXPECT_EQ(column(rs, 420, 32.4f), (std::vector<std::string>{"1", "0", "9", "8"}));
    EXPECT_EQ(column(rs, 464, 32.4f), (std::vector<std::string>{"20", "00", "80", "60"}));
    EXPECT_NE(text_at(rs, "80", 464, 266), nullptr);
    EXPECT_NE(text_at(rs, "00", 464, 230), nullptr);
    // Below sea level the drum shows the magnitude.
    operating();
    g_indicated_altitude[3].value = -40.0;
    // 40 is a whole row of the drum, so it rests on the line at 248, where the reading for +40
    // would be too.
    EXPECT_NE(text_at(draw(), "40", 464, 248), nullptr);
}

// Pitch is negative nose up. Up to 39 degrees the horizon divides the area into one sky and one
// ground polygon; at 40 either way a single rectangle fills it. The four red lines are the
// chevrons, present at 39 and 40 but not at 10 nose up or 30 nose down.
TEST_F(IsfdDraw, PitchFillsSkyAndGroundAndPointsChevronsBack) {
    struct Case {
        double pitch;
        int sky_rects, ground_rects, sky_polygons, red_lines;
    } cases[] = {
        {-40.0, 1, 0, 0, 4}, {40.0, 0, 1, 0, 4}, {-39.0, 0, 0, 1, 4}, {-10.0, 0, 0, 1, 0}, {30.0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        operating();
        set_token(kTokPitch, c.pitch);
        const auto rs = draw();
        EXPECT_EQ(count(rs, "fill_rectangle", colour(6)), c.sky_rects);
        EXPECT_EQ(count(rs, "fill_rectangle", colour(7)), c.ground_rects);
        EXPECT_EQ(count(rs, "fill_polygon", colour(6)), c.sky_polygons);
        // Sky and ground polygons come as a pair, so the one column serves both counts.
        EXPECT_EQ(count(rs, "fill_polygon", colour(7)), c.sky_polygons);
        EXPECT_EQ(count(rs, "line", colour(10)), c.red_lines);
    }
    // Nose up 40: the whole area above and below the centre is sky.
    operating();
    set_token(kTokPitch, -40.0);
    // Kept in a variable because of() returns pointers into it; with a temporary they would dangle
    // on the next line.
    const auto drawn = draw();
    const auto sky = of(drawn, "fill_rectangle", colour(6));
    ASSERT_EQ(sky.size(), 1u);
    // Only the extent is checked, whatever the order of the points. The rectangle may reach beyond
    // 54 to 390 but must cover that much.
    float top = 1e9f, bottom = -1e9f;
    for (const auto& p : sky[0]->points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    EXPECT_LE(top, 54.0f);
    EXPECT_GE(bottom, 390.0f);
}

TEST_F(IsfdDraw, BankTurnsTheLadderAboutTheCentre) {
    operating();
    set_token(kTokBank, 350.0);   // -10: the picture turns counter-clockwise
    const auto rs = draw();
    // The horizon's 600-unit line through the centre.
    const DrawRecord* horizon = nullptr;
    // Found by its length, as the ladder's other lines are shorter than 590. Pitch is 0 from
    // operating(), so the line passes through the centre at (214, 246).
    for (const DrawRecord* r : of(rs, "line", colour(1)))
        if (std::hypot(r->points[1].x - r->points[0].x, r->points[1].y - r->points[0].y) > 590) horizon = r;
    ASSERT_NE(horizon, nullptr);
    // With y downward a negative angle lifts the right end: 300 x sin(-10) = -52.1, so it is
    // expected at about (509.4, 193.9).
    const double a = -10.0 * kPi / 180.0;
    EXPECT_NEAR(horizon->points[1].x, 214 + 300 * std::cos(a), 0.05);
    EXPECT_NEAR(horizon->points[1].y, 246 + 300 * std::sin(a), 0.05);
}

// One dot is 50 units from the centre at (214, 246): 264 and 296 on one side, 164 and 196 on the
// other. The timer counts down, so 610 comes first in a running test, then 560, then 520.
TEST_F(IsfdDraw, NavTestSwingsTheDiamondsOneDotEachWayThenNone) {
    struct Case {
        int32_t countdown;
        bool shown;
        float x, y;   // the diamonds' centres
    } cases[] = {{520, true, 264, 296}, {560, true, 164, 196}, {610, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        operating();
        g_isfd.app_mode = 1;
        g_loc_source[0] = g_gs_source[0] = 1;
        set_token(kTokNav1Frequency, 0x1010);   // 110.10, a localizer
        g_mmr_test_timer[0] = c.countdown;
        const auto rs = draw();
        const auto diamonds = of(rs, "fill_polygon", colour(8));
        ASSERT_EQ(diamonds.size(), c.shown ? 2u : 0u);
        // The approach legend does not depend on the diamonds; it must also be there at 610, when
        // none is drawn.
        EXPECT_NE(text_at(rs, "APP", 70, 4), nullptr);
        if (!c.shown) continue;
        // A diamond's top has its centre's x and its left corner its centre's y, so one point of
        // each is enough. The lateral diamond is drawn first.
        EXPECT_FLOAT_EQ(diamonds[0]->points[1].x, c.x);   // the lateral one's top
        EXPECT_FLOAT_EQ(diamonds[1]->points[0].y, c.y);   // the vertical one's left
    }
}

// Lateral source 1 takes the receiver's needle, 2 the FMC's deviation and 0 gives no diamond.
// Deviations are drawn at 5/6 unit each: 24 gives 20 and -48 gives -40 from the centre at 214. In
// the third row both inputs are set and differ in sign, so using the wrong one shows.
TEST_F(IsfdDraw, ApproachScalesFollowTheirSourcesAndFlags) {
    struct Case {
        int32_t mode;
        uint8_t lat_source, loc_flag, gs_flag;
        double needle, fmc_dev;
        const char* legend;
        float lateral_x;   // 0: no lateral diamond
        bool loc_box, gs_box, vertical_scale;
    } cases[] = {
        {1, 1, 0, 0, 24, 0, "APP", 214 + 20, false, false, true},
        {2, 1, 0, 0, 24, 0, "BCRS", 214 - 20, false, false, false},   // back course: the needle reversed
        {1, 2, 0, 0, 24, -48, "APP", 214 - 40, false, false, true},   // the FMC's deviation
        {1, 1, 1, 1, 24, 0, "APP", 0, true, true, false},
        {1, 0, 0, 0, 24, 0, "APP", 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend);
        operating();
        g_isfd.app_mode = c.mode;
        g_loc_source[0] = c.lat_source;
        g_loc_flag[0] = c.loc_flag;
        g_gs_flag[0] = c.gs_flag;
        g_ian_lateral_dev_scaled = c.fmc_dev;
        set_token(kTokNav1Signal, 1.0);
        set_token(kTokNav1Code, 0x80);
        set_token(kTokNav1Needle, c.needle);
        const auto rs = draw();
        EXPECT_NE(text_at(rs, c.legend, 70, 4), nullptr);
        const auto diamonds = of(rs, "fill_polygon", colour(8));
        ASSERT_EQ(diamonds.size(), c.lateral_x ? 1u : 0u);
        if (c.lateral_x) {
            EXPECT_FLOAT_EQ(diamonds[0]->points[1].x, c.lateral_x);
        }
        EXPECT_EQ(text_at(rs, "LOC", 120, 372) != nullptr, c.loc_box);
        EXPECT_EQ(text_at(rs, "G", 328, 88) != nullptr, c.gs_box);
        // Each scale has four dots. A LOC flag replaces the lateral ones, while a missing source
        // leaves them: the last row still has 4 + 4 = 8. In back course the vertical scale is gone
        // without a flag, which leaves 4.
        EXPECT_EQ(count(rs, "ellipse", colour(1)), (c.loc_box ? 0 : 4) + (c.vertical_scale ? 4 : 0));
    }
}

// Besides the IRS state, the display test and the attitude-mode entries decide. In kAttitude a
// heading must have been entered, with -1 meaning none, and the timer must have run down to 0.
TEST_F(IsfdDraw, HeadingArcWhenTheIrsGivesAHeading) {
    struct Case {
        IrsState irs;
        int32_t display_test;
        double entered, att_timer;
        bool shown;
    } cases[] = {
        {IrsState::kOff, 3, -1, 0, true},   // the self-test's heading, 15
        {IrsState::kNavigating, 2, -1, 0, false},
        {IrsState::kRealigning, 0, -1, 0, true},
        {IrsState::kAttitude, 0, 200, 0, true},
        {IrsState::kAttitude, 0, 200, 5, false},
        {IrsState::kAttitude, 0, -1, 0, false},
        {IrsState::kAligning, 0, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.irs) * 10 + c.display_test);
        operating();
        g_irs_state[0] = c.irs;
        g_irs_display_test[0] = c.display_test;
        g_irs_att_heading = c.entered;
        g_irs_att_timer[0] = static_cast<int32_t>(c.att_timer);
        const auto rs = draw();
        // The HDG flag takes the arc's place, so its absence is the test for the arc.
        EXPECT_EQ(text_at(rs, "HDG", 216, 416) != nullptr, !c.shown);
    }
    // Self-test: 15 between the labels 1 and 2, five degrees each side of the lubber line.
    operating();
    g_irs_state[0] = IrsState::kOff;
    g_irs_display_test[0] = 3;
    const auto rs = draw();
    for (auto [label, angle] : {std::pair{"1", -5.0}, {"2", 5.0}}) {
        const auto t = texts(rs, label);
        const double a = angle * kPi / 180.0;
        bool found = false;
        // The same digit can also be on a drum, so one match at the right place on the arc is
        // enough. The arc has radius 258 about (214, 700): the label 1 is expected at about
        // (191.5, 443).
        for (const DrawRecord* r : t)
            found = found || (std::fabs(r->points[0].x - (214 + 258 * std::sin(a))) < 0.05 &&
                              std::fabs(r->points[0].y - (700 - 258 * std::cos(a))) < 0.05);
        EXPECT_TRUE(found) << label;
    }
    // The labels of multiples of 30 degrees are the larger.
    EXPECT_FLOAT_EQ(texts(rs, "3").at(0)->font_size, 36.0f);
    // 34 stands for 340 degrees, which is no multiple of 30, and is drawn at 0.8 of the size: 36 x
    // 0.8 = 28.8.
    EXPECT_FLOAT_EQ(texts(rs, "34").at(0)->font_size, 28.8f);
}

// With the standard setting, STD takes the usual place at the right and the preset moves left in
// smaller type.
TEST_F(IsfdDraw, BaroSettingInItsUnitsOrStandardWithThePreset) {
    struct Case {
        uint8_t std_flag, preset;
        int32_t hpa;
        const char* text;
        float x, y, size;
    } cases[] = {
        {0, 0, 1, "1013 HPA", 364, 8, 32.4f},
        {0, 0, 0, "29.92 IN", 364, 8, 32.4f},
        {1, 1, 1, "1013 HPA", 290, 14, 25.2f},
        {1, 1, 0, "30.01 IN", 290, 14, 25.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        operating();
        g_altimeter_mb[3] = 1013.25;
        g_altimeter_inhg[3] = 29.92;
        g_isfd.std_flag = c.std_flag;
        g_isfd.preselect_active = c.preset;
        // The preset is held in inches in either unit: 29.92 inHg is 1013.2 hPa, shown as 1013.
        // For the inches row it is 30.01, unlike the altimeter's 29.92, so that row passes only if
        // the preset is what is shown.
        g_isfd.preselect = c.hpa ? 29.92 : 30.01;
        g_isfd.baro_unit = c.hpa;
        const auto rs = draw();
        const DrawRecord* r = text_at(rs, c.text, c.x, c.y);
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->font_size, c.size);
        EXPECT_EQ(text_at(rs, "STD", 364, 4) != nullptr, c.std_flag != 0);
    }
}

// The flags looked for are the middle letters of SPD and ALT, or ATT. 1e300 is finite as a double
// but beyond the range of the float coordinates, so it must be flagged like an infinity.
TEST_F(IsfdDraw, NonFiniteValuesDrawTheirFlagsAndNoPointOutOfReach) {
    struct Case {
        int32_t token;   // 0: the airspeed, -1: the altitude
        double value;
        const char* flag;
    } cases[] = {
        {kTokPitch, NAN, "ATT"}, {kTokBank, INFINITY, "ATT"}, {0, NAN, "P"}, {-1, -INFINITY, "L"}, {-1, 1e300, "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Also puts back a good value where the previous case left a bad one, so that each flag
        // comes from its own input.
        operating();
        if (c.token > 0) {
            set_token(c.token, c.value);
        } else if (c.token == 0) {
            g_tok_cas.value.n = c.value;
        } else {
            g_indicated_altitude[3].value = c.value;
        }
        const auto rs = draw();
        EXPECT_TRUE(has_text(rs, c.flag));
        for (const DrawRecord& r : rs)
            for (const auto& p : r.points) {
                // Stops at the first bad point, as one bad input could otherwise report a failure
                // for every point drawn.
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << r.op << r.text;
            }
    }
}

// Width and height scale separately: 230 / 460 = 0.5 and 940 / 470 = 2 take the lubber mark's
// point from (214, 412) to (107, 824). Only the unit's stated size changes, not the surface; SetUp
// restores it for the next test.
TEST_F(IsfdDraw, ScalesTheDesignOntoTheSurface) {
    operating();
    g_du_width[kUnit] = 230;
    g_du_height[kUnit] = 940;
    const auto rs = draw();
    const DrawRecord* lubber = nullptr;
    for (const DrawRecord* r : of(rs, "polygon", colour(1)))
        if (r->points.size() == 3 && r->points[0].y > 400) lubber = r;
    ASSERT_NE(lubber, nullptr);
    EXPECT_FLOAT_EQ(lubber->points[0].x, 107.0f);
    EXPECT_FLOAT_EQ(lubber->points[0].y, 824.0f);
}

TEST_F(IsfdDraw, GoldenAligning) {
    operating();
    g_isfd.state = kIsfdAligning;
    g_isfd.align_countdown = 1000;
    // Called directly, without draw(), because the comparison takes the surface itself and not the
    // records. The background is the clear from SetUp.
    draw_isfd(g, kUnit);
    EXPECT_TRUE(golden::matches(dc, "isfd_aligning", golden::Tolerance{16, 300}));
}

TEST_F(IsfdDraw, GoldenOperating) {
    // Puts the moving parts in positions between their marks: 142.3 kt leaves the ones drum partly
    // rolled, and the horizon is both pitched and banked, nose up and turned clockwise.
    operating();
    set_token(kTokPitch, -4.0);
    set_token(kTokBank, 12.0);
    set_token(kTokSlipBall, 30.0);
    g_tok_cas.value.n = 142.3;
    g_indicated_altitude[3].value = 3460.0;
    g_irs_heading = 287.0;
    g_altimeter_inhg[3] = 29.92;
    g_isfd.baro_unit = 0;
    g_isfd.app_mode = 1;
    g_loc_source[0] = g_gs_source[0] = 1;
    set_token(kTokNav1Signal, 1.0);
    set_token(kTokNav1Code, 0x80);
    set_token(kTokNav1GsFlag, 1.0);
    set_token(kTokNav1Needle, -30.0);
    set_token(kTokNav1GsNeedle, 45.0);
    draw_isfd(g, kUnit);
    EXPECT_TRUE(golden::matches(dc, "isfd_operating", golden::Tolerance{16, 300}));
}

}  // namespace isfd_draw_test
