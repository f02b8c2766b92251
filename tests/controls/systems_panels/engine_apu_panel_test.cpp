/*
 * Checks how the engine and APU panel commands change switch positions, timers, lights and the
 * events sent to the simulator. A test writes the globals it depends on, calls ctl_ functions and
 * then reads the globals, sim.key_events or g_sound_requests. Time passes when a test calls an
 * update function, and each timed part has its own: update_apu, update_engine_state or
 * update_engine_thrust. Positions that a test does not set come from the fixture, so the starting
 * state is part of the expected numbers.
 */
#include "controls/systems_panels/engine_apu_panel.h"
#include "systems/throttle_lever_records.h"
#include "support/controls_fixture.h"
#include "controls/keys/sim_key_events.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "systems/engines.h"
#include "systems/system_steps.h"

namespace {

class EnginePanel : public ControlsTest {
protected:
    // Sets the power state under which the switch rule cases expect a start to go through.
    // ApuStartNeedsPowerAndNoFault makes its first attempt before calling this, to show the switch
    // moving while the run state stays kOff.
    void apu_powered() {
        g_apu_ecu_powered = 1;
        g_circuit_breakers[293] = 1;
        g_bus_powered[29] = 1;
    }
};

TEST_F(EnginePanel, EndOfTravelCommandsDoNothing) {
    Engine_1_Start_Switch_Status = 0;
    // -1 means the hold is idle. A set to 0 at this same stop reloads the hold with 18, as the
    // next test shows, but a dec against the stop must leave it alone.
    g_start_switch_debounce[0] = -1;
    ctl_engine_start_dec(1, 0);
    Engine_2_Start_Switch_Status = 3;
    ctl_engine_start_inc(1, 1);
    ctl_apu_switch_dec(1);
    APU_Switch_Status = 2;
    ctl_apu_switch_inc(1);
    g_fuel_flow_switch = 2;
    ctl_fuel_flow_inc(1);
    EXPECT_EQ(Engine_1_Start_Switch_Status, 0);
    EXPECT_EQ(g_start_switch_debounce[0], -1);
    EXPECT_EQ(Engine_2_Start_Switch_Status, 3);
    EXPECT_EQ(APU_Switch_Status, 2);
    EXPECT_EQ(g_fuel_flow_switch, 2);
    EXPECT_EQ(g_fuel_flow_spring.timer, -1);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(EnginePanel, StartSwitchToGrdLoadsTheHoldAndCopiesThePosition) {
    ctl_engine_start_dec(1, 1);
    EXPECT_EQ(Engine_2_Start_Switch_Status, 0);
    EXPECT_EQ(g_start_switch_eff[1], 0);
    EXPECT_EQ(g_start_switch_debounce[1], 18);
    // Lowered by hand so that a reload can be told apart from the 18 that the first command left
    // behind.
    g_start_switch_debounce[1] = 3;
    ctl_engine_start_set(1, 1, 0);  // already at GRD: the hold restarts
    EXPECT_EQ(g_start_switch_debounce[1], 18);
    // Position 4 lies past the last position, 3, and engine index 2 lies past the second engine.
    // Neither call may disturb engine 2's switch at 0.
    ctl_engine_start_set(1, 1, 4);
    ctl_engine_start_inc(1, 2);
    EXPECT_EQ(Engine_2_Start_Switch_Status, 0);
}

TEST_F(EnginePanel, ApuSwitchStartRuleAndShutdownRule) {
    struct Case {
        const char* name;
        ApuState run_state;
        uint8_t from;
        int32_t to;
        ApuState run_state_after;
        uint32_t event;  // 0 none
    };
    // Positions are 0 OFF, 1 ON and 2 START. Event 66704 goes with the rows that end starting or
    // running, and 66705 with the immediate stop. A restart during cooldown goes straight back to
    // kRunning without passing through kStarting.
    const Case cases[] = {
        {"START while cooling restarts", ApuState::kCoolingDown, 1, 2, ApuState::kRunning, 66704},
        {"START from cold starts", ApuState::kOff, 1, 2, ApuState::kStarting, 66704},
        {"OFF while starting stops at once", ApuState::kStarting, 1, 0, ApuState::kOff, 66705},
        {"OFF while running cools down", ApuState::kRunning, 1, 0, ApuState::kCoolingDown, 0},
        {"OFF while cooling changes nothing", ApuState::kCoolingDown, 2, 0, ApuState::kCoolingDown, 0},
        {"ON from OFF while cooling resumes", ApuState::kCoolingDown, 0, 1, ApuState::kRunning, 66704},
    };
    apu_powered();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list grows across rows, and the checks below want exactly one event or none from
        // this row alone.
        sim.key_events.clear();
        g_apu_state = c.run_state;
        APU_Switch_Status = c.from;
        ctl_apu_switch_set(1, c.to);
        EXPECT_EQ(APU_Switch_Status, c.to);
        EXPECT_EQ(g_apu_state, c.run_state_after);
        if (c.event) {
            // An ASSERT, because the next two lines index element 0 and must not run on an empty
            // list.
            ASSERT_EQ(sim.key_events.size(), 1u);
            EXPECT_EQ(sim.key_events[0].id, c.event);
            EXPECT_EQ(sim.key_events[0].value, 0u);
        } else {
            EXPECT_TRUE(sim.key_events.empty());
        }
    }
    // No update runs in this test, so nothing counts the cooldown down, and the full 1080 is still
    // there after the last row has resumed running.
    EXPECT_EQ(g_apu_cooldown_timer, 1080);
}

TEST_F(EnginePanel, ApuStartNeedsPowerAndNoFault) {
    APU_Switch_Status = 1;
    ctl_apu_switch_inc(1);
    EXPECT_EQ(APU_Switch_Status, 2);
    EXPECT_EQ(g_apu_state, ApuState::kOff);
    // The delay is loaded along with the switch movement, although the unpowered start leaves the
    // APU off.
    EXPECT_EQ(g_apu_start_delay, 162);
    apu_powered();
    g_apu_fault = 1;
    // Put back to ON so that the next inc is a real move to START. At 2 it would be a command
    // beyond the end, which does nothing, and the fault would not be tested.
    APU_Switch_Status = 1;
    ctl_apu_switch_inc(1);
    EXPECT_EQ(g_apu_state, ApuState::kOff);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(EnginePanel, ApuStartSpringsBackToOnAfterTwelveUpdates) {
    ctl_apu_switch_inc(1);
    ctl_apu_switch_inc(1);
    EXPECT_EQ(APU_Switch_Status, 2);
    // Twelve updates leave the switch at START and the thirteenth brings it back. Checking both
    // sides of the edge catches a return that is one update early or late.
    updates(update_apu, 12);
    EXPECT_EQ(APU_Switch_Status, 2);
    update_apu();
    EXPECT_EQ(APU_Switch_Status, 1);
}

TEST_F(EnginePanel, ThrustLevers) {
    // Fractions of full travel that scale the forward range: input 0 sends 0.1 * 16383 = 1638.3,
    // hence 1638, and input 16383 sends 0.9 * 16383 = 14744.7, which rounds to 14745.
    g_engine_full_forward_lever[0] = 0.9;
    g_engine_idle_lever[0] = 0.1;
    ctl_thrust_lever_1_set(0, 100);
    ctl_thrust_lever_1_set(16383, 0);
    ctl_thrust_lever_1_set(-16383, -5);
    ASSERT_EQ(sim.key_events.size(), 3u);
    EXPECT_EQ(sim.key_events[0].id, 65820u);
    EXPECT_EQ(sim.key_events[0].value, 1638u);   // forward idle
    EXPECT_EQ(sim.key_events[1].value, 14745u);  // full forward
    // The event value is unsigned, so it is cast back to read a reverse value. -0.418 * 16383 is
    // about -6848.1; adding 0.5 and truncating toward zero gives -6847, and the expected value
    // uses the same arithmetic to match.
    EXPECT_EQ(static_cast<int32_t>(sim.key_events[2].value), static_cast<int32_t>(-0.418 * 16383 + 0.5));
    EXPECT_DOUBLE_EQ(g_thrust_lever_fwd[0], 1.0);  // reverse leaves the stored position
    // The calls passed holds of 100, 0 and -5, yet 64 is what remains. Lever 2's hold of 3 is
    // stored as given.
    EXPECT_EQ(g_thrust_lever_manual_hold[0], 64);
    EXPECT_EQ(g_throttle_echo[0], 1);

    ctl_thrust_lever_2_set(0, 3);
    EXPECT_EQ(sim.key_events.back().id, 65821u);
    EXPECT_EQ(g_thrust_lever_manual_hold[1], 3);
}

TEST_F(EnginePanel, StartLeverKeepsTheLightSubStateAndClosesTheValves) {
    // The status fits position times three plus a light sub-state. 4 is position 1 with sub-state
    // 1, so a set to 1 changes nothing; the later set to 0 gives 1, which keeps the sub-state.
    // Engine 2's toggle gives 3, position 1 with sub-state 0.
    Engine_1_Start_Lever_Status = 4;
    g_eng_fuel_valve_open[0] = g_spar_valve_open[0] = 1;
    ctl_start_lever_set(1, 0, 1);
    EXPECT_EQ(Engine_1_Start_Lever_Status, 4);
    // Gives power to the engine fuel valve but not to the spar valve. The same lever movement
    // therefore closes one, with 18 updates of transit, and leaves the other open.
    g_circuit_breakers[248] = 1;
    g_bus_powered[32] = 1;
    ctl_start_lever_set(1, 0, 0);
    EXPECT_EQ(Engine_1_Start_Lever_Status, 1);
    EXPECT_EQ(g_eng_fuel_valve_open[0], 0);
    EXPECT_EQ(g_eng_fuel_valve_transit[0], 18);
    EXPECT_EQ(g_spar_valve_open[0], 1);  // no spar valve power
    EXPECT_EQ(g_engine_secondary_shown, 1);  // in the air

    set_token(60, 1.0);
    g_engine_start_flag[1] = 1;
    ctl_start_lever_toggle(1, 1);
    EXPECT_EQ(Engine_2_Start_Lever_Status, 3);
    EXPECT_EQ(g_valve_recheck_timer[1], 90);
    EXPECT_EQ(g_engine_start_timer[1], 180);
}

TEST_F(EnginePanel, EecGuardOpensMovesAndClosesAfterItsTimer) {
    ctl_eec_press(1, 0);
    EXPECT_EQ(EEC_1_Switch_Status, 7);
    ctl_eec_press(1, 0);
    EXPECT_EQ(EEC_1_Switch_Status, 1);
    // The guard outlasts 18 updates and closes on the nineteenth, which takes the status from 1 to
    // 0.
    updates(update_engine_thrust, 18);
    EXPECT_EQ(EEC_1_Switch_Status, 1);
    update_engine_thrust();
    EXPECT_EQ(EEC_1_Switch_Status, 0);

    EEC_2_Switch_Status = 8;  // closed, normal, second light sub-state
    ctl_eec_set(1, 1, 1, 0);
    EXPECT_EQ(EEC_2_Switch_Status, 10);
    EXPECT_EQ(g_eec_guard[1].timer, -1);  // the set's opening loads no guard time
    ctl_eec_set(1, 1, 0, 0);
    EXPECT_EQ(EEC_2_Switch_Status, 4);
    // Position 2 is out of range, and it is refused even with the last argument set to 1.
    ctl_eec_set(1, 1, 2, 1);
    EXPECT_EQ(EEC_2_Switch_Status, 4);
    // A single update is enough here: with the guard timer at -1 there is no time left to wait
    // out, unlike after ctl_eec_press.
    update_engine_thrust();
    EXPECT_EQ(EEC_2_Switch_Status, 0);   // closed; the thrust step sets the light, dark with the EEC unpowered
}

TEST_F(EnginePanel, FuelFlowSpringsToRateAndLoadsItsDisplayTimers) {
    ctl_fuel_flow_dec(1);
    EXPECT_EQ(g_fuel_flow_switch, 0);
    // The two ends load different display timers: position 0 loads the reset timer with 18, and
    // position 2 the used timer with 180. Both ends spring back to the middle, 1.
    EXPECT_EQ(g_fuel_flow_reset_timer, 18);
    updates(update_engine_state, 19);
    EXPECT_EQ(g_fuel_flow_switch, 1);
    ctl_fuel_flow_set(1, 2);
    EXPECT_EQ(g_fuel_flow_used_timer, 180);
    EXPECT_EQ(g_fuel_flow_spring.timer, 18);
}

// A command beyond either end leaves the running spring alone: the return clicks as the move that sprung it did.
TEST_F(EnginePanel, FuelFlowBeyondItsEndKeepsTheSpringOfTheMove) {
    struct Case {
        void (*move)(uint8_t);
        uint8_t end;
        // The two flags differ in each case, so the value found in the spring afterwards tells
        // which command it came from.
        uint8_t move_play, beyond_play;
    };
    for (Case c : {Case{ctl_fuel_flow_inc, 2, 1, 0}, Case{ctl_fuel_flow_inc, 2, 0, 1},
                   Case{ctl_fuel_flow_dec, 0, 1, 0}, Case{ctl_fuel_flow_dec, 0, 0, 1}}) {
        g_fuel_flow_switch = 1;
        c.move(c.move_play);
        ASSERT_EQ(g_fuel_flow_switch, c.end);
        updates(update_engine_state, 5);
        // Saved after the five updates, since these timers may have run down as well. The command
        // beyond the end must neither reload nor clear them.
        const int32_t reset = g_fuel_flow_reset_timer, used = g_fuel_flow_used_timer;
        g_sound_requests.clear();
        c.move(c.beyond_play);
        EXPECT_EQ(g_fuel_flow_switch, c.end);
        // The spring was loaded with 18 and has run for five updates. A reload by the second
        // command would show 18 again.
        EXPECT_EQ(g_fuel_flow_spring.timer, 13);
        EXPECT_EQ(g_fuel_flow_spring.play, c.move_play);
        EXPECT_EQ(g_fuel_flow_reset_timer, reset);
        EXPECT_EQ(g_fuel_flow_used_timer, used);
        EXPECT_TRUE(g_sound_requests.empty());
        // More than the 13 left on the spring, so the return is over. The sound list was emptied
        // after the move, which makes the one remaining click that of the return.
        updates(update_engine_state, 20);
        EXPECT_EQ(g_fuel_flow_switch, 1);
        ASSERT_EQ(sound_words(), std::vector<std::string>{"SwitchSmall"}) << int(c.end);
        EXPECT_EQ(g_sound_requests[0].play_flag, c.move_play) << "end " << int(c.end) << " move " << int(c.move_play);
    }
}

TEST_F(EnginePanel, LightPressHoldsWithoutSecondClickAndReleaseShortens) {
    ctl_apu_fault_light_press(1, 0);
    // Lowered so that the repeated press visibly reloads 12. The play flag stays 1 from the first
    // press although the second passes 0, so holding the button does not restart the click choice.
    g_apu_lights[2].timer = 5;
    ctl_apu_fault_light_press(0, 0);
    EXPECT_EQ(g_apu_lights[2].timer, 12);
    EXPECT_EQ(g_apu_lights[2].play, 1);
    // A last argument of 1 is the release. It cuts the remaining time from 12 to 2, and three
    // updates then take the timer through 1 and 0 to -1. A release on an idle light, below, must
    // not start it again.
    ctl_apu_fault_light_press(1, 1);
    EXPECT_EQ(g_apu_lights[2].timer, 2);
    updates(update_apu, 3);
    EXPECT_EQ(g_apu_lights[2].timer, -1);
    ctl_apu_fault_light_press(1, 1);
    EXPECT_EQ(g_apu_lights[2].timer, -1);
    ctl_engine_control_light_press(1, 2, 0);
    ctl_reverser_limited_light_press(1, 1, 0);
    // The reverser light with index 1 is kept in slot 3 of the shared engine light array.
    EXPECT_EQ(g_engine_lights[3].timer, 12);
}

}  // namespace
