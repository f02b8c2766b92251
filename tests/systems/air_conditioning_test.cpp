/*
 * Steps the air conditioning and reads back duct pressures, pack and isolation valves, zone
 * temperatures and ram doors from the shared globals. The fixture leaves the APU as the only bleed
 * source with the left pack on, and each test moves switches or failures before it runs more
 * updates, since results build up from one update to the next. The engine bleed pressure is
 * checked by direct calls, without the fixture.
 */
#include "systems/air_conditioning.h"

#include "air_systems_fixture.h"
#include "controls/systems_panels/air_systems_panel.h"
#include "systems/apu.h"
#include "systems/failure_scheduler.h"
#include "systems/failures.h"
#include "systems/system_steps.h"

namespace {

class Bleed : public AirSystems {
protected:
    void SetUp() override {
        // The base has to run first, as it resets the state on which these values are then set.
        AirSystems::SetUp();
        g_apu_ecu_powered = 1;
        g_apu_state = ApuState::kRunning;
        g_apu_n = 100.0;
        APU_Bleed_Air_Switch_Status = 1;
        Engine_Bleed_Air_Switch_1_Status = Engine_Bleed_Air_Switch_2_Status = 0;
        Pack_Switch_1_Status = 1;
        Pack_Switch_2_Status = 0;
        Isolation_Valve_Switch_Status = 0;
    }
};

// The left duct stands at 22.0 less 2.6, which is 19.4, while its pack runs. The right duct has no
// source and the closed valve passes nothing across.
TEST_F(Bleed, ApuBleedWithTheIsolationValveClosedFeedsOnlyTheLeftDuct) {
    run(update_air_conditioning, 3);
    EXPECT_EQ(g_pack_on[0], 1);
    EXPECT_NEAR(g_duct_pressure[0], 22.0 - 2.6, 1e-9);
    EXPECT_DOUBLE_EQ(g_duct_pressure[1], 0.0);
    EXPECT_EQ(g_duct_pressurized[1], 0);
}

// At switch position 1 the valve follows the packs: open with one of them off, closed one update
// after both are on.
TEST_F(Bleed, IsolationAutoOpensWithOnePackOff) {
    Isolation_Valve_Switch_Status = 1;
    Engine_Bleed_Air_Switch_1_Status = Engine_Bleed_Air_Switch_2_Status = 1;
    run(update_air_conditioning, 2);
    EXPECT_EQ(g_isolation_valve_open, 1);
    Pack_Switch_2_Status = 1;
    run(update_air_conditioning, 1);
    EXPECT_EQ(g_isolation_valve_open, 0);
}

TEST_F(Bleed, PackTripClosesTheValveNextUpdateAndTripResetRestoresIt) {
    run(update_air_conditioning, 3);
    ASSERT_EQ(g_pack_on[0], 1);
    set_failure_active(3, 1);
    run(update_air_conditioning, 1);
    EXPECT_EQ(g_pack_valve_open[0], 0);
    EXPECT_EQ(g_pack_on[0], 0);
    EXPECT_EQ(g_lamp_pack[0], 2);
    ctl_trip_reset_press(0, 0);
    run(update_air_conditioning, 1);
    EXPECT_EQ(g_pack_trip[0], 1) << "TRIP RESET does nothing while the failure holds";
    set_failure_active(3, 0);
    // The press made while the failure held was not remembered, so the reset is pressed again once
    // the failure is gone.
    ctl_trip_reset_press(0, 0);
    run(update_air_conditioning, 1);
    EXPECT_EQ(g_pack_valve_open[0], 1);
    EXPECT_EQ(g_lamp_pack[0], 0);
}

// The outside air is at 15 degrees. Zone 0 starts above it and may not fall past it; zone 2 starts
// below it and must not be warmed.
TEST_F(Bleed, WithoutPacksTheZonesOnlyCoolTowardTheOutsideAir) {
    Pack_Switch_1_Status = 0;
    for (int z = 0; z < 3; ++z) g_zone_temp[z] = 25.0;
    g_zone_temp[2] = 5.0;
    run(update_air_conditioning, 1000);
    EXPECT_LT(g_zone_temp[0], 25.0);
    EXPECT_GE(g_zone_temp[0], 15.0);
    EXPECT_DOUBLE_EQ(g_zone_temp[2], 5.0) << "a zone colder than the outside air stays";
}

// The first argument after the engine picks a point along a row and the altitude blends between
// rows; 2.5 is added in each case here. In the low stage 48.0 gives 25.0 + 8.5 + 2.5 = 36.0. An
// engine other than 0 or 1 gives 0.
TEST(EngineBleedPressure, RowsByAltitudeAndStage) {
    g_bleed_hp_stage[0] = BleedStage::kHigh;
    EXPECT_NEAR(engine_bleed_pressure(0, 54.0, 0.0), 42.0 + 2.5, 1e-9);
    EXPECT_NEAR(engine_bleed_pressure(0, 40.0, 0.0), 32.0 + 2.5, 1e-9);
    EXPECT_NEAR(engine_bleed_pressure(0, 10.0, 0.0), 18.0 + 2.5, 1e-9) << "clamped to the row's first value";
    g_bleed_hp_stage[0] = BleedStage::kLow;
    EXPECT_NEAR(engine_bleed_pressure(0, 48.0, 0.0), 25.0 + 8.5 + 2.5, 1e-9);
    // Halfway between the 0 and 5000 ft rows at the top of both tables.
    g_bleed_hp_stage[1] = BleedStage::kHigh;
    EXPECT_NEAR(engine_bleed_pressure(1, 60.0, 2500.0), 42.0 + 2.5, 1e-9);
    for (int e : {-1, 2, 7}) EXPECT_DOUBLE_EQ(engine_bleed_pressure(e, 60.0, 0.0), 0.0);
}

TEST_F(Bleed, RamDoorsOpenOnTheGroundAndCloseInCleanFlight) {
    run(update_air_conditioning, 50);
    EXPECT_DOUBLE_EQ(g_ram_door_position[0], 100.0);
    g_on_ground[0] = g_on_ground[1] = 0;
    run(update_air_conditioning, 50);
    EXPECT_DOUBLE_EQ(g_ram_door_position[0], 0.0);
}

}  // namespace
