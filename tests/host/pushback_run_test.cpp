// The manager program's pushback: in-process, the module and the host's flight model together (the manager
// asks, the module starts the tug, the FMC steers and stops it by the distance the aircraft has moved, the
// tug moves the aircraft), and through jexa-sim on the pushback scenario.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "animation/animation.h"
#include "animation/exterior/exterior_records.h"
#include "fmc/core/fmc.h"
#include "fmc/core/pushback_steering.h"
#include "links/manager_exchange.h"
#include "links/pushback_records.h"
#include "links/shared_blocks.h"
#include "support/ready_aircraft.h"
#include "support/sim_run.h"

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
    // position.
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
        // The towing lever out and pinned through the exterior model's own step, as its tow-pin click asks.
        g_tow_lever_request = g_tow_pin_request = g_tow_pin_inserted = 1;
        run(30);
        ASSERT_EQ(g_towing_lever_pos, 50.0);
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

// The tug's key events as the log has them, "frame N: key ID VALUE", in order.
std::vector<std::pair<int, uint32_t>> tug_keys(const std::string& log) {
    std::vector<std::pair<int, uint32_t>> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        unsigned id = 0;
        if (std::sscanf(line.c_str(), "frame %d: key %u", &frame, &id) != 2) continue;
        if (id == 66483 || id == 66533 || id == 65538 || id == 65539) out.emplace_back(frame, id);
    }
    return out;
}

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

// The pushback scenario through jexa-sim: the manager's starts call the tug, which pushes the aircraft tail
// first at its pace with the heading held, and the pushbacks end by the manager's stops at the latest.
TEST(PushbackRun, TheManagersPushbacksMoveTheAircraftTailFirst) {
    const sim_run::Shared& run = sim_run::shared_run(
        {sim_run::scenario_file("pushback.txt"), 1400, "--companion --trace '@RUN@/trace.csv'", sim_run::kSystemOnly});
    ASSERT_EQ(run.status, 0) << run.problem;
    std::vector<std::pair<int, uint32_t>> keys = tug_keys(run.log());
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys.front(), std::make_pair(200, 66483u)) << "the first start";
    auto second = std::find(keys.begin(), keys.end(), std::make_pair(820, 66483u));
    ASSERT_NE(second, keys.end()) << "the second start";
    ASSERT_GT(second, keys.begin() + 1);
    EXPECT_EQ((second - 1)->second, 66533u);
    EXPECT_LE((second - 1)->first, 800) << "the first pushback ended by the manager's stop";
    EXPECT_EQ(keys.back().second, 66533u);
    EXPECT_LE(keys.back().first, 1300);

    std::vector<std::map<std::string, double>> rows = sim_run::trace_rows(run.file("trace.csv"));
    ASSERT_GE(rows.size(), 1390u);
    const auto& gate = rows[0];
    for (const auto& r : rows) {
        int frame = static_cast<int>(r.at("frame"));
        if (frame > 240 && frame < 780) {
            EXPECT_NEAR(r.at("gs_kt"), 1.94, 0.01) << frame;   // 1 m/s
            EXPECT_DOUBLE_EQ(r.at("hdg_true"), 160.0) << frame;
        }
        if (frame != 819) continue;
        // Behind the gate (the aircraft faces 160): north-north-west of it, on the line.
        constexpr double kD = 3.14159265358979323846 / 180.0, kR = 6371008.8;
        double north = (r.at("lat") - gate.at("lat")) * kD * kR;
        double east = (r.at("lon") - gate.at("lon")) * kD * kR * std::cos(gate.at("lat") * kD);
        double behind = -(north * std::cos(160 * kD) + east * std::sin(160 * kD));
        double aside = -north * std::sin(160 * kD) + east * std::cos(160 * kD);
        EXPECT_GT(behind, 29.5);
        EXPECT_LT(behind, 34.0);
        EXPECT_NEAR(aside, 0.0, 0.1);
    }
    EXPECT_EQ(rows.back().at("gs_kt"), 0.0);
    EXPECT_EQ(rows.back().at("on_ground"), 1.0);
}
