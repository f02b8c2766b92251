// The ND's radio navigation: which receiver feeds each bearing pointer and when none shows, the deviation bar
// and glide slope pointer at their limits, and the source, waypoint and station blocks.
#include <cmath>
#include <cstring>

#include "nd_fixture.h"

#include <tuple>

#include "controls/radios/adf_panel.h"
#include "controls/radios/nav_panel.h"
#include "fmc/route/dep_arr.h"
#include "systems/nav_receivers.h"

namespace nd_radio_test {

namespace {

using namespace nd_test;

constexpr uint32_t kVorFreq = 0x1680;   // 116.80
constexpr uint32_t kIlsFreq = 0x1090;   // 110.90

// Pointer 2's head outline (ten points): where its first point, (4, -R) before turning, lands.
const DrawRecord* pointer2(const std::vector<DrawRecord>& rs, uint32_t argb) {
    for (const DrawRecord& r : rs)
        if (r.op == "polygon" && r.argb == argb && r.points.size() == 10) return &r;
    return nullptr;
}

gfx::PointF turned(double cx, double cy, double x, double y, double deg) {
    const double a = deg * kPi / 180;
    return {float(cx + x * std::cos(a) - y * std::sin(a)), float(cy + x * std::sin(a) + y * std::cos(a))};
}

class NdRadio : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        g_efis_vor_adf_r[0] = 0;   // VOR: NAV 2 feeds pointer 2
        drawing::set_token(kTokNav2Frequency, kVorFreq);
        drawing::set_token(kTokNav2Signal, 1);
        drawing::set_token(kTokVor2Bearing, 30);
        set_ident(kTokNav2Ident, "SEA");
    }
};

TEST_F(NdRadio, VorPointerOnlyFromAUsableStation) {
    const uint32_t green = colour(kPalGreen);
    const DrawRecord* p = nullptr;
    auto rs = nd();
    ASSERT_NE(p = pointer2(rs, green), nullptr);
    EXPECT_TRUE(near_point(p->points[0], turned(350, 420, 4, -361, 30)));
    // A localizer on that receiver, or a station the lists know as DME only: no pointer.
    drawing::set_token(kTokNav2Frequency, kIlsFreq);
    EXPECT_EQ(pointer2(nd(), green), nullptr);
    drawing::set_token(kTokNav2Frequency, kVorFreq);
    NavaidRecord& dme = g_nd_far_navaids.entries[0];
    dme = NavaidRecord{};
    std::strcpy(dme.ident, "SEA");
    std::strcpy(dme.type, "DME");
    std::strcpy(dme.freq, "116.80");
    g_nd_far_navaids.count = 1;
    EXPECT_EQ(pointer2(nd(), green), nullptr);
    std::strcpy(dme.type, "VORD");
    rs = nd();
    EXPECT_NE(pointer2(rs, green), nullptr);
    g_vor_test_timer[1] = 400;   // under test
    EXPECT_EQ(pointer2(nd(), green), nullptr);
}

// ADF TEST pressed and counted by the ADF step: no pointer, then the pointer parked, then the bearing again.
TEST_F(NdRadio, AdfPointerThroughItsTest) {
    g_efis_vor_adf_r[0] = 2;
    g_adf_signal = 1;
    g_adf_radial = 200;
    drawing::power_every_bus();
    adf_receivers_step();
    ASSERT_EQ(g_adf_status[1], 3);
    ctl_adf_test_press(1, 1, 0);
    ASSERT_EQ(g_adf_test_timer[1], 756);
    const uint32_t cyan = colour(kPalCyan);
    struct Case {
        int32_t timer;
        uint8_t mode_switch;
        double angle;   // -1: no pointer
    } cases[] = {{756, 0, -1}, {721, 0, -1}, {700, 0, -1}, {685, 0, -1}, {684, 0, 135}, {1, 0, 135},
                 {0, 0, 200},  {0, 1, -1},   {-1, 0, 200}};
    for (const Case& c : cases) {
        while (g_adf_test_timer[1] > c.timer) adf_receivers_step();
        ASSERT_EQ(g_adf_test_timer[1], c.timer);
        ADF_2_Mode_Switch_Status = c.mode_switch;
        auto rs = nd();
        const DrawRecord* p = pointer2(rs, cyan);
        if (c.angle < 0) {
            EXPECT_EQ(p, nullptr) << c.timer;
        } else {
            ASSERT_NE(p, nullptr) << c.timer;
            EXPECT_TRUE(near_point(p->points[0], turned(350, 420, 4, -361, c.angle))) << c.timer;
        }
    }
    g_adf_status[1] = 0;   // not powered
    EXPECT_EQ(pointer2(nd(), cyan), nullptr);
}

