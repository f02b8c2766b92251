// The SimConnect link: connection, data definitions, system events and what arrives through them.
#pragma once
#include <cstdint>

#include "platform/simconnect.h"
#include "sim/sim_state.h"

// Opens the link with its definitions and events (start-up).
void simconnect_open_link();
void simconnect_close_link();
void simconnect_dispatch(const plat::sc::Recv* message, uint32_t size, void* context);
// Writes one f64 into the user aircraft through a data definition. The link is the thread's that opened it: a
// write from another thread (a state load) waits for that thread's next update.
void simconnect_set_data(uint32_t define_id, double value);
// Sends the writes other threads left since the last update, in their order.
void simconnect_send_deferred();
// COM 1 or 2 (radio 0, 1), active or standby, tuned to `hz`: the mirror shows it at once, before the
// simulator's data next reports it.
void com_frequency_tune(int32_t radio, bool standby, int32_t hz);
// The localizer's course relative to the heading, in 0..360.
double localizer_relative(double localizer, double heading);
