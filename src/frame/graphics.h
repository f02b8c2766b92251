// Graphics lifecycle: started at pre-initialise, stopped at disconnect.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> g_graphics_started;

int32_t start_graphics();
void stop_graphics();
// The System gauge's disconnect service: drawing threads stopped, surfaces handed back, graphics stopped.
void graphics_disconnect();
// Stops and joins every drawing thread (module shutdown, which may come without a disconnect).
void graphics_join_threads();
