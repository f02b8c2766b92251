// The engine start, thrust lever and EEC, engine state and indication steps, driven directly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "autoflight/autoflight.h"
#include "systems/throttle_lever_records.h"
#include "base/units.h"
#include "controls/keys/key_event_records.h"
#include "controls/keys/sim_key_events.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "fmc/core/fmc_values.h"
#include "frame/gauge_table.h"
#include "perf/atmosphere.h"
#include "perf/engine_model.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sound/sound_update.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_conditioning.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/engine_indications.h"
#include "systems/engines.h"
#include "systems/hydraulics.h"
#include "systems/nav_radios.h"
#include "systems/system_steps.h"
#include "step_fixture.h"

namespace {

// Puts each test at the same starting point: simulation rate 1, both DEU ready flags set,
// sea-level standard pressure, 15 degrees and 60000 kg. A test that needs other conditions sets
// them after SetUp has run.
class EngineTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_sim_rate = 1.0;
        g_deu_ready[0] = g_deu_ready[1] = 1;
        // The pressure token is in sixteenths of a hectopascal, so a standard 1013.25 hPa is
        // stored as 16212.
        set_token(kTokStaticPressure, isa_pressure_hpa(0.0) * 16.0);
        set_token(kTokOutsideAirTemp, 15.0);
        g_gross_weight_kg = 60000.0;
    }

    // Writes both samples of a token, because the engine steps compare the previous value with the
    // current one to find a crossing or the ticks that have passed. A pair of 62 and 64, for
    // example, is a pass through 63 seen by one update.
    static void set_token_pair(int32_t id, double previous, double v) {
        token_record(id)->previous.n = previous;
        token_record(id)->value.n = v;
    }
    // Engine 1 at a ground start: start switch GND, duct air from the APU, packs off.
    static void ground_start_air() {
        set_token(kTokOnGround, 1.0);
        g_on_ground[0] = g_on_ground[1] = 1;
        Engine_1_Start_Switch_Status = 0;
        g_apu_bleed_supply = 1;
        g_duct_pressure[0] = g_duct_pressure[1] = 30.0;
    }
};

// The start valve opens whatever the packs do, but the starter event (65932 with value 1) is held
// back while both packs draw on the APU's air. Five updates show that the wait does not run out;
// switching the packs off lets the very next update send the event once.
TEST_F(EngineTest, ApuBleedWithBothPacksNeverEngagesTheStarter) {
    ground_start_air();
    g_pack_on[0] = g_pack_on[1] = 1;
    for (int i = 0; i < 5; ++i) update_engine_start();
    EXPECT_EQ(g_start_valve_open[0], 1);
    EXPECT_EQ(events(65932, 1), 0u);
    g_pack_on[0] = g_pack_on[1] = 0;
    update_engine_start();
    EXPECT_EQ(events(65932, 1), 1u);
}

// Two conditions must meet before the switch leaves GND: the 18-update hold has run out, and N2
// passes 63 on that very update. The first 17 updates repeat the crossing 62 to 64 inside the hold
// and must change nothing.
TEST_F(EngineTest, CutOutWhenN2Passes63ButNotWithinTheGndHold) {
    ground_start_air();
    set_token(kTokEngine1Running, 1.0);
    g_lightoff_window[0] = 700;
    g_start_switch_debounce[0] = 18;
    set_token_pair(kTokEngine1N2, 62.0, 64.0);
    for (int i = 0; i < 17; ++i) update_engine_start();
    EXPECT_EQ(Engine_1_Start_Switch_Status, 0);
    set_token_pair(kTokEngine1N2, 64.0, 64.5);   // past 63 without crossing it: no cut-out
    update_engine_start();
    EXPECT_EQ(Engine_1_Start_Switch_Status, 0);
    // A previous sample of exactly 63 still counts as below the limit, so 63.0 to 63.5 is a
    // crossing, while 64.0 to 64.5 above was not.
    set_token_pair(kTokEngine1N2, 63.0, 63.5);
    update_engine_start();
    EXPECT_EQ(Engine_1_Start_Switch_Status, 1);
    EXPECT_EQ(sound_requests("EngineStartSwitch_CutOut", 1), 1);
    EXPECT_EQ(g_start_cutout_timer[0], 54);
}

