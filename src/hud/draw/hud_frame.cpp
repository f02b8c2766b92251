/*
 * Supplies what the head-up drawing parts share: pens, a brush, cached fonts, anchored text, the
 * design transform and the pitch scale. A part builds its tools, draws with the text helpers, and
 * its resources go when the tools are destroyed. Pitch placement and the choice of ladder lines
 * read the same declutter and compression flags, so a change to one scale must be matched in the
 * other.
 */
#include "hud/draw/hud_frame.h"

#include <cstdarg>
#include <cstdio>

#include "displays/du_fonts.h"
#include "hud/hgs_data.h"
#include "hud/hgs_flags.h"

namespace {

constexpr int32_t kFontSizes[4] = {14, 16, 18, 22};

plat::gfx::Pen dashed_pen(float on, float off) {
    plat::gfx::Pen pen = plat::gfx::pen_create(kHudGreen, kHudPenWidth);
    const float dashes[2] = {on, off};
    plat::gfx::pen_set_dash(pen, dashes, 2);
    return pen;
}

plat::gfx::Align align_of(HudAnchor anchor) {
    switch (anchor) {
    case HudAnchor::LeftMiddle: return plat::gfx::kAlignLeftMiddle;
    case HudAnchor::RightMiddle: return plat::gfx::kAlignRightMiddle;
    case HudAnchor::CentreMiddle: return plat::gfx::kAlignCentre;
    case HudAnchor::CentreBottom: return plat::gfx::kAlignCentreBottom;
    case HudAnchor::CentreTop: return plat::gfx::kAlignCentreTop;
    }
    // Reached only by a value outside the enumeration, which is then centred.
    return plat::gfx::kAlignCentre;
}

// A multiple by truncating division, as the ladder's tables count it.
bool multiple_of(int32_t d, int32_t n) { return d / n * n == d; }

}  // namespace

HudTools::HudTools()
    : pen(plat::gfx::pen_create(kHudGreen, kHudPenWidth)),
      pen_heavy(plat::gfx::pen_create(kHudGreen, 3.75f)),
      pen_dashed(dashed_pen(5.0f, 7.0f)),
      pen_dotted(dashed_pen(1.5f, 1.5f)),
      pen_fine_dotted(dashed_pen(1.0f, 1.0f)),
      brush(plat::gfx::brush_solid(kHudGreen)) {}

HudTools::~HudTools() {
    for (plat::gfx::Pen p : {pen, pen_heavy, pen_dashed, pen_dotted, pen_fine_dotted}) plat::gfx::pen_delete(p);
    plat::gfx::brush_delete(brush);
    for (plat::gfx::Font f : fonts_) gdip_font_free(f);
}

// The search stops at the last slot whether or not it matched, so the size is tested again: 20
// ends at slot 3, fails and takes slot 0. The tools keep ownership of the returned font, and
// callers must not free it.
plat::gfx::Font HudTools::font(int32_t size) {
    int i = 0;
    while (i < 3 && kFontSizes[i] != size) ++i;
    if (kFontSizes[i] != size) i = 0;
    if (!fonts_[i]) fonts_[i] = hud_font_create(float(kFontSizes[i]));
    return fonts_[i];
}

plat::gfx::Font hud_font_create(float size) { return du_font_create(kFontHud, size); }

void hud_draw_text(plat::gfx::Graphics g, plat::gfx::Brush brush, const char* text, plat::gfx::Font font,
                   HudAnchor anchor, float x, float y) {
    plat::gfx::draw_string(g, text, font, x, y, align_of(anchor), brush);
}

void hud_draw_textf(plat::gfx::Graphics g, plat::gfx::Brush brush, plat::gfx::Font font, HudAnchor anchor,
                    float x, float y, const char* format, ...) {
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    hud_draw_text(g, brush, text, font, anchor, x, y);
}

