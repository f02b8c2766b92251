#include "frame/sim_key_events.h"

void handle_sim_key_event(uint32_t, uint32_t, void*) {}
