/*
 * Creates the fonts, pens and brush the simulator menu pages draw with and deletes them when the
 * tools object goes out of scope. It also gives those pages the manager image, or null while there
 * is no view, and the cursor's blink phase.
 */
#include "efb/apps/simmenu/efb_sim_menu_tools.h"

#include "efb/efb_units.h"
#include "base/numeric.h"
#include "links/shared_block_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace gfx = plat::gfx;

namespace {
constexpr float kPenWidth = 2.0f;
constexpr float kTinyPixels = 14.0f, kSmallPixels = 16.0f;
}  // namespace

EfbSimMenuTools::EfbSimMenuTools(gfx::Graphics g, const EfbUnit& u) : t{} {
    t.g = g;
    // Must run before the fonts are created, which use t.family.
    efb_draw_tools_make(t, u);
    small = gfx::font_create(t.family, kSmallPixels);
    tiny = gfx::font_create(t.family, kTinyPixels);
    grey_pen = gfx::pen_create(efb_colour_argb(u, kEfbDarkGrey), kPenWidth);
    mid_grey_pen = gfx::pen_create(efb_colour_argb(u, kEfbGrey), kPenWidth);
    mid_grey = gfx::brush_solid(efb_colour_argb(u, kEfbGrey));
}

EfbSimMenuTools::~EfbSimMenuTools() {
    for (gfx::Font f : {small, tiny}) gfx::font_delete(f);
    gfx::brush_delete(mid_grey);
    for (gfx::Pen p : {mid_grey_pen, grey_pen}) gfx::pen_delete(p);
    efb_draw_tools_release(t);
}

const uint8_t* efb_manager_image() { return g_manager_view ? g_manager_image : nullptr; }

bool efb_entry_cursor_shown() {
    constexpr int32_t kBlinkPeriod = 16, kBlinkOn = 8;
    // Shown for 8 ticks of 16: tick 37 gives 5, shown; 45 gives 13, hidden.
    return saturate_to_i32(tok(kTokTick18)) % kBlinkPeriod < kBlinkOn;
}