// One point of the start envelope: airspeed in knots, altitude in feet, the envelope state set
// before the update and the state expected after it.
struct EnvelopeCase {
    double kt, ft;
    int before, after;
};

// In the banded cases the state before differs from the state after, so a pass means that the
// update wrote it. The last two cases sit outside the bands and must keep what was there.
TEST_F(EngineTest, StartEnvelopeBands) {
    set_token(kTokOnGround, 0.0);
    const EnvelopeCase cases[] = {
        {200.0, 20000.0, 0, 1}, {200.0, 22000.0, 1, 0},  // 140..250: below a line rising from 15000 ft
        {260.0, 26000.0, 0, 1}, {260.0, 27000.0, 1, 0},  // 250..270
        {300.0, 20000.0, 0, 2}, {300.0, 28000.0, 2, 0},  // 270..340: windmill
        {140.0, 5000.0, 2, 2},  {345.0, 5000.0, 1, 1},   // outside the bands: kept
    };
    for (const EnvelopeCase& c : cases) {
        g_start_envelope[0] = c.before;
        g_tok_cas.value.n = c.kt;
        g_tok_altitude.value.n = c.ft;
        update_engine_start();
        EXPECT_EQ(g_start_envelope[0], c.after) << c.kt << " kt " << c.ft << " ft";
        // Only index 0 is set before each update, so the two kept cases also demand that index 1
        // takes over index 0's state: at 140 kt it goes from 0 to 2.
        EXPECT_EQ(g_start_envelope[1], c.after);
    }
}

// The hot start check stays quiet through frame 450 and acts from 451 on, with the same
// temperature and N2 both times. It then sends event 65932 with value 0 and sets the flag, which
// falls again once N2 has dropped to 14.
TEST_F(EngineTest, HotStartFromFrame451ReleasesTheStarter) {
    ground_start_air();
    set_token(kTokEngine1N2, 20.0);
    // The EGT token is in degrees Rankine: 700 C becomes (700 + 273) * 1.8 = 1751.4.
    set_token(kTokEngine1Egt, (700.0 + 273.0) * 1.8);
    set_token(kTokEngine1Starter, 1.0);
    g_eec_delay_36[0] = -1;
    g_frame_count = 450;
    update_engine_start();
    EXPECT_EQ(events(65932, 0), 0u);
    g_frame_count = 451;
    update_engine_start();
    EXPECT_EQ(events(65932, 0), 1u);
    EXPECT_EQ(g_hot_start_flag[0], 1);
    set_token(kTokEngine1N2, 14.0);
    update_engine_start();
    EXPECT_EQ(g_hot_start_flag[0], 0);
}

// With the valve open and the engine not running, progress rises ever more slowly towards 82. Once
// the engine runs it climbs by 1/18 an update, one unit a second at 18 updates a second, and stops
// at exactly 121.
TEST_F(EngineTest, StartProgressMotoringCreepsTo82AndLightOffClimbsTo121) {
    set_token(kTokOnGround, 1.0);
    g_start_valve_open[0] = 1;
    g_n2_ind[0] = 0.0;
    double last = 0.0;
    // Ten minutes at 18 updates a second. ASSERT is used in the loop so that the first bad step
    // ends the test instead of reporting thousands of failures.
    for (int i = 0; i < 18 * 600; ++i) {
        update_engine_state();
        ASSERT_LE(g_start_progress[0], 82.0);
        ASSERT_GE(g_start_progress[0], last);
        last = g_start_progress[0];
    }
    EXPECT_GT(g_start_progress[0], 81.0);
    set_token(kTokEngine1Running, 1.0);
    update_engine_state();
    EXPECT_NEAR(g_start_progress[0], last + 1.0 / 18.0, 1e-9);
    // Progress starts just above 81, so it needs slightly under 40 units to reach 121; 40 seconds
    // of 1/18 steps cover that and also show that the value stops there.
    for (int i = 0; i < 18 * 40; ++i) update_engine_state();
    EXPECT_EQ(g_start_progress[0], 121.0);
}

