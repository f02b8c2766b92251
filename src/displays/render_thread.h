// The display render thread.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> g_render_thread_run;

uint32_t display_render_thread(void* arg);
