// The chart view (page 13): the chart's layer, redrawn only when something changed and copied onto the screen at
// every draw, under its header and status bands.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "efb/apps/charts/chart_index.h"
#include "efb/apps/charts/chart_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_docs.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// The middle of the screen, about which the chart turns; 295.5 is half of the 591-unit height.
constexpr float kCentreX = 223.5f, kCentreY = 295.5f;
constexpr double kBandHeight = 60.0;
constexpr double kViewHeight = kEfbScreenHeight - 2.0 * kBandHeight;   // between the bands: 471
constexpr int32_t kIdClipToggle = 294, kIdMenu = 295, kIdExitPreview = 296, kIdNight = 297, kIdRotate = 298,
                  kIdResetZoom = 299, kIdChartClip = 300, kIdCycle = 301, kIdQuickUse = 302;
constexpr float kToggleX = 2, kToggleY = 540, kToggleW = 100, kToggleH = 43;

// Indexed by category, so the order must follow ChartCategory; the category for all charts has no
// entry.
constexpr const char* kStatus[] = {"%s AIRPORT CHARTS", "%s DEPARTURE CHARTS", "%s ARRIVAL CHARTS",
                                   "%s APPROACH CHARTS", "%s AIRSPACE CHARTS"};

// Finds the "index / count" figures of the header. The index grows with each listed record up to
// and including the viewed one, while the count needs the whole list, so the loop runs on after
// the match. With records listed, not listed, listed, listed and the third in view, the result is
// 2 / 3.
void view_counts(EfbUnit& u, int32_t slot) {
    int32_t count = 0, index = 0;
    bool found = false;
    for (const ChartRecord* c = u.chart_lists[slot]; c; c = c->next) {
        const bool listed = u.chart_clip_edit ? u.chart_type == kChartCategoryAll || c->category == u.chart_type
                                              : c->in_clip != 0;
        count += listed;
        if (!found) {
            index += listed;
            found = c->number == u.chart_view_number;
        }
    }
    u.chart_view_count = count;
    u.chart_view_index = index;
}

void clip_toggle(const ChartTools& t, ChartRecord* r) {
    EfbUnit& u = *t.u;
    u.button_state[kIdClipToggle] = kStateUsable;
    chart_face(t, kIdClipToggle, kToggleX, kToggleY, kToggleW, kToggleH, true);
    // The label follows the record's clip_mark: a record not yet marked offers to be added.
    const bool add = r && !r->clip_mark;
    chart_text(t, add ? "ADD TO" : "REMOVE", t.font18, 5, 553, kChartLeft, t.white);
    chart_text(t, add ? "CLIP" : "FROM CLIP", t.font18, 5, 572, kChartLeft, t.white);
    // The toggle's record is stored when the toggle is drawn; chart_draw_view clears it in the
    // modes that have no toggle.
    u.chart_current = r;
    if (chart_pointer_in(u, kToggleX, kToggleY, kToggleW, kToggleH)) {
        u.hot_button_draw = kIdClipToggle;
        gfx::draw_rectangle(t.g, t.white_pen, kToggleX, kToggleY, kToggleW, kToggleH);
    }
}

}  // namespace

double chart_fit_zoom(double w, double h, int32_t rotation) {
    // Written as a negated test so that a size that is not a number is refused along with zero and
    // negative ones. The result 0 means there is no fit.
    if (!(w > 0.0) || !(h > 0.0)) return 0.0;
    // Any angle but 0 and 180 counts as a quarter turn. A picture 942 high is held to 471 / 942 =
    // 0.5 when upright; turned, it is its width that is measured against 471.
    const bool upright = rotation == 0 || rotation == 180;
    // Turned a quarter, the picture's height runs across the screen: a landscape chart is held by its width
    // against the view's height as well, not by its height alone.
    return upright ? std::min(kEfbScreenWidth / w, kViewHeight / h) : std::min(kEfbScreenWidth / h, kViewHeight / w);
}

void efb_draw_chart_image(EfbUnit* unit, ChartRecord* record, gfx::Image image) {
    // Without the redraw mark the layer already holds the wanted picture, and nothing is done.
    if (!unit || !record || !image || !unit->chart_surface.dc || !unit->chart_redraw) return;
    EfbUnit& u = *unit;
    gfx::Graphics g = gfx::graphics_from_dc(u.chart_surface.dc);
    // This return leaves the redraw mark set, so the next draw tries again.
    if (!g) return;
    gfx::graphics_clear(g, efb_colour_argb(u, kEfbBackground));
    // The scale lets the rest work in screen units whatever the surface's pixel size. The pair of
    // translations around the rotation makes the chart turn about the screen's centre rather than
    // its corner.
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    gfx::translate_transform(g, kCentreX, kCentreY);
    gfx::rotate_transform(g, float(u.chart_rotation));
    gfx::translate_transform(g, -kCentreX, -kCentreY);
    EfbSourceRect src;
    // Zoom and pan choose the part of the picture that fills the screen. When no part results, the
    // layer keeps the cleared background and still counts as drawn.
    if (efb_image_source_rect(gfx::image_width(image), gfx::image_height(image), record->zoom, record->pan_x,
                              record->pan_y, u.chart_rotation, &src))
        gfx::draw_image_part(g, image, 0, 0, float(kEfbScreenWidth), float(kEfbScreenHeight), float(src.x),
                             float(src.y), float(src.width), float(src.height),
                             float(efb_chart_alpha(u.brightness, !u.chart_night)));
    gfx::graphics_delete(g);
    u.chart_redraw = 0;
}

