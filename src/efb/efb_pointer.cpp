/*
 * Turns mouse events on an EFB unit into changes of its record, working from the page shown and
 * the button id under the pointer. The wheel zooms the map, chart or document, or turns a list
 * page. A drag is measured from the press point, and the views that pan move that point along, so
 * each event adds only its own travel. A left click runs in a fixed order: arm the press, dispatch
 * to the button's handler, update the drop-down lists, then commit the entry being typed. Drawing
 * is not done here; changed charts and documents are only flagged for redraw.
 */
#include "efb/efb_pointer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

#include "base/geodesy.h"
#include "base/numeric.h"
#include "efb/apps/map/efb_map.h"
#include "efb/apps/video/efb_video.h"
#include "efb/apps/charts/chart_clicks.h"
#include "efb/efb_entry.h"
#include "efb/efb_main.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "platform/gauge.h"
#include "state/options.h"

namespace {

enum : int32_t {
    kPageSaveLoad = 26, kPageStyleGeneral = 28, kPageStyleGpws = 33, kPageDocView = 47, kPageDocSearch = 48,
    kPageDocResults = 49, kPageDocView2 = 50, kPageDocView3 = 51, kPageDocView4 = 53,
};

enum : int32_t {
    kButtonRouteListFirst = 479, kButtonRouteListLast = 481, kButtonPanelListFirst = 490, kButtonPanelListLast = 492,
    kSliderScreenRate = 518, kSliderJoystick = 519, kSliderCockpitVolume = 521, kSliderAuralVolume = 522,
    kSliderMiscVolume = 523, kSliderGpws = 617, kButtonScopeFirst = 879, kButtonScopeLast = 881,
    kButtonHitsFirst = 902, kButtonHitsLast = 904, kButtonCalc = 150, kButtonChartList = 245,
};

// The buttons that open each drop-down list, in flag order.
constexpr int32_t kDropdownButtons[kEfbDropdowns] = {83, 114, 125, 131, 137, 140, 144, 196, 652};

// The entry whose commit the contamination dialog holds back.
constexpr int32_t kOverlayStandingWater = 1;

// The wheel multiplies the map range by this one way and divides by it the other, so opposite
// notches cancel inside the limits: 40 goes to 30 and back to 40.
constexpr double kMapZoomStep = 0.75;
constexpr double kZoomStep = 0.025;
constexpr double kMaxZoom = 1.0, kMinZoom = 0.1;
constexpr double kMapPixelsPerRange = 295.5 * 0.9;   // the map's scale: the range lies this far from the centre

// Scroll bars: their top and height in logical units.
constexpr double kRouteListTop = 225.0, kPanelListTop = 440.0, kFileListHeight = 110.0;
constexpr double kScopeListTop = 63.0, kScopeListHeight = 35.5;
constexpr double kHitListTop = 112.5, kHitListHeight = 298.4;

// A slider's full travel in logical units, so one percent is 2.2 units.
constexpr double kSliderWidth = 220.0;
constexpr int32_t kJoystickMin = 200, kJoystickSpan = 1300;
constexpr int32_t kGpwsMin = 50, kGpwsMax = 150;

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool doc_view_page(int32_t page) {
    return page == kPageDocView || page == kPageDocView2 || page == kPageDocView3 || page == kPageDocView4;
}

// Copies bytes because the options lie at a byte offset in a raw block, where alignment is not
// assured. The copy pointer must not be null; the slider functions check it before they call.
void write_option_i32(EfbUnit& u, size_t field, int32_t v) { std::memcpy(u.manager_copy_ptr + kMgrOptions + field, &v, sizeof v); }

// Runs after the scope list has changed page, so that no document keeps a row number from the page
// shown before.
void clear_scope_rows(EfbUnit& u) {
    for (EfbDocument* d = u.doc_list; d; d = d->next) d->scope_row = 0;
}

// The pan follows a zoom change so that the same point stays in view.
void rescale_chart(EfbUnit& u, double z0) {
    // Called with the new zoom already stored and the old one in z0. The caller must have checked
    // chart_zoomable, which rules out both a null chart and a division by zero. Going from 0.5 to
    // 0.525 scales a pan of 100 to 105.
    ChartRecord& c = *u.chart_view;
    if (c.zoom != z0) u.chart_redraw = 1;
    c.pan_x *= c.zoom / z0;
    c.pan_y *= c.zoom / z0;
}

// Stores a clamped pan; true when it changed.
bool store_doc_pan(EfbUnit& u, double x, double y) {
    // The comparison uses the clamped values, so pushing on against the page's edge asks for no
    // redraw.
    doc_clamp_page_pan(u.unit_index, &x, &y);
    if (x == u.doc_pan_x && y == u.doc_pan_y) return false;
    u.doc_pan_x = x;
    u.doc_pan_y = y;
    u.document_redraw = 1;
    return true;
}

// As for the chart, doc_zoom already holds the new value and z0 must be above zero. At a zoom
// limit the two are equal, so the factor is 1.
void rescale_doc(EfbUnit& u, double z0) {
    store_doc_pan(u, u.doc_pan_x, u.doc_pan_y);
    if (u.doc_zoom != z0) u.document_redraw = 1;
    u.doc_pan_x *= u.doc_zoom / z0;
    u.doc_pan_y *= u.doc_zoom / z0;
}

// Both tests guard the divisions by zoom in the drag and rescale functions, so they must come
// before those are reached.
bool chart_zoomable(const EfbUnit& u) { return u.chart_view && u.chart_view->zoom > 0.0; }
bool doc_zoomable(const EfbUnit& u) { return u.doc_state == 2 && u.doc_picture && u.doc_zoom > 0.0; }

// One step through a list's pages: back for the wheel up, on for the wheel down, within 1..pages.
bool step_page(int32_t& page, int32_t pages, bool up) {
    // An empty list (0 pages) never steps. The result tells the caller whether the rows need
    // refreshing: page 1 of 3 goes on to 2 and gives true, but back from 1 gives false.
    if (up ? page <= 1 : page >= pages) return false;
    page += up ? -1 : 1;
    return true;
}

// The page shown decides what a notch does. The lists also need the pointer over their own
// buttons, while the map, chart and document views react wherever it is.
void wheel(EfbUnit& u, bool up) {
    const int32_t hot = u.hot_button;
    switch (u.page_id) {
    case kEfbPageMap:
        u.map_range = up ? std::max(u.map_range * kMapZoomStep, kEfbMapRangeMin)
                         : std::min(u.map_range / kMapZoomStep, kEfbMapRangeMax);
        return;
    case kEfbPageChartView: {
        // A chart not yet fitted (zoom 0 or below) has nothing to scale from.
        if (!chart_zoomable(u)) return;
        ChartRecord& c = *u.chart_view;
        const double z0 = c.zoom;
        // Zooming out stops at the fitted zoom or at 0.1, whichever is larger: with a fit of 0.3,
        // a step down from 0.31 ends at 0.3, not 0.285.
        c.zoom = up ? std::min(z0 + kZoomStep, kMaxZoom) : std::max(std::max(z0 - kZoomStep, c.fit_zoom), kMinZoom);
        rescale_chart(u, z0);
        return;
    }
    case kPageSaveLoad:
        if (in(hot, kButtonRouteListFirst, kButtonRouteListLast)) {
            if (step_page(u.route_list_page, u.route_list_pages, up)) efb_fill_route_list_page(&u);
        } else if (in(hot, kButtonPanelListFirst, kButtonPanelListLast)) {
            if (step_page(u.panel_list_page, u.panel_list_pages, up)) efb_fill_panel_list_page(&u);
        }
        return;
    case kPageDocSearch:
        // The && order matters: the page steps only with the pointer over the list, and the rows
        // are cleared only if it did step.
        if (in(hot, kButtonScopeFirst, kButtonScopeLast) && step_page(u.doc_scope_page, u.doc_scope_pages, up))
            clear_scope_rows(u);
        return;
    case kPageDocResults:
        if (in(hot, kButtonHitsFirst, kButtonHitsLast)) step_page(u.doc_hit_page, u.doc_hit_pages, up);
        return;
    default: break;
    }
    // The four document view pages have no case of their own above, so they arrive here through
    // the default.
    if (doc_view_page(u.page_id) && doc_zoomable(u)) {
        const double z0 = u.doc_zoom;
        u.doc_zoom = up ? std::min(z0 + kZoomStep, kMaxZoom)
                        : std::max(std::max(z0 - kZoomStep, u.doc_fit_page_zoom), kMinZoom);
        rescale_doc(u, z0);
    }
}

// Moves the map centre against the drag, so the ground follows the pointer. Works only with north
// up. Screen y grows downwards, hence the 90 degree shift: a drag to the right gives a bearing of
// -90, which is west.
void drag_map(EfbUnit& u, double dx, double dy) {
    if (!u.map_north_up) return;
    const double bearing = dx == 0.0 ? u.map_heading + (dy < 0.0 ? 180.0 : 0.0)
                                     : std::atan2(dy, dx) * 180.0 / std::numbers::pi - 90.0;
    // Screen distance becomes nautical miles through the range: at range 40, a drag of 100 units
    // is 100 / 265.95 * 40, about 15 nm.
    const double nm = std::hypot(dx, dy) / kMapPixelsPerRange * u.map_range;
    u.map_centre = gc_destination(&u.map_centre, bearing, nm);
    // The press point moves up to the pointer, otherwise the next event would add this distance a
    // second time.
    u.press_x = u.pointer_x;
    u.press_y = u.pointer_y;
}

void drag_chart(EfbUnit& u, double dx, double dy) {
    if (!u.chart_image || !chart_zoomable(u)) return;
    ChartRecord& c = *u.chart_view;
    // The pan is kept in unzoomed units, so the same hand movement counts for more at a small
    // zoom: 10 units at zoom 0.5 add 20.
    const double x = c.pan_x + dx / c.zoom, y = c.pan_y + dy / c.zoom;
    if (x != c.pan_x || y != c.pan_y) u.chart_redraw = 1;
    c.pan_x = x;
    c.pan_y = y;
    u.press_x = u.pointer_x;
    u.press_y = u.pointer_y;
}

// An absolute scroll bar: the page under the pointer, when it differs from the one under the press point.
bool scroll_to(const EfbUnit& u, double top, double height, int32_t pages, int32_t& page) {
    // A result outside 1..pages is refused, which covers the 0 given for an empty list. List drags
    // leave the press point where it was, since the page comes from the pointer's absolute
    // position.
    const int32_t p = efb_scroll_bar_page(u.pointer_y, top, height, pages);
    if (p < 1 || p > pages || p == efb_scroll_bar_page(u.press_y, top, height, pages)) return false;
    page = p;
    return true;
}

void drag_slider(EfbUnit& u, int32_t hot) {
    u.options_changed = 1;
    if (!u.manager_copy_ptr) return;
    const int32_t pct = efb_slider_percent(u.pointer_x, u.slider_left);
    switch (hot) {
    case kSliderScreenRate: write_option_i32(u, offsetof(Options, ScreenFPS), pct); break;
    case kSliderCockpitVolume: write_option_i32(u, offsetof(Options, SoundVolumeCockpitBackground), pct); break;
    case kSliderAuralVolume: write_option_i32(u, offsetof(Options, SoundVolumePanelAural), pct); break;
    case kSliderMiscVolume: write_option_i32(u, offsetof(Options, SoundVolumeMisc), pct); break;
    case kSliderJoystick:
        // Maps 0..100 percent linearly onto 200..1500; 50 percent stores 850.
        write_option_i32(u, offsetof(Options, JoystickSensitivity),
                         saturate_to_i32(pct / 100.0 * kJoystickSpan + kJoystickMin + 0.5));
        break;
    default: break;
    }
}

void drag_gpws_slider(EfbUnit& u) {
    u.options_changed = 1;
    if (!u.manager_copy_ptr) return;
    // Spans 50..150 instead of 0..100: a pointer 112 units from the left end gives 50.9 + 50.5,
    // stored as 101.
    const double v = (u.pointer_x - u.slider_left) / kSliderWidth * 100.0 + kGpwsMin + 0.5;
    // This option is a single byte, unlike the other sliders' 32-bit values. The clamp comes
    // before the cast, so a pointer far off the slider cannot wrap round.
    u.manager_copy_ptr[kMgrOptions + offsetof(Options, GPWS_Sensitivity)] =
        static_cast<uint8_t>(std::clamp(saturate_to_i32(v), kGpwsMin, kGpwsMax));
}

void drag_doc(EfbUnit& u, double dx, double dy) {
    // A zoom of 0 (the page not fitted yet) would send the pan to infinity.
    if (!doc_zoomable(u)) return;
    store_doc_pan(u, dx / u.doc_zoom + u.doc_pan_x, dy / u.doc_zoom + u.doc_pan_y);
    // The press point follows even when the clamp held the pan still, so a drag back from the edge
    // takes effect at once.
    u.press_x = u.pointer_x;
    u.press_y = u.pointer_y;
}

void drag(EfbUnit& u) {
    const double dx = u.pointer_x - u.press_x, dy = u.pointer_y - u.press_y;
    // Travel under one unit on both axes is ignored, but the press point stays, so slow movement
    // adds up until it counts.
    const bool moved = std::fabs(dx) >= 1.0 || std::fabs(dy) >= 1.0;
    const int32_t hot = u.hot_button;
    switch (u.page_id) {
    case kEfbPageMap:
        if (moved) drag_map(u, dx, dy);
        return;
    case kEfbPageChartView:
        if (moved) drag_chart(u, dx, dy);
        return;
    case kPageSaveLoad:
        if (!moved) return;
        if (in(hot, kButtonRouteListFirst, kButtonRouteListLast)) {
            if (scroll_to(u, kRouteListTop, kFileListHeight, u.route_list_pages, u.route_list_page))
                efb_fill_route_list_page(&u);
        } else if (in(hot, kButtonPanelListFirst, kButtonPanelListLast)) {
            if (scroll_to(u, kPanelListTop, kFileListHeight, u.panel_list_pages, u.panel_list_page))
                efb_fill_panel_list_page(&u);
        }
        return;
    case kPageStyleGeneral:
        // No test of moved here: a slider takes its value from the pointer's absolute position, so
        // even a tiny drag may set it.
        if (hot == kSliderScreenRate || hot == kSliderJoystick || in(hot, kSliderCockpitVolume, kSliderMiscVolume))
            drag_slider(u, hot);
        return;
    case kPageStyleGpws:
        if (hot == kSliderGpws) drag_gpws_slider(u);
        return;
    case kPageDocSearch:
        if (moved && in(hot, kButtonScopeFirst, kButtonScopeLast) &&
            scroll_to(u, kScopeListTop, kScopeListHeight, u.doc_scope_pages, u.doc_scope_page))
            clear_scope_rows(u);
        return;
    case kPageDocResults:
        if (moved && in(hot, kButtonHitsFirst, kButtonHitsLast))
            scroll_to(u, kHitListTop, kHitListHeight, u.doc_hit_pages, u.doc_hit_page);
        return;
    default: break;
    }
    if (doc_view_page(u.page_id) && moved) drag_doc(u, dx, dy);
}

// Hands the button to one handler by its number. The order decides: the entry code may take the
// click and end it, and a chart control wins over the ranges tested after it.
void dispatch(EfbUnit& u, int32_t hot, EfbClickOutcome* out) {
    if (efb_entry_button(&u, hot, out)) return;
    // Sees every button the entry code did not take, in addition to the handler chosen below.
    efb_map_click(u.unit_index, hot);
    if (hot == 0 || in(hot, 795, 925)) efb_click_documents(&u, hot, out);
    else if (in(hot, 18, 62)) efb_click_keyboard(&u, hot, out);
    else if (efb_chart_control(u, hot)) efb_click_charts(&u, hot, out);
    else if (in(hot, 1, 17) || in(hot, 63, 333)) efb_click_app_buttons(&u, hot, out);
    else if (in(hot, 792, 794)) efb_click_video_buttons(&u, hot);
    else if (in(hot, 511, 679) || hot == 686 || hot == 687) efb_click_panel_style(&u, hot, out);
    else efb_click_sim_menu(&u, hot, out);   // 334..510, 680..685, 688..791
}

void left_click(EfbUnit& u) {
    const int32_t hot = u.hot_button;
    u.pressed_button = hot;
    // The renderer's id is trusted for nothing: one outside the button table indexes nothing.
    const bool button = hot >= 0 && hot < kEfbButtonCount;
    EfbClickOutcome outcome;
    if (button) {
        // Armed before the dispatch, so a handler that changes the count has the last word.
        u.press_count[hot] = hot == kButtonCalc || hot == kButtonChartList ? kEfbLongPressFrames : kEfbPressFrames;
        dispatch(u, hot, &outcome);
    }
    const int32_t opened = button ? efb_dropdown_of(hot) : 0;
    // Runs after the dispatch, so handlers still see which lists were open. The clicked list
    // toggles and the others close; a button that opens none gives 0, which matches no k + 1 and
    // closes them all.
    for (int32_t k = 0; k < kEfbDropdowns; ++k) u.dropdown_open[k] = k + 1 == opened ? !u.dropdown_open[k] : 0;
    if (!outcome.commit) return;
    if (u.keyboard_flag && u.pointer_y > u.keyboard_top) return;   // on the keyboard: typing goes on
    // The entry stays open with its field and keyboard untouched while this dialog is up.
    if (u.overlay_id == kOverlayStandingWater) return;
    // The commit comes before entry_field is cleared, because the call receives nothing but the
    // unit. The keyboard then closes whether or not the value was accepted.
    const int32_t r = efb_text_entry(&u);
    u.entry_field = 0;
    u.keyboard_flag = 0;
    // Whatever field was rejected, its message shows.
    if (r != 0) u.message_id = r;
}

}  // namespace

