/*
 * Steps the speed limits, overspeed, stick shaker and low airspeed logic frame by frame and checks
 * the speeds and states it leaves in shared globals. The fixture sets up a clean aircraft in
 * flight with good sources; a test then changes a few inputs and steps again. Some tests call
 * speed_limits_step or airspeed_low_step alone, others run speed_warning_steps through frame().
 * Delays, latches and hysteresis carry over from one step to the next, so the order of the cases
 * within a test matters. Sounds are seen through an observer that adds the word of a started slot
 * to g_played.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "controls/warning_panel_records.h"
#include "perf/airspeed.h"
#include "perf/atmosphere.h"
#include "perf/stall_buffet.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "surveillance/speed_limits.h"
#include "surveillance/speed_warnings.h"
#include "support/speed_steps.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace speed_warnings_test {

std::vector<std::string> g_played;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets the previous and the current value alike, so a step that compares the two sees no jump. The
// ASSERT leaves this helper alone when the token is unknown; the calling test goes on.
void set_token(int32_t id, double v) {
    TokenVar* t = token_record(id);
    ASSERT_NE(t, nullptr) << id;
    t->previous.n = t->value.n = v;
}

// Airborne and clean at 5,000 ft and 150,000 lb, both air data sources good and the warning electronics powered.
class SpeedWarnings : public ::testing::Test {
protected:
    void SetUp() override {
        g_frame_count = 1000;
        g_gross_weight_kg = 68039;
        g_tok_altitude.value.n = 5000;
        g_tok_oat.value.n = 5;
        // The token carries the pressure in sixteenths of a hectopascal, hence the factor of 16.
        set_token(kTokStaticPressure, isa_pressure_hpa(5000) * 16);
        set_token(kTokLoadFactor, 1);
        set_token(kTokRadioHeight, 5000);
        set_token(kTokCenterOfGravity, 0.25);
        // Both sides get the same good data, so a test that spoils one index shows what a single
        // side can do.
        for (int s = 0; s < 2; ++s) {
            g_irs_power[s] = 3;
            g_yd_computer_valid[s] = 1;
            g_adr_airspeed_valid[s] = g_adr_altitude_valid[s] = 1;
            g_adiru[s].altitude = 5000;
            g_adc_cas[s] = 250;
            g_on_ground[s] = 0;
            g_gear_nose_not_up[s] = 0;
            g_gear_nose_locked[s] = g_gear_left_up[s] = g_gear_right_up[s] = 1;
            g_strut_left_compressed[s] = g_strut_right_compressed[s] = 0;
            g_radio_altitude[s] = 5000;
            g_deu_ready[s] = 1;
        }
        g_flap_electronics_powered = 1;
        g_pseu_powered = 1;
        g_options.GPWS_AirspeedLow = 1;
        g_te_flap_left = g_te_flap_right = 0;
        for (int b : {kBrkOverspeedWarning1, kBrkOverspeedWarning2, kBrkStallWarning1, kBrkStallWarning2})
            g_circuit_breakers[b] = 1;
        g_bus_powered[kBusDcStandbySection881] = g_bus_powered[kBusDc2Section797] = 1;
        g_played.clear();
        // Stops reach the observer too, with play at zero, and are dropped here; played()
        // therefore counts starts.
        g_sound_play_observer = [](int32_t slot, uint8_t play) {
            if (play) g_played.push_back(sound_slot_word(slot));
        };
    }
    // The observer is global and would go on recording in whichever test runs next.
    void TearDown() override { g_sound_play_observer = nullptr; }

    static int played(const std::string& word) {
        int n = 0;
        for (const std::string& w : g_played) n += w == word;
        return n;
    }
    static void frame() { speed_warning_steps(); }
};

// Moves the right flap alone while the left stays at 0, so one side out is enough for a placard.
TEST_F(SpeedWarnings, FlapPlacardOverTheLimitByBand) {
    struct Case {
        double p;
        bool indication_powered;
        double vmax;
    };
    // Between up and 20 the limit is blended: 10 is halfway from 340 to 250, which gives 295. At
    // 0.5 the blend would give 337.75, but the expected 340 shows that so small an angle still
    // counts as up. Without indication power the flaps are ignored and 340 stays.
    const Case cases[] = {{0, true, 340},   {20, true, 250},  {60, true, 250},  {80, true, 210},
                          {100, true, 200}, {120, true, 190}, {160, true, 175}, {200, true, 166},
                          {10, true, 295},  {20, false, 340}, {0.5, true, 340}};
    for (const Case& c : cases) {
        g_te_flap_right = c.p;
        g_flap_electronics_powered = c.indication_powered;
        speed_limits_step();
        EXPECT_NEAR(g_vmax_speed, c.vmax, 1e-9) << "flaps " << c.p << " indication " << c.indication_powered;
        EXPECT_LE(g_max_manoeuvre_speed, g_vmax_speed) << c.p;
    }
    g_te_flap_right = 0;
    // One side's sensor is enough to bring in the gear limit. With the flaps up nothing lower
    // hides it, and the manoeuvre speed follows at 0.98 * 320 = 313.6.
    g_gear_left_up[1] = 0;   // a main gear not up: the gear's own limit
    speed_limits_step();
    EXPECT_EQ(g_vmax_speed, 320);
    EXPECT_DOUBLE_EQ(g_max_manoeuvre_speed, 0.98 * 320);
}

// A static pressure that is no pressure takes the altitude's standard one; at 35,000 ft Mach 0.82 is below 340 kt.
TEST_F(SpeedWarnings, VmoMmoStaysANumberWithoutAStaticPressure) {
    g_tok_altitude.value.n = 35000;
    set_token(kTokStaticPressure, isa_pressure_hpa(35000) * 16);
    speed_limits_step();
    // The result with a proper standard pressure is the reference for the bad ones. The two
    // ASSERTs make sure Mach sets the limit here; at a plain 340 the pressure would not matter and
    // the loop would prove nothing.
    const double standard = g_vmax_speed;
    ASSERT_GT(standard, 200);
    ASSERT_LT(standard, 340);
    for (double p16 : {0.0, -16.0, kNaN}) {
        set_token(kTokStaticPressure, p16);
        speed_limits_step();
        // A NaN never compares equal, so this also fails if the bad pressure leaks into the limit.
        EXPECT_DOUBLE_EQ(g_vmax_speed, standard) << p16;
    }
}

TEST_F(SpeedWarnings, HighAltitudeStateChangesOnThe92ndFrameBothWays) {
    g_tok_altitude.value.n = 25000;
    for (int s = 0; s < 2; ++s) g_adiru[s].altitude = 25000;
    struct Leg {
        const char* what;
        void (*make)();
        uint8_t after;
    };
    // The legs build on each other: the first needs no change because the setup above already
    // meets the condition, and the second starts from the state the first one set.
    const Leg legs[] = {
        {"climbed above 20,000 ft clean", [] {}, 1},
        {"one side's valid altitude below", [] { g_adiru[1].altitude = 19000; }, 0},
    };
    for (const Leg& leg : legs) {
        leg.make();
        for (int f = 1; f <= 91; ++f) speed_limits_step();
        EXPECT_NE(g_high_altitude_clean, leg.after) << leg.what << ": still on the 91st frame";
        speed_limits_step();
        EXPECT_EQ(g_high_altitude_clean, leg.after) << leg.what;
    }
    // An interrupted count starts again.
    g_adiru[1].altitude = 25000;
    for (int f = 1; f <= 91; ++f) speed_limits_step();
    // One frame with a flap out breaks the run. After 91 good frames, a count that merely paused
    // would reach 92 on the next good one and set the state.
    g_te_flap_left = 1;
    speed_limits_step();
    g_te_flap_left = 0;
    speed_limits_step();
    EXPECT_EQ(g_high_altitude_clean, 0);
}

TEST_F(SpeedWarnings, HighAltitudeManoeuvreSpeedsComeFromTheBuffetTables) {
    g_tok_altitude.value.n = 35000;
    for (int s = 0; s < 2; ++s) g_adiru[s].altitude = 35000;
    // Set by hand to skip the 92 frames the state normally takes to come up.
    g_high_altitude_clean = 1;
    speed_limits_step();
    const double low = buffet_speed_low(35000, 25, 1), high = buffet_speed_high(35000, 25, 1);
    // With no buffet speed from the table, the maximum below would fall back to the shaker speed
    // and the check would pass without testing the table.
    ASSERT_GT(low, 0);
    EXPECT_DOUBLE_EQ(g_min_manoeuvre_speed, std::max(low, g_stick_shaker_speed));
    EXPECT_DOUBLE_EQ(g_max_manoeuvre_speed, std::min(high, g_vmax_speed));
    // Altitude and flaps still call for the high altitude state, but a single step is far too
    // short to bring it back, so the low altitude formulas are what gets checked.
    g_high_altitude_clean = 0;
    speed_limits_step();
    EXPECT_DOUBLE_EQ(g_min_manoeuvre_speed, 1.13 * stall_speed_lookup());
    EXPECT_DOUBLE_EQ(g_max_manoeuvre_speed, 0.98 * g_vmax_speed);
}

TEST_F(SpeedWarnings, StickShakerSpeedByLoadFactorBlendedNearTheGround) {
    struct Case {
        double n, height_ft, factor;
    };
    // The load factor is held between 0.8 and 1.3, so 2.0 gives 1.3 and 0.5 gives 0.8. Near the
    // ground it fades toward 1: at 100 ft half of the excess of 0.3 is left, giving 1.15, and
    // below zero height none is. A NaN counts as 1.
    const Case cases[] = {{2.0, 5000, 1.3}, {1.3, 100, 1.15}, {0.5, 5000, 0.8}, {1.2, -20, 1.0}, {kNaN, 5000, 1.0}};
    for (const Case& c : cases) {
        set_token(kTokLoadFactor, c.n);
        set_token(kTokRadioHeight, c.height_ft);
        speed_limits_step();
        // Stall speed grows with the square root of the load factor: a factor of 1.3 raises the
        // speed by about 14 percent.
        EXPECT_NEAR(g_stick_shaker_speed, std::sqrt(c.factor) * stall_speed_lookup(), 1e-9)
            << "n " << c.n << " at " << c.height_ft << " ft";
        EXPECT_GE(g_min_manoeuvre_speed, g_stick_shaker_speed);
    }
}

TEST_F(SpeedWarnings, AirspeedLowSetsBelowTheFloorLessOneAndClearsAboveItPlusOneAndAHalf) {
    for (int f = 0; f < 92; ++f) speed_limits_step();   // settled in the air, the band armed by the clean flaps
    ASSERT_TRUE(g_airborne_settled && g_min_manoeuvre_shown);
    const double floor = g_min_manoeuvre_speed;
    struct Step {
        double below, and_a_bit;
        uint8_t state;
    };
    // Run in this order, because the state is carried along. Exactly 1 below the floor does not
    // set it and 1.1 below does; exactly 1.5 above keeps it, and a hundredth more clears it.
    const Step steps[] = {{-1.0, 0, 0}, {-1.1, 0, 1}, {1.5, 0, 1}, {1.5, 0.01, 0}};
    for (const Step& s : steps) {
        g_adc_cas[0] = floor + s.below + s.and_a_bit;
        airspeed_low_step();
        EXPECT_EQ(g_low_speed_state, s.state) << s.below + s.and_a_bit;
    }
    g_adc_cas[0] = floor - 5;
    // Twenty frames are well past the delay of nine, so a call that repeated each frame would be
    // counted more than once.
    for (int f = 0; f < 20; ++f) airspeed_low_step();
    EXPECT_EQ(played("AirspeedLow"), 1) << "once, after its nine frames";
    // A low radio height on one side is enough to drop the state, although the airspeed is still 5
    // kt under the floor.
    g_radio_altitude[1] = 15;
    airspeed_low_step();
    EXPECT_EQ(g_low_speed_state, 0) << "near the ground";
}

TEST_F(SpeedWarnings, BothSourcesInvalidLeaveNoLimitsAndNoClacker) {
    // 40 kt over the 340 kt limit, so it is the missing limit that keeps the clacker silent, not
    // the speed. The value -1 stands for no limit.
    g_adc_cas[0] = g_adc_cas[1] = 380;
    g_yd_computer_valid[0] = g_yd_computer_valid[1] = 0;
    for (int f = 0; f < 30; ++f) frame();
    for (double v : {g_vmax_speed, g_max_manoeuvre_speed, g_stick_shaker_speed, g_min_manoeuvre_speed})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(g_speed_limits_valid[0] + g_speed_limits_valid[1], 0);
    EXPECT_EQ(played("OverSpeed"), 0);
    g_yd_computer_valid[1] = 1;   // one good source is enough
    // The airspeed was too high all along, yet the sound waits for a valid limit and then for its
    // own delay; 30 frames cover both.
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_EQ(g_vmax_speed, 340);
    EXPECT_EQ(played("OverSpeed"), 1) << "once for the overspeed, after its delay";
    g_adc_cas[0] = g_adc_cas[1] = 330;
    frame();
    EXPECT_EQ(g_clacker_latch, 0) << "stopped once below the limit";
}

TEST_F(SpeedWarnings, StickShakesAtTheShakerSpeedWith2KtHysteresis) {
    // One frame at the setup's 250 kt works out the shaker speed that the cases are measured from.
    frame();
    const double shaker = g_stick_shaker_speed;
    struct Step {
        double over;
        uint8_t shakes;
    };
    // The order shows the hysteresis: 1 kt over does not start the shaker, but once started at 0
    // it still runs at 2 over and stops at 2.1.
    for (Step s : {Step{1, 0}, Step{0, 1}, Step{2, 1}, Step{2.1, 0}}) {
        g_adc_cas[0] = g_adc_cas[1] = shaker + s.over;
        frame();
        EXPECT_EQ(g_stick_shaker[0], s.shakes) << s.over;
        EXPECT_EQ(g_stick_shaker[1], s.shakes) << s.over;
    }
    // The shaker ran on through two of the cases, and the sound was started once for both.
    EXPECT_EQ(played("Stall"), 1);
    EXPECT_EQ(g_stall_sound_on, 0);
    g_adc_cas[0] = g_adc_cas[1] = shaker - 5;
    // Cuts the supply of the second side alone; both airspeeds stay 5 kt below the shaker speed,
    // so the sides differ by power and nothing else.
    g_circuit_breakers[kBrkStallWarning2] = 0;
    frame();
    EXPECT_EQ(g_stick_shaker[0], 1);
    EXPECT_EQ(g_stick_shaker[1], 0) << "its warning unpowered";
    g_on_ground[0] = 1;
    frame();
    EXPECT_EQ(g_stick_shaker[0], 0) << "on the ground";
}

// A short press runs the test past 18; the release then jumps the count to 63, which shakes down to 19.
TEST_F(SpeedWarnings, StallTestShakesUntilItsCountFallsBelow19) {
    g_stall_test[0].button.pressed = 1;
    int shaking = 0;
    for (int f = 0; f < 5; ++f) {
        frame();
        shaking += g_stick_shaker[0];
    }
    g_stall_test[0].button.pressed = 0;
    for (int f = 0; f < 200; ++f) {
        frame();
        // Five pressed frames and fourteen released ones make nineteen, the first count above 18.
        // Until then the test must keep running by itself although the button is up.
        if (f < 14) {
            EXPECT_TRUE(g_stall_test_running[0]) << "stopped before its count passed 18, frame " << f;
        }
        shaking += g_stick_shaker[0];
    }
    // 62 down to 19 is 44 frames, and the one before the jump makes 45. The airspeed stays at 250
    // kt, so none of these come from a real stall.
    EXPECT_EQ(shaking, 1 + (62 - 19 + 1)) << "the frame at 19, then from the jump 62 down to 19";
    EXPECT_EQ(g_stick_shaker[1], 0);
    EXPECT_EQ(played("Stall"), 1);
}

}  // namespace speed_warnings_test
