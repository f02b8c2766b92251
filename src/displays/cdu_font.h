// The CDU screen's font when the private CDU family did not load.
#pragma once

#include "platform/gfx.h"

constexpr const char* kCduFontFamily = "Jexa737VIZ_font 1";

// A regular font of `em_pixels` from the installed family "Jexa737VIZ_font 1", else from the generic
// sans-serif family; null when neither gives a font.
plat::gfx::Font cdu_font_create(float em_pixels);
