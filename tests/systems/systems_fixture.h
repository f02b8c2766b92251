// A system step's test: the fake simulator connected, every bus powered and every breaker closed, the frame
// count past the start-up frames, tokens set by the test.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/electrical.h"

class SystemsTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        g_frame_count = 100;
        g_sim_rate = 1.0;
    }
    static void set_token(int32_t id, double v) { token_record(id)->value.n = v; }
    size_t events(uint32_t id, uint32_t value) const {
        size_t n = 0;
        for (const auto& k : sim.key_events) n += k.id == id && k.value == value;
        return n;
    }
};
