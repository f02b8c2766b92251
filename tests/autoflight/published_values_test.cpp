// What the autoflight step leaves each update for the MCP handlers, the FMC's speed schedule and the displays,
// seen through the step and then the control or reader that acts on it.
#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "autoflight/autoflight_step.h"
#include "autoflight/fd_checks.h"
#include "autoflight/lnav.h"
#include "autoflight/vnav_speed_values.h"
#include "fmc/core/cdu_messages.h"
#include "controls/mcp/mcp_engage.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/mcp/mcp_modes.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_records.h"
#include "state/options.h"
#include "support/airborne_fixture.h"
#include "support/route_fixture.h"
#include "systems/flaps.h"

namespace published_values_test {
namespace {

using route_fixture::make_leg;
using route_fixture::route;

class Published : public Airborne {
protected:
    void SetUp() override {
        Airborne::SetUp();
        g_frame_count = 100;
        g_hyd_a_pressurised = g_hyd_b_pressurised = 1;
        for (int s = 0; s < 2; ++s) {
            g_irs_state[s] = IrsState::kNavigating;
            g_irs_nav[s] = 1;
            g_irs_power[s] = 3;
        }
        g_ap_disengage_bar = 1;
        g_mcp_altitude = 10000;
        g_ap_channel = kFccMasterA;
    }
    void TearDown() override {
        leg_list_free(0);
        g_active_route = 0;
    }
    static void update(int n = 1) {
        for (int i = 0; i < n; ++i) autoflight_update();
    }
};

// A go-around starts the three-minute countdown that keeps the speed schedule off the approach speeds; the
// step counts it down below 2000 ft and ends it at once at or above.
TEST_F(Published, GoAroundCountdownRunsOnlyBelow2000Feet) {
    struct Case {
        double radio_ft;
        int32_t after_one, after_ten;
    } cases[] = {{1500, 3239, 3230}, {2400, -1, -1}};
    for (const Case& c : cases) {
        g_toga_countdown = -1;
        g_toga_timer = -1;
        g_air_frames[0] = 3000;
        g_radio_altitude[0] = c.radio_ft;
        g_te_flap_left = 15;   // flaps out: a go-around at either height
        g_afds_pitch_mode = PitchMode::kAltHold;
        hold_token(kTokRadioHeight, c.radio_ft);
        afds_toga_engage();
        ASSERT_EQ(g_afds_pitch_mode, PitchMode::kGoAround) << c.radio_ft;
        update();
        EXPECT_EQ(g_toga_countdown, c.after_one) << c.radio_ft;
        update(9);
        EXPECT_EQ(g_toga_countdown, c.after_ten) << c.radio_ft;
    }
}

// The flight director's four checks (roll and pitch per side) and the pitch bar the PFD draws: the bar is the
// smoothed target, moving 0.1 degree an update with CMD engaged in the air (factor 0.5 x 0.2).
TEST_F(Published, FlightDirectorAvailabilityAndPitchBar) {
    g_fd_switch[0] = 1;
    g_afds_pitch_mode = PitchMode::kVs;
    g_mcp_vs = 1000;
    g_afds_roll_mode = kRollNone;
    update();
    EXPECT_EQ(g_fd_available[0], 0) << "left roll: no roll mode";
    EXPECT_EQ(g_fd_available[1], 1) << "left pitch: V/S with F/D L on";
    EXPECT_EQ(g_fd_available[2], 0) << "right roll";
    EXPECT_EQ(g_fd_available[3], 0) << "right pitch: F/D R off";
    const double first = g_fd_pitch_bar;
    EXPECT_NE(first, 0.0) << "the bar leaves its rest toward the V/S target";
    update(5);
    EXPECT_NE(g_fd_pitch_bar, first) << "the bar moves toward the V/S target";
    g_fd_switch[0] = 0;
    update();
    EXPECT_EQ(g_fd_available[1], 0) << "F/D L off";
}

// The glide-path law's flare reaches the PFD, whose pitch bar goes in the approach mode, and the MCP's TO/GA
// logic, which reads the approach's progress.
TEST_F(Published, FlareStageOfTheApproach) {
    g_afds_pitch_mode = PitchMode::kApp;
    g_approach_state = GlidePath::kFlare;   // the glide-path law's flare, which it keeps without a source
    for (int s = 0; s < 2; ++s) g_radio_altitude[s] = 40;
    hold_token(kTokRadioHeight, 40);
    for (int32_t t : {kTokNav1Signal, kTokNav2Signal, kTokNav1GsFlag, kTokNav2GsFlag}) hold_token(t, 1);
    update();
    ASSERT_EQ(g_ap_cmd_a, 1) << g_ap_disconnect_reason_a;
    ASSERT_EQ(g_afds_pitch_mode, PitchMode::kApp);
    EXPECT_EQ(g_approach_state, GlidePath::kFlare) << "the stage the PFD and the TO/GA logic read";
}

// VNAV levelling off at the MCP altitude annunciates ALT ACQ / ALT HOLD without the VNAV ALT option; an MCP
// altitude change then leaves VNAV for ALT HOLD. With the option VNAV ALT stays in VNAV.
TEST_F(Published, McpAltitudeChangeInTheVnavLevelOffTakesAltHold) {
    struct Case {
        uint8_t with_vnav_alt;
        PitchFma state;
        PitchMode pitch_mode_after_knob;
    } cases[] = {{0, PitchFma::kAltHold, PitchMode::kAltHold}, {1, PitchFma::kVnavAlt, PitchMode::kVnav}};
    for (const Case& c : cases) {
        g_options.WithVnavAlt = c.with_vnav_alt;
        g_cost_index = 50;
        g_cruise_alt = 35000;
        g_gross_weight = 65000;
        g_phase_speed_lower = 210;
        g_phase_speed_upper = 320;
        g_flight_phase = ::FlightPhase::Climb;
        g_position = LatLon{47.0, -122.0};
        FlightPlanLeg* a = make_leg("A", 47.0, -121.0);
        a->alt_kind = AltitudeConstraint::kAtOrBelow;
        a->alt1 = 20000;
        a->alt2 = -1000;
        a->flt_phase = LegPhase::kClimb;
        route(make_leg("FROM", 47.0, -122.1), {a, make_leg("B", 47.0, -120.0)});
        g_afds_pitch_mode = PitchMode::kVnav;
        g_afds_pitch_armed = PitchMode::kNone;
        g_mcp_altitude = 10000;
        g_mcp_alt_knob_timer = -1;
        altitude(9990);
        g_flight_path_angle = 0.1;
        fill(g_hist_fpa, 0.1);
        update();
        ASSERT_EQ(g_afds_pitch_mode, PitchMode::kVnav) << int(c.with_vnav_alt);
        EXPECT_EQ(g_vnav_state, c.state) << int(c.with_vnav_alt);
        ctl_mcp_altitude_inc(0, 0);
        EXPECT_EQ(g_afds_pitch_mode, c.pitch_mode_after_knob) << int(c.with_vnav_alt);
        leg_list_free(0);
        g_active_route = 0;
    }
    g_options.WithVnavAlt = 1;
}

// ALT HOLD pressed with V/S requested holds at once when the path is level, else captures first: the slope the
// step publishes.
TEST_F(Published, AltHoldFromVsCapturesUnlessLevel) {
    struct Case {
        double slope;
        AltCapture capture_state;
    } cases[] = {{0.05, AltCapture::kHolding},
                 {-0.05, AltCapture::kHolding},
                 {1.5, AltCapture::kAcquiring},
                 {-0.5, AltCapture::kAcquiring}};
    for (const Case& c : cases) {
        g_afds_pitch_mode = PitchMode::kLvlChg;
        g_afds_pitch_armed = PitchMode::kNone;
        g_alt_capture_state = AltCapture::kNone;
        g_flight_path_angle = c.slope;
        update();
        ASSERT_EQ(g_afds_pitch_mode, PitchMode::kLvlChg) << c.slope;
        ctl_mcp_vs_press(0, 0);
        ctl_mcp_vs_press(0, 1);
        ASSERT_EQ(g_afds_pitch_armed, PitchMode::kVs) << c.slope;
        ctl_mcp_alt_hld_press(0, 0);
        EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold) << c.slope;
        EXPECT_EQ(g_alt_capture_state, c.capture_state) << c.slope;
        ctl_mcp_alt_hld_press(0, 1);
        update(3);
    }
}

// With the MCP speed window open in VNAV speed intervention the schedule flies the MCP speed while an FMC works.
TEST_F(Published, SpeedInterventionNeedsAWorkingFmc) {
    struct Case {
        uint8_t failed_l, failed_r;
        uint8_t available;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 0}};
    route(make_leg("FROM", 47.0, -122.1), {make_leg("A", 47.0, -121.0), make_leg("B", 47.0, -120.0)});
    g_gross_weight = 65000;
    g_cruise_alt = 35000;
    g_flight_phase = ::FlightPhase::Climb;
    for (const Case& c : cases) {
        g_fmc_failed[0] = c.failed_l;
        g_fmc_failed[1] = c.failed_r;
        g_mcp_speed_window_open = 1;
        g_spd_intv = 1;
        g_mcp_ias_mach = 1;
        g_mcp_speed = 237;
        g_fmc_target_speed = 0;
        update();
        EXPECT_EQ(g_fmc_avail, c.available);
        if (c.available) {
            EXPECT_DOUBLE_EQ(g_fmc_target_speed, 237) << int(c.failed_l) << int(c.failed_r);
        }
    }
}