// Each row is the progress before and after one update with the valve closed and the engine not
// running. From 25, 60 and 75 it falls straight to 24.944444, from 90 to 82, and from 10 it only
// loses the usual 1/18.
TEST_F(EngineTest, StartProgressInTheMotoringBandDropsWhenTheValveCloses) {
    set_token(kTokOnGround, 1.0);
    // 24.944444 has to be this six-decimal number: 25 - 1/18 differs from it by about 4e-7, far
    // more than the 1e-9 tolerance allows.
    const double cases[][2] = {{25.0, 24.944444}, {60.0, 24.944444}, {75.0, 24.944444}, {90.0, 82.0},
                               {10.0, 10.0 - 1.0 / 18.0}};
    for (const auto& c : cases) {
        g_start_progress[0] = c[0];
        update_engine_state();
        EXPECT_NEAR(g_start_progress[0], c[1], 1e-9) << c[0];
    }
}

// Nothing but N2 changes between the two updates, so it alone decides: at 8.5 both channels are up
// and the mode is normal, at 8.4 the EEC is unpowered.
TEST_F(EngineTest, EecChannelsAndModes) {
    Engine_1_Start_Lever_Status = 0;
    Engine_1_Start_Switch_Status = 1;
    // Zero is a breaker entry without power, so no supply through the breakers can keep a channel
    // alive here.
    std::memset(g_circuit_breakers, 0, sizeof g_circuit_breakers);
    set_token(kTokEngine1N2, 8.5);
    update_engine_thrust();
    EXPECT_EQ(g_eec_chan_a[0], 1);
    EXPECT_EQ(g_eec_chan_b[0], 1);
    EXPECT_EQ(g_eec_mode[0], EecMode::kNormal);
    set_token(kTokEngine1N2, 8.4);
    update_engine_thrust();
    EXPECT_EQ(g_eec_powered[0], 0);
    EXPECT_EQ(g_eec_mode[0], EecMode::kUnpowered);
    EXPECT_EQ(g_lever_max[0], 1.0);   // an unpowered EEC limits nothing
}

// The expected cap is worked out with the engine model itself and held to 104.3; the stored
// maximum is that cap or 103, whichever is larger. A change to the model therefore moves both
// sides, and the test guards the limits and the choice between them.
TEST_F(EngineTest, NormalModeLimitIsTheLargerOfN1CapAnd103) {
    set_token(kTokEngine1N2, 60.0);
    // The model calls below take the pressure in the token's sixteenths of a hectopascal and the
    // weight in pounds, hence the factor 16 and the division by kKgPerPound.
    const double h = 10000.0, p = isa_pressure_hpa(h) * 16.0, w = 60000.0 / kKgPerPound;
    g_tok_altitude.value.n = h;
    g_tok_cas.value.n = 250.0;
    set_token(kTokStaticPressure, p);
    set_token(kTokOutsideAirTemp, -5.0);
    update_engine_thrust();
    const double cap = std::min(104.3, engine_n1_from_lever(0.98, h, 250.0, p, 1, -5.0, 1, w));
    EXPECT_DOUBLE_EQ(g_n1_max_stored[0], std::max(cap, 103.0));
    const double max = g_lever_max[0];
    ASSERT_GT(max, 0.0);

    // Within 0.001 of the limit the throttle is left; above it is clamped with its key event.
    set_token(kTokThrottle1, max + 0.001);
    update_engine_thrust();
    EXPECT_TRUE(sim.key_events.empty());
    set_token(kTokThrottle1, 1.0);
    update_engine_thrust();
    ASSERT_EQ(sim.key_events.size(), 1u);
    EXPECT_EQ(sim.key_events[0].id, 65820u);
    // The event carries the limit on the 16384 scale less 10, cut to a whole number: a limit of
    // 0.9 gives 14735.6 and is sent as 14735. The cast goes through int32_t because converting a
    // negative double straight to an unsigned type is undefined.
    EXPECT_EQ(sim.key_events[0].value, static_cast<uint32_t>(static_cast<int32_t>(max * 16384.0 - 10.0)));
    // The token gets the limit itself, not the rounded event value, so an exact comparison holds.
    EXPECT_EQ(tok(kTokThrottle1), max);

    // Alternate mode: the stored maximum + 3, never above N1cap.
    EEC_1_Switch_Status = 0;
    // With 90 stored, the alternate target is 93 or the cap, whichever is smaller, and the lever
    // limit is the lever position that gives that N1.
    g_n1_max_stored[0] = 90.0;
    g_fmc_n1_values[0] = {};
    update_engine_thrust();
    EXPECT_EQ(g_eec_mode[0], EecMode::kHardAlternate);
    EXPECT_DOUBLE_EQ(g_lever_max[0], lever_for_target_n1(std::min(cap, 93.0), h, 250.0, p, -5.0, w));
}