void hud_design_transform(plat::gfx::Graphics g, int32_t w, int32_t h) {
    // Scaling multiplies the current transform, so without this reset repeated calls would shrink
    // or grow the picture. An element of 400 x 300 gives 0.5 both ways.
    plat::gfx::reset_transform(g);
    plat::gfx::scale_transform(g, float(w) / kHudDesignWidth, float(h) / kHudDesignHeight);
    plat::gfx::reset_clip(g);
}

double hud_pitch_to_y(double pitch) {
    if (!g_hgs_declutter) {
        const double p = g_hgs.pitch_deg;
        // The factor follows the aircraft's own pitch, not the argument. Beyond 2 up or 12.5 down
        // it holds that pitch at a fixed distance: at 10 degrees k is 0.2, so 10 lands where 2
        // would unscaled.
        const double k = p > 2.0 ? 2.0 / p : p < -12.5 ? -12.5 / p : 1.0;
        return pitch / 5.0 * g_hgs.pitch_scale * k;
    }
    if (!g_hgs_pitch_compressed) return pitch / 10.0 * 75.0;
    // The compressed pieces meet at 75 and -75, so the scale has no jump: 20 gives 75, 30 gives
    // 150, -40 gives -75 and -50 gives -150.
    if (pitch >= 20.0) return (pitch - 20.0) / 10.0 * 75.0 + 75.0;
    if (pitch >= 0.0) return pitch / 20.0 * 75.0;
    if (pitch >= -40.0) return pitch / 40.0 * 75.0;
    return (pitch + 40.0) / 10.0 * 75.0 - 75.0;
}

int32_t hud_pitch_line_shown(int32_t d) {
    if (d == 0) return 0;   // the horizon is drawn there
    // In the second case the fives add only -5, since -10 is already a ten and 0 has returned
    // above.
    bool shown;
    if (!g_hgs_declutter && !g_hgs_pitch_compressed)
        shown = (multiple_of(d, 5) && d >= -30 && d <= 20) || multiple_of(d, 10);
    else if (!g_hgs_declutter)
        shown = multiple_of(d, 10) ||
                (multiple_of(d, 5) && d >= -12.5 && d <= 2 && g_hgs_pitch_compression <= 0.5f);
    else if (!g_hgs_pitch_compressed)
        shown = multiple_of(d, 10);
    else
        shown = d == -40 || (multiple_of(d, 10) && (d >= 20 || d < -40));
    return shown ? 1 : 0;
}

void draw_hud_accel_caret(plat::gfx::Graphics g, plat::gfx::Pen pen, plat::gfx::Brush brush,
                          plat::gfx::Font font, HudAnchor anchor, float x, float y) {
    // 20 design units per ft/s^2 of acceleration, up the scale.
    const float yc = y - 20.0f * g_hgs.accel_ftps2;
    plat::gfx::draw_line(g, pen, x - 70.0f, yc - 7.0f, x - 54.0f, yc);
    plat::gfx::draw_line(g, pen, x - 70.0f, yc + 7.0f, x - 54.0f, yc);
    if (!g_hgs_decel_scale_shown) return;
    struct Tick {
        float d;
        const char* label;
    };
    // Offsets use the caret's 20 units per ft/s^2, so tick 1 stands at a deceleration of 4. MAX
    // moves from 12 to 14 above 80 knots, which is why the table is built on each call.
    const Tick ticks[4] = {{80.0f, "1"}, {100.0f, "2"}, {144.0f, "3"},
                           {g_hgs.ground_speed_kt > 80.0f ? 280.0f : 240.0f, "MAX"}};
    for (const Tick& t : ticks) {
        plat::gfx::draw_line(g, pen, x - 46.0f, y + t.d, x - 42.0f, y + t.d);
        plat::gfx::draw_line(g, pen, x - 46.0f, y + t.d - 5.0f, x - 46.0f, y + t.d + 5.0f);
        hud_draw_text(g, brush, t.label, font, anchor, x - 42.0f, y + t.d);
    }
}
