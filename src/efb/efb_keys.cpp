/*
 * Handles the bezel keys of the EFB units: a mouse event comes in with a unit number, and the
 * key's function changes that unit's page, zoom, pan or brightness. The event first goes through
 * key_event, which animates the key, clicks and tells a press from a release. Most functions then
 * test awake, so a key still moves and sounds on a dark screen while its function is skipped. The
 * animation counts and pan steps set here are run down by efb_main_update, which shares the same
 * EfbUnit records.
 */
#include "efb/efb_keys.h"

#include <algorithm>
#include <cmath>

#include "base/geodesy.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_pointer.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "platform/gauge.h"
#include "sound/sound_play.h"

namespace {

// Animation counts, run down once per update by bezel_keys in efb_main.cpp, which returns the key
// to rest on the update after the count has gone below zero.
constexpr int32_t kShortHold = 4, kLongHold = 6, kReleasedHold = 2;
// The rocker rests in the middle at 1, so its resting value differs from the 0 of the other keys.
constexpr uint8_t kBrtLower = 0, kBrtRest = 1, kBrtRaise = 2;
constexpr double kBrightnessStep = 0.05;
// A smaller map range is a closer view, so zooming in multiplies by 0.75 and zooming out divides
// by it: 2.0 goes to 1.5 and back to 2.0.
constexpr double kMapZoom = 0.75, kMapRangeMin = 0.2, kMapRangeMax = 5.0;
constexpr double kViewZoomStep = 0.025, kViewZoomMax = 1.0, kViewZoomMin = 0.1;
constexpr double kPanStepGrow = 2.0, kPanStepMax = 15.0;
constexpr int32_t kSearchRows = 4;
constexpr int32_t kGroundSubPages = 4, kPanelStyleSubPages = 2;
constexpr int32_t kDocShown = 2;
constexpr int32_t kRouteSetupOrigins = 1, kRouteSetupAlternates = 2;   // ROUTE SETUP's two boxes' pages

enum : int32_t {
    kPageMap = 2, kPageMapSearch = 3, kPagePerformance = 5, kPagePerfSearch = 6, kPageRouteSetup = 9,
    kPageChartSearch = 10, kPageChartLists = 11, kPageChartSearch2 = 12, kPageChartView = 13, kPageGeneral = 28,
    kPageMfd = 32, kPageRaas = 34, kPageGround = 39, kPageDoors = 41, kPageLibrary = 45, kPageContents = 46,
    kPageDocView = 47, kPageDocSearch = 48, kPageDocResults = 49, kPageResultView = 50, kPageHistoryView = 51,
    kPageContentsHistory = 52, kPageHistoryContentsView = 53,
};

// Null for a unit number out of range; the key functions rely on this check before they index the
// per-unit arrays.
EfbUnit* unit_of(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount ? &g_efb_units[unit] : nullptr; }

bool awake(const EfbUnit& u) { return u.power_on && !u.screen_off; }

uint8_t rest_of(int32_t key) { return key == kEfbKeyBrt ? kBrtRest : 0; }

// The rocker takes both mouse buttons, so a right release ends its press too; on another key a
// right release would count as a press.
bool is_release(int32_t key, int32_t flags) {
    const uint32_t f = uint32_t(flags);
    return f == plat::kMouseLeftRelease || (key == kEfbKeyBrt && f == plat::kMouseRightRelease);
}

// The press and release every key shares; true for a press, whose function then runs. A key still down from
// an earlier press (a repeat, a fast click) does not click again.
bool key_event(EfbUnit& u, int32_t key, int32_t flags, int32_t hold, uint8_t pressed = 1) {
    // A release shortens the remaining hold to 2, but leaves a key alone whose count has already
    // run out, so it is not animated again.
    if (is_release(key, flags)) {
        if (u.key_anim_count[key] > 0) u.key_anim_count[key] = kReleasedHold;
        return false;
    }
    // The resting test must come before key_pressed is overwritten, or the click could not tell a
    // fresh press from a repeat.
    sound_play("CDUKeyPress", u.key_pressed[key] == rest_of(key));
    u.key_pressed[key] = pressed;
    u.key_anim_count[key] = hold;
    return true;
}

// One page forward or back in a list of count pages numbered from first, wrapping.
void step_page(int32_t& page, int32_t count, bool forward, int32_t first = 1) {
    // Works on a zero-based index, so wrapping is a plain modulo. With 3 pages from 1, forward
    // from 3 gives index (2 + 1) % 3 = 0, page 1; back from 1 gives (0 + 2) % 3 = 2, page 3. A
    // count of 0 is taken as one page, and a page out of range is clamped first.
    const int32_t n = std::max(count, 1);
    const int32_t i = std::clamp(page - first, 0, n - 1);
    page = first + (forward ? (i + 1) % n : (i + n - 1) % n);
}

void page_keys(EfbUnit& u, bool forward) {
    switch (u.page_id) {
    case kPageMapSearch:
    case kPagePerfSearch:
    case kPageChartSearch:
    case kPageChartSearch2:
        // Search pages are numbered from 0 and hold four rows, rounded up: 9 results give (9 + 3)
        // / 4 = 3 pages, 0 to 2.
        if (u.search_count > 0) step_page(u.search_page, (u.search_count + kSearchRows - 1) / kSearchRows, forward, 0);
        return;
    case kPageRouteSetup:
        // With two pages, forward and back are the same move, so the direction is not looked at.
        u.chart_page_mode = u.chart_page_mode == kRouteSetupOrigins ? kRouteSetupAlternates : kRouteSetupOrigins;
        return;
    case kPageChartLists:
        if (!u.chart_clip_edit)
            step_page(u.chart_list_page, u.chart_list_pages, forward);
        else
            step_page(u.chart_type_page, u.chart_type_pages, forward);
        return;
    case kPageGeneral:
    case kPageMfd:
    case kPageRaas: step_page(u.options_sub_page, kPanelStyleSubPages, forward); return;
    case kPageGround: step_page(u.ground_sub_page, kGroundSubPages, forward); return;
    case kPageDoors: step_page(u.page_values[kEfbDoorsPage], u.page_values[kEfbDoorsPageCount], forward); return;
    case kPageLibrary:
        // The list of the new page is read when the documents come; the page number is the key's.
        if (u.doc_pages > 1) step_page(u.doc_library_page, u.doc_pages, forward);
        return;
    case kPageContents:
    case kPageContentsHistory:
        if (u.toc_pages > 1) step_page(u.toc_page, u.toc_pages, forward);
        return;
    case kPageDocResults:
        step_page(u.doc_hit_page, u.doc_hit_pages, forward);
        return;
    case kPageDocView:
    case kPageResultView:
    case kPageHistoryView:
    case kPageHistoryContentsView: doc_turn_page(&u, forward); return;
    default: return;
    }
}

bool document_view(int32_t page) {
    return page == kPageDocView || page == kPageResultView || page == kPageHistoryView ||
           page == kPageHistoryContentsView;
}

void zoom(EfbUnit& u, bool in) {
    if (u.page_id == kPageMap) {
        u.map_range = in ? std::max(u.map_range * kMapZoom, kMapRangeMin) : std::min(u.map_range / kMapZoom, kMapRangeMax);
    } else if (u.page_id == kPageChartView && u.chart_view && u.chart_view->zoom > 0) {
        // A zoom of zero or less marks a chart not yet fitted (commit_clip_edit sets -1); it is
        // refused above because the pan is divided by the old zoom below.
        ChartRecord& c = *u.chart_view;
        const double old = c.zoom;
        // Zooming out stops at the fitted size or at 0.1, whichever is larger.
        c.zoom = in ? std::min(old + kViewZoomStep, kViewZoomMax)
                    : std::max({old - kViewZoomStep, c.fit_zoom, kViewZoomMin});
        // The pan is scaled with the picture so the view keeps its place: from zoom 0.5 to 0.525 a
        // pan of 100 becomes 105.
        c.pan_x *= c.zoom / old;
        c.pan_y *= c.zoom / old;
        // At a limit the zoom is unchanged, and no redraw is asked for.
        if (c.zoom != old) u.chart_redraw = 1;
    } else if (document_view(u.page_id) && u.doc_state == kDocShown && u.doc_picture && u.doc_zoom > 0) {
        const double old = u.doc_zoom;
        // Same rule as for charts, with the whole-page fit as the lower stop.
        u.doc_zoom = in ? std::min(old + kViewZoomStep, kViewZoomMax)
                        : std::max({old - kViewZoomStep, u.doc_fit_page_zoom, kViewZoomMin});
        u.doc_pan_x *= u.doc_zoom / old;
        u.doc_pan_y *= u.doc_zoom / old;
        if (u.doc_zoom != old) u.document_redraw = 1;
    }
}

// The pages whose BACKSPACE is more than the page table's parent.
void backspace(EfbUnit& u) {
    switch (u.page_id) {
    case kPageMap:
    case kPageMapSearch:
    case kPagePerformance:
        // One press removes one layer: the message first, then the overlay, and the page is left
        // when neither is up.
        if (u.message_id != 0)
            u.message_id = 0;
        else if (u.overlay_id != 0)
            u.overlay_id = 0;
        else
            u.page_id = kEfbPageMainMenu;
        return;
    case kPagePerfSearch:
        u.page_id = kPagePerformance;
        u.entry_field = 0;
        u.message_id = 0;
        u.overlay_id = 0;
        return;
    case kPageChartLists:
        if (u.chart_list_filtered) {   // the quick-use list: back to the chart it was entered from
            u.page_id = kPageChartView;
            u.chart_view_number = u.chart_kept_number;
            u.chart_view_slot = u.chart_kept_slot;
            u.chart_list_filtered = 0;
            return;
        }
        // Leaving this way drops an unfinished clip edit: the marks are not copied to in_clip, and
        // the next edit starts by setting them from in_clip again.
        u.page_id = kPageRouteSetup;
        u.chart_clip_edit = 0;
        u.chart_list_page = 1;
        return;
    // A document with a table of contents goes back to it, one without goes back to the library.
    case kPageDocView: u.page_id = u.toc_pages > 0 ? kPageContents : kPageLibrary; return;
    case kPageDocSearch:
    case kPageDocResults:
    case kPageResultView:
        u.doc_menu_open = 0;
        u.page_id = efb_page_parent(u.page_id);
        return;
    default: {
        const int32_t parent = efb_page_parent(u.page_id);
        // A parent of 0 means there is nowhere to go back to, and the page stays.
        if (parent != 0) u.page_id = parent;
        return;
    }
    }
}

}  // namespace

