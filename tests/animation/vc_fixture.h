// Drives the 3-D cockpit's step against the fake simulator, whose models declare every name the module looks
// up; records the named writes and the sounds asked for.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "animation/animation_step.h"
#include "frame/gauge_table.h"
#include "sim/sim_mirror.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "support/fake_sim.h"
#include "systems/electrical.h"

class VcTest : public ::testing::Test {
protected:
    fake::Sim sim;
    static inline std::vector<int32_t> played;

    void SetUp() override {
        ImportTable.entries[0].table = &sim.api;
        sim.api.check_named_variable = [](const char* name) {
            return fake::Sim::current()->api.register_named_variable(name);
        };
        std::memset(g_bus_powered, 1, sizeof g_bus_powered);
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        g_tok_on_ground.value.n = 1.0;
        played.clear();
        g_sound_play_observer = [](int32_t slot, uint8_t play) {
            if (play) played.push_back(slot);
        };
    }
    void TearDown() override { g_sound_play_observer = nullptr; }

    void set_named(const char* name, double value) {
        sim.api.register_named_variable(name);
        sim.named_vars[name] = value;
    }
    void click(int code) { set_named("VC_Miscellaneous_trigger_VAL", code); }
    void step(int calls = 1) {
        for (int i = 0; i < calls; ++i) vc_update(AnimationPass::kStep);
    }
    // The values written under the name since the last clear, in order.
    std::vector<double> written(const std::string& name) const {
        std::vector<double> out;
        for (const auto& [n, v] : sim.named_writes)
            if (n == name) out.push_back(v);
        return out;
    }
    void clear() {
        sim.named_writes.clear();
        played.clear();
    }
    static int plays(const char* word) {
        int n = 0;
        for (int32_t slot : played) n += slot == sound_slot(word);
        return n;
    }
    // A code sent to a trigger after the switch is arranged: what must hold afterwards and how many clicks it
    // plays; the trigger is taken in every case.
    struct CodeCase {
        const char* what;
        const char* trigger;
        void (*arrange)();
        int code;
        bool (*holds)();
        int clicks;
    };
    template <size_t N>
    void run_code_cases(const CodeCase (&cases)[N]) {
        for (const CodeCase& c : cases) {
            SCOPED_TRACE(c.what);
            c.arrange();
            step();
            clear();
            set_named(c.trigger, c.code);
            step();
            EXPECT_TRUE(c.holds());
            EXPECT_EQ(static_cast<int>(played.size()), c.clicks);
            EXPECT_EQ(sim.named_vars[c.trigger], 0.0);
        }
    }
    // A run of evenly spaced values from first to last, both included.
    static std::vector<double> run_of(double first, double last, double by) {
        std::vector<double> out;
        for (double v = first; by > 0 ? v <= last + 1e-9 : v >= last - 1e-9; v += by) out.push_back(v);
        return out;
    }
};
