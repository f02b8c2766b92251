/*
 * Drives update_ice_rain and update_oxygen separately for an exact number of updates and checks
 * valves, lights, sounds and the key events sent to the simulator. The inputs are shared globals
 * and simulator tokens which the tests set before each run. The Ice fixture starts with both ducts
 * pressurised, the Oxygen fixture with the aircraft airborne. Many expectations sit on the last
 * update before a change and on the change itself, so the update counts matter.
 */
#include "air_systems_fixture.h"
#include "controls/systems_panels/anti_ice_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_event_ids.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_conditioning.h"
#include "systems/electrical_ids.h"
#include "systems/engines.h"
#include "systems/ice_rain.h"
#include "systems/nav_radios.h"
#include "systems/oxygen.h"
#include "systems/pressurisation.h"
#include "systems/system_steps.h"

namespace {

class Ice : public AirSystems {
protected:
    void SetUp() override {
        AirSystems::SetUp();
        g_duct_pressurized[0] = g_duct_pressurized[1] = 1;
    }
};

TEST_F(Ice, TakeoffThrustClosesTheWingValvesAndLiftOffTripsTheSwitch) {
    Wing_AntiIce_Switch_Status = 1;
    run(update_ice_rain, 20);
    EXPECT_EQ(g_wing_ai_valve_pos[0], 100);
    EXPECT_EQ(g_wing_anti_ice_on, 1);
    // Raising one lever is enough to close both wing valves, and the switch itself stays on until
    // lift-off.
    g_thrust_lever_angle[1] = 72.0;
    run(update_ice_rain, 25);
    EXPECT_EQ(g_wing_ai_valve_pos[0], 0);
    EXPECT_EQ(g_wing_ai_valve_pos[1], 0);
    // The switch is on and the valves are shut, a disagreement that would otherwise be expected to
    // light the valve lamp in so long a run.
    run(update_ice_rain, 110);
    EXPECT_EQ(g_wing_valve_light[0], 0) << "the interlock holds the disagreement timer";
    // Previous 1 with current 0 makes this single update the moment of lift-off, which the switch
    // trip needs.
    g_on_ground_prev[0] = g_on_ground_prev[1] = 1;
    g_on_ground[0] = g_on_ground[1] = 0;
    run(update_ice_rain, 1);
    EXPECT_EQ(Wing_AntiIce_Switch_Status, 0);
    EXPECT_EQ(g_wing_ai_takeoff_latch, 0);
    EXPECT_EQ(sound_requests("WingAntiIceSwitchOnOff", 1), 1);
}

TEST_F(Ice, ValveOpensInTwentyUpdatesAndClosesInTwentyFive) {
    Eng_1_AntiIce_Switch_Status = 1;
    run(update_ice_rain, 19);
    // Opening adds 5 per update, so 19 updates give 95.
    EXPECT_EQ(g_eng_anti_ice_valve_pos[0], 95);
    run(update_ice_rain, 1);
    EXPECT_EQ(g_eng_anti_ice_valve_pos[0], 100);
    Eng_1_AntiIce_Switch_Status = 0;
    run(update_ice_rain, 24);
    // Closing takes 4 per update: 100 - 24 * 4 = 4, and the next one reaches 0.
    EXPECT_EQ(g_eng_anti_ice_valve_pos[0], 4);
    run(update_ice_rain, 1);
    EXPECT_EQ(g_eng_anti_ice_valve_pos[0], 0);
}

TEST_F(Ice, SimulatorAntiIceGetsTheWantedStateOnlyWhenItDiffers) {
    Eng_2_AntiIce_Switch_Status = 1;
    run(update_ice_rain, 20);
    ASSERT_EQ(g_eng_anti_ice_open[1], 1);
    EXPECT_EQ(sent(key_event::kEngine2AntiIceSet).back(), 1u);
    const size_t before = events(key_event::kEngine2AntiIceSet);
    // The token plays the simulator's answer. Once it agrees with the wanted state, five more
    // updates must send nothing.
    set_token(kTokEngine2AntiIce, 1.0);
    run(update_ice_rain, 5);
    EXPECT_EQ(events(key_event::kEngine2AntiIceSet), before);
    // The token still reads 1, so wanting 0 is a difference again and an event goes out.
    Eng_2_AntiIce_Switch_Status = 0;
    run(update_ice_rain, 5);
    EXPECT_EQ(sent(key_event::kEngine2AntiIceSet).back(), 0u);
}

TEST_F(Ice, OverheatTestShowsOverheatOnEveryPoweredWindow) {
    for (uint8_t& s : Window_Heat_Switch_Status) s = 1;
    // 0 is the overheat position of the test switch. It shows overheat and puts the ON lights out
    // although all four window switches are on.
    g_window_heat_test = 0;
    run(update_ice_rain, 1);
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(g_window_ovht_light[w], 2);
        EXPECT_EQ(g_window_on_light[w], 0);
    }
    g_bus_powered[kBusXfer2Section867] = 0;
    g_window_heat_test = 0;
    run(update_ice_rain, 1);
    EXPECT_EQ(g_window_ovht_light[0], 0) << "window 1 is in the unpowered right group";
    EXPECT_EQ(g_window_ovht_light[1], 2);
}

