/*
 * Draws the chart application's current page and supplies the drawing pieces its pages share. For
 * one draw, efb_draw_charts picks the renderer by page id, builds a ChartTools from the unit's
 * palette, runs the renderer and releases the tools. While drawing, the pages also write to the
 * unit: chart_hit_box enables buttons and records which one is under the pointer. The list rules
 * at the end decide which records a mode shows and find a record by its number.
 */
#include "efb/apps/charts/chart_tools.h"

#include "efb/apps/charts/chart_index.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// The side the figures' coordinates are laid out for; the list draws its boxes at this size, so
// their scale is 1.
constexpr float kRowSquare = 20.8f;

struct Pt {
    float x, y;
};

// Scales the points by k and moves them to (x, y). A null fill or outline skips that part. The
// buffer holds 12 points and the largest figure here has nine.
void polygon(const ChartTools& t, gfx::Brush fill, gfx::Pen outline, const Pt* pts, int n, float x, float y, float k) {
    gfx::PointF p[12];
    for (int i = 0; i < n && i < 12; ++i) p[i] = gfx::PointF{x + pts[i].x * k, y + pts[i].y * k};
    if (fill) gfx::fill_polygon(t.g, fill, p, n);
    if (outline) gfx::draw_polygon(t.g, outline, p, n);
}

void make_tools(ChartTools& t, gfx::Graphics g, EfbUnit& u) {
    auto c = [&](int32_t slot) { return efb_colour_argb(u, slot); };
    t.g = g;
    t.u = &u;
    // The shared tools must come first: the font below is made from t.family, which is still zero
    // until this call fills it.
    efb_draw_tools_make(t, u);
    t.f16 = gfx::font_create(t.family, 16);
    t.light = gfx::brush_solid(c(kEfbLightGrey));
    // Despite its name this pen takes the palette's background colour, as the pictograms' dark
    // parts do.
    t.black1 = gfx::pen_create(c(kEfbBackground), 1);
    t.white1 = gfx::pen_create(c(kEfbWhite), 1);
    t.grey2 = gfx::pen_create(c(kEfbDarkGrey), 2);
}

// Frees the five tools that make_tools adds and then the shared ones, so the font goes before the
// family it was made from. A tool added to one function needs its line in the other.
void release_tools(ChartTools& t) {
    gfx::font_delete(t.f16);
    gfx::brush_delete(t.light);
    for (gfx::Pen p : {t.black1, t.white1, t.grey2}) gfx::pen_delete(p);
    efb_draw_tools_release(t);
}

}  // namespace

void chart_text(const ChartTools& t, const char* text, gfx::Font font, float x, float y, int32_t align,
                gfx::Brush brush) {
    // Indexed by ChartAlign, so the order must follow that enum. Each anchor is a middle one: y is
    // the text's vertical centre, not its top.
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle, gfx::kAlignCentre, gfx::kAlignRightMiddle};
    // Callers pass idents and names without testing them and rely on an empty text drawing
    // nothing.
    if (!text || !text[0] || align < kChartLeft || align > kChartRight) return;
    gfx::draw_string(t.g, text, font, x, y, kAnchors[align], brush);
}

