// Drives the electrical step directly: panel switches and mirror tokens set by the test, one call per update.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "animation/animation.h"
#include "step_fixture.h"
#include "controls/electrical/electrical_panel.h"
#include "frame/gauge_table.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "frame/scheduler.h"
#include "sim/sim_mirror.h"
#include "support/sound_recorder/sound_recorder.h"
#include "support/fake_sim.h"
#include "systems/electrical.h"
#include "systems/electrical_step.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/failure_scheduler.h"

class ElecTest : public StepTest {
protected:
    static void engine(int i, bool running) { set_token(i == 0 ? 131 : 166, running ? 1.0 : 0.0); }
    static void ground_power(bool in_place) { g_exterior_items[0].in_place = in_place; }

    static void run(int updates = 4) {
        for (int i = 0; i < updates; ++i) electrical_update();
    }
    // A table case's start: the battery-powered aircraft in the air, every source stopped and every
    // breaker of the network open, the panel switches at their normal positions.
    static void fresh_network() {
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        failure_effects_clear();
        for (int i = 0; i < 2; ++i) {
            engine(i, false);
            g_on_ground[i] = 0;
            g_apu_gen_selected[i] = 0;
        }
        ground_power(false);
        g_apu_state = ApuState::kOff;
        g_battery_switch = 2;
        g_bus_transfer_switch = 2;
        Ground_Service_Switch_Status = 0;
        run();   // settled on the battery: the ties a dark control unit closed on the way stay as set below
        GCB1_Close = GCB2_Close = APB_Close = BTB1_Close = BTB2_Close = EPC_Close = 0;
        g_apu_both_buses_latch = 0;
    }
    static std::set<int> powered_buses() {
        std::set<int> s;
        for (int n = 0; n < kBusCount; ++n)
            if (g_bus_powered[n]) s.insert(n);
        return s;
    }
};
