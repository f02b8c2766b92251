// The lateral laws' geometry and the lateral mode logic, one update at a time on a ready MCP.
#include <cmath>
#include "autoflight/mcp_records.h"
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/course_laws.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/lateral_modes.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "fmc/route/route_list.h"
#include "navdb/procedures.h"
#include "sim/key_event_ids.h"
#include "state/options.h"
#include "support/airborne_fixture.h"

namespace {

struct RadioCase {
    int32_t kind;
    double deviation, distance;
    bool back;
    double angle;
};

// A full-scale VOR 30 NM out asks for 135 degrees, held to 45; a localizer's full scale is 22.5, reversed on a
// back course.
TEST(CourseLaws, RadioInterceptAngles) {
    const RadioCase cases[] = {
        {2, 127, 30, false, 45},   {2, -127, 30, false, -45}, {2, 127, 5, false, 45},  {2, 63.5, 5, false, 22.5},
        {2, 20, 20, false, 20.0 / 127 * 90}, {1, 127, 3, false, 22.5}, {1, 127, 3, true, -22.5}, {1, -63.5, 3, false, -11.25},
    };
    for (const RadioCase& c : cases)
        EXPECT_NEAR(radio_intercept_angle(c.kind, c.deviation, c.distance, c.back), c.angle, 1e-9)
            << "kind " << c.kind << " deviation " << c.deviation << " distance " << c.distance;
}

// Farther off the final approach course than the distance along it, the arc sine's ratio passes 1: the angle
// is the full 45 degrees toward the course, never a NaN reaching the heading law.
TEST(CourseLaws, FinalCourseInterceptStaysFiniteFarOff) {
    EXPECT_NEAR(final_course_intercept(0.3, 2.0), -45, 1e-9);
    EXPECT_NEAR(final_course_intercept(0.3, -2.0), 45, 1e-9);
    EXPECT_EQ(final_course_intercept(5, 0), 0);
    double near = final_course_intercept(10, 0.1);
    EXPECT_TRUE(std::isfinite(near));
    EXPECT_LT(near, 0);   // right of the course: back to the left
    EXPECT_GT(near, -45);
}

TEST(CourseLaws, SegmentErrorGainAndFineTrackingBoost) {
    EXPECT_NEAR(intercept_scaled_error(0.1, 1000, true, true), 0.1 * (4 - 0.0975 / 0.1475 * 3), 1e-12);
    EXPECT_NEAR(intercept_scaled_error(0.1, 1000, true, false), 0.1, 1e-12);
    // Low down the gain grows: 15 - 150/300 x 10 = 10, and the boosted band is left behind.
    EXPECT_NEAR(intercept_scaled_error(0.1, 150, true, true), 1.0, 1e-12);
    EXPECT_NEAR(intercept_scaled_error(0.1, 350, true, false), 0.1 * (5 - 0.5 * 4), 1e-12);
    EXPECT_NEAR(intercept_scaled_error(0.1, 150, false, false), 0.1, 1e-12);
}

TEST(CourseLaws, ArcOffsetsFromTheTables) {
    EXPECT_NEAR(arc_radius_offset(15, 300, 500), -0.03, 1e-12);
    EXPECT_NEAR(arc_radius_offset(10, 300, 500), -0.04, 1e-12);
    EXPECT_NEAR(arc_radius_offset(1, 140, 15000), -0.3, 1e-12);
    EXPECT_NEAR(arc_radius_offset(2, 140, 7750), (-0.13 + -0.2) / 2, 1e-12);
    EXPECT_NEAR(arc_radius_offset(3, 185, 500), (-0.1 + -0.13) / 2, 1e-12);
    EXPECT_NEAR(arc_radius_offset(15, 100, 500), -0.02, 1e-12);   // the speed held to 140 kt
}

TEST(CourseLaws, RolloutGain) {
    EXPECT_NEAR(rudder_rollout_gain(40, false, 50, 0), 0.2 + 10.0 / 30 * 0.2, 1e-12);
    EXPECT_NEAR(rudder_rollout_gain(40, true, 0, 100), (0.2 + 10.0 / 30 * 0.2) * 2.5, 1e-12);
    EXPECT_NEAR(rudder_rollout_gain(40, true, 0, 120), 0.2 + 10.0 / 30 * 0.2, 1e-12);
    EXPECT_NEAR(rudder_rollout_gain(40, false, 5, 0), (0.2 + 10.0 / 30 * 0.2) * 1.25, 1e-12);
    EXPECT_NEAR(rudder_rollout_gain(200, true, 0, 150), 2.0, 1e-12);
}

TEST(LateralNames, BackCourseNames) {
    EXPECT_TRUE(is_back_course_name("B27"));
    EXPECT_TRUE(is_back_course_name("B09-Y"));
    EXPECT_FALSE(is_back_course_name("I27"));
    EXPECT_FALSE(is_back_course_name("B2"));
    EXPECT_FALSE(is_back_course_name("B2X"));
    EXPECT_FALSE(is_back_course_name(""));
    EXPECT_FALSE(is_back_course_name(nullptr));
}

class LateralModes : public Airborne {
protected:
    ProcedureLeg approach{};

    void SetUp() override {
        Airborne::SetUp();
        g_irs_heading = 90;
        g_irs_track = 90;
        g_position = LatLon{47.0, -122.0};
        for (double& h : g_hist_heading) h = 90;
        g_fd_roll_ok[0] = 1;
    }
    void TearDown() override { g_selected_procedures[8][0] = nullptr; }

