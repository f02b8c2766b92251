// The Fire protection panel: the handles' gestures by position, the pull-then-turn travel, the test switch's
// spring and the APU handle's unlock.
#include "animation/vc/vc_panels.h"
#include "controls/systems_panels/fire_panel_records.h"
#include "systems/fire_protection.h"
#include "vc_fixture.h"

namespace {

using VcFire = VcTest;

// Handle gestures, the fire test switch and the APU unlock share this trigger; a gesture's result
// depends on where the handle stands when the code is taken.
constexpr const char* kFireTrigger = "VC_Fire_Protection_trigger_VAL";

// A gesture that does not fit leaves the status exactly as it was and plays nothing. The handles
// are passed by address so that one loop serves all three.
TEST_F(VcFire, GesturesThatDoNotFitTheHandlesPositionCallNothing) {
    struct Case {
        const char* what;
        uint8_t* handle;
        uint8_t state;
        int code;
    };
    const Case cases[] = {
        {"engine 1 stow when stowed", &Engine_1_Fire_Switch_Status, 0, 7},
        {"engine 1 turn right when turned right", &Engine_1_Fire_Switch_Status, 9, 9},
        {"engine 2 turn left when turned left", &Engine_2_Fire_Switch_Status, 7, 14},
        {"APU turn right when stowed", &APU_Fire_Switch_Status, 1, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.handle = c.state;
        step();
        clear();
        set_named(kFireTrigger, c.code);
        step();
        EXPECT_EQ(*c.handle, c.state);
        EXPECT_TRUE(played.empty());
    }
}

// The moves here are whole multiples of three: stowing takes 3 to 0, turning left from pulled adds
// three (3 to 6), turning right adds six (3 to 9), and coming back from the right takes 10 to 4.
// The remainder within each group of three is kept.
TEST_F(VcFire, GesturesThatFitMoveTheHandle) {
    struct Case {
        const char* what;
        uint8_t* handle;
        uint8_t state;
        int code;
        uint8_t after;
    };
    const Case cases[] = {
        {"engine 1 stow when pulled", &Engine_1_Fire_Switch_Status, 3, 7, 0},
        {"engine 2 back from the right", &Engine_2_Fire_Switch_Status, 10, 11, 4},
        {"APU turn right when pulled", &APU_Fire_Switch_Status, 3, 17, 9},
        {"APU turn left when pulled", &APU_Fire_Switch_Status, 3, 18, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *c.handle = c.state;
        step();
        set_named(kFireTrigger, c.code);
        step();
        EXPECT_EQ(*c.handle, c.after);
    }
}

// The rotation is shown as 10 in the middle and 0 to the left, so a left turn runs downward.
TEST_F(VcFire, NoHandleShowsPulledAfterLoadAndATurnWaitsForTheFullPull) {
    step(10);
    for (const char* name : {"VC_Engine_1_Fire_Pull_SW_VAL", "VC_Engine_2_Fire_Pull_SW_VAL", "VC_APU_Fire_Pull_SW_VAL"})
        EXPECT_EQ(written(name), (std::vector<double>{0.0})) << name;
    clear();
    Engine_1_Fire_Switch_Status = 6;   // pulled and turned left at once
    // After three steps the pull stands at 7.5, just short of its end at 10, so the rotation must
    // not have been written yet.
    step(3);
    EXPECT_TRUE(written("VC_Engine_1_Fire_Rotate_SW_VAL").empty());
    step(7);
    EXPECT_EQ(written("VC_Engine_1_Fire_Pull_SW_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_EQ(written("VC_Engine_1_Fire_Rotate_SW_VAL"), run_of(7.5, 0.0, -2.5));
    // Stowing from the left turns it back first.
    clear();
    Engine_1_Fire_Switch_Status = 0;
    // Ten steps have room for the two four-step travels one after the other.
    step(10);
    EXPECT_EQ(written("VC_Engine_1_Fire_Rotate_SW_VAL"), run_of(2.5, 10.0, 2.5));
    EXPECT_EQ(written("VC_Engine_1_Fire_Pull_SW_VAL"), run_of(7.5, 0.0, -2.5));
}

// Code 5 moves the switch one position down, from 2 to 1, and at 0 there is nowhere left to go. A
// repeat at the end keeps it held by winding the timer from 3 back to 12.
TEST_F(VcFire, TheFireTestSwitchAtItsEndOnlyRestartsItsSpring) {
    g_fire_test_switch = 0;
    g_fire_test_return.timer = 3;
    set_named(kFireTrigger, 5);
    step();
    EXPECT_EQ(g_fire_test_switch, 0);
    EXPECT_EQ(g_fire_test_return.timer, 12);
    EXPECT_TRUE(played.empty());
    g_fire_test_switch = 2;
    set_named(kFireTrigger, 5);
    step();
    EXPECT_EQ(g_fire_test_switch, 1);
    EXPECT_EQ(plays("EngineFireTestRelease"), 1);
}

// The unlock has no spring: it still shows 10 after sixty steps, and the second code neither
// toggles it back nor plays a second sound.
TEST_F(VcFire, TheApuHandleStaysUnlocked) {
    set_named(kFireTrigger, 34);
    step();
    set_named(kFireTrigger, 34);
    step(60);
    EXPECT_EQ(g_apu_fire_handle_override, 1);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(sim.named_vars["VC_APU_Fire_UnLock_SW_VAL"], 10.0);
}

}  // namespace