// The altitude the autoflight climbs or descends to is the MCP altitude it flies to.
TEST_F(Published, TargetAltitudeFollowsTheMcp) {
    for (int32_t mcp : {12000, 8000}) {
        g_mcp_altitude = mcp;
        update();
        EXPECT_EQ(g_af_target_alt, mcp);
    }
}

// LNAV flying the head leg's hold, once its entry is classified.
TEST_F(Published, InTheHoldOnceLnavHasItsEntry) {
    FlightPlanLeg* hold_leg = make_leg("HOLD", 47.0, -121.9);
    hold_leg->type = LegType::kHold;
    auto* hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    hold_leg->hold = hold;
    route(make_leg("FROM", 47.0, -122.1), {hold_leg, make_leg("B", 47.0, -120.0)});
    struct Case {
        int32_t roll_mode;
        bool in_hold;
    } cases[] = {{kRollHdgSel, false}, {kRollLnav, true}};
    for (const Case& c : cases) {
        g_afds_roll_mode = c.roll_mode;
        g_lnav_hold_phase = LnavHoldPhase::kOutboundSide;
        update();
        EXPECT_EQ(g_in_hold != 0, c.in_hold && g_lnav_hold_phase != LnavHoldPhase::kUnclassified) << c.roll_mode;
        if (c.in_hold) {
            EXPECT_NE(g_lnav_hold_phase, LnavHoldPhase::kUnclassified) << "LNAV keeps its entry";
        }
    }
}

