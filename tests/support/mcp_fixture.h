// A powered mode control panel on a fake simulator; the handlers are called as the dispatcher calls them.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "autoflight/autoflight.h"
#include "autoflight/mcp_records.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"
#include "autoflight/mcp_housekeeping.h"
#include "systems/irs_model.h"

class McpTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        g_mcp_powered = 1;
        g_fcc_available[0] = g_fcc_available[1] = 1;
        for (int c = 0; c < 2; ++c) g_fcc_power_1[c] = g_fcc_power_2[c] = g_fcc_power_3[c] = g_fcc_power_both[c] = 1;
        g_mcp_speed_window_open = 1;
        // Aligned IRSs with air data: the autopilot may engage.
        g_irs_state[0] = g_irs_state[1] = IrsState::kNavigating;
        g_adiru[0].air_data_valid = g_adiru[1].air_data_valid = 1;
        g_adiru[0].altitude_valid = g_adiru[1].altitude_valid = 1;
        g_adr_airspeed_valid[0] = g_adr_airspeed_valid[1] = g_adr_altitude_valid[0] = g_adr_altitude_valid[1] = 1;
    }

    // One autoflight update's counting of the MCP timers.
    static void updates(int n) {
        for (int i = 0; i < n; ++i) mcp_timers();
    }

    std::vector<uint32_t> values_of(uint32_t id) const {
        std::vector<uint32_t> v;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == id) v.push_back(e.value);
        return v;
    }
};