// The module's own lever events come back through its key-event handler: the limit's clamp is taken as the
// echo it is (not scaled into the lever's range once more, nor ending the takeoff hold), and the lever the
// autothrottle drives gives the lever angle.
TEST_F(EngineTest, TheModulesOwnLeverEventsComeBackAsTheLeverAngle) {
    // From here each key event the module sends goes back into its own handler at once, as the
    // simulator would return it.
    sim.key_handler = handle_sim_key_event;
    set_token(kTokEngine1N2, 60.0);
    g_tok_altitude.value.n = 10000.0;
    g_tok_cas.value.n = 250.0;
    set_token(kTokStaticPressure, isa_pressure_hpa(10000.0) * 16.0);
    update_engine_thrust();
    const double max = g_lever_max[0];
    ASSERT_GT(max, 0.0);
    // A limit of 1.0 would leave the lever at 1.0 below untouched, and there would be no clamp to
    // test.
    ASSERT_LT(max, 1.0);
    g_takeoff_hold = 1;
    set_token(kTokThrottle1, 1.0);
    update_engine_thrust();
    ASSERT_EQ(sim.key_events.size(), 1u) << "the clamp alone, no answer to it";
    EXPECT_EQ(g_throttle_echo[0], 0);
    EXPECT_EQ(g_takeoff_hold, 1);
    update_engine_state();
    // The lever angle runs from 26 to 84 over the range up to the limit, so a lever clamped to its
    // limit reads the full 84.
    EXPECT_NEAR(g_thrust_lever_angle[0], 84.0, 0.1);
    EXPECT_EQ(g_tla_below_64[0], 0);

    // The autothrottle's command, sent with both its echo flags, to a quarter of the lever's range.
    g_lever_max[0] = 1.0;
    g_throttle_echo[0] = g_throttle_echo_second[0] = 1;
    sim.api.trigger_key_event(key_event::kThrottle1Set, 4096);
    update_engine_state();
    EXPECT_NEAR(g_thrust_lever_angle[0], 26.0 + 58.0 * 4096 / 16383.0, 1e-9);
    EXPECT_EQ(g_tla_below_44[0], 1);
    EXPECT_EQ(g_throttle_echo_second[0], 1) << "kept for the autothrottle's next event";
}

