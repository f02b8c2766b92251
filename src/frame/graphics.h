// Graphics lifecycle: started at pre-initialise, stopped at disconnect.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/win.h"

extern std::atomic<uint8_t> g_graphics_started;

// The five private font families (CDU, DU, HUD, PFD bold, PFD small); null when the file is missing.
constexpr int kFontFamilyCount = 5;
extern plat::gfx::FontFamily g_font_families[kFontFamilyCount];

int32_t start_graphics();
void stop_graphics();
// The System gauge's disconnect service: drawing threads stopped, surfaces handed back, graphics stopped.
void graphics_disconnect();
// Stops and joins every drawing thread (module shutdown, which may come without a disconnect).
void graphics_join_threads();
// Joins a thread that may be waiting for the state lock. The caller holds the lock once, as every call of the
// simulator into the module does; it is released for the join and taken again.
void join_releasing_state_lock(plat::Thread thread);
