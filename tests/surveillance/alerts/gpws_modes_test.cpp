/*
 * Feeds gpws_update, and in two tests the envelope functions themselves, with flight conditions
 * and checks which alert comes out and when it is heard. An update first picks a candidate in
 * g_gpws_candidate; one that lasts 19 updates becomes g_gpws_alert_code, and the aural is asked
 * for on the update after that. Bank angle is the exception and is confirmed at once. The counters
 * and codes are globals that survive between updates, so the update counts are exact and a loop
 * over cases has to clear what the last one left.
 */
#include <gtest/gtest.h>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/alert_table.h"
#include "surveillance/gpws_modes.h"
#include "surveillance/speed_limits.h"
#include "surveillance/surveillance.h"
#include "surveillance/tcas_traffic.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

// Powered, past the start-up delay, navigating, in the air for minutes in landing configuration.
void flying(double ra, double vs) {
    // Only the first side is set up, which is enough for the modes to run. Alert code, persistence
    // counts and recorded sounds are left alone.
    g_circuit_breakers[527] = 1;
    g_bus_powered[0] = 1;
    g_radio_altimeter_valid[0] = 1;
    g_radio_altitude[0] = g_radio_altitude_prev[0] = ra;
    g_irs_state[0] = IrsState::kNavigating;
    g_irs_nav[0] = 1;
    g_fcc_available[0] = 1;
    g_adiru[0].air_data_valid = 1;
    g_adiru[0].vertical_speed = vs;
    g_adiru[0].ias_valid = 1;
    g_adiru[0].ias = 150.0;
    // The total vertical speed is given the same value as the air data one; a test that changes
    // one of them later leaves the other as it is here.
    g_total_vertical_speed = vs;
    g_on_ground[0] = 0;
    g_air_frames[0] = 5000;
    g_gear_pos_nose = 100.0;
    g_te_flap_left = 200.0;
    g_flap_electronics_powered = 1;
    g_options.GPWS_Sensitivity = 140;
    g_gpws_startup_delay = 0;
}

void updates(int n) {
    for (int i = 0; i < n; ++i) gpws_update();
}

}  // namespace

TEST(GpwsModes, DescentRatesAtSensitivity140) {
    struct Case {
        double vs, ra;
        int32_t code;
    };
    const Case cases[] = {
        {-1200.0, 200.0, kGpwsNone},             // under 1000 x 1.4 ft/min
        {-1600.0, 200.0, kGpwsSinkRate},         // the floor is near 268 ft
        {-1600.0, 300.0, kGpwsNone},
        {-5000.0, 500.0, kGpwsSinkRatePullUp},   // the pull-up floor is near 1175 ft
    };
    for (const Case& c : cases) {
        flying(c.ra, c.vs);
        g_gpws_alert_code = kGpwsNone;
        // Counts left by one row would let the next confirm its alert before the 19 updates are
        // over.
        std::fill(std::begin(g_gpws_alert_persist), std::end(g_gpws_alert_persist), 0);
        // Exactly the updates needed for confirmation, so an alert that took one longer would show
        // up as none.
        updates(19);
        EXPECT_EQ(g_gpws_alert_code, c.code) << c.vs << " ft/min at " << c.ra << " ft";
    }
}

TEST(GpwsModes, SinkRateConfirmedOnThe19thAndHeardOnThe20th) {
    flying(200.0, -1600.0);
    updates(18);
    EXPECT_EQ(g_gpws_alert_code, kGpwsNone);
    updates(1);
    EXPECT_EQ(g_gpws_alert_code, kGpwsSinkRate);
    EXPECT_EQ(sound_requests("SinkRate", 1), 0);
    // The aural follows the code set by the previous update, which is why it comes one update
    // after the confirmation.
    updates(1);
    EXPECT_EQ(sound_requests("SinkRate", 1), 1);
    // The latch holds the repeat for 72 updates.
    updates(71);
    EXPECT_EQ(sound_requests("SinkRate", 1), 1);
    updates(1);
    EXPECT_EQ(sound_requests("SinkRate", 1), 2);
}