// Fuel used grows by the difference between the two tick samples, so ticks 10 to 12 add two
// kilograms. A tick that goes backwards adds nothing, and with both DEUs not ready the count
// returns to zero although a tick has passed.
TEST_F(EngineTest, FuelUsedCountsTicksAndResets) {
    set_token(kTokEngine1Running, 1.0);
    g_eec_normal[0] = 1;
    // The flow token is in pounds an hour: 3600 * 18 ticks in an hour, divided by kKgPerPound,
    // makes one kilogram a tick.
    set_token(kTokEngine1FuelFlow, 3600.0 * 18.0 / kKgPerPound);   // one kilogram a tick
    set_token_pair(kTokTick18, 10.0, 12.0);
    update_engine_state();
    EXPECT_NEAR(g_fuel_used[0], 2.0, 1e-9);
    set_token_pair(kTokTick18, 12.0, 3.0);   // a reload took the tick back
    update_engine_state();
    EXPECT_NEAR(g_fuel_used[0], 2.0, 1e-9);
    g_deu_ready[0] = g_deu_ready[1] = 0;
    set_token_pair(kTokTick18, 3.0, 4.0);
    update_engine_state();
    EXPECT_EQ(g_fuel_used[0], 0.0);
}

// The reverse lever may move to 0.2 but must wait there while the sleeve is at 60 or less; after
// that both run to their ends within the 40 updates.
TEST_F(EngineTest, ReverseLeverWaitsAtTheInterlockUntilTheSleevePasses60) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_hyd_a_pressurised = 1;
    g_eec_chan_a[0] = 1;
    set_token(kTokThrottle1, -0.418);
    g_reverse_interlock[0] = 1;
    g_reverser_cmd[0] = 1;
    double seen_max_before_60 = 0.0;
    for (int i = 0; i < 40; ++i) {
        update_engine_state();
        if (g_reverser_sleeve[0] <= 60.0) seen_max_before_60 = std::max(seen_max_before_60, g_reverse_lever[0]);
    }
    // Equality checks both sides: the lever did reach the interlock, and it did not pass it early.
    EXPECT_DOUBLE_EQ(seen_max_before_60, 0.2);
    EXPECT_EQ(g_reverser_sleeve[0], 100.0);
    EXPECT_EQ(g_reverse_lever[0], 1.0);
}

// The floor rises in a straight line from 0 at 50 kt to 11.5 at 250 kt and stays there: 150 kt is
// halfway and gives 5.75.
TEST_F(EngineTest, WindmillFloorOfTheN1Indication) {
    const double cases[][2] = {{40.0, 0.0}, {50.0, 0.0}, {150.0, 5.75}, {250.0, 11.5}, {400.0, 11.5}};
    for (const auto& c : cases) {
        // Cleared so that the indication left by the case before cannot carry over into this one.
        g_n1_ind[0] = 0.0;
        set_token(kTokEngine1N1, 0.0);
        g_tok_cas.value.n = c[0];
        engine_start_indication(0);
        EXPECT_NEAR(tok(kTokEngine1N1), c[1], 1e-9) << c[0];
    }
}

// The start table drives N1 while the simulator keeps writing a value of its own, and the result
// may still move by no more than 0.1 from one call to the next.
TEST_F(EngineTest, GroundStartN1MovesAtMostATenthAnUpdate) {
    set_token(kTokOnGround, 1.0);
    set_token(kTokEngine1Starter, 1.0);
    g_tok_cas.value.n = 0.0;
    TokenVar* n1 = token_record(kTokEngine1N1);
    for (int i = 0; i < 400; ++i) {
        g_start_progress[0] = std::min(120.0, i * 0.3);
        const double before = n1->value.n;
        // The copy must come before the overwrite: previous then keeps what the last call wrote,
        // while the current value becomes the simulator's 30. In the other order both would be 30.
        n1->previous = n1->value;
        n1->value.n = 30.0;   // the simulator's own N1 far from the table
        engine_start_indication(0);
        ASSERT_LE(std::fabs(n1->value.n - before), 0.1 + 1e-9) << i;
    }
}

}  // namespace

