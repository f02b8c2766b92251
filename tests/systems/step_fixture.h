// Drives one system step directly: every bus powered and breaker closed, the mirror's tokens set by the test,
// what the simulator was sent recorded by the fake simulator.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "frame/gauge_table.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"
#include "systems/electrical.h"
#include "systems/failure_scheduler.h"

class StepTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        g_frame_count = 100;
    }
    void TearDown() override { failure_effects_clear(); }

    static void set_token(int32_t id, double v) { token_record(id)->value.n = v; }
    size_t events(uint32_t id, uint32_t value) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id && e.value == value;
        return n;
    }
    size_t events(uint32_t id) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id;
        return n;
    }
};