// Unlike an altitude call-out, which is lost, a mode alert blocked by another sound stays
// confirmed and is heard on the first update after that sound ends.
TEST(GpwsModes, AnotherAuralPlayingHoldsTheAlertBack) {
    flying(200.0, -1600.0);
    g_sound_positions["Terrain"] = 4000;
    updates(30);
    EXPECT_EQ(g_gpws_alert_code, kGpwsSinkRate);
    EXPECT_EQ(sound_requests("SinkRate", 1), 0);
    g_sound_positions.clear();
    updates(1);
    EXPECT_EQ(sound_requests("SinkRate", 1), 1);
}

TEST(GpwsModes, AlternatingCandidatesNeverConfirm) {
    flying(200.0, -1600.0);
    for (int i = 0; i < 60; ++i) {
        // At 200 ft the two rates give sink rate and pull-up in turn. Each has 30 updates out of
        // 60, more than the 19 needed, but never two in a row, so neither count builds up.
        g_adiru[0].vertical_speed = i % 2 ? -1600.0 : -5000.0;
        updates(1);
        ASSERT_EQ(g_gpws_alert_code, kGpwsNone) << "update " << i;
    }
    EXPECT_TRUE(g_sound_requests.empty());
}

TEST(GpwsModes, SensitivityHasAFloor) {
    // The factor is the option divided by 100, with options below 90 treated as 90: 50 gives 0.9
    // and 200 gives 2.0.
    const std::pair<uint8_t, double> cases[] = {{50, 0.9}, {90, 0.9}, {140, 1.4}, {200, 2.0}};
    for (auto [option, factor] : cases) {
        flying(2000.0, 0.0);
        g_options.GPWS_Sensitivity = option;
        updates(1);
        EXPECT_DOUBLE_EQ(g_gpws_sensitivity, factor) << int(option);
    }
}

TEST(GpwsModes, StartupDelayAndInopKeepTheModesOff) {
    flying(200.0, -1600.0);
    g_gpws_startup_delay = 180;
    updates(179);
    EXPECT_EQ(g_gpws_alert_code, kGpwsNone);
    // The modes first run on the 180th update, and that one already counts: updates 180 to 198 are
    // the 19 that confirm the alert.
    updates(19);
    EXPECT_EQ(g_gpws_alert_code, kGpwsSinkRate);
    g_fcc_available[0] = 0;   // neither flight control computer
    // Inop drops a confirmed alert on the very next update, with no count to run down.
    updates(1);
    EXPECT_EQ(g_gpws_inop, 1);
    EXPECT_EQ(g_gpws_alert_code, kGpwsNone);
    g_circuit_breakers[527] = 0;
    updates(1);
    EXPECT_EQ(g_gpws_fault, 1);
}

TEST(GpwsModes, BankAngleOnEachCrossing) {
    flying(500.0, 0.0);
    g_adiru[0].bank = 30.0;
    // Settles the bank below 35 degrees, so that the change to 36 is seen as a crossing.
    updates(2);
    g_adiru[0].bank = 36.0;   // through the 35-degree limit: confirmed at once
    updates(1);
    EXPECT_EQ(g_gpws_alert_code, kGpwsBankAngle);
    EXPECT_EQ(sound_requests("BankAngle", 1), 0);
    updates(1);
    EXPECT_EQ(sound_requests("BankAngle", 1), 1);
    // The code falls back once the aural has been asked for, since the alert belongs to the
    // crossing and not to the bank angle itself.
    EXPECT_EQ(g_gpws_alert_code, kGpwsNone);
    updates(40);   // staying beyond the limit
    EXPECT_EQ(sound_requests("BankAngle", 1), 1);
    g_adiru[0].bank = 41.0;   // through 40
    // One update confirms the crossing and the second asks for the aural.
    updates(2);
    EXPECT_EQ(sound_requests("BankAngle", 1), 2);
    g_adiru[0].bank = 46.0;   // the display flag is already up
    updates(2);
    EXPECT_EQ(g_gpws_bank_alert, 1);
    EXPECT_EQ(sound_requests("BankAngle", 1), 2);
    g_stick_shaker[0] = 1;   // the stall warning takes the flag down
    updates(1);
    EXPECT_EQ(g_gpws_bank_alert, 0);
}

