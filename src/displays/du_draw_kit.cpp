/*
 * Draws frame-coordinate shapes for one half of a unit: each drawing method adds x0 to its x
 * values, and the world transform scales the result to the unit's pixels. Colours are named by
 * palette entry and resolved through a copy taken at construction, so a kit's colours stay
 * constant while it lives. Pens, brushes and fonts come from small tables searched before anything
 * is created.
 */
#include "displays/du_draw_kit.h"

#include <cmath>

#include "displays/display_unit.h"
#include "displays/du_fonts.h"
#include "displays/du_frame_renderer.h"
#include "displays/du_surface_state.h"

namespace gfx = plat::gfx;

DuDrawKit::DuDrawKit(gfx::Graphics graphics, int32_t unit, int32_t half)
    : g(graphics), x0(half == 1 ? 350.0f : 0.0f) {
    const DisplayUnit& du = g_display_units[unit];
    for (int i = 0; i < kPaletteSize; ++i) palette_[i] = du_palette_argb(du.palette[i]);
    // Each axis has its own factor: a 1400 x 1050 unit gets 2 and 2, which puts the right half's
    // origin at pixel 700.
    sx_ = float(g_du_width[unit]) / 700.0f;
    sy_ = float(g_du_height[unit]) / 525.0f;
    rescale();
}

// Uses g for the last time, so the kit must be destroyed before its graphics object is deleted.
// Pens, brushes and fonts taken from its tables end here too.
DuDrawKit::~DuDrawKit() {
    for (int i = 0; i < pen_count_; ++i) gfx::pen_delete(pens_[i].pen);
    for (gfx::Brush b : brushes_)
        if (b) gfx::brush_delete(b);
    for (int i = 0; i < font_count_; ++i) gdip_font_free(fonts_[i].font);
    gfx::reset_transform(g);
}

// An entry outside 0..19 falls back to entry 0.
uint32_t DuDrawKit::colour(int32_t entry) const { return palette_[entry >= 0 && entry < 20 ? entry : 0]; }

gfx::Pen DuDrawKit::pen(int32_t entry, float width) {
    for (int i = 0; i < pen_count_; ++i)
        if (pens_[i].entry == entry && pens_[i].width == width) return pens_[i].pen;
    gfx::Pen p = gfx::pen_create(colour(entry), width);
    if (pen_count_ < kMaxPens) pens_[pen_count_++] = {entry, width, p};
    return p;   // the table is sized for every pen the renderers use
}

gfx::Brush DuDrawKit::brush(int32_t entry) {
    // The entry is corrected before it indexes brushes_, with the same fallback as colour().
    if (entry < 0 || entry >= 20) entry = 0;
    if (!brushes_[entry]) brushes_[entry] = gfx::brush_solid(colour(entry));
    return brushes_[entry];
}

gfx::Font DuDrawKit::font(float em) {
    for (int i = 0; i < font_count_; ++i)
        if (fonts_[i].em == em) return fonts_[i].font;
    gfx::Font f = du_font_create(kFontDu, em);
    if (font_count_ < kMaxFonts) fonts_[font_count_++] = {em, f};
    return f;
}

void DuDrawKit::rescale() {
    // Scaling multiplies onto the current transform; without the reset a factor of 2 would become
    // 4 on the second call.
    gfx::reset_transform(g);
    gfx::scale_transform(g, sx_, sy_);
}

void DuDrawKit::line(int32_t entry, float x1, float y1, float x2, float y2, float width) {
    gfx::draw_line(g, pen(entry, width), x0 + x1, y1, x0 + x2, y2);
}
void DuDrawKit::rect(int32_t entry, float x, float y, float w, float h, float width) {
    gfx::draw_rectangle(g, pen(entry, width), x0 + x, y, w, h);
}
void DuDrawKit::fill_rect(int32_t entry, float x, float y, float w, float h) {
    gfx::fill_rectangle(g, brush(entry), x0 + x, y, w, h);
}
void DuDrawKit::polygon(int32_t entry, const gfx::PointF* p, int32_t n) {
    // The points are copied to add the half's origin, and those after the eighth are dropped.
    gfx::PointF q[8];
    if (n > 8) n = 8;
    for (int i = 0; i < n; ++i) q[i] = {x0 + p[i].x, p[i].y};
    gfx::fill_polygon(g, brush(entry), q, n);
}
void DuDrawKit::text(const char* s, float em, float x, float y, int32_t align, int32_t entry) {
    gfx::draw_string(g, s, font(em), x0 + x, y, align, brush(entry));
}

void DuDrawKit::titled_frame(int32_t entry, float left, float top, float right, float bottom, float r,
                             float gap_left, float gap_right) {
    // Runs clockwise from the gap's right end to its left end. GDI+ joins consecutive pieces with
    // straight lines, which supply the right, bottom and left sides; the path is never closed, so
    // the gap stays open. Arcs take a bounding box, hence d = 2r.
    const float l = x0 + left, rt = x0 + right, d = 2 * r;
    gfx::Path p = gfx::path_create();
    gfx::path_add_line(p, x0 + gap_right, top, rt - r, top);
    gfx::path_add_arc(p, rt - d, top, d, d, 270, 90);
    gfx::path_add_arc(p, rt - d, bottom - d, d, d, 0, 90);
    gfx::path_add_arc(p, l, bottom - d, d, d, 90, 90);
    gfx::path_add_arc(p, l, top, d, d, 180, 90);
    gfx::path_add_line(p, l + r, top, x0 + gap_left, top);
    gfx::draw_path(g, pen(entry), p);
    gfx::path_delete(p);
}

gfx::PointF dial_point(float cx, float cy, float radius, double angle_deg) {
    // Screen y grows downwards, so the cosine is subtracted: about (100, 100) with radius 50, 0
    // degrees gives (100, 50) and 90 gives (150, 100).
    const double a = angle_deg * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(cx + radius * std::sin(a)), static_cast<float>(cy - radius * std::cos(a))};
}
