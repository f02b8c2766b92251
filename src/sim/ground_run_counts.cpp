#include "sim/ground_run_counts.h"

#include <cstdint>

#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

void module_note_start_position() {
    refresh_token(g_tok_on_ground);
    if (g_tok_on_ground.value.n == 0.0) g_started_airborne = 1;
}

// The counters run on the ground only and start again at each touchdown: the autothrottle's rules tell an
// engine just started, or a touchdown two seconds ago, from a long run by them, and its landing retard,
// set in the air, would otherwise end in the next frame. The flight flag sees the counts the take-off run
// left, in the first frame in the air.
void engine_run_counters_count() {
    constexpr int32_t kRunningTokens[2] = {kTokEngine1Running, kTokEngine2Running};
    const bool airborne = tok(kTokOnGround) == 0.0;
    if (airborne && g_engine_run_counter[0] > 10 && g_engine_run_counter[1] > 10) g_flight_flag = 1;
    for (int e = 0; e < 2; ++e) {
        int32_t& n = g_engine_run_counter[e];
        n = tok(kRunningTokens[e]) != 0.0 && !airborne ? (n < INT32_MAX ? n + 1 : n) : 0;
    }
}