// On the approach of a route that goes on into its missed approach, with the option, LNAV arms beside the
// approach modes and a go-around arms it.
TEST_F(Published, LnavArmsForTheGoAroundOnTheApproach) {
    struct Case {
        uint8_t option;
        bool missed_legs;
        bool lnav;
    } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        g_options.TOGAtoLNAVGoAroundRollMode = c.option;
        FlightPlanLeg* final_fix = make_leg("FF16L", 47.6, -122.31);
        final_fix->waypoint_type = WaypointType::kApproach;
        final_fix->type = LegType::kApproach;
        FlightPlanLeg* runway = make_leg("RW16L", 47.46, -122.31);
        runway->waypoint_type = WaypointType::kApproach;
        runway->map = 1;
        FlightPlanLeg* missed = make_leg("MISSED", 47.3, -122.31);
        missed->type = LegType::kMissedApproach;
        missed->missed_approach = c.missed_legs ? 1 : 0;
        route(make_leg("FROM", 47.7, -122.31), {final_fix, runway, missed});
        g_flight_phase = ::FlightPhase::Descent;
        g_afds_roll_mode = kRollHdgSel;
        update();
        EXPECT_EQ(g_lnav_allowed_in_ga != 0, c.lnav) << int(c.option) << c.missed_legs;
        EXPECT_EQ(g_lateral_mode == kArmedLnavOnly, c.lnav) << int(c.option) << c.missed_legs;
        g_toga_timer = -1;
        g_air_frames[0] = 3000;
        g_radio_altitude[0] = 1500;
        hold_token(kTokRadioHeight, 1500);
        afds_toga_engage();
        ASSERT_EQ(g_afds_pitch_mode, PitchMode::kGoAround);
        EXPECT_EQ(g_afds_roll_armed == kRollLnav, c.lnav) << int(c.option) << c.missed_legs;
        g_afds_pitch_mode = PitchMode::kAltHold;
        g_afds_roll_armed = kRollNone;
        leg_list_free(0);
        g_active_route = 0;
    }
    g_options.TOGAtoLNAVGoAroundRollMode = 0;
}

}  // namespace
}  // namespace published_values_test