// Finds the viewed record and its picture, refreshes the layer if needed, copies it to the screen
// and lays the bands, texts and buttons over it. The record and picture are then left in the unit
// for use outside the draw.
void chart_draw_view(const ChartTools& t) {
    EfbUnit& u = *t.u;
    const int32_t slot = u.chart_view_slot;
    // With no chart to view, the three pointers are cleared so that none is left from an earlier
    // chart; no text or button is drawn.
    if (slot < 0 || slot >= kEfbChartSlots || u.chart_view_number < 0) {
        u.chart_image = nullptr;
        u.chart_view = nullptr;
        u.chart_current = nullptr;
        return;
    }
    ChartRecord* r = chart_by_order(u, slot, u.chart_view_number);
    gfx::Image image = chart_record_picture(r, u.chart_night != 0);
    if (r && image) {
        // A chart outside the clip is opened at zoom 0: it is fitted as one entering the clip is.
        if (!(r->zoom > 0.0)) {
            // Giving both zooms the same value also marks the chart as unzoomed, which keeps the
            // reset button disabled until the zoom changes.
            r->zoom = r->fit_zoom = chart_fit_zoom(gfx::image_width(image), gfx::image_height(image), u.chart_rotation);
            r->pan_x = r->pan_y = 0.0;
            u.chart_redraw = 1;
        }
        // The brightness is part of the alpha the layer was drawn with, so a change makes the
        // layer out of date.
        if (u.chart_drawn_brightness != u.brightness) {
            u.chart_redraw = 1;
            u.chart_drawn_brightness = u.brightness;
        }
        if (u.chart_redraw) efb_draw_chart_image(&u, r, image);
        // The copy covers the whole screen, chart parts behind the bands included, so the bands
        // must be filled after it and the texts after them.
        if (u.back_surface.dc && u.chart_surface.dc)
            gfx::bit_blt(u.back_surface.dc, 0, 0, u.screen_width, u.screen_height, u.chart_surface.dc, 0, 0);
        gfx::fill_rectangle(t.g, t.background, 0, 0, float(kEfbScreenWidth), float(kBandHeight));
        gfx::fill_rectangle(t.g, t.background, 0, float(kEfbScreenHeight - kBandHeight), float(kEfbScreenWidth),
                            float(kBandHeight));
    } else {
        // Keeps the layer marked while there is no picture, so that the first draw with one fills
        // it.
        u.chart_redraw = 1;
    }
    view_counts(u, slot);

    char text[300];
    std::snprintf(text, sizeof text, "%d / %d", u.chart_view_index, u.chart_view_count);
    chart_text(t, text, t.f16, 417, 10, kChartRight, t.white);
    const bool named = r && r->airport[0];
    const char* kind = u.chart_clip_edit ? "PREVIEW CHART" : "CHART";
    if (named)
        std::snprintf(text, sizeof text, "%s (%s)", kind, r->airport);
    else
        std::snprintf(text, sizeof text, "%s", kind);
    chart_text(t, text, t.f16, kCentreX, 10, kChartCentre, t.white);
    if (r) chart_text(t, r->title, t.font18, kCentreX, 30, kChartCentre, t.white);
    if (r && image) {
        // The category is a table index, so it is checked first; one outside the table gets the
        // general wording.
        const bool known = r->category >= 0 && r->category < int32_t(std::size(kStatus));
        std::snprintf(text, sizeof text, known ? kStatus[r->category] : "%s CHARTS", r->airport);
    } else {
        std::snprintf(text, sizeof text, "LOADING CHART...");
    }
    chart_text(t, text, t.font18, kCentreX, 562, kChartCentre, t.white);

    uint8_t* s = u.button_state;
    const bool menu = u.chart_menu_shown != 0;
    const bool list_mode = u.chart_clip_edit || u.chart_list_filtered;
    if (list_mode)
        clip_toggle(t, r);
    else
        u.chart_current = nullptr;
    // The menu's buttons depend on the mode: quick use is left out when the chart was opened from
    // that list, and the preview's exit takes the place of the clip button while the clip is
    // edited.
    if (!u.chart_list_filtered && menu) s[kIdQuickUse] = kStateUsable;
    s[kIdMenu] = kStateUsable;
    if (menu && u.chart_clip_edit) s[kIdExitPreview] = kStateUsable;
    if (menu && !u.chart_clip_edit) s[kIdChartClip] = kStateUsable;
    if (menu) {
        s[kIdNight] = s[kIdRotate] = kStateUsable;
        // An exact comparison is enough, because fitting stores one value in both fields.
        s[kIdResetZoom] = r && r->fit_zoom != r->zoom ? kStateUsable : kStateDisabled;
    }
    // Stepping through the charts needs at least two listed, and is not offered in the two list
    // modes.
    if (!list_mode) s[kIdCycle] = u.chart_view_count > 1 ? kStateUsable : kStateDisabled;
    u.chart_image = image;
    u.chart_view = r;
}
