/*
 * Writes aircraft state straight into the module's globals, runs whole alert updates through
 * alerts_update, and reads back the entries, group flags, lights and recorded sound requests. The
 * order inside a test matters: power and inputs are set first and at least one update must follow,
 * because the outputs are worked out in the update. Button presses are direct calls to the control
 * handlers, and their effect is read after the next update. Horns are checked by word and play
 * flag, a stop being counted as a request of its own.
 */
#include <gtest/gtest.h>

#include "autoflight/autoflight.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/warning_panel.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_table.h"
#include "surveillance/surveillance.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/engines.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/lever_records.h"
#include "systems/nav_radios.h"

namespace {

void power(int breaker, int bus) {
    g_circuit_breakers[breaker] = 1;
    g_bus_powered[bus] = 1;
}

void power_warnings() {
    power(kBrkMasterCaution1, kBusDc1Section763);
    power(243, kBusBatterySection871);
    for (int b : {kBrkGearRedLamps, kBrkHydALamps, kBrkLampsFeedBattery}) g_circuit_breakers[b] = 1;
}

void frames(int n) {
    for (int i = 0; i < n; ++i) alerts_update();
}

}  // namespace

// One failed pump activates the entry but raises neither the group flag nor the master caution, so
// the annunciator stays dark until the recall is pressed.
TEST(AlertEvaluation, SilentFuelEntryShowsOnlyOnRecall) {
    power_warnings();
    g_cond_l_aft_low_press = 1;   // one of tank 1's two pumps
    frames(1);
    EXPECT_EQ(g_alert_groups[4].entries[4].active, 1);
    EXPECT_EQ(g_alert_groups[4].flag, 0);
    EXPECT_EQ(g_master_caution_flag, 0);
    EXPECT_EQ(g_system_annunciator_lights[4], 0);
    ctl_annunciator_recall_press(0, 0, 0);
    frames(1);
    EXPECT_EQ(g_master_caution_flag, 1);
    EXPECT_EQ(g_system_annunciator_lights[4], 2);   // bright while the recall shows
    frames(14);
    // The test does not set the lights switch, so the expected steady value follows it: 2 at
    // position 1, otherwise 1.
    EXPECT_EQ(g_system_annunciator_lights[4], Lights_Test_Status == 1 ? 2 : 1);
}

TEST(AlertEvaluation, GearHornStateByRadioAltitudeAndItsHold) {
    power_warnings();
    g_frame_count = 600;
    g_fcc_available[0] = 1;
    g_radio_altimeter_valid[0] = 1;
    g_gear_lever = 0;
    g_tla_below_53[0] = 1;
    struct Case {
        double ra;
        int32_t state;
    };
    // The upper limit is exclusive (800 ft is silent, 799 gives state 1) and the lower one
    // inclusive (201 gives state 1, 200 gives state 2). The 150 ft row has to stay last, since the
    // hold check after the loop goes on from its state 2.
    const Case cases[] = {{900, 0}, {800, 0}, {799, 1}, {201, 1}, {200, 2}, {150, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra);
        // State and hold go back to idle for each row; otherwise a horn left holding by one row
        // could decide the result of the next.
        g_gear_horn_state = 0;
        g_gear_horn_hold = -1;
        g_radio_altitude[0] = c.ra;
        frames(1);
        EXPECT_EQ(g_gear_horn_state, c.state);
        EXPECT_EQ(g_alert_groups[14].entries[0].active, c.state != 0);
    }
    // Started at 150 ft, the horn holds for 18 updates after the gear is down.
    g_gear_lever = 1;
    power(kBrkGearLever, kBusDc1Section763);
    frames(17);
    EXPECT_EQ(g_gear_horn_state, 2);
    frames(1);
    EXPECT_EQ(g_gear_horn_state, 2);
    frames(1);
    EXPECT_EQ(g_gear_horn_state, 0);
    // A lower bound, because the requests are not cleared between the rows above and a stop made
    // there would count too.
    EXPECT_GE(sound_requests("stop LandingGear", 0), 1);
}

