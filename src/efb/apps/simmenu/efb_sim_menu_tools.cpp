#include "efb/apps/simmenu/efb_sim_menu_tools.h"

#include "efb/efb_units.h"
#include "base/numeric.h"
#include "links/shared_block_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace gfx = plat::gfx;

namespace {
constexpr float kPenWidth = 2.0f;
constexpr float kTinyPixels = 14.0f, kSmallPixels = 16.0f, kLargePixels = 18.0f;
}  // namespace

EfbSimMenuTools::EfbSimMenuTools(gfx::Graphics g, const EfbUnit& u) : t{} {
    auto colour = [&](int32_t slot) { return efb_colour_argb(u, slot); };
    t.g = g;
    t.white_pen = gfx::pen_create(colour(kEfbWhite), kPenWidth);
    t.cyan_pen = gfx::pen_create(colour(kEfbCyan), kPenWidth);
    t.background_pen = gfx::pen_create(colour(kEfbBackground), kPenWidth);
    t.white = gfx::brush_solid(colour(kEfbWhite));
    t.grey = gfx::brush_solid(colour(kEfbDarkGrey));
    t.cyan = gfx::brush_solid(colour(kEfbCyan));
    t.green = gfx::brush_solid(colour(kEfbGreen));
    t.dark_green = gfx::brush_solid(colour(kEfbDarkGreen));
    t.background = gfx::brush_solid(colour(kEfbBackground));
    t.family = efb_text_family();
    t.font18 = gfx::font_create(t.family, kLargePixels);
    small = gfx::font_create(t.family, kSmallPixels);
    tiny = gfx::font_create(t.family, kTinyPixels);
    grey_pen = gfx::pen_create(colour(kEfbDarkGrey), kPenWidth);
    mid_grey_pen = gfx::pen_create(colour(kEfbGrey), kPenWidth);
    mid_grey = gfx::brush_solid(colour(kEfbGrey));
}

EfbSimMenuTools::~EfbSimMenuTools() {
    for (gfx::Font f : {t.font18, small, tiny}) gfx::font_delete(f);
    for (gfx::Brush b : {t.white, t.grey, t.cyan, t.green, t.dark_green, t.background, mid_grey}) gfx::brush_delete(b);
    for (gfx::Pen p : {t.white_pen, t.cyan_pen, t.background_pen, mid_grey_pen, grey_pen}) gfx::pen_delete(p);
}

const uint8_t* efb_manager_image() { return g_manager_view ? g_manager_image : nullptr; }

bool efb_entry_cursor_shown() {
    constexpr int32_t kBlinkPeriod = 16, kBlinkOn = 8;
    return saturate_to_i32(tok(kTokTick18)) % kBlinkPeriod < kBlinkOn;
}