TEST_F(Ice, AutoProbeLightsGoOutWhenAnEngineRuns) {
    Probe_Heat_Switch_1_Status = Probe_Heat_Switch_2_Status = 0;
    g_deu_ready[0] = 1;
    run(update_ice_rain, 1);
    EXPECT_EQ(g_probe_light[0], 2);
    // One running engine is enough for AUTO to heat all the probes.
    set_token(kTokEngine1Running, 1.0);
    run(update_ice_rain, 1);
    for (uint8_t l : g_probe_light) EXPECT_EQ(l, 0);
    EXPECT_EQ(sent(key_event::kPitotHeatSet).back(), 1u);
}

TEST_F(Ice, EachProbeHeaterHasItsOwnBus) {
    Probe_Heat_Switch_1_Status = Probe_Heat_Switch_2_Status = 1;
    struct Case {
        int bus;
        // 1 marks a probe that loses its heat with that bus: probe 0 on standby, 1 to 3 on section
        // 791, 4 to 7 on section 866. Losing section 792 cools none of them.
        uint8_t unheated[8];
    } cases[] = {
        {kBusAcStandby, {1, 0, 0, 0, 0, 0, 0, 0}},
        {kBusXfer1Section791, {0, 1, 1, 1, 0, 0, 0, 0}},
        {kBusXfer1Section792, {0, 0, 0, 0, 0, 0, 0, 0}},
        {kBusXfer2Section866, {0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bus);
        g_bus_powered[c.bus] = 0;
        run(update_ice_rain, 1);
        for (int p = 0; p < 8; ++p) {
            EXPECT_EQ(g_probe_unheated[p], c.unheated[p]) << "probe " << p;
            EXPECT_EQ(g_probe_light[p] != 0, c.unheated[p] != 0) << "probe " << p;
        }
        // Power returns before the next case, so each row shows the loss of one bus alone.
        g_bus_powered[c.bus] = 1;
    }
}

TEST_F(Ice, WithTheOffOnStyleTheSwitchAtAutoIsOff) {
    Probe_Heat_Switch_1_Status = Probe_Heat_Switch_2_Status = 0;
    g_deu_ready[0] = 1;
    // With this style position 0 means off, so the lights stay on with an engine running, where
    // the AUTO style would put them out.
    g_options.OATstyle = 1;
    set_token(kTokEngine1Running, 1.0);
    run(update_ice_rain, 1);
    EXPECT_EQ(g_probe_light[0], 2);
    Probe_Heat_Switch_1_Status = 1;
    run(update_ice_rain, 1);
    EXPECT_EQ(g_probe_light[0], 0);
    g_options.OATstyle = 0;
}

class Oxygen : public AirSystems {
protected:
    void SetUp() override {
        AirSystems::SetUp();
        set_token(kTokOnGround, 0.0);
        // The high-altitude landing switch counts only as an option, so it is enabled here for the
        // cases that use it.
        g_options.HighAltitudeLandingSwitch = 1;
    }
};

TEST_F(Oxygen, CabinAltitudeDropsTheMasksByTheLandingSwitch) {
    struct Case {
        bool high_alt, switches_powered;
        double cabin;
        bool airborne;
        uint8_t deployed;
    };
    // At 15000 ft the masks drop with the landing switch off but not with it on, which needs the
    // 16500 ft case. Without switch power, or on the ground even at 30000 ft, they stay up.
    const Case cases[] = {
        {false, true, 15000, true, 1},  {true, true, 15000, true, 0},  {true, true, 16500, true, 1},
        {true, false, 16500, true, 0},  {false, true, 30000, false, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that an earlier drop cannot pass for a new one.
        g_passenger_oxygen_deployed = 0;
        g_high_alt_landing_active = c.high_alt;
        g_circuit_breakers[710] = c.switches_powered;
        g_cabin_altitude = c.cabin;
        set_token(kTokOnGround, c.airborne ? 0.0 : 1.0);
        run(update_oxygen, 1);
        EXPECT_EQ(g_passenger_oxygen_deployed, c.deployed) << c.high_alt << c.switches_powered << c.cabin;
    }
}

TEST_F(Oxygen, OnTheGroundOnlyTheSwitchDropsThemAndNotBeforeUpdate111) {
    set_token(kTokOnGround, 1.0);
    Oxygen_Switch_Status = 2;
    // Ten updates from a count of 50 stay well short of 111, so the switch is held at 2 without
    // effect.
    g_frame_count = 50;
    run(update_oxygen, 10);
    EXPECT_EQ(g_passenger_oxygen_deployed, 0);
    g_frame_count = 111;
    run(update_oxygen, 1);
    EXPECT_EQ(g_passenger_oxygen_deployed, 1);
    EXPECT_EQ(g_lamp_pass_oxy, 2);
}

TEST_F(Oxygen, FlowSoundFadesOutOverTenUpdatesWithTheVolumeOptionClamped) {
    g_sound_enabled = 1;
    g_oxygen_pressure = 1500.0;
    g_options.SoundVolumeMisc = 250;
    g_crew_masks[0].emergency_pressed = 1;
    g_crew_masks[0].emergency.timer = 100;   // held
    run(update_oxygen, 1);
    EXPECT_DOUBLE_EQ(g_crew_oxygen_flow_level, 1.0);
    // A volume of 0 is what the full 100 per cent gives, so 250 must arrive here as 0 too.
    EXPECT_EQ(g_sound_volumes["OxygenFlow"], 0) << "an option above 100 counts as 100";
    g_crew_masks[0].emergency.timer = 0;   // let go
    // Nine updates must leave some flow and the tenth exactly none, which also ends the sound.
    run(update_oxygen, 9);
    EXPECT_GT(g_crew_oxygen_flow_level, 0.0);
    run(update_oxygen, 1);
    EXPECT_DOUBLE_EQ(g_crew_oxygen_flow_level, 0.0);
    EXPECT_EQ(g_oxygen_flow_playing, 0);
}

TEST_F(Oxygen, LowPressureTestGivesNoAuralsAndNoIndication) {
    g_oxygen_pressure = 10.0;
    g_crew_masks[1].test_pressed = 1;
    // Several updates, so that a test starting late would be noticed as well as one starting at
    // once.
    run(update_oxygen, 5);
    EXPECT_EQ(g_crew_test_active[1], 0);
    EXPECT_DOUBLE_EQ(g_crew_flow_indicator[1], 0.0);
    EXPECT_EQ(sound_requests("OxygenTestStart", 1), 0);
}

}  // namespace
