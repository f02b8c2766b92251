/*
 * Toggles doors, ground equipment, service doors, covers and gear pins, and checks when each
 * toggle is accepted. Token 60 says whether the aircraft is on the ground, token 832 whether it is
 * moving; the parking brake or the chocks complete the ground condition. Exit doors also write
 * their new position to the simulator, recorded in sim.set_data, while the other items change
 * module state alone.
 */
#include <limits>

#include "animation/animation.h"
#include "controls/ground_items.h"
#include "controls/panel_switches.h"
#include "support/controls_fixture.h"
#include "sim/simconnect_link.h"
#include "systems/doors.h"

namespace {

class GroundItems : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        simconnect_open_link();
    }
    // Gives the full ground condition: on the ground, standing still, brake set. Items that are to
    // be placed need this first.
    void parked() {
        set_token(60, 1.0);
        set_token(832, 0.0);
        Parking_Brake_Lever_Status = 1;
    }
};

TEST_F(GroundItems, ExitDoorsWriteTheSimulatorExits) {
    set_token(60, 1.0);
    toggle_door(4);
    EXPECT_EQ(g_doors[4].open, 1);
    ASSERT_EQ(sim.set_data.size(), 1u);
    EXPECT_EQ(sim.set_data[0].define_id, 26u);
    EXPECT_EQ(sim.set_data[0].as_double(), 1.0);

    set_token(60, 0.0);  // in the air the door closes and 0.0 is written even if already closed
    toggle_door(4);
    toggle_door(4);
    EXPECT_EQ(g_doors[4].open, 0);
    // One write came from opening and one from each toggle in the air, which makes three.
    ASSERT_EQ(sim.set_data.size(), 3u);
    EXPECT_EQ(sim.set_data[2].as_double(), 0.0);
}

TEST_F(GroundItems, AirstairTogglesWithoutSimConnectAndBadIndexesDoNothing) {
    set_token(60, std::numeric_limits<double>::quiet_NaN());  // NaN counts as on the ground
    toggle_door(12);
    EXPECT_EQ(g_doors[12].open, 1);
    // Each index here is one past the highest accepted, or negative, and must cause no simulator
    // write.
    toggle_door(13);
    toggle_door(-1);
    ground_toggle_equipment(11);
    ground_toggle_service_door(16);
    ground_toggle_cover(10);
    ground_toggle_gear_pin(3);
    EXPECT_TRUE(sim.set_data.empty());
}

TEST_F(GroundItems, ItemsNeedTheGroundCondition) {
    parked();
    ground_toggle_equipment(3);
    ground_toggle_service_door(15);
    ground_toggle_cover(0);
    ground_toggle_gear_pin(2);
    EXPECT_EQ(g_ground_equipment[3], 1);
    EXPECT_EQ(g_service_doors[15].open, 1);
    EXPECT_EQ(g_ground_covers[0].placed, 1);
    EXPECT_EQ(g_ground_covers[0].changed, 1);
    EXPECT_EQ(g_ground_covers[0].timer, 60.0);
    EXPECT_EQ(g_gear_pins[2].fitted, 1);
    EXPECT_EQ(g_gear_pins[2].shown, 1);

    set_token(832, 5.0);  // taxiing: covers and doors come off, chocks and pins stay
    ground_toggle_equipment(3);
    ground_toggle_service_door(15);
    ground_toggle_cover(0);
    ground_toggle_gear_pin(2);
    // Without the ground condition a toggle still removes equipment and closes a service door, but
    // covers and pins keep their state.
    EXPECT_EQ(g_ground_equipment[3], 0);
    EXPECT_EQ(g_service_doors[15].open, 0);
    EXPECT_EQ(g_ground_covers[0].placed, 1);
    EXPECT_EQ(g_gear_pins[2].fitted, 1);

    set_token(832, 0.0);
    Parking_Brake_Lever_Status = 0;
    ground_toggle_cover(1);
    EXPECT_EQ(g_ground_covers[1].placed, 0);
    // Chocks stand in for the released parking brake, so the same toggle that was refused above
    // now places the cover.
    g_chocks_set = 1;
    ground_toggle_cover(1);
    EXPECT_EQ(g_ground_covers[1].placed, 1);
}

TEST_F(GroundItems, StartupResetKeepsChocksAndCoversOnlyWhenAsked) {
    parked();
    ground_toggle_cover(2);
    ground_toggle_equipment(8);
    ground_toggle_gear_pin(0);
    ground_toggle_service_door(1);
    // With true, covers and equipment 8 survive; the pin and the service door are cleared either
    // way.
    ground_items_startup_reset(true);
    EXPECT_EQ(g_ground_covers[2].placed, 1);
    EXPECT_EQ(g_ground_equipment[8], 1);
    EXPECT_EQ(g_gear_pins[0].fitted, 0);
    EXPECT_EQ(g_service_doors[1].open, 0);
    ground_items_startup_reset(false);
    EXPECT_EQ(g_ground_covers[2].placed, 0);
    EXPECT_EQ(g_ground_equipment[8], 0);
}

}  // namespace
