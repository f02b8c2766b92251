// What the graphics lifecycle leaves for everything that draws: whether graphics runs, and the private fonts.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/gfx.h"

extern std::atomic<uint8_t> g_graphics_started;

// The five private font families (CDU, DU, HUD, PFD bold, PFD small); null when the file is missing.
constexpr int kFontFamilyCount = 5;
extern plat::gfx::FontFamily g_font_families[kFontFamilyCount];
