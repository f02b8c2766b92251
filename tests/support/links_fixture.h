// The module started on a fake simulator, as the System gauge starts it.
#pragma once
#include <gtest/gtest.h>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"

class LinksTest : public ::testing::Test {
protected:
    fake::Sim sim;
    plat::GaugeHeader system{};

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        system = *Linkage.gauges[0];
        system.parameters = "NORMAL_8";
    }
    void start() { system.gauge_callback(&system, 0, 0); }
    // The module's threads are joined before the fake simulator they call goes away.
    void TearDown() override { module_deinit(); }
    void update(int n = 1) {
        for (int i = 0; i < n; ++i) {
            sim.tick();
            system.gauge_callback(&system, plat::kServicePreUpdate, 0);
        }
    }
};
