/*
 * Sends numbered commands through dispatch_control_command and checks that each reaches its
 * control with its arguments in the right places. After the id come three numbers: usually a play
 * flag, then a position, but some commands use them differently. The thrust levers take the axis
 * value second and a hold time third, and the tiller carries its angle in the first. Effects are
 * read from the panel globals, the simulator's key events and the recorded sounds.
 */
#include <cmath>

#include "controls/bus/command_bus.h"
#include "systems/throttle_lever_records.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel.h"
#include "controls/systems_panels/fire_panel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/levers.h"
#include "systems/lever_records.h"
#include "controls/systems_panels/lights_panel.h"
#include "support/controls_fixture.h"
#include "controls/keys/sim_key_events.h"
#include "sim/key_echoes.h"
#include "support/sound_recorder/sound_recorder.h"
#include "state/options.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "systems/engines.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"

namespace {

class Dispatcher : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        g_sound_requests.clear();
    }
};

TEST_F(Dispatcher, ElectricalBreakersThroughTheirCommands) {
    set_token(131, 1.0);
    set_token(166, 1.0);
    g_gen_available[0] = g_gen_available[1] = 1;
    g_apu_state = ApuState::kRunning;
    // The APU feeds both sides here. Bringing generator 1 on must open its side's tie breaker, so
    // that the side does not have two sources, while side 2 stays on the APU.
    APB_Close = BTB1_Close = BTB2_Close = 1;
    GCB1_Close = GCB2_Close = 0;
    dispatch_control_command(654, 1.0, 0, 0);  // generator 1 up while the APU feeds both sides
    EXPECT_EQ(BTB1_Close, 0);
    EXPECT_EQ(GCB1_Close, 1);
    EXPECT_EQ(BTB2_Close, 1);
    EXPECT_EQ(APB_Close, 1);
    dispatch_control_command(668, NAN, 0, 0);  // NaN plays
    ASSERT_FALSE(g_sound_requests.empty());
    EXPECT_EQ(g_sound_requests.back().word, "BatterySwitchCoverOpen");
    EXPECT_EQ(g_sound_requests.back().play_flag, 1);
}

TEST_F(Dispatcher, EngineAndApuThroughTheirCommands) {
    g_apu_ecu_powered = 1;
    g_circuit_breakers[293] = 1;
    g_bus_powered[29] = 1;
    g_apu_state = ApuState::kStarting;
    APU_Switch_Status = 1;
    dispatch_control_command(723, 0, 0, 0);  // OFF while starting
    EXPECT_EQ(key_events_with_id(66705), 1u);
    dispatch_control_command(723, 0, 0, 0);  // at OFF: nothing
    EXPECT_EQ(sim.key_events.size(), 1u);
    // The hold time is capped: 100 is stored as 64, while smaller values such as 10 are kept.
    dispatch_control_command(734, 0, 0.0, 100.0);
    EXPECT_EQ(g_thrust_lever_manual_hold[1], 64);
    EXPECT_EQ(key_events_with_id(65821), 1u);
}

TEST_F(Dispatcher, ThrustLeverValuesOffTheAxisAreIgnored) {
    g_engine_full_forward_lever[0] = g_engine_full_forward_lever[1] = 0.9;
    // The axis runs from -16383 to 16383. Infinity, NaN and 1e12 do not fit an int32_t, so they
    // have to be refused before any conversion to an integer, which would be undefined.
    for (double v : {20000.0, 16384.0, -16384.0, 1e12, -HUGE_VAL, std::nan("")}) {
        for (int32_t id : {733, 734}) {
            dispatch_control_command(id, 0, v, 10.0);
            EXPECT_TRUE(sim.key_events.empty()) << id << " " << v;
        }
    }
    EXPECT_EQ(g_thrust_lever_manual_hold[0], -1);
    EXPECT_EQ(g_thrust_lever_manual_hold[1], -1);
    EXPECT_EQ(g_throttle_echo[0], 0);
    EXPECT_EQ(g_thrust_lever_fwd[1], 0.0);
    // The axis' ends still move the levers; a fraction beyond an end truncates onto it.
    dispatch_control_command(733, 0, 16383.9, 10.0);
    // The lower end is the reverse limit, scaled by -0.418: -6848.09 plus 0.5 truncates to -6847.
    dispatch_control_command(734, 0, -16383.0, 0);
    ASSERT_EQ(sim.key_events.size(), 2u);
    EXPECT_EQ(sim.key_events[0].id, 65820u);
    // The event is scaled by the full forward setting: 0.9 of 16383 is 14744.7, sent as 14745. The
    // lever itself still reads 1.0.
    EXPECT_EQ(sim.key_events[0].value, static_cast<uint32_t>(0.9 * 16383 + 0.5));
    EXPECT_EQ(sim.key_events[1].id, 65821u);
    EXPECT_EQ(static_cast<int32_t>(sim.key_events[1].value), static_cast<int32_t>(-0.418 * 16383 + 0.5));
    EXPECT_EQ(g_thrust_lever_manual_hold[0], 10);
    EXPECT_DOUBLE_EQ(g_thrust_lever_fwd[0], 1.0);
}

TEST_F(Dispatcher, TillerAngleTravelsInThePlayField) {
    g_hyd_a_pressurised = 1;
    g_nws_enabled = 1;
    // 78.0 stands where other commands have their play flag, and it gives the full axis value of
    // 16383.
    dispatch_control_command(1358, 78.0, 0, 0);
    ASSERT_EQ(sim.key_events.size(), 1u);
    EXPECT_EQ(sim.key_events[0].id, 66818u);
    EXPECT_EQ(sim.key_events[0].value, 16383u);
    EXPECT_EQ(g_steer_echo, 1);
}

TEST_F(Dispatcher, GearFireAndLightsThroughTheirCommands) {
    g_gear_lever_locked = 1;
    dispatch_control_command(1351, 1.0, 0, 0);
    dispatch_control_command(1352, 1.0, 2.0, 0);
    EXPECT_EQ(g_gear_lever, 1);
    dispatch_control_command(747, 1.0, 0.0, 0);  // locked APU handle
    EXPECT_EQ(APU_Fire_Switch_Status, 0);
    g_options.LandingLlightAlternateFlash = 0;
    dispatch_control_command(12, 1.0, 1.0, 0);  // landing light middle position without its option
    EXPECT_EQ(Landing_Light_1_Switch_Status, 0);
    dispatch_control_command(32, 1.0, 1.0, 0);  // position light: 1 is OFF
    EXPECT_EQ(Position_Light_Switch_Status, 1);
    // Every command so far was refused or asked for the position already set, so none may click.
    EXPECT_TRUE(g_sound_requests.empty());
    // These ids must pass through without a sound, the negative one included.
    dispatch_control_command(1406, 1.0, 0, 0);
    dispatch_control_command(-1, 1.0, 0, 0);
    dispatch_control_command(838, 1.0, 0, 0);
    EXPECT_TRUE(g_sound_requests.empty());
}

}  // namespace
