// The pitch laws one update at a time: capture anticipation, the guard, the limits, the trim mode, CWS, the
// speed and glide-path laws and the flight director target; the stabilizer trim beside them.
#include <cmath>
#include "autoflight/pilot_input_records.h"
#include "autoflight/mcp_records.h"

#include "autoflight/guidance_steps.h"
#include "autoflight/pitch_laws.h"
#include "systems/axis_shaping.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviations.h"
#include "fmc/core/trajectory.h"
#include "sim/aircraft_config.h"
#include "sim/key_event_ids.h"
#include "sim/sim_position.h"
#include "support/airborne_fixture.h"
#include "surveillance/speed_limits.h"

namespace {

class Laws : public Airborne {};

}  // namespace

// 3000 ft/min at 250 kt outside the trim mode: f = 1.5625, the capture 468.75 ft below the target climbing,
// 5 s instead of 6 descending; the trim mode drops the 1.25.
TEST_F(Laws, CaptureAnticipationStartsAtItsDistance) {
    struct Case {
        double v;
        uint8_t trim;
        double start;   // the altitude at which the capture of 10,000 ft starts
    } cases[] = {
        {3000, 0, 10000 - 468.75},
        {-3000, 0, 10000 + 390.625},
        {3000, 1, 10000 - 375},
        {800, 0, 10000 - 100},   // below 1000 ft/min no factor on the vertical speed
    };
    for (const Case& c : cases) {
        g_ap_stable_hold = c.trim;
        double before = c.v > 0 ? c.start - 0.5 : c.start + 0.5;
        EXPECT_TRUE(capture_anticipation(c.start, 10000, c.v, c.v, 250)) << c.v << " trim " << int(c.trim);
        EXPECT_FALSE(capture_anticipation(before, 10000, c.v, c.v, 250)) << c.v << " trim " << int(c.trim);
    }
    g_ap_stable_hold = 0;
    EXPECT_FALSE(capture_anticipation(10250, 10000, 3000, 3000, 250)) << "climbing 200 ft past the target";
    EXPECT_FALSE(capture_anticipation(9900, 10000, 0, 0, 250)) << "level";
}

TEST_F(Laws, GuardTurnsAndScalesIncrements) {
    struct Case {
        const char* what;
        double pitch, n, u, expected;
    } cases[] = {
        {"35 degrees nose up: 0.015 per degree above 30, nose down", 35, 1.0, 0.1, -0.075},
        {"-25 degrees nose down: pushed back up", -25, 1.0, -0.1, 0.075},
        {"above the upper load factor: nose up reversed, times 4", 2, 1.3, 0.1, -0.03 * (1.3 - 1.15) * 4},
        {"near the upper load factor a nose-down increment is multiplied away", 2, 1.17, -0.01, -0.05},
        {"below the lower load factor: nose down reversed", 2, 0.82, -0.1, 0.03 * (0.85 - 0.82) * 2},
        {"the neutral rule triples toward 1 g", 2, 0.95, 0.01, 0.03},
        {"the final limit", 2, 1.0, 0.6, 0.25},
    };
    for (const Case& c : cases) {
        g_adiru[0].pitch = c.pitch;
        set_token(kTokLoadFactor, c.n);
        EXPECT_NEAR(pitch_guard(c.u, PitchGuard{1.2, 0.85, 0.85, 5, 1, 0.25}), c.expected, 1e-9) << c.what;
    }
}

// 1000 ft below the target the altitude law asks for more than its limit: 0.04 a frame, wider with the flag.
TEST_F(Laws, AltitudeLawLimitAndPitchButtonFlag) {
    altitude(9000);
    double before = g_elevator_cmd;
    pitch_cmd_alt_capture(10000);
    EXPECT_NEAR(before - g_elevator_cmd, 0.04, 1e-9);
    ASSERT_EQ(count_of(key_event::kElevatorSet), 1u);
    EXPECT_EQ(last_of(key_event::kElevatorSet), axis_from_command_scaled(g_elevator_cmd));
    g_pitch_button_flag = 1;
    before = g_elevator_cmd;
    pitch_cmd_alt_capture(10000);
    EXPECT_NEAR(before - g_elevator_cmd, 0.15 + 1500 * 7.5e-6, 1e-9)
        << "the whole 150 ft term and the history's, within the 25 times wider limit";
}

