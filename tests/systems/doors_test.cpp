// The door step: door rates, the close-all when not parked, door sounds and the door lamps.
#include <gtest/gtest.h>

#include "animation/animation.h"
#include "controls/ground_items.h"
#include "controls/panel_switches.h"
#include "controls/systems_panels/lights_panel.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "state/options.h"
#include "step_fixture.h"
#include "support/sound_recorder/sound_recorder.h"
#include "systems/air_ground.h"
#include "systems/doors.h"
#include "systems/system_steps.h"

namespace {

class Doors : public StepTest {
protected:
    // Sets up a parked aircraft, on the ground with the brake set, because otherwise the step
    // would shut the doors before a test could move them. The airstair option and the cockpit view
    // are on for the same reason: tests switch off the one they are about.
    void SetUp() override {
        StepTest::SetUp();
        set_token(kTokOnGround, 1.0);
        Parking_Brake_Lever_Status = 1;
        g_pseu_powered = 1;
        g_options.AirStair = 1;
        g_view_mode = ViewMode::kVirtualCockpit;
    }
    // Gives up after 1000 updates, so a door that never reaches 100 fails the comparison instead
    // of hanging the test.
    int updates_to_open(int door) {
        g_doors[door].open = 1;
        int n = 0;
        while (g_doors[door].position < 100.0 && n < 1000) {
            update_doors();
            ++n;
        }
        return n;
    }
};

TEST_F(Doors, EachDoorAtItsRate) {
    EXPECT_EQ(updates_to_open(kAirstairDoor), 334);
    EXPECT_EQ(updates_to_open(10), 67);
    EXPECT_EQ(updates_to_open(0), 50);
    EXPECT_EQ(updates_to_open(1), 34);
    g_doors[10].open = 0;
    update_doors();
    // One closing step of 1.5 from exactly 100: the 67th opening step would have reached 100.5, so
    // the position is capped.
    EXPECT_EQ(g_doors[10].position, 98.5);
}

TEST_F(Doors, ReleasingTheParkingBrakeWithoutChocksShutsEveryDoorSilently) {
    for (int d = 0; d < kDoorCount; ++d) g_doors[d].open = 1;
    g_service_doors[3].open = 1;
    // 400 updates outlast the slowest door's 334, so all doors are fully open before the brake is
    // released.
    for (int i = 0; i < 400; ++i) update_doors();
    g_sound_requests.clear();
    Parking_Brake_Lever_Status = 0;
    g_chocks_set = 1;   // chocks hold it
    update_doors();
    EXPECT_EQ(g_doors[4].position, 100.0);
    g_chocks_set = 0;
    // A single update takes the doors from 100 to 0, without the usual rate and without a sound.
    update_doors();
    for (const DoorState& d : g_doors) {
        EXPECT_EQ(d.open, 0);
        EXPECT_EQ(d.position, 0.0);
    }
    EXPECT_EQ(g_service_doors[3].position, 0.0);
    EXPECT_EQ(g_service_doors[3].open, 0);
    EXPECT_TRUE(g_sound_requests.empty());
}

TEST_F(Doors, MovingOrAirborneAlsoShutsThem) {
    struct Case {
        double on_ground, knots;
    };
    // The brake stays set in both cases, so being airborne at 0 knots, or rolling at 1 knot on the
    // ground, is enough by itself.
    for (const Case& c : {Case{0.0, 0.0}, Case{1.0, 1.0}}) {
        g_doors[0] = DoorState{1, 50.0};
        set_token(kTokOnGround, c.on_ground);
        set_token(kTokGroundSpeed, c.knots);
        update_doors();
        EXPECT_EQ(g_doors[0].position, 0.0) << c.on_ground << " " << c.knots;
    }
}

TEST_F(Doors, SoundsInTheCockpitViewsOnly) {
    g_doors[0].open = 1;
    // Fifty updates are the full travel of door 0, and they must yield one request, not one per
    // update.
    for (int i = 0; i < 50; ++i) update_doors();
    EXPECT_EQ(sound_requests("Open_Door", 1), 1);
    g_view_mode = static_cast<ViewMode>(3);
    g_doors[1].open = 1;
    for (int i = 0; i < 50; ++i) update_doors();
    // Still 1: door 1 opened in view 3 and added no request.
    EXPECT_EQ(sound_requests("Open_Door", 1), 1);
    g_view_mode = ViewMode::kCockpit2D;
    g_doors[0].open = 0;
    for (int i = 0; i < 50; ++i) update_doors();
    EXPECT_EQ(sound_requests("Close_Door", 1), 1);
}

TEST_F(Doors, AirstairStaysShutWithoutItsOption) {
    g_options.AirStair = 0;
    g_doors[kAirstairDoor].open = 1;
    update_doors();
    // The open command itself is withdrawn, not just ignored.
    EXPECT_EQ(g_doors[kAirstairDoor].open, 0);
    EXPECT_EQ(g_doors[kAirstairDoor].position, 0.0);
}

TEST_F(Doors, ServiceDoorsCloseOnlyOnceTheirItemIsGone) {
    g_service_doors[0].open_request = 1;
    g_service_doors[5].open = 1;
    update_doors();
    EXPECT_EQ(g_service_doors[0].position, 15.0);
    // Both doors are released together, but the cart holds door 0 alone; door 5 closes in the same
    // update.
    g_service_doors[0].open_request = g_service_doors[5].open = 0;
    g_exterior_items[1].state = 1;   // the pneumatic cart holds service door 0
    update_doors();
    EXPECT_EQ(g_service_doors[0].position, 15.0);
    EXPECT_EQ(g_service_doors[5].position, 0.0);
    g_exterior_items[1].state = 0;
    update_doors();
    EXPECT_EQ(g_service_doors[0].position, 0.0);
}

TEST_F(Doors, LampsNeedTheGearPositionSensing) {
    g_doors[0] = DoorState{1, 50.0};
    g_service_doors[9] = ServiceDoor{1, 0, 50.0};
    update_doors();
    EXPECT_EQ(g_door_lamps[0], 2);    // FWD ENTRY
    EXPECT_EQ(g_door_lamps[9], 2);    // EQUIP
    EXPECT_EQ(g_door_lamps[4], 0);    // AFT ENTRY shut
    g_pseu_powered = 0;
    EXPECT_EQ(update_doors(), 0);
    for (uint8_t lamp : g_door_lamps) EXPECT_EQ(lamp, 0);
    // The gear position sensing is still unpowered here, so the lamp test works without it and
    // depends on the lamp breaker alone.
    Lights_Test_Status = 0;   // the test lights them all as long as they have power
    update_doors();
    for (uint8_t lamp : g_door_lamps) EXPECT_EQ(lamp, 2);
    g_circuit_breakers[kBrkElecLampsB] = 0;
    update_doors();
    for (uint8_t lamp : g_door_lamps) EXPECT_EQ(lamp, 0);
}

}  // namespace
