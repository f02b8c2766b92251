// The pitch modes, the autothrottle and the mode requests one update at a time.
#include <cmath>
#include "autoflight/mcp_records.h"
#include <cstring>

#include "autoflight/autothrottle.h"
#include "autoflight/engage_rules.h"
#include "autoflight/guidance_steps.h"
#include "autoflight/nav_sources.h"
#include "autoflight/pitch_laws.h"
#include "base/units.h"
#include "fmc/core/cdu_messages.h"
#include "controls/mcp/efis_panel.h"
#include "controls/mcp/mcp_knobs.h"
#include "controls/radios/nav_panel.h"
#include "controls/radios/nav_panel_records.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/path/runway_lookup_records.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_path_state.h"
#include "perf/engine_model.h"
#include "perf/vref.h"
#include "sim/key_event_ids.h"
#include "sim/sim_position.h"
#include "state/options.h"
#include "support/airborne_fixture.h"
#include "systems/engines.h"
#include "systems/nav_autotune.h"
#include "systems/nav_radios.h"
#include "systems/pfd_nd_annunciations.h"
#include "support/borrowed_legs.h"

namespace {

class Modes : public Airborne {
protected:
    static bool shown_on_both(const char* text) {
        for (int cdu = 0; cdu < 2; ++cdu) {
            bool found = false;
            for (int i = 0; i < g_cdu_message_counts[cdu][0]; ++i)
                found = found || std::strcmp(g_cdu_messages[cdu][0][i], text) == 0;
            if (!found) return false;
        }
        return true;
    }
    static void set_text_token(int32_t id, const char* text) { token_record(id)->value.s = const_cast<char*>(text); }
};

}  // namespace

// Descending in V/S onto the target: ALT ACQ with the A/T in SPEED, ALT HOLD once the flight-path angle has
// stayed below 0.4 degrees for 54 frames.
TEST_F(Modes, VsDescentCapturesThenHoldsAfter54LevelFrames) {
    g_afds_pitch_mode = PitchMode::kVs;
    g_at_mode = AtMode::kN1;
    g_target_altitude = 8000;
    g_mcp_vs = -2000;
    altitude(8100);
    vertical_speed(-2000);
    g_flight_path_angle = -4;
    afds_pitch_modes();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    EXPECT_EQ(g_fma_pitch_mode, PitchFma::kAltAcq);
    EXPECT_EQ(g_at_mode, AtMode::kSpeed);
    EXPECT_EQ(g_capture_altitude, 8000);
    g_flight_path_angle = 0.3;
    for (int i = 0; i < 53; ++i) afds_pitch_modes();
    EXPECT_EQ(g_alt_capture_state, AltCapture::kAcquiring);
    afds_pitch_modes();
    EXPECT_EQ(g_alt_capture_state, AltCapture::kHolding);
    afds_pitch_modes();
    EXPECT_EQ(g_fma_pitch_mode, PitchFma::kAltHold);
}

// With the option, LVL CHG toward an altitude 1000 ft away flies 400 ft/min on the flight director.
TEST_F(Modes, IntelligentLevelChangeFliesFourHundredFeetPerMinute) {
    g_options.IntelligentLVLCHG = 1;
    g_lvl_chg_small = 1;
    g_afds_pitch_mode = PitchMode::kLvlChg;
    g_ap_cmd_a = 0;
    g_fd_pitch_ok[0] = 1;
    vertical_speed(500);
    g_flight_path_angle = 1;
    for (int dir : {1, -1}) {
        g_mcp_altitude = 10000 + dir * 1000;
        afds_pitch_modes();
        EXPECT_NEAR(g_fd_pitch_target, dir * 400 / 500.0, 1e-12) << dir;
        EXPECT_EQ(g_fma_pitch_mode, PitchFma::kMcpSpd);
    }
    g_options.IntelligentLVLCHG = 0;
    g_mcp_altitude = 11000;
    afds_pitch_modes();
    EXPECT_NE(g_fd_pitch_target, 400 / 500.0) << "the speed law's thrust target instead";
}

// Two CMD channels with receivers on different stations choose no glide slope: the approach reverts to ALT HOLD.
TEST_F(Modes, DualCmdOnDifferentIdentsRevertsToAltHold) {
    g_ap_cmd_b = 1;
    g_afds_pitch_mode = PitchMode::kApp;
    for (int s = 0; s < 2; ++s) {
        g_app_guidance_kind[s] = 1;
        g_app_guidance_valid[s] = 1;
    }
    VHF_NAV_Switch_Status = 1;
    for (int32_t t : {kTokNav1Signal, kTokNav2Signal, kTokNav1GsFlag, kTokNav2GsFlag}) set_token(t, 1);
    set_token(kTokNav1Code, 0x80);
    set_token(kTokNav2Code, 0x80);
    set_text_token(kTokNav1Ident, "ISNQ");
    set_text_token(kTokNav2Ident, "ISNQ");
    EXPECT_EQ(approach_source(), 1);
    set_text_token(kTokNav2Ident, "IBFI");
    EXPECT_EQ(approach_source(), 0);
    afds_pitch_modes();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
}

