// Drives control handlers directly, as the dispatcher and the virtual cockpit do, on a fake simulator.
#pragma once
#include <gtest/gtest.h>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"

class ControlsTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override { ImportTable.entries[0].table = &sim.api; }

    static void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

    size_t key_events_with_id(uint32_t id) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id;
        return n;
    }
    // Runs a step n times, as the scheduler does once per active update.
    template <typename Step>
    static void updates(Step step, int n) {
        for (int i = 0; i < n; ++i) step();
    }
};
