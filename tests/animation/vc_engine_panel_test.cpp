// The Engine and APU panel: the start switch's detent travel, the thrust lever's rate and lag, the EEC cover
// and the start lever codes on their own state.
#include <set>

#include "animation/vc/vc_panels.h"
#include "autoflight/autoflight.h"
#include "controls/electrical/electrical_panel.h"
#include "controls/systems_panels/engine_apu_panel_records.h"
#include "systems/engines.h"
#include "vc_fixture.h"

namespace {

// Start switch, ignition and start lever codes arrive here; the thrust lever and EEC tests below
// set the state directly and only watch what is shown.
constexpr const char* kEngTrigger = "VC_Engine_APU_trigger_VAL";

// Records the knob and its detent as pairs because the tests are about their relative timing,
// which two separate lists of writes would lose.
class VcEngine : public VcTest {
protected:
    // Engine 1's (knob, detent) after each update from the code on.
    std::vector<std::pair<double, double>> start_switch_travel(int code, int updates) {
        // Brings the knob to rest at the arranged position first, so that the first pair already
        // shows the code's effect.
        step(30);
        std::vector<std::pair<double, double>> seen;
        set_named(kEngTrigger, code);
        for (int i = 0; i < updates; ++i) {
            step();
            // Reads the current values and not the writes, so an update in which one of the two
            // stands still gives a pair as well.
            seen.emplace_back(sim.named_vars["VC_Engine_1_Start_SW_VAL"],
                              sim.named_vars["VC_Engine_1_Start_SW_Detent_VAL"]);
        }
        return seen;
    }
};

// The knob shows ten per position, so it goes from 10 to 0. It waits through three updates and
// starts in the fourth, the one in which the detent reaches 10. At position 0 the detent stays at
// 10.
TEST_F(VcEngine, TheStartKnobTurnsOnlyOnceItsDetentHasTravelled) {
    Engine_1_Start_Switch_Status = 1;
    const std::vector<std::pair<double, double>> to_ground = {
        {10, 2.5}, {10, 5}, {10, 7.5}, {7.5, 10}, {5, 10}, {2.5, 10}, {0, 10}, {0, 10}};
    EXPECT_EQ(start_switch_travel(3, 8), to_ground);
    EXPECT_EQ(Engine_1_Start_Switch_Status, 0);
}

// The same wait applies on the way to 20, but here the detent comes back once the knob has
// arrived. Its last step is cut short, from 5 to 3 and not to 2.5, because it rests at 3.
TEST_F(VcEngine, FromOneToTwoTheDetentComesOutAndSettlesAtThree) {
    Engine_1_Start_Switch_Status = 1;
    const std::vector<std::pair<double, double>> to_two = {
        {10, 2.5}, {10, 5}, {10, 7.5}, {12.5, 10}, {15, 10}, {17.5, 10}, {20, 10}, {20, 7.5}, {20, 5}, {20, 3}, {20, 3}};
    EXPECT_EQ(start_switch_travel(4, 11), to_two);
}

// The shown lever runs opposite to the source: 0.0 forward shows 100 and 1.0 shows 0. Normally it
// covers 17.5 a step, giving 82.5 and 65. In the speed mode the first step is 2.625, or 15 % of
// that, giving 97.375. An armed autothrottle does not slow it.
TEST_F(VcEngine, TheThrustLeverFollowsAtItsRateAndLagsUnderTheAutothrottle) {
    struct Case {
        AtMode mode;
        std::vector<double> first;
    };
    const Case cases[] = {
        {AtMode::kNone, {82.5, 65.0}},
        {AtMode::kArmed, {82.5, 65.0}},
        {AtMode::kSpeed, {97.375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The return to 100 runs without the lag, whatever mode the last case left; at 17.5 a step
        // it takes six of the twelve steps.
        g_at_mode = AtMode::kNone;
        g_thrust_lever_fwd[0] = 0.0;
        step(12);
        EXPECT_EQ(sim.named_vars["VC_Throttle_1_V5_SW_VAL"], 100.0);
        clear();
        g_at_mode = c.mode;
        g_thrust_lever_fwd[0] = 1.0;
        step(static_cast<int>(c.first.size()));
        EXPECT_EQ(written("VC_Throttle_1_V5_SW_VAL"), c.first);
    }
}

// One status drives both the cover and the switch beneath it. The switch changes over once, at 6,
// while the cover's closed states are scattered on both sides of that point, so the two must be
// worked out separately.
TEST_F(VcEngine, TheEecCoverStandsOpenOutsideItsClosedStates) {
    const std::set<int> closed = {0, 2, 3, 6, 8, 9};
    for (uint8_t state = 0; state <= 11; ++state) {
        SCOPED_TRACE(static_cast<int>(state));
        EEC_2_Switch_Status = state;
        step(4);
        EXPECT_EQ(sim.named_vars["VC_EEC_2_COVER_SW_V5_VAL"], closed.count(state) ? 0.0 : 10.0);
        EXPECT_EQ(sim.named_vars["VC_EEC_2_SW_V5_VAL"], state >= 6 ? 10.0 : 0.0);
    }
}

TEST_F(VcEngine, CodesOnTheirBoundsAndOnTheirOwnState) {
    // A start lever counts as CUTOFF below 3 and as IDLE from 3 on, hence the comparisons by
    // range. The check on lever 1 in the "lever 2 to IDLE" row relies on the 1 left by the row
    // before it.
    const CodeCase cases[] = {
        {"ignition up at its top", kEngTrigger, [] { Ignition_Select_Switch_Status = 2; }, 2,
         [] { return Ignition_Select_Switch_Status == 2; }, 0},
        {"ignition down at its bottom", kEngTrigger, [] { Ignition_Select_Switch_Status = 0; }, 1,
         [] { return Ignition_Select_Switch_Status == 0; }, 0},
        {"ignition down", kEngTrigger, [] { Ignition_Select_Switch_Status = 2; }, 1,
         [] { return Ignition_Select_Switch_Status == 1; }, 1},
        {"lever 1 to CUTOFF at CUTOFF", kEngTrigger, [] { Engine_1_Start_Lever_Status = 1; }, 11,
         [] { return Engine_1_Start_Lever_Status == 1; }, 0},
        {"lever 2 to IDLE", kEngTrigger, [] { Engine_2_Start_Lever_Status = 0; }, 14,
         [] { return Engine_2_Start_Lever_Status >= 3 && Engine_1_Start_Lever_Status < 3; }, 1},
        {"lever 2 to CUTOFF", kEngTrigger, [] { Engine_2_Start_Lever_Status = 3; }, 13,
         [] { return Engine_2_Start_Lever_Status < 3; }, 1},
    };
    run_code_cases(cases);
}

// The full travel is 16 here, not the 10 of the switches, and CUTOFF is the high end.
TEST_F(VcEngine, TheStartLeverShowsCutoffAtSixteen) {
    Engine_1_Start_Lever_Status = 0;
    step(10);
    EXPECT_EQ(sim.named_vars["VC_Engine_1_Start_Lever_VAL"], 16.0);
    Engine_1_Start_Lever_Status = 4;
    step(10);
    EXPECT_EQ(sim.named_vars["VC_Engine_1_Start_Lever_VAL"], 0.0);
}

}  // namespace
