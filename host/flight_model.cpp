#include "host/flight_model.h"

#include "host/sim_state.h"

namespace host {

void flight_model_init() {
    g_sim.tokens[kTokenTick18] = 0.0;
    g_sim.tokens[kTokenOnGround] = 1.0;
}

void flight_model_step() { g_sim.tokens[kTokenTick18] += 1.0; }

}  // namespace host
