/*
 * Builds the drawing tools for one PFD call from fixed tables and the copied inputs, and frees
 * them when the call ends. The constructor places the origin and centre, makes each pen, brush and
 * font, and sets the scale; the drawing methods then look their tool up by enum value. Code that
 * moves or turns the transform has to call rescale() before the next element.
 */
#include "displays/pfd/pfd_kit.h"

#include <algorithm>

#include "displays/display_unit.h"
#include "displays/du_fonts.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"
#include "displays/pfd/pfd_inputs.h"

namespace gfx = plat::gfx;

// In format 2 the right half starts at 235, leaving room for the information panel. In format 3
// the origins are 350 apart and 75 down, which leaves the strip above. For other formats the
// outputs are left untouched, so the kit keeps its origin of 0, 0.
bool pfd_origin(int32_t format, int32_t half, float* x0, float* y0) {
    if (format == 2) {
        *x0 = half == 1 ? 235.0f : 0.0f;
        *y0 = 0.0f;
        return true;
    }
    if (format == 3) {
        *x0 = half == 1 ? 266.0f : -84.0f;
        *y0 = 75.0f;
        return true;
    }
    return false;
}

namespace {

struct PenStyle {
    int32_t entry;
    float width;
    bool dashed;
};
// One row for each PfdPen, in the order of the enum: palette entry, width, dashed. A pen added to
// the enum needs its row at the same position.
constexpr PenStyle kPens[kPfdPenCount] = {
    {1, 1.75f, false}, {1, 1.25f, false}, {1, 2.625f, false}, {1, 3.5f, false}, {1, 1.75f, true},
    {2, 1.75f, false}, {2, 1.25f, false}, {2, 3.5f, false}, {9, 1.75f, false}, {3, 1.75f, false},
    {8, 1.75f, false}, {8, 2.625f, false}, {8, 1.75f, true}, {10, 1.75f, false}, {10, 3.5f, false},
    {10, 4.375f, false}, {4, 3.5f, false}, {0, 1.75f, false}, {0, 5.25f, false},
};
// In PfdBrush order. Entry 5 appears twice because the second brush made from it gets half opacity
// in the constructor.
constexpr int32_t kBrushEntries[kPfdBrushCount] = {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10};
struct FontStyle {
    int32_t family;
    float em;
};
constexpr FontStyle kFonts[kPfdFontCount] = {
    {kFontDu, 9.5f}, {kFontDu, 10.8f}, {kFontDu, 12.6f}, {kFontDu, 14.4f}, {kFontDu, 14.4f}, {kFontDu, 16.2f},
    {kFontDu, 17.1f}, {kFontPfdSmall, 14.4f}, {kFontPfdBold, 17.1f},
};

}  // namespace

PfdKit::PfdKit(gfx::Graphics graphics, const PfdInputs& inputs, int32_t u, int32_t f, int32_t half)
    : g(graphics), in(inputs), unit(u), format(f) {
    pfd_origin(format, half, &x0, &y0);
    xc = x0 + 230.0f;
    yc = y0 + 168.0f;
    const DisplayUnit& du = in.g_display_units[unit];
    // The palette colours are made opaque here, whatever their top byte holds.
    for (int i = 0; i < 11; ++i) colours_[i] = du_palette_argb(du.palette[i]) | 0xFF000000u;
    static constexpr float kDash[2] = {5.0f, 5.0f};
    for (int i = 0; i < kPfdPenCount; ++i) {
        pens_[i] = gfx::pen_create(colours_[kPens[i].entry], kPens[i].width);
        if (kPens[i].dashed) gfx::pen_set_dash(pens_[i], kDash, 2);
    }
    for (int i = 0; i < kPfdBrushCount; ++i) {
        uint32_t c = colours_[kBrushEntries[i]];
        if (i == kBrushDarkGreyHalf) c = (c & 0x00FFFFFFu) | 0x80000000u;
        brushes_[i] = gfx::brush_solid(c);
    }
    for (int i = 0; i < kPfdFontCount; ++i) fonts_[i] = du_font_create(kFonts[i].family, kFonts[i].em);
    // Elements draw in a 700 by 525 frame; a unit 1400 pixels wide gets a horizontal scale of 2.
    sx_ = float(in.g_du_width[unit]) / 700.0f;
    sy_ = float(in.g_du_height[unit]) / 525.0f;
    rescale();
}

// The surface outlives the kit, so the clip and the transform are also put back for whoever draws
// on it next.
PfdKit::~PfdKit() {
    for (gfx::Pen p : pens_) gfx::pen_delete(p);
    for (gfx::Brush b : brushes_) gfx::brush_delete(b);
    for (gfx::Font f : fonts_) gdip_font_free(f);
    gfx::reset_clip(g);
    gfx::reset_transform(g);
}

void PfdKit::rescale() {
    gfx::reset_transform(g);
    gfx::scale_transform(g, sx_, sy_);
}

void PfdKit::line(PfdPen p, float x1, float y1, float x2, float y2) { gfx::draw_line(g, pens_[p], x1, y1, x2, y2); }
void PfdKit::lines(PfdPen p, const gfx::PointF* pts, int32_t n) { gfx::draw_lines(g, pens_[p], pts, n); }
void PfdKit::outline(PfdPen p, const gfx::PointF* pts, int32_t n) { gfx::draw_polygon(g, pens_[p], pts, n); }
void PfdKit::fill(PfdBrush b, const gfx::PointF* pts, int32_t n) { gfx::fill_polygon(g, brushes_[b], pts, n); }
void PfdKit::rect(PfdPen p, float x, float y, float w, float h) { gfx::draw_rectangle(g, pens_[p], x, y, w, h); }
void PfdKit::fill_rect(PfdBrush b, float x, float y, float w, float h) {
    gfx::fill_rectangle(g, brushes_[b], x, y, w, h);
}
void PfdKit::text(const char* s, PfdFont f, float x, float y, int32_t align, PfdBrush b) {
    gfx::draw_string(g, s, fonts_[f], x, y, align, brushes_[b]);
}
void PfdKit::flag_box(float x, float y, float w, float h) {
    fill_rect(kBrushBackground, x, y, w, h);
    rect(kPenAmber, x, y, w, h);
}
void PfdKit::clip_polygon(const gfx::PointF* pts, int32_t n) {
    gfx::Path clip = gfx::path_create();
    gfx::path_add_lines(clip, pts, n);
    gfx::path_close_figure(clip);
    gfx::set_clip_path(g, clip);
    gfx::path_delete(clip);
}
void PfdKit::clip_readout_window(const gfx::PointF (&box)[8]) {
    gfx::PointF window[8];
    // A copy is narrowed, so the caller can still draw the full box. The window reaches 14 units
    // above and below the attitude centre at y0 + 168.
    std::copy(box, box + 8, window);
    window[0].y = window[1].y = window[7].y = y0 + 154;
    window[5].y = window[6].y = y0 + 182;
    clip_polygon(window, 8);
}