// A go-around at flap detent 8 targets VREF40, at most 161 kt; the MCP speed is sent only when it changes.
TEST_F(Modes, GoAroundAtFlapsFortyTargetsVref40) {
    g_afds_pitch_mode = PitchMode::kGoAround;
    g_ga_phase = GoAroundPhase::kPitchUp;
    g_flap_lever = 8;
    g_mcp_speed = 250;
    afds_pitch_modes();
    double expected = std::min(vref_lookup(82190, 40, 10000), 161.0);
    EXPECT_EQ(g_mcp_speed, static_cast<int32_t>(expected + 0.5));
    EXPECT_EQ(g_mcp_ias_mach, 1);
    EXPECT_EQ(values_of(key_event::kApSpeedSet), (std::vector<uint32_t>{static_cast<uint32_t>(g_mcp_speed)}));
    afds_pitch_modes();
    EXPECT_EQ(count_of(key_event::kApSpeedSet), 1u);
    EXPECT_LE(g_mcp_speed, 161);
}

// A go-around toward an MCP altitude less than 1000 ft above the ground captures nothing.
TEST_F(Modes, GoAroundBelowGroundPlus1000DoesNotCapture) {
    g_afds_pitch_mode = PitchMode::kGoAround;
    g_ga_phase = GoAroundPhase::kSpeed;
    set_token(kTokRadioHeight, 1200);
    altitude(2100);
    vertical_speed(1500);
    struct Case {
        int32_t target;
        PitchMode mode;
    } cases[] = {{1800, PitchMode::kGoAround}, {3500, PitchMode::kAltHold}};   // the ground at 900 ft
    for (const Case& c : cases) {
        g_afds_pitch_mode = PitchMode::kGoAround;
        g_target_altitude = c.target;
        altitude(c.target - 100);
        set_token(kTokRadioHeight, c.target - 100 - 900);
        afds_pitch_modes();
        EXPECT_EQ(g_afds_pitch_mode, c.mode) << c.target;
    }
}

// ---- Autothrottle.

TEST_F(Modes, RetardBelow27FeetThenArmAtIdle) {
    g_at_armed = g_at_available = 1;
    g_at_mode = AtMode::kSpeed;
    g_afds_pitch_mode = PitchMode::kApp;
    g_radio_altitude[0] = 20;
    hold_token(kTokEngine1N1, 40);
    hold_token(kTokEngine2N1, 40);
    autothrottle_modes();
    EXPECT_EQ(g_retard_state, LandingRetard::kRetarding);
    EXPECT_EQ(g_fma_at_mode, FmaAt::kRetard) << "RETARD";
    double idle = at_n1_from_lever(0.01);
    hold_token(kTokEngine1N1, idle);
    hold_token(kTokEngine2N1, idle);
    autothrottle_modes();
    EXPECT_EQ(g_retard_state, LandingRetard::kLeversAtIdle);
    EXPECT_EQ(g_fma_at_mode, FmaAt::kArm) << "ARM";
    g_radio_altitude[0] = 30;
    autothrottle_modes();
    EXPECT_EQ(g_retard_state, LandingRetard::kNone);
    EXPECT_EQ(g_fma_at_mode, FmaAt::kMcpSpd) << "MCP SPD again above 27 ft";
}

// 13 kt below the MCP speed the lever rate is multiplied by 11 and held at 0.025 in the air, not on the ground.
TEST_F(Modes, LeverRateBelowTheMcpSpeed) {
    g_mcp_ias_mach = 1;
    g_mcp_speed = 263;
    g_adiru[0].ias = 250;
    hold_token(kTokEngine1N1, 60);
    hold_token(kTokThrottle1, 0.3);
    EXPECT_NEAR(autothrottle_lever_rate(0, 50), 0.011, 1e-12);
    g_mcp_speed = 290;
    EXPECT_NEAR(autothrottle_lever_rate(0, 50), 0.025, 1e-12);
    g_on_ground[0] = 1;
    EXPECT_NEAR(autothrottle_lever_rate(0, 50), 0.001, 1e-12);
}

