// The passenger signs and lights steps: signs, the exterior lights and their mirror in the simulator, the
// frame-5 import, the emergency exit lights and the lights test timer.
#include <gtest/gtest.h>

#include "controls/keys/key_event_records.h"
#include "controls/keys/sim_key_events.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/key_echoes.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "step_fixture.h"
#include "systems/flaps.h"
#include "systems/lights.h"
#include "systems/oxygen.h"
#include "systems/panel_lighting.h"
#include "systems/system_steps.h"

namespace {

using namespace key_event;

class Lights : public StepTest {
protected:
    void step() {
        // Earlier events are dropped first, so events() counts what this update sent and a test
        // can show that nothing is sent again.
        sim.key_events.clear();
        update_passenger_signs();
        update_lights();
    }
};

// With both landing switches at 2 and the taxi switch at 1, the simulator's landing lights are
// sent off and its taxi light toggled on, while the beams still show landing. The tokens start
// opposite to that result, so both events are due, and each sets its echo flag.
TEST_F(Lights, LandingWithTaxiLightsGiveTheSimulatorItsTaxiLightOnly) {
    g_options.AutoOffTaxiLlight = g_options.LandingLlightAlternateFlash = 0;
    Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = 2;
    Taxi_Light_Switch_Status = 1;
    set_token(kTokLandingLights, 1.0);
    set_token(kTokTaxiLights, 0.0);
    step();
    EXPECT_EQ(events(kLandingLightsOff, 1), 1u);
    EXPECT_EQ(events(kTaxiLightsToggle, 0), 1u);
    EXPECT_EQ(g_light_key_echo.landing, 1);
    EXPECT_EQ(g_light_key_echo.taxi, 1);
    EXPECT_EQ(g_light_beam_state[0], LightBeam::kLanding);
    EXPECT_EQ(g_light_beam_state[1], LightBeam::kLanding);

    // Once the simulator follows, nothing more is sent.
    set_token(kTokLandingLights, 0.0);
    set_token(kTokTaxiLights, 1.0);
    step();
    EXPECT_EQ(events(kLandingLightsOff), 0u);
    EXPECT_EQ(events(kTaxiLightsToggle), 0u);

    // Without their power the lights are off and mirrored as off.
    g_bus_powered[kBusXfer1Section791] = g_bus_powered[kBusXfer2Section866] = 0;
    step();
    EXPECT_EQ(g_landing_light_l_on, 0);
    // The taxi token still reads 1, so the same toggle that lit the light now puts it out. It
    // carries 0 both ways; the token tells whether one is due.
    EXPECT_EQ(events(kTaxiLightsToggle, 0), 1u);
}

// Each side's beam is the brightest light it has lit.
TEST_F(Lights, EachSideShowsItsBrightestBeam) {
    g_options.AutoOffTaxiLlight = g_options.LandingLlightAlternateFlash = 0;
    // The taxi switch serves both sides, each landing switch only its own. With 2, 0 and taxi 1
    // the left side has both lights and shows landing, while the right has the taxi light alone.
    struct Case { uint8_t landing_1, landing_2, taxi; LightBeam left, right; } cases[] = {
        {0, 0, 0, LightBeam::kNone, LightBeam::kNone},
        {0, 0, 1, LightBeam::kTaxi, LightBeam::kTaxi},
        {2, 0, 1, LightBeam::kLanding, LightBeam::kTaxi},
        {0, 2, 0, LightBeam::kNone, LightBeam::kLanding},
    };
    for (const Case& c : cases) {
        Landing_Light_1_Switch_Status = c.landing_1;
        Landing_Light_2_Switch_Status = c.landing_2;
        Taxi_Light_Switch_Status = c.taxi;
        step();
        EXPECT_EQ(g_light_beam_state[0], c.left) << int(c.landing_1) << int(c.landing_2) << int(c.taxi);
        EXPECT_EQ(g_light_beam_state[1], c.right) << int(c.landing_1) << int(c.landing_2) << int(c.taxi);
    }
}

TEST_F(Lights, AlternateFlashLightsEachSideFourTicksHalfACycleApart) {
    g_options.LandingLlightAlternateFlash = 1;
    Landing_Light_1_Switch_Status = Landing_Light_2_Switch_Status = 1;
    int left = 0, right = 0, both = 0, first_left = -1, first_right = -1;
    // The ticks 96 to 143 make one cycle of 48, starting on a multiple of 48, so the totals are
    // lit ticks per cycle. A first tick of -1 means not lit yet; the sides must start 24 ticks
    // apart, half of 48.
    for (int tick = 0; tick < 48; ++tick) {
        set_token(kTokTick18, 96.0 + tick);
        step();
        left += g_landing_light_l_on;
        right += g_landing_light_r_on;
        both += g_landing_light_l_on && g_landing_light_r_on;
        if (g_landing_light_l_on && first_left < 0) first_left = tick;
        if (g_landing_light_r_on && first_right < 0) first_right = tick;
    }
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 4);
    EXPECT_EQ(both, 0);
    EXPECT_EQ(first_right - first_left, 24);

