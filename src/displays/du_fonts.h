// The renderers' fonts from the five private families, and their release at the end of a frame.
#pragma once
#include <cstdint>
#include <mutex>

#include "platform/gfx.h"

// Index into the private families (frame/graphics_state.h), and the name each must read back as.
enum DuFontFamily : int32_t { kFontCdu = 0, kFontDu = 1, kFontHud = 2, kFontPfdBold = 3, kFontPfdSmall = 4 };
extern const char* const kDuFontFamilyNames[5];

// A regular font of `em_pixels` (frame units) from the private family when it loaded under its own name;
// otherwise from the generic sans-serif family at the same size (the CDU's family through cdu_font_create).
plat::gfx::Font du_font_create(int32_t family, float em_pixels);
// Held by the graphics lifecycle while it makes or frees the families, and by du_font_create while it reads
// them: a lock of their own, so that the fonts the drawing threads make never wait for whoever holds the state
// lock (the EFB's render thread holds it through a whole frame).
std::unique_lock<std::mutex> du_font_families_lock();
// Deletes a font a renderer made; null is fine.
void gdip_font_free(plat::gfx::Font font);