class NdApproach : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        g_nd_mode[0] = NdMode::kApp;
        g_map_heading[0] = 0;
        g_loc_source[0] = 1;   // ILS on receiver 1
        g_gs_source[0] = 1;
        drawing::set_token(kTokNav1Frequency, kIlsFreq);
        drawing::set_token(kTokNav1Code, 0x81);
        drawing::set_token(kTokNav1Signal, 1);
        drawing::set_token(kTokNav1GsFlag, 1);
        set_ident(kTokNav1Ident, "ISEA");
    }
};

TEST_F(NdApproach, DeviationBarFilledWithinScaleHollowBeyond) {
    const uint32_t magenta = colour(kPalMagenta);
    for (auto [needle, filled] : {std::pair{119.0, true}, {120.0, false}}) {
        drawing::set_token(kTokNav1Needle, needle);
        auto rs = nd(5);
        const DrawRecord* bar = nullptr;
        for (const DrawRecord& r : rs)
            if ((r.op == "fill_rectangle" || r.op == "rectangle") && r.argb == magenta) bar = &r;
        ASSERT_NE(bar, nullptr) << needle;
        EXPECT_EQ(bar->op, filled ? "fill_rectangle" : "rectangle");
        double x = 0;
        for (const gfx::PointF& p : bar->points) x += p.x;
        EXPECT_NEAR(x / bar->points.size() - 175, needle / 3.2 * 1.25, 0.01) << needle;
    }
}

// The bar's offset from the centre and the glide slope diamond's from the scale's centre; NaN when not drawn.
std::pair<double, double> deflections(const std::vector<DrawRecord>& rs, uint32_t magenta) {
    double bar = NAN, diamond = NAN;
    for (const DrawRecord& r : rs) {
        if (r.argb != magenta) continue;
        if (r.op == "fill_rectangle" || r.op == "rectangle") {
            bar = 0;
            for (const gfx::PointF& p : r.points) bar += p.x;
            bar = bar / r.points.size() - 175;
        } else if ((r.op == "fill_polygon" || r.op == "polygon") && r.points.size() == 4) {
            diamond = r.points[0].y - 272.0;
        }
    }
    return {bar, diamond};
}

// NAV TEST pressed on the localizer's frequency and counted by the receivers' step: no deviations for its first
// ten updates, the bar and the diamond deflected one way and then the other, then the receiver's own needles.
TEST_F(NdApproach, NavTestDeflectionsThroughItsPhases) {
    const uint32_t magenta = colour(kPalMagenta);
    drawing::set_token(kTokNav1Needle, 32);
    drawing::set_token(kTokNav1GsNeedle, 30);
    NAV1_ActiveFreq = kIlsFreq;
    drawing::power_every_bus();
    ctl_nav_test_press(1, 0, 0);
    ASSERT_EQ(g_mmr_test_timer[0], 612);
    const double own_bar = 32 / 3.2 * 1.25, own_diamond = 30 / 119.0 * 72.0, test = 60 / 119.0 * 72.0;
    const struct {
        int32_t timer;
        double bar, diamond;
    } cases[] = {{612, NAN, NAN},  {603, NAN, NAN},  {602, -25, -test},         {549, -25, -test},
                 {548, 25, test},  {495, 25, test},  {494, own_bar, own_diamond}, {-1, own_bar, own_diamond}};
    for (const auto& c : cases) {
        while (g_mmr_test_timer[0] > c.timer) nav_receivers_step();
        ASSERT_EQ(g_mmr_test_timer[0], c.timer);
        const auto [bar, diamond] = deflections(nd(5), magenta);
        if (std::isnan(c.bar))
            EXPECT_TRUE(std::isnan(bar)) << c.timer;
        else
            EXPECT_NEAR(bar, c.bar, 0.01) << c.timer;
        if (std::isnan(c.diamond))
            EXPECT_TRUE(std::isnan(diamond)) << c.timer;
        else
            EXPECT_NEAR(diamond, c.diamond, 0.01) << c.timer;
    }
}

