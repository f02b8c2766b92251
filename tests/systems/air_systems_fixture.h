// The air, APU and protection steps driven directly, on the ground at 15 degrees C at normal rate.
#pragma once
#include <vector>

#include "step_fixture.h"
#include "systems/air_ground.h"

class AirSystems : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_frame_count = 200;
        g_sim_rate = 1.0;
        g_on_ground[0] = g_on_ground[1] = 1;
        set_token(kTokOnGround, 1.0);
        set_token(kTokOutsideAirTemp, 15.0);
    }
    // The values of the key events sent with this id, in order.
    std::vector<uint32_t> sent(uint32_t id) const {
        std::vector<uint32_t> v;
        for (const fake::KeyEvent& e : sim.key_events)
            if (e.id == id) v.push_back(e.value);
        return v;
    }
    // Updates of one step, the simulator's tick and the frame count advancing.
    template <typename Step>
    static void run(Step step, int updates) {
        for (int i = 0; i < updates; ++i) {
            ++g_tok_tick18.value.n;
            ++g_frame_count;
            step();
        }
    }
};
