/*
 * Runs hydraulics_step over shared switches, breakers, gear and flap positions and checks the
 * quantities, pressures, pump commands and lamps it leaves behind. The fixture starts with the
 * gear down and the engines and electric pumps off, so each test sets just what it needs.
 * Quantities and pressures move gradually and need hundreds of updates to settle, while the switch
 * and lamp logic is checked after one.
 */
#include "step_fixture.h"

#include "animation/animation.h"
#include "controls/systems_panels/fire_panel.h"
#include "controls/systems_panels/flight_control_panel.h"
#include "controls/systems_panels/hydraulics_gear_panel.h"
#include "controls/systems_panels/lights_panel.h"
#include "systems/air_ground.h"
#include "systems/flaps.h"
#include "systems/hydraulics.h"
#include "systems/hydraulics_step.h"

namespace {

constexpr int kFailQtyStby = 106;
enum { kEng1Low, kEng2Low, kElec1Low, kElec2Low };

class HydraulicsTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_gear_pos_nose = g_gear_pos_left = g_gear_pos_right = 100.0;
        engines(false);
        ELEC_1_HYD_Switch_Status = ELEC_2_HYD_Switch_Status = 0;
        // 1 is the neutral position, in which the lamps follow their own conditions; 0 and 2 force
        // them to their two lit values.
        Lights_Test_Status = 1;
    }
    static void engines(bool running) {
        set_token(kTokEngine1Running, running);
        set_token(kTokEngine2Running, running);
    }
    static void run(int updates = 1) {
        for (int i = 0; i < updates; ++i) hydraulics_step();
    }
};

TEST_F(HydraulicsTest, RetractedGearTakesFluidFromTheReservoirs) {
    // A main leg takes 100/1100 (0.091) and the nose leg 100/1200 (0.083), so with all three up
    // 0.99 falls to about 0.725.
    struct Case { double nose, left, right, target; } cases[] = {
        {100, 100, 100, 0.99},
        {100, 0, 100, 0.99 - 100.0 / 1100},
        {0, 100, 100, 0.99 - 100.0 / 1200},
        {0, 0, 0, 0.99 - 2 * 100.0 / 1100 - 100.0 / 1200},
    };
    for (const Case& c : cases) {
        g_gear_pos_nose = c.nose;
        g_gear_pos_left = c.left;
        g_gear_pos_right = c.right;
        // The levels carry over from case to case, so the third case, 0.907 after 0.899, also
        // checks that fluid comes back.
        run(200);
        EXPECT_NEAR(g_hyd_a_qty, c.target, 0.01) << c.nose << " " << c.left;
        EXPECT_NEAR(g_stby_hyd_quantity, c.target, 0.01);
    }
}

TEST_F(HydraulicsTest, PressuresSettleInTheirPumpsBands) {
    // The switch numbered 2 runs the electric pump of system A; B stays at its resting 60.
    ELEC_2_HYD_Switch_Status = 1;
    run(400);
    EXPECT_GE(g_hyd_a_press, 2890.0);
    EXPECT_LE(g_hyd_a_press, 2980.0);
    EXPECT_EQ(g_hyd_a_pressurised, 1);
    EXPECT_EQ(g_emdp_a_on, 1);
    EXPECT_DOUBLE_EQ(g_hyd_b_press, 60.0);
    // With its engine pump also running, A settles in a higher band than on the electric pump
    // alone.
    engines(true);
    run(200);
    EXPECT_GE(g_hyd_a_press, 3050.0);
    EXPECT_LE(g_hyd_a_press, 3079.0);
    EXPECT_GE(g_hyd_b_press, 3100.0);
    engines(false);
    ELEC_2_HYD_Switch_Status = 0;
    run(400);
    EXPECT_DOUBLE_EQ(g_hyd_a_press, 60.0);
}

TEST_F(HydraulicsTest, AStandbyLeakDrainsStandbyAndTakesBToItsFloor) {
    set_failure_active(kFailQtyStby, 1);
    // Long enough for both levels to reach their ends: standby runs empty, B stops at 0.72, and A
    // loses nothing.
    run(1000);
    EXPECT_DOUBLE_EQ(g_hyd_b_qty, 0.72);
    EXPECT_DOUBLE_EQ(g_stby_hyd_quantity, 0.0);
    EXPECT_NEAR(g_hyd_a_qty, 0.99, 1e-9);
}

