// The simulator's side of the SimConnect link and of the IPC offset table.
#pragma once
#include <cstdint>

namespace host {

// Registers both servers; `simconnect_version` is the major version the OPEN reply reports.
void links_start(uint32_t simconnect_version);
void links_stop();

// Queues a system event by its name ("Pause", ...) for the next delivery.
void sc_queue_event(const char* name, uint32_t data);
// Delivers what is due this frame: SimStart once after open, queued events, requested data, Frame.
void sc_deliver_frame();
// The simulation rate as the IPC table has it (x 256 at 0x0C1A).
void sc_set_sim_rate(double rate);
// Puts bytes into the IPC table as the simulator's own offsets hold them (no write is logged).
void ipc_serve(uint32_t offset, const void* bytes, uint32_t size);

}  // namespace host