TEST_F(NdApproach, GlideSlopePointerFilledWithinScaleHollowBeyond) {
    const uint32_t magenta = colour(kPalMagenta);
    for (auto [needle, op] : {std::pair{118.0, "fill_polygon"}, {119.0, "polygon"}}) {
        drawing::set_token(kTokNav1GsNeedle, needle);
        auto rs = nd(5);
        const DrawRecord* diamond = nullptr;
        for (const DrawRecord& r : rs)
            if (r.op == op && r.argb == magenta && r.points.size() == 4) diamond = &r;
        ASSERT_NE(diamond, nullptr) << needle;
        EXPECT_NEAR(diamond->points[0].y - 272.0, needle / 119.0 * 72.0, 0.01);
    }
    g_gs_flag[0] = 1;   // glide slope failed: the flag instead of the scale
    auto rs = nd(5);
    EXPECT_TRUE(has_text(rs, "G") && has_text(rs, "S"));
    EXPECT_EQ(drawing::count(rs, "fill_polygon", magenta), 0);
}

TEST_F(NdApproach, SourceBlockTexts) {
    struct Case {
        const char* ident;
        const char *line, *dme;
    } cases[] = {{"ISEA", "ISEA", "12.4"}, {"", "110.90", "---"}};
    drawing::set_token(kTokDme1Distance, 12.44);
    for (const Case& c : cases) {
        set_ident(kTokNav1Ident, c.ident);
        auto rs = nd(5);
        EXPECT_TRUE(has_text_at(rs, "ILS 1", 290, 35));
        EXPECT_TRUE(has_text_at(rs, c.line, 298, 35)) << c.ident;
        EXPECT_TRUE(has_text_at(rs, c.dme, 322, 62)) << c.ident;
    }
    // The labels of the GLS lateral sources; receiver 2's channel when nothing else applies.
    g_loc_source[0] = 3;
    g_approach_receiver[0] = 1;
    drawing::set_token(kTokNav2Code, 0x80);
    std::strcpy(g_gls_channel[1], "20345");
    g_gs_source[0] = 0;
    auto rs = nd(5);
    EXPECT_TRUE(has_text_at(rs, "GLS 2", 290, 35));
    EXPECT_TRUE(has_text_at(rs, "20345", 298, 35));
    g_gs_source[0] = 1;   // with the G/S vertical source
    EXPECT_TRUE(has_text_at(nd(5), "GPS2/G/S 2", 290, 35));
    std::strcpy(g_gls_channel[1], "21172");
}

// The FMC's final approach course as the lateral source: the landing aid's ident, course, runway and distance.
TEST_F(NdApproach, FinalApproachCourseBlock) {
    Restore keep;
    keep.keep_all(g_approach_ident, g_ian_final_course, g_ian_runway_name, g_ian_distance);
    g_loc_source[0] = 2;
    std::strcpy(g_approach_ident, "ISNQ");
    g_ian_final_course = 165.0;
    std::strcpy(g_ian_runway_name, "16L");
    g_ian_distance = 8.26;
    auto rs = nd(5);
    for (auto [text, x, y] : {std::tuple{"FMC L", 290, 35}, {"ISNQ", 298, 35}, {"165", 319, 49}, {"RW16L", 298, 61},
                              {"8.3", 322, 62}})
        EXPECT_TRUE(has_text_at(rs, text, x, y)) << text;
    g_loc_flag[0] = 1;
    rs = nd(5);
    EXPECT_FALSE(has_text_at(rs, "ISNQ", 298, 35));
    EXPECT_TRUE(has_text_at(rs, "----", 298, 35));
}

TEST_F(NdApproach, IlsInVorModeReadsDashes) {
    g_nd_mode[0] = NdMode::kVor;
    g_efis_vor_adf_l[0] = 0;
    drawing::set_token(kTokNav1Code, 0x01);
    auto rs = nd(5);
    EXPECT_TRUE(has_text_at(rs, "VOR 1", 290, 35));
    EXPECT_TRUE(has_text_at(rs, "------", 298, 35));
    EXPECT_TRUE(has_text_at(rs, "---", 322, 62));
    EXPECT_TRUE(has_text_at(rs, "------", 8, 506));   // the left corner block
    EXPECT_TRUE(has_text_at(rs, "---", 51, 519));
}

TEST_F(Nd, CornerDmeBlankedByEitherDmeState) {
    g_efis_vor_adf_l[0] = g_efis_vor_adf_r[0] = 0;
    for (int32_t t : {kTokNav1Frequency, kTokNav2Frequency}) drawing::set_token(t, kVorFreq);
    drawing::set_token(kTokNav1Code, 0x01);
    drawing::set_token(kTokNav2Code, 0x01);
    drawing::set_token(kTokDme1Distance, 8.2);
    drawing::set_token(kTokDme2Distance, 123.4);
    auto rs = nd(4);
    EXPECT_TRUE(has_text_at(rs, "8.2", 51, 519));
    EXPECT_TRUE(has_text_at(rs, "123", 350 + 291 + 51, 519));
    for (int n : {0, 1}) {
        g_dme_test_display[0] = n == 0 ? 2 : 0;
        g_dme_test_display[1] = n == 1 ? 2 : 0;
        rs = nd(4);
        EXPECT_TRUE(has_text_at(rs, "---", 51, 519)) << n;
        EXPECT_TRUE(has_text_at(rs, "---", 350 + 291 + 51, 519)) << n;
    }
    g_dme_test_display[0] = 1;   // DME 1 failed: its flag
    EXPECT_TRUE(has_text_at(nd(4), "DME 1", 29, 513));
}

