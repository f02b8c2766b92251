// The module flying on the fake simulator's flight model: the FMC position's accuracy through a flight with
// turns and speed changes, without GPS and with it again.
#include <cmath>
#include <cstring>

#include "frame_fixture.h"
#include "sim/sim_position.h"
#include "sim/ipc_link.h"
#include "host/flight_model.h"
#include "host/host_pilot.h"
#include "systems/failure_scheduler.h"
#include "systems/irs_model.h"

namespace {

constexpr double kKseaLat = 47.4490, kKseaLon = -122.3093;

// Flies a modelled aircraft under the running module. In each frame the pilot's axis events reach
// the model first, then the simulator flies the frame, and then the gauge gets its pre-update, so
// the module sees the values of that frame.
class IrsFlight : public FrameTest {
protected:
    plat::GaugeHeader system = system_instance("NORMAL_8");
    fm::FlightModel model;
    fm::HostPilot pilot;

    void SetUp() override {
        FrameTest::SetUp();
        model.set_weight(65000);
        model.place(kKseaLat, kKseaLon, 12000, 340, 280, false);
        sim.flight_model = &model;
        const int16_t normal_rate = 256;   // the simulation rate the IPC link reports
        std::memcpy(&sim.ipc_memory[kIpcSimRate], &normal_rate, sizeof normal_rate);
        // One frame is flown before the first call, so start-up already finds the placed
        // aircraft's values.
        sim.fly_frame();
        call(system, 0);
    }
    void fly(double seconds) {
        // 18 frames make one second, so fly(2) runs 36 updates and fly(120) runs 2160.
        for (int i = 0; i < static_cast<int>(seconds * 18.0); ++i) {
            for (const fm::AxisEvent& e : pilot.frame(model)) model.key_event(e.id, e.value);
            sim.fly_frame();
            call(system, plat::kServicePreUpdate);
        }
    }
};

}  // namespace

TEST_F(IrsFlight, AnpGrowsWithoutGpsAndIsBackWithIt) {
    fly(2);
    ASSERT_EQ(g_irs_state[0], IrsState::kNavigating);
    EXPECT_NEAR(g_anp, 0.0171, 1e-12);
    EXPECT_EQ(g_position.lat, g_sim_position.lat);
    EXPECT_EQ(g_position.lon, g_sim_position.lon);
    // With both failures active the position source is no longer 1; clearing both brings it back.
    set_failure_active(85, 1);
    set_failure_active(86, 1);
    double anp[3];
    // Each round flies 120 + 120 + 360 = 600 seconds with two opposite turns and two throttle
    // changes, then samples the accuracy. The three samples span 30 minutes and must grow
    // strictly.
    for (double& a : anp) {
        pilot.fly_bank(25, model);
        fly(120);
        model.set_throttle(0.3);
        pilot.fly_bank(-20, model);
        fly(120);
        model.set_throttle(0.9);
        pilot.fly_bank(0, model);
        fly(360);
        a = g_anp;
        EXPECT_EQ(g_irs_state[0], IrsState::kNavigating);
        EXPECT_TRUE(latlon_valid(&g_position));
    }
    EXPECT_GT(anp[1], anp[0]);
    EXPECT_GT(anp[2], anp[1]);
    EXPECT_GT(anp[2], 0.0171);
    EXPECT_NE(g_position_source, 1);
    set_failure_active(85, 0);
    set_failure_active(86, 0);
    // 36 updates must be enough to return to the accuracy and the exact simulator position held
    // before the failures.
    fly(2);
    EXPECT_NEAR(g_anp, 0.0171, 1e-12);
    EXPECT_EQ(g_position_source, 1);
    EXPECT_EQ(g_position.lat, g_sim_position.lat);
}
