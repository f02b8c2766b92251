// The Air Systems and Anti-Ice panels: their codes on their bounds and their switches' own state, the cabin and
// temperature indicators' scales, and every panel's forced pass.
#include <set>
#include <string>

#include "animation/vc/vc_panels.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "systems/air_conditioning.h"
#include "systems/pressurisation.h"
#include "vc_fixture.h"

namespace {

using VcAir = VcTest;

// A test plays the part of the cockpit model here: it writes a code into one of these trigger
// variables, and the next step acts on it and sets the variable back to 0. A code is therefore
// good for one action, and sending the same code twice means writing it twice with a step between.
constexpr const char* kAirTrigger = "VC_Air_Systems_trigger_VAL";
constexpr const char* kAntiIceTrigger = "VC_Anti_Ice_trigger_VAL";

// Sets the source value, lets the pointer travel until it rests and compares the resting place.
// The cases run in one simulator and leave their source values behind, so a new case should read a
// pointer that depends only on what it sets itself.
TEST_F(VcAir, CabinAndTemperaturePointersFollowTheirScales) {
    struct Case {
        const char* what;
        void (*set)();
        const char* name;
        double shown;
    };
    // The shown values are pointer positions, not the source units. Differential pressure reads
    // ten per psi, so 8.5 gives 85. The F scale converts the Celsius source, -10 * 9 / 5 + 32 =
    // 14, while the C scale stops at 0 for the same -10. The two rates beyond the dial pin the
    // ends, 0 and 100.
    const Case cases[] = {
        {"descent of 500 ft/min", [] { g_cabin_vs = -500.0; }, "VC_CABIN_Rate_Indicator_Pointer_VAL", 44.0},
        {"climb of 2500 ft/min", [] { g_cabin_vs = 2500.0; }, "VC_CABIN_Rate_Indicator_Pointer_VAL", 81.5},
        {"descent beyond the dial", [] { g_cabin_vs = -5000.0; }, "VC_CABIN_Rate_Indicator_Pointer_VAL", 0.0},
        {"climb beyond the dial", [] { g_cabin_vs = 4500.0; }, "VC_CABIN_Rate_Indicator_Pointer_VAL", 100.0},
        {"cabin at 10,000 ft", [] { g_cabin_altitude = 10000.0; }, "VC_CABIN_Alt_Indicator_Pointer_VAL", 20.0},
        {"8.5 psi", [] { g_cabin_diff = 8.5; }, "VC_CABIN_Diff_Indicator_Pointer_VAL", 85.0},
        {"-10 C on the C scale", [] { g_air_temp_indicator = -10.0; }, "VC_Air_Temperature_Indicator_C_VAL", 0.0},
        {"-10 C on the F scale", [] { g_air_temp_indicator = -10.0; }, "VC_Air_Temperature_Indicator_F_VAL", 14.0},
        {"60 C on the F scale", [] { g_air_temp_indicator = 60.0; }, "VC_Air_Temperature_Indicator_F_VAL", 140.0},
        {"outflow valve half open", [] { g_outflow_indicator = 50.0; }, "VC_Outflow_VALVE_Position_Indicator_VAL", 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Pointers approach their target by a limited amount per step, so one step would catch
        // them on the way. At 2.5 a step the differential pointer needs 34 steps to reach 85.
        step(90);
        EXPECT_DOUBLE_EQ(sim.named_vars[c.name], c.shown);
    }
}

// One psi puts the target at 10, which the pointer reaches in four writes of 2.5. The two extra
// steps out of six show that a pointer at rest writes nothing more.
TEST_F(VcAir, ThePointerTakesItsCallsAtTheLeverRate) {
    step();
    // The first step writes starting values; they are dropped so that the list below holds the
    // movement alone.
    clear();
    g_cabin_diff = 1.0;
    step(6);
    EXPECT_EQ(written("VC_CABIN_Diff_Indicator_Pointer_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
}

// Each row gives the trigger, the arrangement, the code, the condition afterwards and the number
// of clicks. A code that asks for the state a switch already has, or for a step past its end, must
// leave it alone and play nothing.
TEST_F(VcAir, CodesOnTheirBoundsAndOnTheirOwnState) {
    // Rows with an empty arrangement start from whatever the switch holds by then, so their order
    // matters: "source selector up" expects 1 because the row before it left the selector at 0.
    // Rows that name two sides, such as pack 2 with pack 1, also check that the code left the
    // neighbour alone.
    const CodeCase cases[] = {
        {"source selector at its top", kAirTrigger, [] { Air_Temperature_Source_Selector_Status = 6; }, 8,
         [] { return Air_Temperature_Source_Selector_Status == 6; }, 0},
        {"source selector at its bottom", kAirTrigger, [] { Air_Temperature_Source_Selector_Status = 0; }, 9,
         [] { return Air_Temperature_Source_Selector_Status == 0; }, 0},
        {"source selector up", kAirTrigger, [] {}, 8, [] { return Air_Temperature_Source_Selector_Status == 1; }, 1},
        {"supply on when on", kAirTrigger, [] { Equipment_COOLING_SUPPLY_Switch_Status = 1; }, 2,
         [] { return Equipment_COOLING_SUPPLY_Switch_Status == 1; }, 0},
        {"exhaust on when off", kAirTrigger, [] {}, 4, [] { return Equipment_COOLING_EXHAUST_Switch_Status == 1; }, 1},
        {"zone 3 down", kAirTrigger, [] {}, 17, [] { return Temperature_Selector_Status[2] == 3; }, 1},
        {"zone 2 up at 7", kAirTrigger, [] { Temperature_Selector_Status[1] = 7; }, 14,
         [] { return Temperature_Selector_Status[1] == 7; }, 0},
        {"left fan off", kAirTrigger, [] {}, 18, [] { return RecircFan_Switch_1_Status == 0; }, 1},
        {"right fan on when on", kAirTrigger, [] {}, 21, [] { return RecircFan_Switch_2_Status == 1; }, 0},
        {"pack 2 down", kAirTrigger, [] {}, 26, [] { return Pack_Switch_2_Status == 0 && Pack_Switch_1_Status == 1; }, 1},
        {"engine 2 bleed off", kAirTrigger, [] {}, 34,
         [] { return Engine_Bleed_Air_Switch_2_Status == 0 && Engine_Bleed_Air_Switch_1_Status == 1; }, 1},
        {"mode selector down at AUTO", kAirTrigger, [] {}, 44, [] { return Pressurization_Mode_Selector_Status == 0; }, 0},
        {"horn cutout release without a press", kAirTrigger, [] {}, 6, [] { return g_alt_horn_cutout.timer == -1; }, 0},
        {"window heat 1 on when on", kAntiIceTrigger, [] { Window_Heat_Switch_Status[0] = 1; }, 8,
         [] { return Window_Heat_Switch_Status[0] == 1; }, 0},
        {"window heat 4 on", kAntiIceTrigger, [] { Window_Heat_Switch_Status[3] = 0; }, 14,
         [] { return Window_Heat_Switch_Status[3] == 1; }, 1},
        {"probe heat A on when on", kAntiIceTrigger, [] { Probe_Heat_Switch_1_Status = 1; }, 16,
         [] { return Probe_Heat_Switch_1_Status == 1; }, 0},
        {"probe heat B off", kAntiIceTrigger, [] { Probe_Heat_Switch_2_Status = 1; }, 17,
         [] { return Probe_Heat_Switch_2_Status == 0; }, 1},
        {"TAT TEST release without a press", kAntiIceTrigger, [] {}, 26, [] { return g_tat_test.timer == -1; }, 0},
        {"left wiper at HIGH", kAntiIceTrigger, [] { Wiper_L_Switch_Status = 3; }, 1, [] { return Wiper_L_Switch_Status == 3; }, 0},
        {"right wiper at PARK", kAntiIceTrigger, [] { Wiper_R_Switch_Status = 0; }, 4, [] { return Wiper_R_Switch_Status == 0; }, 0},
        {"engine 2 anti-ice on", kAntiIceTrigger, [] { Eng_2_AntiIce_Switch_Status = 0; }, 24,
         [] { return Eng_2_AntiIce_Switch_Status == 1 && Eng_1_AntiIce_Switch_Status == 0; }, 1},
    };
    run_code_cases(cases);
}

// Code 22 presses the test button and 23 lets it go. A press on a button already in only winds its
// timer back up to 12, and the release does not clear the button at once but shortens the timer to
// 2.
TEST_F(VcAir, ASecondTestPressRestartsItsSpringWithoutAClick) {
    step();
    clear();
    set_named(kAirTrigger, 22);
    step();
    EXPECT_EQ(played.size(), 1u);
    // A value between the press's 12 and the release's 2 makes the restart visible; had the timer
    // been left at 12, the second press could do nothing and the check would still pass.
    g_air_test_button.timer = 5;
    set_named(kAirTrigger, 22);
    step(4);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(g_air_test_button.pressed, 1);
    // Still 12 after four steps, so vc_update does not run this timer down; the button stays in
    // for as long as the test needs.
    EXPECT_EQ(g_air_test_button.timer, 12);
    // Five steps have passed since the clear but only four values were written: the second press
    // neither restarts the travel nor writes the reached 10 again.
    EXPECT_EQ(written("VC_Air_Systems_Test_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
    set_named(kAirTrigger, 23);
    step();
    EXPECT_EQ(g_air_test_button.timer, 2);
}

// The status holds more than two values while the lever has two places, so states 0 to 2 show 0
// and states 3 to 5 show 10. Walking upward crosses the threshold once, between 2 and 3.
TEST_F(VcAir, TheHighAltitudeLandingLeverIsUpFromStateThree) {
    for (uint8_t state = 0; state <= 5; ++state) {
        SCOPED_TRACE(static_cast<int>(state));
        High_Altitude_Landing_Switch_Status = state;
        // Four steps of 2.5 are just enough for the full travel of 10; fewer would read the lever
        // halfway.
        step(4);
        EXPECT_EQ(sim.named_vars["VC_High_Altitude_Landing_SW_VAL"], state >= 3 ? 10.0 : 0.0);
    }
}

// Code 25 goes in on the first of the four steps and the lever starts moving in that same step,
// which is why four steps give all four values up to 10.
TEST_F(VcAir, TheTatTestPressHoldsTheButtonIn) {
    step();
    clear();
    set_named(kAntiIceTrigger, 25);
    step(4);
    EXPECT_EQ(g_tat_test.pressed, 1);
    EXPECT_EQ(g_tat_test.timer, 12);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(written("VC_TAT_Test_SW_VAL"), (std::vector<double>{2.5, 5.0, 7.5, 10.0}));
}

// A forced pass writes each of a panel's variables once, unchanged or not, under as many names; the IAS/MACH
// knob is left to its changes.
TEST_F(VcAir, AForcedPassWritesEveryVariableOfThePanelOnce) {
    struct Case {
        const char* panel;
        void (*update)(AnimationPass);
        size_t variables;
    };
    // The numbers are counts of named variables per panel. Adding or removing a variable that a
    // panel writes on a refresh changes its count here.
    const Case cases[] = {
        {"air systems", vc_panel_air_update, 33},
        {"anti-ice", vc_panel_antiice_update, 15},
        {"automatic flight", vc_panel_afs_update, 39},
        {"communications", vc_panel_comm_update, 200},
        {"fuel", vc_panel_fuel_update, 8},
        {"hydraulics", vc_panel_hyd_update, 4},
        {"gear", vc_panel_gear_update, 14},
        {"engine and APU", vc_panel_eng_apu_update, 22},
        {"fire protection", vc_panel_fire_update, 30},
        {"electrical", vc_panel_elec_update, 20},
        {"flight control", vc_panel_fltctl_update, 44},
        {"warning systems", vc_panel_warn_update, 23},
    };
    // Levers still travelling would write during the ordinary pass below, so they are first given
    // time to come to rest.
    step(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        clear();
        // With nothing changed, the ordinary pass has to be silent; this also ensures that the
        // writes counted afterwards come from the refresh alone.
        c.update(AnimationPass::kStep);
        EXPECT_TRUE(sim.named_writes.empty());
        c.update(AnimationPass::kRefresh);
        std::set<std::string> names;
        // The set folds repeated names together. When both the list and the set have the expected
        // size, no variable was written twice and none was missed in exchange for a duplicate.
        for (const auto& [name, value] : sim.named_writes) names.insert(name);
        EXPECT_EQ(sim.named_writes.size(), c.variables);
        EXPECT_EQ(names.size(), c.variables);
        EXPECT_EQ(names.count("VC_IASMACH_SW_VAL"), 0u);
    }
}

}  // namespace
