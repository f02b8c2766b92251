#include "host/flight_model.h"

#include "host/sim_state.h"

namespace host {

void flight_model_init() {
    g_sim.tokens[kTokenTick18] = 0.0;
    g_sim.tokens[kTokenOnGround] = 1.0;
}

void flight_model_step() { g_sim.tokens[kTokenTick18] += 1.0; }

namespace {

// Key events that set one of the simulator's switches, read back through its token.
struct SwitchEvent {
    uint32_t event;
    int32_t token;
};
constexpr SwitchEvent kSwitchEvents[] = {
    {66241, 364},   // master battery
    {66701, 740},   // second electrical master
    {66363, 565},   // generator 1
    {66364, 575},   // generator 2
    {66707, 978},   // APU generator
};

}  // namespace

void flight_model_key_event(uint32_t event_id, uint32_t value) {
    for (const SwitchEvent& s : kSwitchEvents)
        if (s.event == event_id) g_sim.tokens[s.token] = value != 0 ? 1.0 : 0.0;
}

}  // namespace host