bool chart_pointer_in(const EfbUnit& u, float x, float y, float w, float h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

// Call it after the box's face, which would otherwise paint over the outline. The button is
// enabled wherever the pointer is; the hot id is set but not cleared here, so where boxes overlap
// the last one drawn wins.
void chart_hit_box(const ChartTools& t, int32_t id, float x, float y, float w, float h) {
    EfbUnit& u = *t.u;
    u.button_state[id] = 1;
    if (!chart_pointer_in(u, x, y, w, h)) return;
    u.hot_button_draw = id;
    gfx::draw_rectangle(t.g, t.white_pen, x, y, w, h);
}

void chart_face(const ChartTools& t, int32_t id, float x, float y, float w, float h, bool may_flash) {
    const EfbUnit& u = *t.u;
    // Both tests are needed: the id must be the button last pressed and its count must still be
    // running.
    const bool flash = may_flash && u.pressed_button == id && u.press_count[id] > 0;
    gfx::fill_rectangle(t.g, flash ? t.dark_green : t.grey, x, y, w, h);
}

void chart_category_box(const ChartTools& t, int32_t category, float x, float y, float side) {
    gfx::fill_rectangle(t.g, t.light, x, y, side, side);
    // The tabs' 26-unit box gives 26 / 20.8 = 1.25, so a 4-unit line becomes 5 wide. A category
    // without a case leaves the plain grey square.
    const float k = side / kRowSquare;
    switch (category) {
    case kChartAirport: {
        // This pen's width depends on the scale, so it cannot be one of the shared tools and is
        // made and deleted within the case.
        gfx::Pen wide = gfx::pen_create(efb_colour_argb(*t.u, kEfbBackground), 4 * k);
        gfx::draw_line(t.g, wide, x + 2.4f * k, y + 1.6f * k, x + 19.2f * k, y + 16.8f * k);
        gfx::draw_line(t.g, wide, x + 0.8f * k, y + 8 * k, x + 19.2f * k, y + 8 * k);
        gfx::pen_delete(wide);
        gfx::draw_line(t.g, t.background_pen, x + 1.6f * k, y + 15.2f * k, x + 9.6f * k, y + 15.2f * k);
        gfx::draw_line(t.g, t.background_pen, x + 5.6f * k, y + 11.2f * k, x + 5.6f * k, y + 19.2f * k);
        for (const Pt d : {Pt{1.6f, 12}, Pt{7.2f, 12}, Pt{1.6f, 16.8f}, Pt{7.2f, 16.8f}})
            gfx::fill_ellipse(t.g, t.background, x + d.x * k, y + d.y * k, 2.4f * k, 2.4f * k);
        break;
    }
    case kChartDeparture: {
        static constexpr Pt p[] = {{18.4f, 17.6f}, {12.8f, 10.4f}, {8, 10.4f}, {8, 15.2f}, {1.6f, 8.8f},
                                   {8, 2.4f},      {8, 7.2f},      {15.2f, 7.2f}, {18.4f, 11.2f}};
        polygon(t, t.background, nullptr, p, 9, x, y, k);
        break;
    }
    case kChartArrival: {
        static constexpr Pt p[] = {{0.8f, 1.6f}, {6.4f, 8.8f}, {11.2f, 8.8f}, {11.2f, 4}, {17.6f, 10.4f},
                                   {11.2f, 16.8f}, {11.2f, 12}, {4, 12}, {0.8f, 8}};
        polygon(t, t.background, nullptr, p, 9, x, y, k);
        break;
    }
    case kChartApproach: {
        // The two triangles share the edge from (4.8, 8) to (19.2, 14.4): the upper is outlined
        // and the lower filled, which reads as a folded dart.
        static constexpr Pt a[] = {{4, 1.6f}, {19.2f, 14.4f}, {4.8f, 8}};
        static constexpr Pt b[] = {{4.8f, 8}, {19.2f, 14.4f}, {1.6f, 12}};
        polygon(t, nullptr, t.black1, a, 3, x, y, k);
        polygon(t, t.background, t.black1, b, 3, x, y, k);
        break;
    }
    case kChartAirspace: {
        static constexpr Pt p[] = {{9.6f, 0}, {19.2f, 9.6f}, {9.6f, 19.2f}, {0, 9.6f}};
        polygon(t, t.background, nullptr, p, 4, x, y, k);
        // The dot and bar are drawn in the square's own grey over the dark diamond, so they look
        // cut out of it and must follow it.
        gfx::fill_ellipse(t.g, t.light, x + 8 * k, y + 2.4f * k, 3.2f * k, 3.2f * k);
        gfx::Pen wide = gfx::pen_create(efb_colour_argb(*t.u, kEfbLightGrey), 4 * k);
        gfx::draw_line(t.g, wide, x + 9.6f * k, y + 6.4f * k, x + 9.6f * k, y + 16 * k);
        gfx::pen_delete(wide);
        break;
    }
    default: break;
    }
}

// The order is the record's number, not its position, so the list is walked until one matches. A
// slot out of range gives null like a number not found.
ChartRecord* chart_by_order(EfbUnit& u, int32_t slot, int32_t order) {
    if (slot < 0 || slot >= kEfbChartSlots) return nullptr;
    for (ChartRecord* c = u.chart_lists[slot]; c; c = c->next)
        if (c->number == order) return c;
    return nullptr;
}

bool chart_by_category(const EfbUnit& u) { return u.chart_clip_edit || u.chart_list_filtered; }

bool chart_listed(const EfbUnit& u, const ChartRecord& c) {
    // The clip list goes by in_clip, whereas the edit rows' check marks show clip_mark.
    if (!chart_by_category(u)) return c.in_clip != 0;
    return u.chart_type == kChartCategoryAll || c.category == u.chart_type;
}

void efb_draw_charts(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    // The renderer is chosen before the tools are made, so a page of another application returns
    // without creating anything. From make_tools on there is one path, which ends in the release.
    void (*page)(const ChartTools&) = nullptr;
    switch (u.page_id) {
    case kChartPageRouteSetup: page = chart_draw_route_setup; break;
    case kEfbPageChartList: page = chart_draw_list; break;
    case kEfbPageChartView: page = chart_draw_view; break;
    case kChartPageUtilities: page = chart_draw_utilities; break;
    case kChartPageNearest: page = chart_draw_nearest; break;
    default: return;
    }
    ChartTools t{};
    make_tools(t, g, u);
    page(t);
    release_tools(t);
}