namespace {

// 5399 is one count below 5400, which is five minutes at 18 updates a second. The count falls with
// the simulation rate, so rate 4 takes 4 off, and leaving TOGA drops it to -100 on the next update
// instead of letting it run out.
TEST_F(EngineTest, EgtColourInhibitRunsOnlyInTogaDuringTakeoff) {
    set_token(kTokEngine1Running, 1.0);
    g_flight_phase = FlightPhase::Preflight;
    g_at_mode = AtMode::kToga;
    update_engine_indication_timers();
    EXPECT_EQ(g_egt_color_inhibit[0], 5399);
    g_sim_rate = 4.0;
    update_engine_indication_timers();
    EXPECT_EQ(g_egt_color_inhibit[0], 5395);
    g_at_mode = AtMode::kN1;
    update_engine_indication_timers();
    EXPECT_EQ(g_egt_color_inhibit[0], -100);
}

// An open valve raises the alert flag either way, but the delay starts only for the valve with no
// open command: 180 updates, or ten seconds. Engine 1 is commanded, engine 2 is not.
TEST_F(EngineTest, StartValveAlertDelayOnlyWhenUncommanded) {
    g_start_valve_open[0] = 1;
    g_start_valve_cmd[0] = 1;
    update_engine_indication_timers();
    EXPECT_EQ(g_alert_start_valve[0], 1);
    EXPECT_EQ(g_eng_alert_delay[0], -1);
    g_start_valve_open[1] = 1;
    update_engine_indication_timers();
    EXPECT_EQ(g_eng_alert_delay[1], 180);
    g_start_valve_open[0] = 0;
    update_engine_indication_timers();
    EXPECT_EQ(g_alert_start_valve[0], 0);
}

TEST_F(EngineTest, ReverseThrottleNeverRaisesTheResponseAlert) {
    set_token(kTokEngine1Running, 1.0);
    set_token_pair(kTokThrottle1, -0.4, -0.4);
    set_token_pair(kTokEngine1N1, 80.0, 80.0);
    // More than twice the 182 updates that raise the alert at idle below, so its absence in
    // reverse is not a matter of too little time.
    for (int i = 0; i < 400; ++i) update_engine_indication_timers();
    EXPECT_EQ(g_alert_eng_response[0], 0);
    set_token_pair(kTokThrottle1, 0.0, 0.0);   // idle commanded, N1 stuck high
    for (int i = 0; i < 182; ++i) update_engine_indication_timers();
    EXPECT_EQ(g_alert_eng_response[0], 1);
}

}  // namespace

namespace {

// The AIR/GND light tells of the two air/ground systems reporting apart.
TEST_F(EngineTest, AirGroundLightShowsTheTwoSystemsApart) {
    Lights_Test_Status = 1;
    struct Case {
        uint8_t system1, system2;   // 1 ground
        uint8_t disagree, light;
    } cases[] = {{1, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 2}, {0, 1, 1, 2}};
    // Both orders of disagreement are in the table because the light must not depend on which
    // system reports ground.
    for (const Case& c : cases) {
        // The casts matter: a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << int(c.system1) << int(c.system2));
        g_on_ground[0] = c.system1;
        g_on_ground[1] = c.system2;
        update_engine_thrust();
        EXPECT_EQ(g_airgnd_disagree, c.disagree);
        EXPECT_EQ(g_airgnd_light, c.light);
    }
}

// The switch status holds the light as well as the position, so the update itself turns 0 into 3
// when the ALTN light comes on and leaves the ON position 6 alone.
TEST_F(EngineTest, EecAlternateLightAndReverserDisagreement) {
    Lights_Test_Status = 1;
    set_token(kTokEngine1N2, 60.0);
    EEC_1_Switch_Status = 0;   // ALTN, guard closed
    update_engine_thrust();
    EXPECT_EQ(g_eec_altn_annunc[0], 1);
    EXPECT_EQ(EEC_1_Switch_Status, 3);   // closed guard, bright light
    EEC_1_Switch_Status = 6;             // ON: no light
    update_engine_thrust();
    EXPECT_EQ(EEC_1_Switch_Status, 6);

    g_reverser_cmd[0] = 1;   // deploying, the sleeve still stowed
    // The disagreement has to last 36 updates, two seconds: 35 leave the flag down and the next
    // one raises it. When the sleeve reaches 100 the flag falls at once and the timer is loaded
    // again.
    g_reverser_disagree_timer[0] = 36;
    for (int i = 0; i < 35; ++i) update_engine_thrust();
    EXPECT_EQ(g_reverser_disagree[0], 0);
    update_engine_thrust();
    EXPECT_EQ(g_reverser_disagree[0], 1);
    EXPECT_EQ(g_reverser_light[0], 2);
    g_reverser_sleeve[0] = 100.0;
    update_engine_thrust();
    EXPECT_EQ(g_reverser_disagree[0], 0);
    EXPECT_EQ(g_reverser_disagree_timer[0], 36);
}

}  // namespace

