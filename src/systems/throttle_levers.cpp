/*
 * Finds the idle and forward stops of a thrust lever and sends the module's own lever position,
 * handing over the echo record with it.
 */
#include "systems/throttle_levers.h"

#include <algorithm>

#include "base/units.h"
#include "perf/engine_model.h"
#include "sim/key_event_ids.h"
#include "sim/key_event_input.h"
#include "sim/sim_mirror.h"
#include "systems/engines.h"
#include "systems/throttle_lever_records.h"

using namespace key_event;

uint32_t throttle_set(int engine) { return engine == 0 ? kThrottle1Set : kThrottle2Set; }

// A negative minimum counts as 0: -0.1 gives an idle stop of 0, while 0.05 stays 0.05.
double throttle_lever_idle(int engine) { return std::max(0.0, g_lever_min_fraction[engine]); }

// Without a maximum of its own the lever stops where the engine gives its rated N1 (95 % without one).
double throttle_lever_max(int engine) {
    if (g_lever_max[engine] > 0) return g_lever_max[engine];
    double target = g_rated_n1_limit[engine] > 0 ? g_rated_n1_limit[engine] : 95.0;
    // The last argument turns kilograms into pounds by division, so 60,000 kg is passed as about
    // 132,277.
    return lever_for_target_n1(target, g_tok_altitude.value.n, g_tok_cas.value.n, tok(kTokStaticPressure),
                               tok(kTokOutsideAirTemp), g_gross_weight_kg / kKgPerPound);
}

void throttle_send_own_lever(int engine, int32_t value) {
    answer_key_event(g_throttle_echo[engine], throttle_set(engine), value);
}