// Applies the movement without the one-unit threshold of a mouse drag and does nothing on other
// pages. The view functions also move the press point to the pointer.
void efb_drag_view(EfbUnit* unit, double dx, double dy) {
    if (!unit) return;
    if (unit->page_id == kEfbPageMap)
        drag_map(*unit, dx, dy);
    else if (unit->page_id == kEfbPageChartView)
        drag_chart(*unit, dx, dy);
    else if (doc_view_page(unit->page_id))
        drag_doc(*unit, dx, dy);
}

int32_t efb_scroll_bar_page(double y, double top, double height, int32_t pages) {
    // Written as a negation so that a NaN height is refused too.
    if (pages < 1 || !(height > 0.0)) return 0;
    // Rounds to the nearest page mark, so the result can lie outside 1..pages and the caller must
    // check it. With 5 pages on a height of 110, a pointer 80 below the top gives 80 / 22 + 0.5 =
    // 4.1, page 4.
    return saturate_to_i32((y - top) / (height / pages) + 0.5);
}

int32_t efb_slider_percent(double pointer_x, double left) {
    // A pointer beyond either end gives 0 or 100; 101 units from the left end give 46.
    return std::clamp(saturate_to_i32((pointer_x - left) / kSliderWidth * 100.0 + 0.5), 0, 100);
}

int32_t efb_dropdown_of(int32_t button) {
    // The result is one above the index in the flag array: button 83 gives 1 and 652 gives 9.
    for (int32_t k = 0; k < kEfbDropdowns; ++k)
        if (kDropdownButtons[k] == button) return k + 1;
    return 0;
}

void efb_handle_click(int32_t unit, int32_t, int32_t flags) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    const uint32_t f = static_cast<uint32_t>(flags);
    // One event does one thing: if several flags are set, the wheel comes before a drag and a drag
    // before a click.
    if (f & plat::kMouseWheelUp) wheel(u, true);
    else if (f & plat::kMouseWheelDown) wheel(u, false);
    else if (f & plat::kMouseLeftDrag) drag(u);
    else if (f & plat::kMouseLeftSingle) left_click(u);
}