TEST_F(Modes, N1TargetOfZeroLeavesTheLever) {
    g_at_armed = g_at_available = 1;
    g_at_mode = AtMode::kN1;
    hold_token(kTokThrottle1, 0.3);
    hold_token(kTokThrottle2, 0.3);
    autothrottle_n1_targets(0, 80);
    EXPECT_EQ(count_of(key_event::kThrottle1Set), 0u);
    EXPECT_EQ(count_of(key_event::kThrottle2Set), 1u);
    g_thrust_lever_manual_hold[1] = 3;
    autothrottle_n1_targets(0, 80);
    EXPECT_EQ(count_of(key_event::kThrottle2Set), 1u) << "a lever the pilot holds keeps its event";
    EXPECT_EQ(g_thrust_event_flags[1], 1);
}

// Beyond 5 kt of error the speed law's correction grows with the square of the error.
TEST_F(Modes, SpeedErrorAboveFiveKnotsTakesTheQuadraticTerm) {
    g_at_armed = g_at_available = 1;
    g_at_floor_timer = 10;   // the wide lever step, so that the demand shows
    g_speed_trend = 0;
    hold_token(kTokEngine1N1, 70);
    hold_token(kTokEngine2N1, 70);
    double demand[2];
    for (int i = 0; i < 2; ++i) {
        double error = i == 0 ? 4 : 8;
        g_adiru[0].ias = 250 + error;
        fill(g_hist_speed[0], 250 + error);
        double lever = lever_for_target_n1(70, 10000, 250, 697.0 * 16, -4.8, g_gross_weight_kg / kKgPerPound);
        hold_token(kTokThrottle1, lever);
        hold_token(kTokThrottle2, lever);
        sim.key_events.clear();
        autothrottle_speed_cmd(250, true);
        ASSERT_EQ(count_of(key_event::kThrottle1Set), 1u);
        double got = last_of(key_event::kThrottle1Set) / 16383.0;
        // The N1 that lever gives, less the base.
        demand[i] = at_n1_from_lever(got) - 70;
    }
    EXPECT_NEAR(demand[0], -4 - 0.3 * 0.05 * 4 * 100, 0.5) << "linear with the integral inside 5 kt";
    EXPECT_NEAR(demand[1], -8 * 8 / 5.0, 0.5) << "quadratic beyond";
}

// ---- Requests.

TEST_F(Modes, VnavWithoutCostIndexIsRefusedOnBothCdus) {
    g_cost_index = -1;
    g_cruise_alt = 35000;
    g_gross_weight = 140;
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_afds_pitch_armed = PitchMode::kVnav;
    lnav_vnav_engage_checks();
    EXPECT_TRUE(shown_on_both("PERF/VNAV UNAVAILABLE"));
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kAltHold);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
}

// In the takeoff's speed phase the flight director flies the MCP speed + 20 kt, or the MCP speed itself once the
// pilot has set one in the air; each case from the state the one before it left.
TEST_F(Modes, TakeoffSpeedPhaseFliesTheSpeedThePilotSets) {
    g_mcp_powered = 1;
    g_fcc_available[0] = 1;
    g_mcp_speed_window_open = 1;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 150;
    g_afds_pitch_mode = PitchMode::kTakeoff;
    g_takeoff_phase = TakeoffPhase::kSpeed;
    ASSERT_NE(token_record(kTokEngine1Running)->value.n * token_record(kTokEngine2Running)->value.n, 0.0);
    g_ap_cmd_a = 0;   // the flight director alone, as after liftoff
    token_record(kTokAirspeed)->value.n = 168;   // within 5 kt of the speeds flown: the target tells them apart
    for (double a : {160.0, 165.0, 170.0})
        for (double b : {165.0, 170.0, 185.0})
            if (a < b) {
                ASSERT_NE(fd_pitch_target(1, a, 0), fd_pitch_target(1, b, 0)) << a << " " << b;
            }
    struct Case {
        const char* name;
        void (*act)();
        double flown;   // knots
    } cases[] = {
        {"as set", [] {}, 170},
        {"speed set", [] { ctl_mcp_speed_set(1, 165); }, 165},
        {"the pitch mode left and taken again", [] {
             g_afds_pitch_mode = PitchMode::kVs;
             toga_latches_and_400ft_rules();
             g_afds_pitch_mode = PitchMode::kTakeoff;
             g_takeoff_phase = TakeoffPhase::kSpeed;
         }, 185},
        {"speed set again", [] { ctl_mcp_speed_set(1, 160); }, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        afds_pitch_modes();
        EXPECT_EQ(g_afds_pitch_mode, PitchMode::kTakeoff);
        EXPECT_DOUBLE_EQ(g_fd_pitch_target, fd_pitch_target(1, c.flown, 0));
    }
}

TEST_F(Modes, VnavBelow400FeetStaysPendingThenEngages) {
    FlightPlanLeg leg{};
    BorrowedLegs borrowed;
    leg.lat = 47.0;
    leg.lon = -122.0;
    g_route_heads[0] = &leg;
    g_active_route = 1;
    g_cost_index = 30;
    g_cruise_alt = 35000;
    g_gross_weight = 140;
    g_afds_pitch_mode = PitchMode::kTakeoff;
    g_afds_pitch_armed = PitchMode::kVnav;
    g_radio_altitude[0] = 300;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kVnav);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kTakeoff);
    g_radio_altitude[0] = 450;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kVnav);
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kNone);
    g_route_heads[0] = nullptr;
}