// The active route's head leg, 12.34 NM east of the aircraft.
class NdActiveWaypoint : public Nd {
protected:
    void SetUp() override {
        Nd::SetUp();
        std::strcpy(leg.name, "ALPSE");
        std::strcpy(leg.name1, "ALPSE");
        const LatLon ahead = gc_destination(&kHere, 90.0, 12.34);
        leg.lat = ahead.lat;
        leg.lon = ahead.lon;
        saved_ = g_route_heads[kRte1];
        g_route_heads[kRte1] = &leg;
        g_active_route = 1;
    }
    void TearDown() override {
        g_route_heads[kRte1] = saved_;
        Nd::TearDown();
    }
    FlightPlanLeg leg{};

private:
    FlightPlanLeg* saved_ = nullptr;
};

TEST_F(NdActiveWaypoint, ActiveWaypointBlock) {
    leg.pred_time = 0;
    drawing::set_token(kTokZuluHour, 23);
    drawing::set_token(kTokZuluMinute, 59);
    drawing::set_token(kTokZuluSecond, 57);
    auto rs = nd(4);
    EXPECT_TRUE(has_text_at(rs, "ALPSE", 693, 35));
    EXPECT_TRUE(has_text_at(rs, "2359.9", 688, 48));
    EXPECT_TRUE(has_text_at(rs, "12.3", 681, 61));
    g_fmc_failed[0] = 1;
    rs = nd(4);
    EXPECT_FALSE(has_text(rs, "ALPSE"));
    for (const char* s : {"------", "Z", "---", "NM"}) EXPECT_TRUE(has_text(rs, s)) << s;
}

// The predicted time at the active waypoint loses whole days: midnight itself reads 2400, a second later 0000,
// and a time days ahead never gives three-digit hours.
TEST_F(NdActiveWaypoint, TimeReducedByWholeDays) {
    drawing::set_token(kTokZuluHour, 0);
    drawing::set_token(kTokZuluMinute, 0);
    drawing::set_token(kTokZuluSecond, 0);
    const struct {
        int32_t predicted;
        const char* shown;
    } cases[] = {{86399, "2359.9"}, {86400, "2400.0"}, {86401, "0000.0"}, {2 * 86400 + 3600, "0100.0"},
                 {3 * 86400 + 3660, "0101.0"}, {2000000000, "0333.3"}};
    for (const auto& c : cases) {
        leg.pred_time = c.predicted;
        EXPECT_TRUE(has_text_at(nd(4), c.shown, 688, 48)) << c.predicted;
    }
}

}  // namespace

namespace {

using namespace nd_test;

// Station idents from the simulator reach the glass as at most 15 plain characters.
TEST_F(Nd, IdentsNarrowedToPlainText) {
    g_efis_vor_adf_l[0] = 0;
    g_efis_vor_adf_r[0] = 2;
    drawing::set_token(kTokNav1Frequency, 0x1680);
    drawing::set_token(kTokNav1Signal, 1);
    set_ident(kTokNav1Ident, "S\xC9" "A-LONGIDENTIFIER");
    g_adf_status[1] = 3;
    g_adf_signal = 1;
    std::memcpy(g_adf_ident, u"\u00C9BC", sizeof(u"\u00C9BC"));
    auto rs = nd(4);
    EXPECT_TRUE(has_text_at(rs, "S?A-LONGIDENTIF", 8, 506));
    EXPECT_TRUE(has_text_at(rs, "?BC", 350 + 291 + 8, 506));
    std::memset(g_adf_ident, 0, sizeof g_adf_ident);
    // A frequency word with nibbles beyond 9 still makes a bounded text.
    set_ident(kTokNav1Ident, "");
    drawing::set_token(kTokNav1Frequency, 0xFFFF);
    EXPECT_TRUE(has_text_at(nd(4), "11515.1515", 8, 506));
}

}  // namespace

}  // namespace nd_radio_test
