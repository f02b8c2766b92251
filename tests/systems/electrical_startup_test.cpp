// The start-up connection as the running module makes it: the System gauge started, then one simulator
// update after another, the frame count advancing as the module counts it.
#include <gtest/gtest.h>

#include "controls/electrical/electrical_panel.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "state/options.h"
#include "support/fake_sim.h"
#include "systems/electrical.h"
#include "systems/apu.h"
#include "sim/sim_state.h"

namespace {

// The parameter is the start state; each runs in its own process, from the module's first frame.
class ElecStartup : public ::testing::TestWithParam<int> {
protected:
    fake::Sim sim;
    plat::GaugeHeader system = *Linkage.gauges[0];

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        system.parameters = "NORMAL_8";
        sim.tokens[60] = 1.0;   // on the ground
        system.gauge_callback(&system, 0, 0);
    }
    void TearDown() override { module_deinit(); }
    void update_until_frame(int32_t frame) {
        for (int i = 0; i < 4 * frame && g_frame_count < frame; ++i) {
            sim.tick();
            system.gauge_callback(&system, plat::kServicePreUpdate, 0);
        }
        ASSERT_EQ(g_frame_count, frame);
    }
};

TEST_P(ElecStartup, ApuConnectedAtStartUpIsSelectedOnBothSides) {
    // The saved or engines-running start with only the APU running: the APU generator takes both transfer
    // buses and counts as the selected source of both, so neither SOURCE OFF light comes on.
    g_options.StartupState = static_cast<uint8_t>(GetParam());
    g_apu_state = ApuState::kRunning;
    g_fuel_tank_levels[1] = 0.5;   // the APU's fuel
    for (int32_t frame : {16, 40}) {
        SCOPED_TRACE(frame);
        update_until_frame(frame);
        EXPECT_EQ(APB_Close, 1);
        EXPECT_EQ(GCB1_Close, 0);
        EXPECT_EQ(GCB2_Close, 0);
        EXPECT_EQ(g_xfer_source[0], 3);
        EXPECT_EQ(g_xfer_source[1], 3);
        EXPECT_EQ(g_apu_gen_selected[0], 1);
        EXPECT_EQ(g_apu_gen_selected[1], 1);
        EXPECT_EQ(g_cond_source_off[0], 0);
        EXPECT_EQ(g_cond_source_off[1], 0);
        EXPECT_EQ(g_lamp_source_off[0], 0);
        EXPECT_EQ(g_lamp_source_off[1], 0);
    }
    EXPECT_EQ(g_apu_gen_switch[0], 1) << "the switches spring back to their centre";
    EXPECT_EQ(g_apu_gen_switch[1], 1);
}

INSTANTIATE_TEST_SUITE_P(SavedAndEnginesRunning, ElecStartup, ::testing::Values(0, 2));

}  // namespace