bool efb_soft_key_event(int32_t unit, int32_t key, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    // The key range is tested before key_event indexes its arrays, and awake comes last so that
    // the key still moves and clicks when the screen is dark.
    return u && key >= kEfbKeyL1 && key < kEfbKeyBrt && key_event(*u, key, flags, kLongHold) && awake(*u);
}

void efb_key_pwr(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (!u || !key_event(*u, kEfbKeyPwr, flags, kShortHold)) return;
    // Without aircraft power the key moves but does nothing. With it, the first press switches the
    // unit on and later ones blank or wake the screen, leaving power_on set.
    if (!g_efb_aircraft.power[unit]) return;
    if (!u->power_on)
        efb_power_toggle(u);
    else
        u->screen_off = !u->screen_off;
}

void efb_key_menu(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (!u || !key_event(*u, kEfbKeyMenu, flags, kShortHold) || !awake(*u)) return;
    // Message and overlay are cleared with the page, since they belong to the page being left.
    u->page_id = kEfbPageMainMenu;
    u->message_id = 0;
    u->overlay_id = 0;
}

void efb_key_backspace(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, kEfbKeyBackspace, flags, kShortHold) && awake(*u)) backspace(*u);
}

void efb_key_pgup(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, kEfbKeyPgUp, flags, kShortHold) && awake(*u)) page_keys(*u, false);
}

