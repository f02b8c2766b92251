// Drives the module as the simulator does: System gauge instances called by service id on a fake simulator.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "support/fake_sim.h"

class FrameTest : public ::testing::Test {
protected:
    fake::Sim sim;

    void SetUp() override { ImportTable.entries[0].table = &sim.api; }
    // The module's threads are joined before the fake simulator they call goes away.
    void TearDown() override { module_deinit(); }

    // A System gauge instance with the given parameter text.
    plat::GaugeHeader system_instance(const char* parameter) {
        plat::GaugeHeader h = *Linkage.gauges[0];
        h.parameters = parameter;
        return h;
    }

    static void call(plat::GaugeHeader& gauge, int32_t service) { gauge.gauge_callback(&gauge, service, 0); }

    // One simulator update: the tick advances, then pre-update.
    void update(plat::GaugeHeader& gauge, int n = 1) {
        for (int i = 0; i < n; ++i) {
            sim.tick();
            call(gauge, plat::kServicePreUpdate);
        }
    }

    size_t key_events_with_id(uint32_t id) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id;
        return n;
    }
};