    g_options.LandingLlightAlternateFlash = 0;   // without the option a switch found at 1 becomes ON
    step();
    EXPECT_EQ(Landing_Light_1_Switch_Status, 2);
    EXPECT_EQ(Landing_Light_2_Switch_Status, 2);
}

TEST_F(Lights, SignsAtAuto) {
    struct Case {
        uint8_t gear;
        double flap;
        uint8_t masks;
        uint8_t no_smoking, belts;
    };
    // The gear lever at 1 or flaps at 20 light both signs, but deployed masks light only the belts
    // sign.
    const Case cases[] = {
        {0, 0.0, 0, 0, 0}, {1, 0.0, 0, 1, 1}, {0, 20.0, 0, 1, 1}, {0, 0.0, 1, 0, 1},
    };
    No_Smoking_Switch_Status = Fasten_Belts_Switch_Status = 1;
    for (const Case& c : cases) {
        g_gear_lever = c.gear;
        g_te_flap_left = g_te_flap_right = c.flap;
        g_passenger_oxygen_deployed = c.masks;
        step();
        for (int feed = 0; feed < 2; ++feed) {
            EXPECT_EQ(g_no_smoking_sign[feed], c.no_smoking) << int(c.gear) << c.flap << int(c.masks);
            EXPECT_EQ(g_fasten_belts_sign[feed], c.belts) << int(c.gear) << c.flap << int(c.masks);
        }
    }
    g_circuit_breakers[kBrkFastenBelts2] = 0;   // one feed lost
    Fasten_Belts_Switch_Status = 2;
    step();
    EXPECT_EQ(g_fasten_belts_sign[0], 1);
    EXPECT_EQ(g_fasten_belts_sign[1], 0);
}

TEST_F(Lights, FrameFiveTakesTheSimulatorsSwitches) {
    set_token(kTokStrobeLights, 1.0);
    set_token(kTokLandingLights, 1.0);
    set_token(kTokBeaconLights, 1.0);
    // At frame 4 the tokens already disagree with the switches, yet no event may go out: it would
    // change the simulator's lights before their state had been taken over.
    g_frame_count = 4;
    step();
    EXPECT_EQ(Position_Light_Switch_Status, 1);   // nothing before frame 5
    EXPECT_TRUE(sim.key_events.empty());
    g_frame_count = 5;
    step();
    EXPECT_EQ(Position_Light_Switch_Status, 0);
    EXPECT_EQ(Landing_Light_1_Switch_Status, 2);
    EXPECT_EQ(Anti_Collision_Light_Switch_Status, 1);
    EXPECT_EQ(Taxi_Light_Switch_Status, 0);

    // Navigation lights alone give STEADY; neither gives OFF.
    set_token(kTokStrobeLights, 0.0);
    set_token(kTokNavLights, 1.0);
    // The frame counter still stands at 5, so the import runs again on the changed tokens.
    step();
    EXPECT_EQ(Position_Light_Switch_Status, 2);
}

// The switch reads 0 for strobes with steady lights, 1 for off and 2 for steady alone. Navigation
// lights are changed by a toggle, strobes by a set event whose value is the wanted state.
TEST_F(Lights, PositionSwitchDrivesNavigationAndStrobes) {
    set_token(kTokNavLights, 0.0);
    set_token(kTokStrobeLights, 0.0);
    Position_Light_Switch_Status = 2;   // STEADY
    step();
    EXPECT_EQ(g_position_light_on[2], 1);
    EXPECT_EQ(g_strobe_light_on[0], 0);
    EXPECT_EQ(events(kNavLightsToggle, 0), 1u);
    EXPECT_EQ(events(kStrobesSet), 0u);
    EXPECT_EQ(g_light_key_echo.navigation, 1);

    Position_Light_Switch_Status = 0;   // STROBE & STEADY
    set_token(kTokNavLights, 1.0);
    step();
    EXPECT_EQ(events(kStrobesSet, 1), 1u);
    EXPECT_EQ(g_light_key_echo.strobe, 1);
    EXPECT_EQ(g_strobe_phase, 0);
    // The token must read 1 before the switch goes to off below, or no strobe event would be due.
    set_token(kTokStrobeLights, 1.0);
    for (int i = 0; i < 30; ++i) step();
    // The phase was 0 on the first lit update and moves on by one each update: 26 after 26 more,
    // back to 0 on the 27th and 3 after 30.
    EXPECT_EQ(g_strobe_phase, 30 % 27);
    Position_Light_Switch_Status = 1;
    step();
    EXPECT_EQ(g_strobe_phase, 0);
    EXPECT_EQ(events(kStrobesSet, 0), 1u);
    Position_Light_Switch_Status = 0;   // the phase starts afresh
    step();
    EXPECT_EQ(g_strobe_phase, 0);
}

