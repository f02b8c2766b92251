// The exterior step and the ground vehicles against the fake simulator, parked at the gate with the parking
// brake set and the simulator settled, unless a test moves the aircraft.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"
#include "controls/panel_switches.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "vc_fixture.h"

class ExteriorTest : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        simconnect_open_link();
        g_tok_ground_speed.value.n = 0.0;
        Parking_Brake_Lever_Status = 1;
        g_frame_count = 100;
    }
    void click(double code) { set_named("Animation_trigger_VAL", code); }
    void exterior(int calls = 1, AnimationPass pass = AnimationPass::kStep) {
        for (int i = 0; i < calls; ++i) exterior_animation_update(pass);
    }
    void click_step(double code) {
        click(code);
        exterior();
    }
    double trigger() { return sim.named_vars["Animation_trigger_VAL"]; }
    // The key events sent with that id and value.
    size_t keys(uint32_t id, int32_t value) const {
        size_t n = 0;
        for (const fake::KeyEvent& e : sim.key_events) n += e.id == id && static_cast<int32_t>(e.value) == value;
        return n;
    }
};
