/*
 * Makes a font from the installed CDU family, trying the generic sans-serif when that family is
 * absent and again when no font comes of it.
 */
#include "displays/cdu_font.h"

namespace {

// Takes over `family` and deletes it, so each try needs a family looked up afresh.
plat::gfx::Font font_of(plat::gfx::FontFamily family, float em_pixels) {
    plat::gfx::Font font = plat::gfx::font_create(family, em_pixels);
    plat::gfx::font_family_delete(family);   // the font keeps what it needs of the family
    return font;
}

}  // namespace

plat::gfx::Font cdu_font_create(float em_pixels) {
    plat::gfx::FontFamily family = plat::gfx::font_family_installed(kCduFontFamily);
    if (!family) family = plat::gfx::font_family_generic_sans();
    plat::gfx::Font font = font_of(family, em_pixels);
    if (!font) font = font_of(plat::gfx::font_family_generic_sans(), em_pixels);
    return font;
}