TEST_F(HydraulicsTest, AnEdpWithoutSwitchPowerKeepsDelivering) {
    engines(true);
    ENG_1_HYD_Switch_Status = 0;
    run();
    EXPECT_EQ(g_edp_a_on, 0);
    // Switching the pump off needs power, so opening this breaker brings it back with the switch
    // still at 0.
    g_circuit_breakers[kBrkEdp1Switch] = 0;
    run();
    EXPECT_EQ(g_edp_a_on, 1);
    ENG_1_HYD_Switch_Status = 1;
}

TEST_F(HydraulicsTest, APulledFireSwitchStopsItsPumpAndDarkensItsLight) {
    engines(true);
    run();
    EXPECT_EQ(g_hyd_lamps[kEng1Low], 0);
    engines(false);
    run();
    EXPECT_EQ(g_hyd_lamps[kEng1Low], 2);
    EXPECT_EQ(g_hyd_lamps[kElec1Low], 2);
    engines(true);
    // 3 is the pulled position. Engine 1 still turns, yet its lamp goes dark instead of showing
    // low pressure.
    Engine_1_Fire_Switch_Status = 3;
    run();
    EXPECT_EQ(g_edp_a_on, 0);
    EXPECT_EQ(g_edp1_fire_shutoff, 1);
    EXPECT_EQ(g_hyd_lamps[kEng1Low], 0);
    EXPECT_EQ(g_edp_b_on, 1);
    // The shutoff valve keeps its place while it has no power.
    g_circuit_breakers[kBrkEdp1FireShutoff] = 0;
    // Breaker and switch both change before the next update, so the step sees the switch back at 0
    // only with the valve unpowered.
    Engine_1_Fire_Switch_Status = 0;
    run();
    EXPECT_EQ(g_edp_a_on, 0);
    Lights_Test_Status = 2;
    run();
    EXPECT_EQ(g_hyd_lamps[kElec2Low], 1);
    Lights_Test_Status = 0;
    run();
    EXPECT_EQ(g_hyd_lamps[kEng2Low], 2);
    // Lamp power comes before the lamp test: B's lamp goes out during the test while A's stays
    // lit.
    g_circuit_breakers[kBrkHydBLamps] = 0;
    run();
    EXPECT_EQ(g_hyd_lamps[kEng2Low], 0);
    EXPECT_EQ(g_hyd_lamps[kEng1Low], 2);
}

TEST_F(HydraulicsTest, StandbyPumpAndStandbyRudderInTheAirWithFlapsOut) {
    g_on_ground[0] = g_on_ground[1] = 0;
    g_te_flap_left = g_te_flap_right = 5.0;
    run();
    EXPECT_EQ(g_stby_pump_cmd_b, 1);   // A and B both depressurised
    EXPECT_EQ(g_stby_hyd_pressurised, 1);
    EXPECT_EQ(g_stby_rudder_flag, 1);
    EXPECT_EQ(g_ptu_active, 1);
    EXPECT_EQ(g_le_auto, 0);   // not while the power transfer runs
    // One flap side at 0 is enough to stop the power transfer; the right side is still at 5.
    g_te_flap_left = 0.0;
    run();
    EXPECT_EQ(g_ptu_active, 0);
    g_te_flap_left = 5.0;
    g_flt_guards[0].lever = 2;   // FLT CONTROL A OFF, B ON: the automatic start still holds
    run();
    EXPECT_EQ(g_stby_pump_cmd_b, 1);
    g_flt_guards[0].lever = 1;   // STBY RUD
    run();
    EXPECT_EQ(g_stby_pump_cmd_a, 1);
    g_flt_guards[0].lever = 3;
    g_te_flap_left = g_te_flap_right = 0.0;
}

TEST_F(HydraulicsTest, AlternateFlapsLatch) {
    g_flt_guards[4].lever = 2;   // ARM
    g_altn_flap_switch = 2;
    run();
    EXPECT_EQ(g_altn_flap_latch, 1);
    // Once set, the latch outlasts the switch and is cleared here by taking the guard lever out of
    // ARM.
    g_altn_flap_switch = 1;
    run();
    EXPECT_EQ(g_altn_flap_latch, 1);
    g_flt_guards[4].lever = 1;
    run();
    EXPECT_EQ(g_altn_flap_latch, 0);
}

}  // namespace