// The navigation and strobe events of one update come back to the key-event handler, each taken by its own
// echo flag: neither is read as the pilot's.
TEST_F(Lights, OwnNavigationAndStrobeEventsAreNotThePilots) {
    // This is far past frame 5, so the strobe token's 1 is not imported as a switch position; the
    // switch keeps its 2 and both tokens disagree with it.
    g_frame_count = 200;
    set_token(kTokNavLights, 0.0);
    set_token(kTokStrobeLights, 1.0);
    Position_Light_Switch_Status = 2;
    step();
    ASSERT_EQ(events(kNavLightsToggle, 0), 1u);
    ASSERT_EQ(events(kStrobesSet, 0), 1u);
    // The loop runs over a copy, so that an event recorded while another is handled cannot upset
    // the iteration.
    for (const fake::KeyEvent& e : std::vector<fake::KeyEvent>(sim.key_events))
        handle_sim_key_event(e.id, e.value, nullptr);
    EXPECT_EQ(Position_Light_Switch_Status, 2);
    // Each event uses up the flag set when it was sent, so neither flag is left standing to
    // swallow a later event.
    EXPECT_EQ(g_light_key_echo.navigation, 0);
    EXPECT_EQ(g_light_key_echo.strobe, 0);
}

TEST_F(Lights, RecognitionTokenIsTurnedOn) {
    set_token(kTokRecognitionLights, 0.0);
    step();
    EXPECT_EQ(events(kRecognitionLights, 1), 1u);
    set_token(kTokRecognitionLights, 1.0);
    step();
    EXPECT_EQ(events(kRecognitionLights), 0u);
}

TEST_F(Lights, LightsTestTimerAndLamps) {
    Lights_Test_Status = 0;
    for (int i = 0; i < 3; ++i) step();
    // The timer counts the updates spent with the switch at 0, one each, and falls back to 0 once
    // the switch leaves, as the last step shows.
    EXPECT_EQ(g_lights_test_timer, 3);
    EXPECT_EQ(g_elt_lamp, 2);
    EXPECT_EQ(g_lock_fail_lamp, 2);
    g_circuit_breakers[kBrkElecLampsB] = 0;   // a lamp without its power stays dark in the test
    step();
    EXPECT_EQ(g_elt_lamp, 0);
    Lights_Test_Status = 1;
    step();
    EXPECT_EQ(g_lights_test_timer, 0);
}

TEST_F(Lights, EmergencyExitLights) {
    struct Case {
        int32_t position;
        uint8_t power;
        uint8_t on, not_armed, lamp;
    };
    // Position 2 is armed: dark with power, lit when the power goes. Position 1 stays dark either
    // way. The not-armed flag and its lamp need power as well as a position other than 2, which is
    // why {1, 0} shows neither.
    const Case cases[] = {
        {2, 1, 0, 0, 0}, {1, 1, 0, 1, 2}, {3, 1, 1, 1, 2}, {2, 0, 1, 0, 0}, {1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        g_emergency_light_position = c.position;
        g_circuit_breakers[kBrkEmergencyExitLights] = c.power;
        step();
        EXPECT_EQ(g_emer_exit_lights_on, c.on) << c.position << int(c.power);
        EXPECT_EQ(g_emer_exit_not_armed, c.not_armed) << c.position << int(c.power);
        EXPECT_EQ(g_emer_exit_not_armed_lamp, c.lamp) << c.position << int(c.power);
    }
}

TEST_F(Lights, GaugeLightingMode) {
    g_simconnect_open = 1;
    g_time_of_day = 1;
    step();
    EXPECT_EQ(g_gauge_lighting_mode, GaugeLighting::kNone);
    g_time_of_day = 3;
    step();
    EXPECT_EQ(g_gauge_lighting_mode, GaugeLighting::kLit);
    // The time of day stays at 3, so the panel lights token only changes which lit mode is chosen.
    set_token(kTokPanelLights, 1.0);
    step();
    EXPECT_EQ(g_gauge_lighting_mode, GaugeLighting::kLitPanelLightsOn);
}

}  // namespace
