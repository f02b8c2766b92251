// The ground-service vehicles' calls and releases, their doors and lines, the grounding reset and the gear pins.
#include <string>
#include <vector>

#include "animation/exterior/exterior_records.h"
#include "controls/ground_items.h"
#include "exterior_fixture.h"
#include "state/options.h"
#include "systems/doors.h"
#include "systems/exterior_items.h"

namespace {

using GroundVehicles = ExteriorTest;

// The refuel vehicle and its door share the number 3 but index different arrays, g_exterior_items
// and g_service_doors, so changing one does not change the other.
constexpr int kRefuel = 3, kRefuelDoor = 3, kTug = 6;

TEST_F(GroundVehicles, ACoupledVehicleWaitsForItsDoorAndConnectsInTheUpdateItOpens) {
    // State 2 asks for the vehicle and state 3 sends it away. The update consumes the request,
    // leaving 1 for called and 0 for gone. With the door still shut the call is taken, 2 to 1, but
    // present stays 0.
    g_exterior_items[kRefuel].state = 2;
    ground_vehicles_update();
    // A reference, so the checks below read the record as each later update leaves it.
    const ExteriorItem& truck = g_exterior_items[kRefuel];
    EXPECT_EQ(truck.state, 1);
    EXPECT_EQ(truck.present, 0);
    EXPECT_EQ(truck.in_place, 0);
    EXPECT_EQ(g_service_doors[kRefuelDoor].open_request, 1);
    // The test moves the door by hand to pin the threshold: at 98 the truck still waits, at 99 it
    // connects, with position and line going straight to 100 in that same update.
    g_service_doors[kRefuelDoor].position = 98.0;
    ground_vehicles_update();
    EXPECT_EQ(truck.present, 0);
    g_service_doors[kRefuelDoor].position = 99.0;
    ground_vehicles_update();
    EXPECT_EQ(truck.present, 1);
    EXPECT_EQ(truck.position, 100.0);
    EXPECT_EQ(truck.line, 100.0);
    EXPECT_EQ(truck.in_place, 1);

    g_exterior_items[kRefuel].state = 3;   // released: gone in the next update, its door no longer held
    ground_vehicles_update();
    EXPECT_EQ(truck.state, 0);
    EXPECT_EQ(truck.present, 0);
    EXPECT_EQ(truck.in_place, 0);
    EXPECT_EQ(g_service_doors[kRefuelDoor].open_request, 0);
}

TEST_F(GroundVehicles, ReleasingTheBrakeWithoutChocksDropsAllButTheTugUntilThirtyKnots) {
    for (ExteriorItem& v : g_exterior_items) v.state = 2;
    // Vehicles coupled to a door connect once it is open, so with the doors at 100 a single update
    // puts all of them in place.
    for (ServiceDoor& d : g_service_doors) d.position = 100.0;
    ground_vehicles_update();
    for (int i = 0; i < kExteriorItemCount; ++i) EXPECT_EQ(g_exterior_items[i].in_place, 1) << i;
    Parking_Brake_Lever_Status = 0;
    ground_vehicles_update();
    for (int i = 0; i < kExteriorItemCount; ++i) {
        EXPECT_EQ(g_exterior_items[i].present, i == kTug) << i;
        EXPECT_EQ(g_exterior_items[i].state, i == kTug ? 1 : 0) << i;
    }
    struct Case {
        double on_ground, speed;
        uint8_t stays;
    } cases[] = {{1, 30.0, 1}, {1, 30.5, 0}, {0, 0.0, 0}};
    // The brake stays released from above, so these cases also show that the tug can be called
    // without it. Each case calls the tug again at 5 kt on the ground, because the case before may
    // have dropped it. At 30.0 kt it stays and at 30.5 it goes; off the ground it goes even at 0
    // kt.
    for (const Case& c : cases) {
        g_exterior_items[kTug].state = 2;
        g_tok_on_ground.value.n = 1.0;
        g_tok_ground_speed.value.n = 5.0;
        ground_vehicles_update();
        g_tok_on_ground.value.n = c.on_ground;
        g_tok_ground_speed.value.n = c.speed;
        ground_vehicles_update();
        EXPECT_EQ(g_exterior_items[kTug].present, c.stays) << c.speed;
        EXPECT_EQ(g_exterior_items[kTug].state, c.stays) << c.speed;
    }
}

TEST_F(GroundVehicles, TheLaterOfACallAndAReleaseInOneUpdateWins) {
    struct Case {
        int32_t first, second;
        uint8_t present;
    } cases[] = {{2, 3, 0}, {3, 2, 1}, {3, 3, 0}};
    for (const Case& c : cases) {
        // No door is opened in this test, yet a call to this item connects within one update,
        // unlike the refuel truck's.
        ExteriorItem& stairs = g_exterior_items[7];
        stairs.state = c.first;
        stairs.state = c.second;
        ground_vehicles_update();
        EXPECT_EQ(stairs.present, c.present) << c.first << c.second;
        EXPECT_EQ(stairs.in_place, c.present) << c.first << c.second;
        // Sends the stairs away again, so the next case does not start with them present from {3,
        // 2}.
        g_exterior_items[7].state = 3;
        ground_vehicles_update();
    }
}

TEST_F(GroundVehicles, APinSlidesInBySteppingEightAndComesOutAtOnce) {
    ground_toggle_gear_pin(1);
    std::vector<double> positions;
    for (int i = 0; i < 8; ++i) {
        ground_vehicles_update();
        positions.push_back(g_gear_pins[1].timer);
    }
    // Each update adds 8 and the sum is held at 50: 48 + 8 would be 56, so the seventh value is 50
    // and the eighth stays there.
    EXPECT_EQ(positions, (std::vector<double>{8, 16, 24, 32, 40, 48, 50, 50}));
    EXPECT_EQ(g_gear_pins[1].shown, 1);
    // The update moves the pin's record; the model's variables are checked after the exterior step
    // has run.
    exterior();
    EXPECT_EQ(written("Animation_Gear_Pin_Nose_VAL").back(), 50.0);
    EXPECT_EQ(written("Animation_Gear_Pin_Nose_Display_VAL").back(), 1.0);
    click_step(58);   // the nose pin's code: out at once
    ground_vehicles_update();
    EXPECT_EQ(g_gear_pins[1].timer, 0.0);
    EXPECT_EQ(g_gear_pins[1].shown, 0);

    // One update leaves this pin part of the way in, so the check covers a pin still sliding: it
    // drops straight to 0, and fitted is cleared too, so it does not start sliding in again.
    ground_toggle_gear_pin(0);
    ground_vehicles_update();
    Parking_Brake_Lever_Status = 0;   // no longer serviceable: every pin out
    ground_vehicles_update();
    EXPECT_EQ(g_gear_pins[0].timer, 0.0);
    EXPECT_EQ(g_gear_pins[0].shown, 0);
    EXPECT_EQ(g_gear_pins[0].fitted, 0);
}

TEST_F(GroundVehicles, HiddenVehiclesShowNothingWhileTheirPositionsAndLinesMove) {
    // Writes the starting values first, so that what is logged later is a change.
    exterior();
    g_options.HideGroundVehicle = 1;
    g_exterior_items[kTug].state = 2;
    ground_vehicles_update();
    clear();
    exterior();
    EXPECT_EQ(written("Animation_TUG_VEHICLE_Display_VAL"), std::vector<double>{});   // 0 already
    EXPECT_EQ(written("Animation_TUG_VEHICLE_VAL"), std::vector<double>{100.0});
    EXPECT_EQ(written("Animation_TUG_VEHICLE_LINE_VAL"), std::vector<double>{100.0});
    // No vehicle update runs between the two exterior calls, so the option is applied when the
    // display value is written and not stored in the vehicle's record.
    g_options.HideGroundVehicle = 0;
    exterior();
    EXPECT_EQ(written("Animation_TUG_VEHICLE_Display_VAL"), std::vector<double>{1.0});
}

TEST_F(GroundVehicles, TheRefreshByteWritesEveryVehicleVariableOnce) {
    exterior();
    clear();
    g_ground_vehicle_refresh = 1;
    // The first call takes the byte and clears it. If it stayed set, the second call would write
    // everything again and the count below would be 78 instead of 39.
    exterior(2);
    EXPECT_EQ(g_ground_vehicle_refresh, 0);
    size_t vehicle_writes = 0;
    for (const auto& [name, value] : sim.named_writes) vehicle_writes += name.find("_VEHICLE") != std::string::npos;
    EXPECT_EQ(vehicle_writes, 39u);
}

}  // namespace
