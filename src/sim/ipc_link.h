// The IPC link to the simulator's offset table.
#pragma once
#include <cstdint>

#include "sim/sim_state.h"

// Opens the link at start-up; the exchange and traffic use need a simulator version above 8.
void ipc_link_open();
void ipc_link_close();
// Reads the simulation rate into the mirror every update while the exchange is enabled.
void ipc_frame_exchange();