    void destination_approach(const char* name) {
        std::strncpy(approach.name, name, sizeof approach.name - 1);
        g_active_route = 1;
        g_selected_procedures[8][0] = &approach;
    }
    // A receiver with signal, VOR (not a localizer frequency) on 113.80.
    static void vor_signal(int r, bool on) {
        set_token(r == 0 ? kTokNav1Frequency : kTokNav2Frequency, 0x1380);
        set_token(r == 0 ? kTokNav1Signal : kTokNav2Signal, on ? 256 : 0);
        g_vor_inop[r] = 0;
        g_vor_latlon[r][0] = 47.0;
        g_vor_latlon[r][1] = -121.5;
    }
};

TEST_F(LateralModes, ArmedVorLocShowsBackCourseByTheApproachName) {
    g_afds_roll_armed = kRollVorLoc;
    const struct {
        const char* name;
        int32_t shown;
    } cases[] = {{"B27", kArmedBackCourse}, {"I27", kArmedVorLoc}, {"B2", kArmedVorLoc}};
    for (const auto& c : cases) {
        destination_approach(c.name);
        g_lateral_mode = -1;
        afds_lateral_modes();
        EXPECT_EQ(g_lateral_mode, c.shown) << c.name;
    }
}

// CMD B flies receiver 1 only with the NAV transfer switch at BOTH ON 1; receiver 2 has no signal here, so
// flying it drops the mode.
TEST_F(LateralModes, VorLocReceiverByChannelAndTransferSwitch) {
    g_ap_cmd_a = 0;
    g_ap_cmd_b = 1;
    g_ap_side = 1;
    vor_signal(0, true);
    vor_signal(1, false);
    const struct {
        uint8_t transfer;
        FmaRoll fma;
        int32_t armed;
    } cases[] = {{0, FmaRoll::kVorLoc, 0}, {1, FmaRoll::kNone, kRollHold}, {2, FmaRoll::kNone, kRollHold}};
    for (const auto& c : cases) {
        VHF_NAV_Switch_Status = c.transfer;
        g_afds_roll_mode = kRollVorLoc;
        g_afds_roll_armed = 0;
        g_fma_roll_mode = static_cast<FmaRoll>(-1);
        afds_lateral_modes();
        EXPECT_EQ(g_fma_roll_mode, c.fma) << int(c.transfer);
        EXPECT_EQ(g_afds_roll_armed, c.armed) << int(c.transfer);
    }
    VHF_NAV_Switch_Status = 1;
}

TEST_F(LateralModes, DualChannelApproachOnDifferentStationsFliesNothing) {
    g_ap_cmd_b = 1;
    g_afds_roll_mode = kRollAppLoc;
    for (int s = 0; s < 2; ++s) {
        g_app_guidance_valid[s] = 1;
        g_app_guidance_kind[s] = 1;
        set_token(s == 0 ? kTokNav1Signal : kTokNav2Signal, 256);
        set_token(s == 0 ? kTokNav1Code : kTokNav2Code, 0x80 | 2);
        set_token(s == 0 ? kTokNav1GsFlag : kTokNav2GsFlag, 1);
    }
    token_record(kTokNav1Ident)->value.s = "ISEA";
    token_record(kTokNav2Ident)->value.s = "IBFI";
    g_fma_roll_mode = static_cast<FmaRoll>(77);
    size_t before = count_of(key_event::kAileronSet);
    afds_lateral_modes();
    EXPECT_EQ(g_fma_roll_mode, static_cast<FmaRoll>(77));
    EXPECT_EQ(count_of(key_event::kAileronSet), before);
    token_record(kTokNav2Ident)->value.s = "ISEA";
    afds_lateral_modes();
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kVorLoc);
    EXPECT_GT(count_of(key_event::kAileronSet), before);
    token_record(kTokNav1Ident)->value.s = nullptr;
    token_record(kTokNav2Ident)->value.s = nullptr;
}

TEST_F(LateralModes, TakeoffWithoutHeadingSelectHoldsTheWingsLevel) {
    g_options.TakeoffHeadingSelect = 0;
    g_afds_roll_mode = kRollTakeoff;
    g_adiru[0].bank = g_adiru[1].bank = 5;
    g_fma_roll_mode = FmaRoll::kHdgSel;
    afds_lateral_modes();
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kNone);
    EXPECT_EQ(g_fd_roll_command, 0);
}

// A latched left turn aims 90 degrees left of the heading while the MCP heading lies more than a degree right;
// within a degree it aims at the MCP heading itself.
TEST_F(LateralModes, HeadingSelectLatchedTurn) {
    g_afds_roll_mode = kRollHdgSel;
    Bank_Limit_Selector_Status = 3;
    auto command = [&](double mcp_offset, uint8_t latch) {
        g_mcp_heading = static_cast<int32_t>(90 + mcp_offset);
        g_irs_heading = 90;
        g_hdg_sel_turn_dir = latch;
        afds_lateral_modes();
        return g_fd_roll_command;
    };
    g_mcp_heading = 91;
    g_irs_heading = 90.5;   // e = +0.5
    g_hdg_sel_turn_dir = kTurnLeft;
    afds_lateral_modes();
    double small = g_fd_roll_command;
    g_hdg_sel_turn_dir = 0;
    afds_lateral_modes();
    EXPECT_NEAR(g_fd_roll_command, small, 1e-9) << "within a degree the latch changes nothing";
    double right = command(10, 0);
    double left = command(10, kTurnLeft);
    EXPECT_LT(right * left, 0) << "the latch turns the other way, the long way round";
    EXPECT_GT(std::fabs(left), std::fabs(small));
    EXPECT_EQ(g_fma_roll_mode, FmaRoll::kHdgSel);
}

}  // namespace
