// Sound start: the DirectSound device, the cockpit sound table and the volumes, on a thread of its own.
#pragma once
#include <cstdint>

uint32_t sound_start_thread(void* arg);