TEST_F(Laws, TrimModeMovesTheTrimByFourTenthsOfTheIncrement) {
    altitude(9000);
    g_ap_stable_hold = 1;
    set_token(kTokElevatorTrim, 1.0);
    double before = g_elevator_cmd;
    pitch_cmd_alt_capture(10000);
    EXPECT_EQ(g_elevator_cmd, before);
    EXPECT_EQ(count_of(key_event::kElevatorSet), 0u);
    ASSERT_EQ(count_of(key_event::kElevatorTrimSet), 1u);
    EXPECT_EQ(last_of(key_event::kElevatorTrimSet),
              static_cast<int32_t>((1.0 + 0.4 * 0.04) / elevator_trim_limit() * -16383));
    g_trim_units = 15;   // outside the trim's band nothing is sent
    pitch_cmd_alt_capture(10000);
    EXPECT_EQ(count_of(key_event::kElevatorTrimSet), 1u);
}

// A pilot input moves the hold; after it the wide 0.2 limit applies until the window runs out.
TEST_F(Laws, CwsInputMovesTheHoldAndWidensTheLimit) {
    g_ap_cmd_a = 0;
    g_ap_cws_a = 1;
    g_adiru[0].pitch = 8;
    g_pilot_pitch_input = 1;
    set_token(kTokElevator, 1.5);
    pitch_cmd_cws();
    EXPECT_EQ(g_cws_pitch_hold, 8);
    EXPECT_EQ(g_elevator_cmd, -1.5);
    EXPECT_EQ(g_cws_resync, 1);
    EXPECT_EQ(count_of(key_event::kElevatorSet), 0u) << "nothing is sent while the pilot flies";
    g_pilot_pitch_input = 0;
    g_adiru[0].pitch = 12;   // 4 degrees above the hold and still pitching up
    g_rot_rate_x = -0.01;
    fill(g_hist_pitch[0], 8);
    double before = g_elevator_cmd;
    pitch_cmd_cws();
    EXPECT_NEAR(g_elevator_cmd - before, 0.2, 1e-9) << "nose down at the wide limit";
    g_cws_resync_frames = 0;
    before = g_elevator_cmd;
    pitch_cmd_cws();
    EXPECT_EQ(g_cws_resync, 0);
    EXPECT_NEAR(g_elevator_cmd - before, 0.04, 1e-9);
}

TEST_F(Laws, NothingIsSentWithoutCmdOrWhilePaused) {
    altitude(9000);
    g_ap_cmd_a = 0;
    pitch_cmd_alt_capture(10000);
    pitch_cmd_fpa(3);
    g_ap_cmd_a = 1;
    g_sim_paused = 1;
    pitch_cmd_fpa(3);
    g_sim_paused = 0;
    g_on_ground[0] = 1;
    pitch_cmd_fpa(3);
    EXPECT_EQ(count_of(key_event::kElevatorSet), 0u);
}

// The vertical speed law divides by the true airspeed, the laws by cos(bank) and the vertical speed: at
// zero airspeed, 90 degrees of bank and a zero vertical speed everything sent stays finite.
TEST_F(Laws, DegenerateAirDataSendFiniteValues) {
    set_token(kTokMach, 0);
    set_token(kTokAirspeed, 0);
    g_adiru[0].ias = 0;
    g_adiru[0].bank = 90;
    vertical_speed(0);
    EXPECT_FALSE(alt_capture_start(12000, 1500));
    pitch_cmd_speed(0.5, false, 2, 12000);
    pitch_cmd_alt_capture(12000);
    for (int kind = 1; kind <= 6; ++kind) EXPECT_TRUE(std::isfinite(fd_pitch_target(kind, 500, 1))) << kind;
    EXPECT_TRUE(std::isfinite(g_elevator_cmd));
    EXPECT_GT(count_of(key_event::kElevatorSet), 0u);
}

// Level at 250 kt the flight director's vertical speed target still turns into an angle.
TEST_F(Laws, LevelFlightStillGetsAVerticalSpeedTarget) {
    vertical_speed(0);
    g_flight_path_angle = 0;
    g_ap_cmd_a = 0;
    double t = fd_pitch_target(2, 1000, 0);
    double tas_fpm = std::sqrt(-4.8 + 273.15) * 0.45 * 38.967854 * 6076.11568 / 60;
    EXPECT_NEAR(t, 57.29577951308232 / tas_fpm * 1000, 1e-9);
    EXPECT_GT(t, 1.0);
}

TEST_F(Laws, FlightDirectorPitchKinds) {
    g_flight_path_angle = 1.5;
    g_adiru[0].pitch = 4;
    EXPECT_EQ(fd_pitch_target(3, 4, 0), 1.5) << "kind 3 at the present pitch gives the flight-path angle";
    EXPECT_EQ(fd_pitch_target(3, 6, 0), 3.5);
    EXPECT_EQ(fd_pitch_target(4, -3, 0), -3);
    EXPECT_EQ(fd_pitch_target(9, 0, 0), 1.5 - 4);
    vertical_speed(1000);
    g_ap_cmd_a = 0;
    EXPECT_NEAR(fd_pitch_target(2, 2000, 0), 3.0, 1e-12);
    g_ap_cmd_a = 1;
    EXPECT_NEAR(fd_pitch_target(2, 2000, 0), 1.5 + 0.15 * 1.5, 1e-12) << "smoothed under CMD";
}