namespace {

// Follows the three sound parts through one start: low N2 gives part 1, start progress brings part
// 2, a running engine part 3, and then silence. The phase changes at once while the levels fade,
// so the stop request for an old part comes later than the change.
TEST_F(EngineTest, StarterSoundsCrossFadeThroughTheStart) {
    ground_start_air();
    g_sound_start_delay = -1;
    update_engine_start();
    EXPECT_EQ(g_start_sound_phase[0], StartSoundPhase::kPart1);
    EXPECT_EQ(g_start_sound_level[0][0], 1.0);   // N2 below 10: part 1 at once
    EXPECT_EQ(sound_requests("StartL_Part1", 1), 1);
    EXPECT_EQ(sound_requests("StartX_Part1", 1), 1);

    g_start_progress[0] = 39.0;
    update_engine_start();
    EXPECT_EQ(g_start_sound_phase[0], StartSoundPhase::kPart2);
    EXPECT_EQ(sound_requests("StartL_Part2", 1), 1);
    for (int i = 0; i < 40; ++i) update_engine_start();
    EXPECT_EQ(g_start_sound_level[0][0], 0.0);
    EXPECT_EQ(g_start_sound_level[0][1], 1.0);
    EXPECT_EQ(sound_requests("stop StartL_Part1", 0), 1);

    set_token(kTokEngine1Running, 1.0);
    update_engine_start();
    EXPECT_EQ(g_start_sound_phase[0], StartSoundPhase::kPart3);
    // The update that enters part 3 loads 630, 35 seconds, without counting it down, so 629 more
    // updates stay in the phase and the 630th ends it.
    EXPECT_EQ(g_start_sound_hold[0], 630);
    for (int i = 0; i < 629; ++i) update_engine_start();
    EXPECT_EQ(g_start_sound_phase[0], StartSoundPhase::kPart3);
    update_engine_start();
    EXPECT_EQ(g_start_sound_phase[0], StartSoundPhase::kSilent);
    for (int i = 0; i < 40; ++i) update_engine_start();
    EXPECT_EQ(sound_requests("stop StartL_Part3", 0), 1);
    EXPECT_EQ(g_start_sound_playing[0][2], 0);
}

}  // namespace

namespace {

// Only the standby system has pressure, so the sleeve travels at its standby speed. 34 updates fit
// steps of 3, since 33 of them would leave it at 99.
TEST_F(EngineTest, StandbyOnlyReverserTakes34Updates) {
    g_on_ground[0] = g_on_ground[1] = 1;
    g_stby_hyd_pressurised = 1;
    g_eec_chan_a[0] = 1;
    set_token(kTokThrottle1, -0.418);
    g_reverser_cmd[0] = 1;   // deploy commanded since the last update
    int updates = 0;
    // The bound of 100 makes a sleeve that never arrives fail the count below instead of hanging
    // the test.
    while (g_reverser_sleeve[0] < 100.0 && updates < 100) {
        update_engine_state();
        ++updates;
    }
    EXPECT_EQ(updates, 34);
    EXPECT_EQ(g_reverser_hyd_source[0], 1);
}

}  // namespace
