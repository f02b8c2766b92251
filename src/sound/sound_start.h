// Sound start: the DirectSound device, the cockpit sound table and the volumes, on a thread of its own.
#pragma once
#include <cstdint>

#include "sound/sound_state.h"

uint32_t sound_start_thread(void* arg);
// The start thread launched, once per load of the module.
void sound_start_launch();
// Joins the start thread, if one was launched and not yet joined, with the state lock released.
void sound_start_join();
// Called by the scheduler on the main thread every active update: completes each finished load on the main
// thread, because the 100 ms sound timer belongs to the window's thread and the volume options are the main
// thread's records: the timer once, then the volumes.
void sound_start_poll();
// Module shutdown, once the start thread has ended: the table, the engine sounds and the device released.
void sound_shutdown();