TEST_F(Modes, VorCaptureWindowByDistance) {
    struct Case {
        double distance, window;
    } cases[] = {{30, 2.6147}, {5, 1.0}, {120, 10.0}, {115, 10.0}, {60, 5.2293}};
    for (const Case& c : cases) EXPECT_NEAR(vor_capture_window_nm(c.distance), c.window, 1e-3) << c.distance;
}

// A VOR radial 30 NM out captures within 2.61 NM of it and not at 2.7.
TEST_F(Modes, VorRadialCapturesInsideItsWindow) {
    LatLon station{47.0, -122.0};
    g_vor_latlon[0][0] = station.lat;
    g_vor_latlon[0][1] = station.lon;
    set_token(kTokNav1Signal, 1);
    set_token(kTokNav1Frequency, 0x1680);   // 116.80, a VOR
    set_token(kTokNav1Course, 180);          // the 360 radial, inbound south
    set_token(kTokVor1Var, 0);
    struct Case {
        double offset;
        int32_t mode;
    } cases[] = {{2.5, kRollVorLoc}, {2.7, kRollNone}};
    for (const Case& c : cases) {
        g_afds_roll_mode = kRollNone;
        g_afds_roll_armed = kRollVorLoc;
        LatLon abeam = gc_destination(&station, 0, 30);
        g_sim_position = gc_destination(&abeam, 90, c.offset);
        lnav_vnav_engage_checks();
        EXPECT_EQ(g_afds_roll_mode, c.mode) << c.offset;
        EXPECT_EQ(g_afds_roll_armed, c.mode == kRollVorLoc ? 0 : kRollVorLoc) << c.offset;
    }
}

// A localizer needle at 95 captures at once, before any turn point.
TEST_F(Modes, LocalizerNeedleWithinHundredCapturesAtOnce) {
    g_vor_latlon[0][0] = 47.43;
    g_vor_latlon[0][1] = -122.31;
    g_sim_position = LatLon{47.7, -122.31};
    g_irs_track = 90;   // parallel to nothing: no intercept
    set_token(kTokNav1Signal, 1);
    set_token(kTokNav1Frequency, 0x1110);   // 111.10, a localizer
    set_token(kTokNav1Course, 163);
    for (double needle : {130.0, 95.0}) {
        set_token(kTokNav1Needle, needle);
        g_afds_roll_armed = kRollVorLoc;
        lnav_vnav_engage_checks();
        EXPECT_EQ(g_afds_roll_mode, needle < 100 ? kRollVorLoc : kRollNone) << needle;
    }
    EXPECT_EQ(g_loc_capture_kind, 1);
}

TEST_F(Modes, CwsPitchRequestWithBothCmdDropsTheOtherChannel) {
    g_ap_cmd_b = 1;
    g_ap_channel = kFccMasterA;
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_afds_pitch_armed = PitchMode::kHold;
    g_adiru[0].pitch = 3;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_ap_cmd_a, 1);
    EXPECT_EQ(g_ap_cmd_b, 0);
    EXPECT_EQ(g_ap_disconnect_reason_b, 1101);
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kHold);
    EXPECT_EQ(g_cws_pitch_hold, 3);
    EXPECT_EQ(g_cws_alt_capture, 1) << "from ALT HOLD the CWS altitude capture is set";
}

// An engaged autopilot with no pitch or roll mode in the air asks for control wheel steering.
TEST_F(Modes, EngagedWithoutModesRequestsCws) {
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_afds_pitch_armed, PitchMode::kHold);
    EXPECT_EQ(g_afds_roll_armed, kRollHold);
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_afds_pitch_mode, PitchMode::kHold);
    EXPECT_EQ(g_afds_roll_mode, kRollHold);
}

