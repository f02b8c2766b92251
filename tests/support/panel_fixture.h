// Drives panel handlers directly, as the dispatcher and the virtual cockpit do, on a fake
// simulator that records the key events.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "support/fake_sim.h"

class PanelTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override { ImportTable.entries[0].table = &sim.api; }

    static void set_token(int32_t token, double value) { token_record(token)->value.n = value; }
    // The values of the key events sent with this id, in order.
    std::vector<uint32_t> sent(uint32_t id) const {
        std::vector<uint32_t> v;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == id) v.push_back(e.value);
        return v;
    }
    template <typename Step>
    static void updates(Step step, int n) {
        for (int i = 0; i < n; ++i) step();
    }
};
