// The display render thread.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> g_render_thread_run;

uint32_t display_render_thread(void* arg);
// The FMC's path rebuild when one is asked for and the aircraft has counted more than 10 frames: the path
// work under the state lock, then the request cleared; true when it rebuilt.
bool display_path_rebuild_step();
