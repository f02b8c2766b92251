// The 3-D cockpit's trigger variables as the model might leave them: a series of (panel byte, value as eight
// bytes, pass byte) triples, each value written into that panel's trigger before one call of the VC step. After
// each call every trigger holds 0 or a value strictly between -1 and 1, and the panel's items stay in travel.
#include <cmath>

#include "animation/animation_step.h"
#include "animation/vc/vc_misc_state.h"
#include "animation/vc/vc_panels.h"
#include "fuzz_support.h"
#include "support/fake_sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fake::Sim* sim = fuzz::fake_sim();
    for (const VcPanel& p : kVcPanels) sim->api.register_named_variable(p.trigger_name);
    fuzz::Reader in{data, size};
    uint8_t panel = 0, pass = 0;
    double value = 0.0;
    int calls = 0;
    while (calls++ < 400 && in.take(&panel, 1) && in.take(&value, 8) && in.take(&pass, 1)) {
        sim->named_vars[kVcPanels[panel % kVcPanelCount].trigger_name] = value;
        vc_update(pass & 1 ? AnimationPass::kRefresh : AnimationPass::kStep);
        for (const VcPanel& p : kVcPanels) {
            const double left = sim->named_vars[p.trigger_name];
            FUZZ_CHECK(left == 0.0 || (left > -1.0 && left < 1.0));
        }
        for (int s = 0; s < 2; ++s) {
            FUZZ_CHECK(g_vc_window_pos[s] >= 0.0 && g_vc_window_pos[s] <= 50.0);
            FUZZ_CHECK(g_vc_window_pin[s] >= 0.0 && g_vc_window_pin[s] <= 10.0);
            FUZZ_CHECK(g_vc_seat_pos[s] >= 0.0 && g_vc_seat_pos[s] <= 100.0);
            FUZZ_CHECK(g_vc_seat_lever[s] >= 0.0 && g_vc_seat_lever[s] <= 100.0);
        }
        for (int i = 0; i < 4; ++i) FUZZ_CHECK(g_reading_light_switch[i] >= 0 && g_reading_light_switch[i] <= 4);
    }
    fuzz::end_module_input();
    return 0;
}
