// The standby instrument in the whole module, frame by frame on the fake simulator: its power from the
// electrical step, the ground speed from the simulator's mirror.
#include <vector>

#include "displays/display_unit.h"
#include "hud/isfd_state.h"
#include "support/ready_aircraft.h"

namespace {

class IsfdFlight : public ReadyAircraft {
protected:
    // Stationary at the gate with the battery on, nothing else running.
    void start_parked() {
        model.set_weight(65000);
        model.set_elevation(0);
        model.place(47.45, -122.31, 0, 160, 0, true);
        sim.flight_model = &model;
        hold_altitude = false;
        sim.fly_frame();
        system.gauge_callback(&system, 0, 0);   // start-up
    }
    // Frames until the state leaves `state` (at most `limit`); the number run, the one that left it included.
    int frames_in(int32_t state, int limit = 2000) {
        int n = 0;
        while (g_isfd.state == state && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
};

TEST_F(IsfdFlight, ParkedOnItsBatteryItTestsAndAligns) {
    start_parked();
    EXPECT_EQ(frames_in(kIsfdOff), 1);   // powered at the first update
    ASSERT_EQ(g_isfd.powered, 1);
    EXPECT_EQ(frames_in(kIsfdPowerUpTest), kIsfdTestUpdates);
    EXPECT_EQ(frames_in(kIsfdAligning) + frames_in(kIsfdAligningLate), kIsfdAlignUpdates);
    EXPECT_EQ(g_isfd.state, kIsfdOperating);
    EXPECT_EQ(g_display_units[6].blank, 0);
}

TEST_F(IsfdFlight, InFlightItStopsAtAttRst) {
    start_airborne(5000, 250, 340);
    ASSERT_EQ(g_isfd.powered, 1);
    frame(kIsfdTestUpdates + 5);
    EXPECT_EQ(g_isfd.state, kIsfdAttitudeReset);
}

}  // namespace