void efb_key_pgdn(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, kEfbKeyPgDn, flags, kShortHold) && awake(*u)) page_keys(*u, true);
}

void efb_key_xfr(int32_t unit, int32_t flags) {
    // The key moves and clicks; no function follows the press.
    if (EfbUnit* u = unit_of(unit)) key_event(*u, kEfbKeyXfr, flags, kShortHold);
}

void efb_key_enter(int32_t unit, int32_t flags) {
    if (EfbUnit* u = unit_of(unit)) key_event(*u, kEfbKeyEnter, flags, kShortHold);
}

// Left click or wheel down is the rocker's lower side; the rest (right click, wheel up, a bare repeat) raises.
void efb_key_brt(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (!u) return;
    const uint32_t f = uint32_t(flags);
    const bool lower = (f & (plat::kMouseLeftSingle | plat::kMouseWheelDown)) != 0;
    // The rocker is put at 0 or 2, both different from its rest of 1, so key_event can tell either
    // side from a key at rest.
    if (!key_event(*u, kEfbKeyBrt, flags, kLongHold, lower ? kBrtLower : kBrtRaise) || !awake(*u)) return;
    // The step is cut at the ends, so 0.97 raised gives 1.0 and not 1.02. Already at the end, the
    // function returns without working out the colours again.
    if (lower && u->brightness > 0) {
        u->brightness = std::max(u->brightness - kBrightnessStep, 0.0);
    } else if (!lower && u->brightness < 1) {
        u->brightness = std::min(u->brightness + kBrightnessStep, 1.0);
    } else {
        return;
    }
    efb_unit_set_colours(u);
}