// A Mach target flies as its CAS (CAS / Mach x target); a target above the maximum speed - 5 flies as that.
TEST_F(Laws, SpeedLawTargets) {
    auto command = [&](double target, bool knots) {
        g_elevator_cmd = 0;
        pitch_cmd_speed(target, knots, 1, 30000);
        return g_elevator_cmd;
    };
    g_adiru[0].ias = 240;
    g_flight_path_angle = 0;
    fill(g_hist_speed[0], 240);
    double kt = command(240.5, true);
    EXPECT_GT(kt, 0.005) << "slow: nose down (trailing edge down), within the limit";
    EXPECT_LT(kt, 0.02);
    EXPECT_NEAR(command(240.5 / 250.0 * 0.45, false), kt, 1e-9);
    EXPECT_NE(command(0.45, false), kt);
    g_vmax_speed = 245.4;
    EXPECT_NEAR(command(300, true), command(240.4, true), 1e-12);
    EXPECT_NE(command(240.4, true), command(240.3, true));
}

// Below the path before tracking, 150 ft or more or with the needle above 90, the law flies level.
TEST_F(Laws, GlidePathBelowThePathFliesLevel) {
    g_gs_latlon[0][0] = g_sim_position.lat = 47.0;
    g_gs_latlon[0][1] = g_sim_position.lon = -122.0;
    g_gs_angle[0] = -3;
    g_gs_altitude_ft[0] = 10000;
    struct Case {
        double altitude, needle;
        GlidePath state, expected;
    } cases[] = {
        {9850, 0, GlidePath::kNone, GlidePath::kLevel},
        {9860, 0, GlidePath::kNone, GlidePath::kTracking},
        {10000, 95, GlidePath::kLevel, GlidePath::kLevel},
        {10000, 95, GlidePath::kTracking, GlidePath::kTracking},
    };
    for (const Case& c : cases) {
        set_token(kTokAltitude, c.altitude);
        set_token(kTokNav1GsNeedle, c.needle);
        g_approach_state = c.state;
        EXPECT_EQ(pitch_cmd_path(1), c.expected) << c.altitude << " " << c.needle << " state " << static_cast<int32_t>(c.state);
    }
    g_approach_state = GlidePath::kNone;
    EXPECT_EQ(pitch_cmd_path(0), GlidePath::kNone);
}

// At touchdown the law pushes the nose down 0.15/k a frame until a side is on the ground, then reports 4.
TEST_F(Laws, TouchdownPushesUntilOnTheGround) {
    g_gs_latlon[0][0] = g_sim_position.lat = 47.0;
    g_gs_latlon[0][1] = g_sim_position.lon = -122.0;
    g_gs_altitude_ft[0] = 400;
    set_token(kTokAltitude, 401);
    vertical_speed(-20);
    g_radio_altitude[0] = 1;
    g_approach_state = GlidePath::kFlare;
    g_sim_rate = 2;
    g_elevator_cmd = 0;
    EXPECT_EQ(pitch_cmd_path(1), GlidePath::kFlare);
    EXPECT_NEAR(g_elevator_cmd, 0.075, 1e-12);
    EXPECT_EQ(pitch_cmd_path(1), GlidePath::kFlare);
    EXPECT_NEAR(g_elevator_cmd, 0.15, 1e-12);
    EXPECT_EQ(count_of(key_event::kElevatorSet), 2u);
    g_on_ground[1] = 1;
    EXPECT_EQ(pitch_cmd_path(1), GlidePath::kOnGround);
    EXPECT_EQ(count_of(key_event::kElevatorSet), 2u);
}

// ---- Stabilizer trim.

TEST_F(Laws, HeldElevatorOffsetIsTrimmedAway) {
    g_afds_pitch_mode = PitchMode::kAltHold;
    g_adiru[0].bank = 5;
    g_elevator_cmd = -6;
    hold_token(kTokElevatorTrim, 1.0);
    ap_pitch_trim();
    EXPECT_EQ(g_mistrim_small, 1);
    EXPECT_EQ(g_mistrim_medium, 0);
    EXPECT_EQ(last_of(key_event::kElevatorTrimAxisSet),
              static_cast<int32_t>((1.0 + 0.005) / elevator_trim_limit() * 16383));
    g_sim_rate = 2;
    ap_pitch_trim();
    EXPECT_EQ(last_of(key_event::kElevatorTrimAxisSet),
              static_cast<int32_t>((1.0 + 0.0025) / elevator_trim_limit() * 16383));
    g_elevator_cmd = -2;   // below the small flag's lower threshold it clears
    ap_pitch_trim();
    EXPECT_EQ(g_mistrim_small, 0);
}

