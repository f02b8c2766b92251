#include "displays/du_fonts.h"
#include "base/load_values.h"

#include <mutex>

#include "displays/cdu_font.h"
#include "frame/graphics_state.h"

const char* const kDuFontFamilyNames[5] = {kCduFontFamily, "Jexa737VIZ_font 3", "737VIZ_HUD_FONT",
                                           "Jexa737VIZ_PFD_W_B", "Jexa737VIZ_PFD_W_S"};

std::mutex g_font_families_mutex;

std::unique_lock<std::mutex> du_font_families_lock() { return std::unique_lock<std::mutex>(g_font_families_mutex); }

plat::gfx::Font du_font_create(int32_t family, float em_pixels) {
    if (family < 0 || family >= kFontFamilyCount) return nullptr;
    plat::gfx::Font font = nullptr;
    {
        // The families go only at graphics stop, after the drawing threads are joined; the lock keeps a
        // restart's new family from being read half made.
        const auto lock = du_font_families_lock();
        const plat::gfx::FontFamily& f = g_font_families[family];
        if (f && plat::gfx::font_family_name(f) == kDuFontFamilyNames[family])
            font = plat::gfx::font_create(f, em_pixels);
    }
    if (font) return font;
    if (family == kFontCdu) return cdu_font_create(em_pixels);
    plat::gfx::FontFamily sans = plat::gfx::font_family_generic_sans();
    font = plat::gfx::font_create(sans, em_pixels);
    plat::gfx::font_family_delete(sans);   // the font keeps what it needs of the family
    return font;
}

void gdip_font_free(plat::gfx::Font font) {
    if (font) plat::gfx::font_delete(font);
}

LOAD_VALUES(g_font_families_mutex)