void efb_key_zoom_in(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, kEfbKeyZoomIn, flags, kLongHold) && awake(*u)) zoom(*u, true);
}

void efb_key_zoom_out(int32_t unit, int32_t flags) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, kEfbKeyZoomOut, flags, kLongHold) && awake(*u)) zoom(*u, false);
}

namespace {
void arrow(int32_t unit, int32_t key, int32_t flags, int32_t direction) {
    EfbUnit* u = unit_of(unit);
    if (u && key_event(*u, key, flags, kLongHold)) efb_pan_view(unit, direction);
}
}  // namespace

void efb_key_arrow_up(int32_t unit, int32_t flags) { arrow(unit, kEfbKeyArrowUp, flags, kEfbPanUp); }
void efb_key_arrow_dn(int32_t unit, int32_t flags) { arrow(unit, kEfbKeyArrowDn, flags, kEfbPanDown); }
void efb_key_arrow_left(int32_t unit, int32_t flags) { arrow(unit, kEfbKeyArrowLeft, flags, kEfbPanLeft); }
void efb_key_arrow_right(int32_t unit, int32_t flags) { arrow(unit, kEfbKeyArrowRight, flags, kEfbPanRight); }

void efb_pan_view(int32_t unit, int32_t direction) {
    EfbUnit* p = unit_of(unit);
    if (!p || direction < kEfbPanUp || direction > kEfbPanRight) return;
    EfbUnit& u = *p;
    const bool vertical = direction == kEfbPanUp || direction == kEfbPanDown;
    double& step = vertical ? u.pan_step_y : u.pan_step_x;
    // The step grows before it is used, and efb_main_update takes 0.5 off per update down to 5.
    // From rest, quick presses move 7, 9, 11, 13 and then 15, while slow ones fall back to 7.
    step = std::min(step + kPanStepGrow, kPanStepMax);
    // The signs are those of a drag: panning left moves the picture right, and panning up gives a
    // positive dy.
    const double dx = direction == kEfbPanLeft ? step : direction == kEfbPanRight ? -step : 0.0;
    const double dy = direction == kEfbPanUp ? step : direction == kEfbPanDown ? -step : 0.0;
    efb_drag_view(&u, dx, dy);
}