TEST(AlertEvaluation, TakeoffTrimOutOfRangeLightsBothTakeoffConfigLights) {
    power_warnings();
    g_on_ground[0] = g_on_ground[1] = 1;
    g_trim_units = 9.0;
    g_thrust_lever_angle[1] = 54.0;
    g_le_flap_left = g_le_flap_right = 100.0;
    g_le_slat_left = g_le_slat_right = 50.0;
    g_te_flap_left = 40.0;
    frames(1);
    for (int e = 0; e <= 10; ++e) EXPECT_EQ(g_alert_groups[13].entries[e].active, e == 4 || e == 10) << e;
    EXPECT_NE(g_takeoff_config_lights[0], 0);
    EXPECT_NE(g_takeoff_config_lights[1], 0);
    EXPECT_GE(sound_requests("TakeOffConfig", 1), 1);
    // The trim is still 9.0 here. Bringing the lever angle from 54 back to 40 is enough to end the
    // warning, its lights and its horn.
    g_thrust_lever_angle[1] = 40.0;
    frames(1);
    EXPECT_EQ(g_alert_groups[13].flag, 0);
    EXPECT_EQ(g_takeoff_config_lights[0], 0);
    EXPECT_EQ(sound_requests("stop TakeOffConfig", 0), 1);
}

TEST(AlertEvaluation, RadioAltitudeGates) {
    // The gate has hysteresis. With both altimeters valid, 1080 and 1200 leave it clear, 1080 and
    // 1090 set it, 1120 and 1200 keep it set, and 1150 on the first clears it although the second
    // reads 1000. Losing both altimeters clears it as well.
    struct Step {
        uint8_t valid0, valid1;
        double ra0, ra1;
        uint8_t below_1100;
    };
    // Each table runs from a clear gate, one update a row.
    const std::vector<std::vector<Step>> runs = {
        {{1, 1, 1080, 1200, 0}},
        {{1, 1, 1080, 1090, 1}, {1, 1, 1120, 1200, 1}, {1, 1, 1150, 1000, 0}},
        // The second alone: it holds the gate set below its clearing height and clears it at it.
        {{0, 1, 0, 1080, 1}, {0, 1, 0, 1080, 1}, {0, 1, 0, 1150, 0}},
        {{1, 1, 1000, 1000, 1}, {0, 0, 0, 0, 0}},
    };
    for (size_t r = 0; r < runs.size(); ++r) {
        g_tcas_below_1100 = 0;
        for (size_t i = 0; i < runs[r].size(); ++i) {
            const Step& s = runs[r][i];
            SCOPED_TRACE(::testing::Message() << "run " << r << " update " << i);
            g_radio_altimeter_valid[0] = s.valid0;
            g_radio_altimeter_valid[1] = s.valid1;
            g_radio_altitude[0] = s.ra0;
            g_radio_altitude[1] = s.ra1;
            frames(1);
            EXPECT_EQ(g_tcas_below_1100, s.below_1100);
        }
    }
}

TEST(AlertEvaluation, LightsTestBrightensEveryAnnunciatorUntilMasterCaution) {
    power_warnings();
    power(kBrkFireWarning, kBusBatterySection885);
    Lights_Test_Status = 0;
    frames(1);
    for (int g = 0; g < 12; ++g) EXPECT_EQ(g_system_annunciator_lights[g], 2) << g;
    EXPECT_EQ(g_master_caution_lights[0], 2);
    EXPECT_EQ(g_master_caution_lights[1], 2);
    EXPECT_EQ(g_fire_warn_lights[0], 0);
    // The switch is still at TEST, yet the acknowledgement darkens the twelve annunciators. The
    // pressed light reads 3 because being held in adds 3 to a brightness of 0.
    ctl_master_caution_press(0, 0, 0);
    frames(1);
    for (int g = 0; g < 12; ++g) EXPECT_EQ(g_system_annunciator_lights[g], 0) << g;
    EXPECT_EQ(g_master_caution_lights[0], 3);   // dark, held in
    EXPECT_EQ(g_master_caution_lights[1], 0);
}
