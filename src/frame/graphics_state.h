// What the graphics lifecycle leaves for everything that draws: whether graphics runs, and the private fonts.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/gfx.h"

extern std::atomic<uint8_t> g_graphics_started;

// The five private font families (CDU, DU, HUD, PFD bold, PFD small); null when the file is missing.
constexpr int kFontFamilyCount = 5;
extern plat::gfx::FontFamily g_font_families[kFontFamilyCount];
// Held while the families are made, freed or read: a lock of their own, so that the fonts the drawing threads
// make never wait for whoever holds the state lock (a drawing thread holds it through a whole frame).
extern std::mutex g_font_families_mutex;
