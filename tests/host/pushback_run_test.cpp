// The manager program's pushback flown by the module and the host's flight model together: the manager asks,
// the module starts the tug, the FMC steers and stops it by the distance the aircraft has moved, and the tug
// moves the aircraft.
#include <cmath>
#include <cstring>
#include <vector>

#include "animation/animation.h"
#include "fmc/core/fmc.h"
#include "fmc/core/pushback_steering.h"
#include "links/manager_exchange.h"
#include "links/pushback_records.h"
#include "links/shared_blocks.h"
#include "support/ready_aircraft.h"

namespace {

constexpr double kGateLat = 47.4436, kGateLon = -122.3016, kGateHeading = 160.0;

class PushbackLoop : public ReadyAircraft {
protected:
    struct Step {
        int frame;
        uint32_t key;
        double pushed;   // the FMC's distance pushed in that frame, m
    };
    std::vector<Step> steps;   // the tug's key events, in order
    int frames_run = 0;

    // At the gate, parked with the engines off, the IRSs navigating and the towing lever in its towing
    // position, as the exterior model puts it for a tug.
    void at_gate() {
        sim.create_companion_blocks();
        model.set_weight(62000);
        model.set_elevation(433);
        model.place(kGateLat, kGateLon, 433, kGateHeading, 0, true);
        model.set_engines(false);
        hold_altitude = false;
        sim.flight_model = &model;
        sim.fly_frame();
        system.gauge_callback(&system, 0, 0);
        make_ready();
        g_towing_lever_pos = 5.0;
        run(30);
        ASSERT_NE(g_manager_view, nullptr);
        steps.clear();
    }

    // The manager program's request: the record with the simulator's tug state, then the start.
    void ask(double distance, int32_t kind, int32_t turn) {
        PushbackRecord r{distance, kind, turn, model.state().pushback, {}};
        std::memcpy(g_manager_view + kMgrPushback, &r, sizeof r);
        write_i32(g_manager_view + kMgrPushbackRequest, 1);
    }

    void run(int n) {
        for (int i = 0; i < n; ++i) {
            size_t before = sim.key_events.size();
            g_path_rebuild = 0;   // the render thread's rebuild, done between frames
            frame();
            ++frames_run;
            for (size_t k = before; k < sim.key_events.size(); ++k) {
                uint32_t id = sim.key_events[k].id;
                if (id == 66483 || id == 66533 || id == 65538 || id == 65539)
                    steps.push_back(Step{frames_run, id, g_pushback_distance});
            }
        }
    }

    // Metres from the gate behind the parked aircraft and to its left.
    double behind() const { return -offset(0); }
    double to_left() const { return -offset(1); }
    double offset(int across) const {
        constexpr double kR = 6371008.8, kD = 3.14159265358979323846 / 180.0;
        double north = (model.state().lat_deg - kGateLat) * kD * kR;
        double east = (model.state().lon_deg - kGateLon) * kD * kR * std::cos(kGateLat * kD);
        double b = kGateHeading * kD;
        return across ? -north * std::sin(b) + east * std::cos(b) : north * std::cos(b) + east * std::sin(b);
    }
};

}  // namespace

TEST_F(PushbackLoop, ThirtyMetresStraightStopsAtThirtyMetres) {
    at_gate();
    ask(30.0, 0, 0);
    run(18 * 45);
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0].key, 66483u) << "the manager's start";
    EXPECT_EQ(steps[1].key, 66533u);
    EXPECT_GE(steps[1].pushed, 30.0);
    EXPECT_LT(steps[1].pushed, 30.0 + 1.0 / 18.0 + 1e-6) << "the first frame at 30 m";
    for (size_t k = 2; k < steps.size(); ++k) EXPECT_EQ(steps[k].key, 66533u);
    EXPECT_EQ(model.state().pushback, 3);
    EXPECT_EQ(model.ground_speed(), 0.0);
    EXPECT_NEAR(behind(), 30.5, 0.6) << "tail first, with the metre of coming to rest";
    EXPECT_NEAR(to_left(), 0.0, 0.05);
    EXPECT_DOUBLE_EQ(model.heading_true_deg(), kGateHeading);
}

TEST_F(PushbackLoop, FifteenMetresTailLeftTurnsAtTheLeadAndStopsAtTheAngle) {
    at_gate();
    ask(15.0, 1, 90);
    run(18 * 45);
    ASSERT_EQ(steps.size(), 5u);
    const uint32_t order[] = {66483, 66483, 66483, 65538, 66533};
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(steps[k].key, order[k]) << k;
    // The turn in one frame, the first in which 3.5 m are pushed (15 m less the lead of 11.5 m).
    EXPECT_EQ(steps[1].frame, steps[3].frame);
    EXPECT_GE(steps[1].pushed, 3.5);
    EXPECT_LT(steps[1].pushed, 3.5 + 1.0 / 18.0 + 1e-6);
    EXPECT_NEAR(g_pushback_start_heading, kGateHeading - model.environment().magvar_deg, 1e-6);
    // Stopped once the heading has come round 90 degrees: the nose to the right, the tail swung left.
    EXPECT_NEAR(model.heading_true_deg(), kGateHeading + 90.0, 0.5);
    EXPECT_EQ(model.state().pushback, 3);
    EXPECT_EQ(model.ground_speed(), 0.0);
    EXPECT_NEAR(behind(), 15.5, 1.0) << "about 15 m back";
    EXPECT_NEAR(to_left(), 12.0, 1.5) << "the tail swung left on the tug's radius";
}