TEST_F(Modes, AutothrottleRequests) {
    g_at_armed = 1;
    g_at_mode = AtMode::kArmed;
    g_mcp_ias_mach = 1;
    g_mcp_speed = 200;
    g_adiru[0].ias = 251.4;
    g_mcp_altitude = 10800;
    g_at_mode_request = AtMode::kLvlChg;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_at_mode, AtMode::kLvlChg);
    EXPECT_EQ(g_mcp_speed, 251) << "the MCP speed synchronised to the aircraft";
    EXPECT_EQ(values_of(key_event::kApSpeedSet), (std::vector<uint32_t>{251}));
    EXPECT_EQ(g_lvl_chg_small, 1);
    g_at_mode_request = AtMode::kN1;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_at_mode, AtMode::kLvlChg) << "N1 is not taken from LVL CHG";
    g_at_armed = 0;
    g_at_mode_request = AtMode::kSpeed;
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_at_mode, AtMode::kNone);
    EXPECT_EQ(g_at_mode_request, AtMode::kNone);
}

// LNAV 5 NM off the route: a heading that never meets the path is refused, a converging one flies HDG SEL with
// LNAV armed until the capture.
TEST_F(Modes, LnavOffTheRouteByHeading) {
    FlightPlanLeg leg{};
    BorrowedLegs borrowed;
    leg.lat = 47.5;
    leg.lon = -122.3;
    g_route_heads[0] = &leg;
    g_active_route = 1;
    g_abeam_point = LatLon{47.3, -122.3};
    g_position = gc_destination(&g_abeam_point, 90, 5);
    g_xtk_error = 5;
    g_mcp_heading = 300;
    g_irs_heading = 300;
    struct Case {
        double heading;
        int32_t roll_mode, armed;
        bool refused;
    } cases[] = {{300, kRollHdgSel, kRollLnav, false},
                 {90, kRollNone, kRollHold, true}};   // LNAV dropped; the engaged autopilot asks for CWS roll
    for (const Case& c : cases) {
        g_cdu_message_counts[0][2] = g_cdu_message_counts[1][2] = 0;
        g_afds_roll_mode = kRollNone;
        g_afds_roll_armed = kRollLnav;
        set_token(kTokPlaneHeading, c.heading);
        lnav_vnav_engage_checks();
        EXPECT_EQ(g_afds_roll_mode, c.roll_mode) << c.heading;
        EXPECT_EQ(g_afds_roll_armed, c.armed) << c.heading;
        bool shown = false;
        for (int i = 0; i < g_cdu_message_counts[0][2]; ++i)
            shown = shown || std::strcmp(g_cdu_messages[0][2][i], "NOT ON INTERCEPT HEADING") == 0;
        EXPECT_EQ(shown, c.refused) << c.heading;
    }
    g_xtk_error = 0.5;   // within capture: LNAV engages
    g_afds_roll_armed = kRollLnav;
    set_token(kTokPlaneHeading, 300);
    lnav_vnav_engage_checks();
    EXPECT_EQ(g_afds_roll_mode, kRollLnav);
    g_route_heads[0] = nullptr;
}

// The approach guidance that the NAV step finds on the listened receiver decides the armed glide annunciation
// and whether the V/S wheel may leave APP: on the FMC's final approach course G/P is armed and V/S may be
// flown down to it; on an ILS G/S is armed and APP stays.
TEST_F(Modes, ApproachGuidanceGivesTheArmedGlideAndTheVsWheelInApp) {
    g_options.WithIAN = 1;
    g_ian_available = 1;
    VHF_NAV_Switch_Status = 1;
    NAV_1_Actice_Freq_Type = NAV_2_Actice_Freq_Type = kNavVor;
    const struct {
        double bcd;   // both receivers' active frequency
        int32_t armed;
        PitchMode after_wheel;
    } cases[] = {{0x1030, kArmedGs, PitchMode::kApp}, {0x1500, kArmedGp, PitchMode::kVs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bcd);
        token_record(kTokNav1Frequency)->value.n = token_record(kTokNav2Frequency)->value.n = c.bcd;
        update_nav_autotune();
        g_afds_pitch_mode = PitchMode::kApp;
        g_afds_pitch_armed = PitchMode::kApp;
        g_fma_pitch_mode = PitchFma::kNone;
        afds_pitch_modes();
        EXPECT_EQ(g_pitch_mode, c.armed);
        g_afds_pitch_mode = PitchMode::kApp;
        g_afds_pitch_armed = PitchMode::kApp;
        g_fma_pitch_mode = PitchFma::kNone;
        g_alt_hold_sel_flag = 1;
        ctl_mcp_vs_inc(0, 0);
        EXPECT_EQ(g_afds_pitch_mode, c.after_wheel);
        g_alt_hold_sel_flag = 0;
    }
}