TEST(GpwsModes, WindshearWinsOverEveryMode) {
    flying(200.0, -1600.0);
    // With the limit at -1500 ft/min, -2000 is well beyond it. The sink rate condition holds at
    // the same time, so the result shows which one has precedence.
    g_vertical_wind_fpm = -2000.0;   // beyond -(0 + 2) x 750
    updates(19);
    EXPECT_EQ(g_gpws_alert_code, kGpwsWindshear);
    updates(5);
    EXPECT_EQ(sound_requests("Windshear", 1), 1);
    EXPECT_EQ(sound_requests("SinkRate", 1), 0);
}

TEST(GpwsModes, TooLowEnvelopes) {
    struct Case {
        bool gear_up;
        double ra, kt;
        bool inhibited;
        int32_t code;
    };
    // gpws_mode4 is called directly, so no confirmation or earlier row plays a part. With the gear
    // down the word changes from flaps to terrain between 184 and 185 kt at the same 400 ft. With
    // the gear up, 490 ft at 180 kt gives gear, while 580 ft at 200 kt gives terrain. The inhibit
    // silences both configurations.
    const Case cases[] = {
        {false, 336.0, 170.0, false, kGpwsTooLowFlaps},   // the floor is 336 ft at 170 kt
        {false, 337.0, 170.0, false, kGpwsNone},
        {false, 240.0, 150.0, false, kGpwsTooLowFlaps},   // 245 ft below 159 kt
        {false, 250.0, 158.0, false, kGpwsNone},
        {false, 400.0, 185.0, false, kGpwsTooLowTerrain},
        {false, 400.0, 184.0, false, kGpwsTooLowFlaps},
        {false, 300.0, 170.0, true, kGpwsNone},
        {false, 999.0, 260.0, false, kGpwsTooLowTerrain},
        {true, 490.0, 180.0, false, kGpwsTooLowGear},
        {true, 510.0, 180.0, false, kGpwsNone},
        {true, 580.0, 200.0, false, kGpwsTooLowTerrain},   // 583 ft at 200 kt
        {true, 490.0, 180.0, true, kGpwsNone},
        {true, 25.0, 180.0, false, kGpwsNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gpws_mode4(c.gear_up, c.ra, c.kt, c.inhibited), c.code)
            << (c.gear_up ? "gear " : "flaps ") << c.ra << " ft " << c.kt << " kt";
}

TEST(GpwsModes, ClosureRateEnvelopes) {
    struct Case {
        double closure, ra, kt;
        int32_t code;
    };
    // Two boundaries are probed, terrain and the pull-up above it, in pairs that differ by little:
    // 4000 and 4200 ft/min at 1150 ft fall on either side of the pull-up line. The height ceiling
    // depends on speed, so 1700 ft is outside at 200 kt and inside at 250.
    const Case cases[] = {
        {3900.0, 1100.0, 250.0, kGpwsTerrainPullUp},
        {3800.0, 1099.0, 250.0, kGpwsTerrain},   // the pull-up boundary meets 3850 at 1100 ft from below
        {4000.0, 1150.0, 250.0, kGpwsTerrain},   // above 1100 ft the steeper pull-up piece applies
        {4200.0, 1150.0, 250.0, kGpwsTerrainPullUp},
        {3000.0, 1000.0, 250.0, kGpwsNone},
        {9000.0, 1700.0, 200.0, kGpwsNone},       // above the 1650-ft ceiling at 220 kt and below
        {9000.0, 1700.0, 250.0, kGpwsTerrainPullUp},
        {9000.0, 25.0, 250.0, kGpwsNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gpws_mode2a(c.closure, c.ra, c.kt, 1.0), c.code) << c.closure << " ft/min at " << c.ra << " ft";
    EXPECT_TRUE(gpws_mode2b_inside(3000.0, 500.0, 1.0));
    EXPECT_FALSE(gpws_mode2b_inside(3000.0, 800.0, 1.0));
    EXPECT_FALSE(gpws_mode2b_inside(2000.0, 500.0, 1.0));
}

TEST(GpwsModes, SoundsPlayingAndPrioritySounds) {
    EXPECT_EQ(gpws_sounds_playing(), 0u);
    g_sound_positions["SinkRate"] = 500;
    // A non-priority alert counts as a sound playing but leaves the priority figure at zero.
    EXPECT_EQ(gpws_sounds_playing(), 500u);
    EXPECT_EQ(gpws_priority_sounds_playing(), 0u);
    g_sound_positions["CautionObstacle"] = 900;
    // With two sounds going the answer is 900, not the sum of 1400.
    EXPECT_EQ(gpws_sounds_playing(), 900u);
    EXPECT_EQ(gpws_priority_sounds_playing(), 900u);
}

namespace gpws_modes_test {

// On an ILS approach in APP on NAV 1, both its signals received, at `ra` with the deviation `dev`.
void on_glideslope(double ra, double dev) {
    flying(ra, 0.0);
    g_afds_pitch_mode = PitchMode::kApp;
    g_app_guidance_kind[0] = kGuidanceIls;
    // Signal and glideslope flag at 1 mean both are received; the needle carries the deviation,
    // negative when the aircraft is below the beam.
    token_record(kTokNav1Signal)->value.n = 1.0;
    token_record(kTokNav1GsFlag)->value.n = 1.0;
    token_record(kTokNav1GsNeedle)->value.n = dev;
}

}  // namespace gpws_modes_test

TEST(GpwsModes, GlideslopeBelowTheBeam) {
    using gpws_modes_test::on_glideslope;
    struct Case {
        const char* name;
        double ra, dev;
        int32_t nav_test;   // the MMR's NAV TEST countdown, -1 idle
        PitchMode pitch;
        int32_t candidate;
    } cases[] = {
        {"well below", 500.0, -70.0, -1, PitchMode::kApp, kGpwsGlideslope},
        {"on the beam", 500.0, -50.0, -1, PitchMode::kApp, kGpwsNone},
        {"at -60 exactly", 500.0, -60.0, -1, PitchMode::kApp, kGpwsNone},
        {"below 30 ft", 25.0, -120.0, -1, PitchMode::kApp, kGpwsNone},
        {"at 1000 ft", 1000.0, -120.0, -1, PitchMode::kApp, kGpwsNone},
        {"not in APP", 500.0, -120.0, -1, PitchMode::kVs, kGpwsNone},
        {"NAV TEST's upward deflection", 500.0, -120.0, 520, PitchMode::kApp, kGpwsNone},
        {"NAV TEST's downward deflection is -60", 500.0, -120.0, 560, PitchMode::kApp, kGpwsNone},
        {"after the NAV TEST's deflections", 500.0, -120.0, 610, PitchMode::kApp, kGpwsNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        on_glideslope(c.ra, c.dev);
        g_afds_pitch_mode = c.pitch;
        g_mmr_test_timer[0] = c.nav_test;
        // One update is enough because the candidate is read, not the confirmed code.
        updates(1);
        EXPECT_EQ(g_gpws_candidate, c.candidate);
    }
}

// Confirmed and heard like the other modes; BELOW G/S inhibits it only while the condition lasts.
TEST(GpwsModes, GlideslopeInhibitLastsWhileBelow) {
    gpws_modes_test::on_glideslope(500.0, -80.0);
    // Nineteen updates to confirm the alert and one more to hear it.
    updates(20);
    EXPECT_EQ(g_gpws_alert_code, kGpwsGlideslope);
    EXPECT_EQ(sound_requests("GlideSlope", 1), 1);
    g_gs_inhibit = 1;
    updates(1);
    EXPECT_EQ(g_gpws_candidate, kGpwsNone);
    // The aircraft is still below the beam, so the inhibit stays; it drops out below once the
    // deviation is back at -20.
    EXPECT_EQ(g_gs_inhibit, 1);
    token_record(kTokNav1GsNeedle)->value.n = -20.0;   // back on the beam: the inhibit ends
    updates(1);
    EXPECT_EQ(g_gs_inhibit, 0);
    token_record(kTokNav1GsNeedle)->value.n = -80.0;
    updates(1);
    // With the inhibit gone, going low again brings the candidate back on the first update,
    // without the button having to be reset.
    EXPECT_EQ(g_gpws_candidate, kGpwsGlideslope);
}
