// The air, APU and protection steps driven directly: every bus and breaker powered, the tokens set by the test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"

class AirSystems : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        g_frame_count = 200;
        g_sim_rate = 1.0;
        g_on_ground[0] = g_on_ground[1] = 1;
        set_token(kTokOnGround, 1.0);
        set_token(kTokOutsideAirTemp, 15.0);
    }
    static void set_token(int32_t id, double v) { token_record(id)->value.n = v; }
    // Key events with this id, values in order.
    std::vector<uint32_t> events(uint32_t id) const {
        std::vector<uint32_t> v;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == id) v.push_back(e.value);
        return v;
    }
    template <typename Step>
    static void run(Step step, int updates) {
        for (int i = 0; i < updates; ++i) {
            ++g_tok_tick18.value.n;
            ++g_frame_count;
            step();
        }
    }
};