TEST_F(Laws, ElevatorCommandFollowsTheSurfaceWhileNoPitchModeFlies) {
    set_token(kTokElevator, 2.5);
    g_afds_pitch_mode = PitchMode::kNone;
    ap_pitch_trim();
    EXPECT_EQ(g_elevator_cmd, -2.5);
}

// The approach trim adds 0.75 units in 50 updates below 450 ft, unless FLARE or touchdown ends it first.
TEST_F(Laws, ApproachTrimBelow450Feet) {
    struct Case {
        const char* what;
        int end_at;   // the update at which FLARE shows; 0 never
        int updates;
    } cases[] = {{"whole", 0, 50}, {"flare", 10, 10}};
    for (const Case& c : cases) {
        sim.key_events.clear();
        g_afds_pitch_mode = PitchMode::kApp;
        g_fma_pitch_mode = PitchFma::kGs;
        g_approach_trim_active = 0;
        hold_token(kTokRadioHeight, 500);
        approach_nose_up_trim();
        set_token(kTokRadioHeight, 440);
        for (int i = 1; i <= 80; ++i) {
            if (i == c.end_at) g_fma_pitch_mode = PitchFma::kFlare;
            approach_nose_up_trim();
            hold_token(kTokRadioHeight, 440);
        }
        EXPECT_EQ(count_of(key_event::kElevatorTrimAxisSet), static_cast<size_t>(c.updates)) << c.what;
        EXPECT_EQ(g_approach_trim_active, 0) << c.what;
    }
}

TEST_F(Laws, SteadyHoldNeedsRateOne) {
    g_mcp_altitude = 10000;
    g_mcp_speed = 250;
    g_mcp_ias_mach = 1;
    g_adc_cas[0] = 250;
    vertical_speed(0);
    for (int i = 0; i < 27; ++i) ap_steady_hold();
    EXPECT_EQ(g_ap_stable_hold, 1);
    g_sim_rate = 2;
    for (int i = 0; i < 100; ++i) ap_steady_hold();
    EXPECT_EQ(g_ap_stable_hold, 0);
    EXPECT_EQ(g_stable_hold_delay, 27);
}

// Crossing 10 ft the trim is kept; a trim that reads 0 below 50 ft on the ground is set back.
TEST_F(Laws, TouchdownTrimGuardRestoresTheTrim) {
    set_token(kTokElevatorTrim, 4.0);
    g_radio_altitude_prev[0] = 12;
    g_radio_altitude[0] = 9;
    stab_trim_touchdown_guard();
    EXPECT_EQ(g_touchdown_trim_armed, 1);
    set_token(kTokElevatorTrim, 0.0);
    set_token(kTokOnGround, 0);
    stab_trim_touchdown_guard();
    EXPECT_EQ(g_touchdown_trim_armed, 0);
    EXPECT_EQ(last_of(key_event::kElevatorTrimSet), static_cast<int32_t>(4.0 / elevator_trim_limit() * -16383));
}

// The VNAV path law: the path angle plus 0.005 deg/ft of the deviation (held to 400 ft), steeper near the
// ground when below, and never a climb on a descending part of the path in the descent.
TEST_F(Laws, VnavPathTargetsFromTheDeviation) {
    struct Case {
        double dev, ra, angle;
        int32_t phase;
        double expected;
    } cases[] = {
        {-200, 5000, -3, 3, -2.0},
        {300, 5000, -3, 3, -4.5},
        {-800, 5000, -3, 3, -1.0},
        {-100, 250, -3, 3, 0.005 * std::pow(2.0, 1.75) * 100 - 3},
        {-1000, 5000, -1, 4, 0.0},
        {-100000, 5000, -2.5, 3, -2.5},   // no deviation yet
    };
    g_vertical_path_count = 3;
    g_vertical_path_index = 1;
    g_vertical_path[1].path_angle = -3;
    g_ap_cmd_a = 0;
    for (const Case& c : cases) {
        g_vnav_path_dev = c.dev;
        g_radio_altitude[0] = c.ra;
        g_vnav_path_angle = c.angle;
        g_flight_phase = static_cast<::FlightPhase>(c.phase);
        pitch_cmd_vnav_path();
        EXPECT_NEAR(g_fd_pitch_target, c.expected, 1e-9) << c.dev << " at " << c.ra;
    }
}
