/*
 * Runs the state of one EFB unit: efb_main_update advances its counters, power, brightness and
 * pages once per call, and efb_button_action carries out a screen button by number. A button waits
 * in press_count until delayed_buttons finds its count at 0 and runs the action, which mostly sets
 * page_id. The next update notes that page in app_last_page, from which an application's button
 * reopens it. Counters rest below zero, and the order of the steps matters because several of them
 * read a count that was lowered just before.
 */
#include "efb/efb_main.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/geodesy.h"
#include "base/units.h"
#include "efb/apps/docs/doc_search.h"
#include "efb/apps/video/efb_video.h"
#include "efb/efb_docs.h"
#include "efb/efb_frame.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_perf.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "navdb/nav_tables.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"
#include "systems/refuel.h"

namespace {

// Applications of app_last_page.
enum EfbApp : int32_t { kAppNone, kAppMap, kAppPerformance, kAppCharts, kAppIdent, kAppSystem, kAppVideo, kAppDocuments };

// Pages the state machine opens or tests.
enum : int32_t {
    kPagePerformance = 5, kPageCharts = 9, kPageNearest = 14, kPageChartExtra = 15, kPageIdent = 17,
    kPageSystem = 19, kPagePreferences = 20, kPageSimMenu = 21, kPageFailureCategories = 22,
    kPageFailureList = 23, kPageFailureGroup = 24, kPageFailureDetail = 25, kPageSaveLoad = 26,
    kPagePanelStyle = 27, kPagePanelStyleFirst = 28, kPagePanelStyleLast = 37, kPagePushback = 38,
    kPageGroundSupport = 39, kPageRefuel = 40, kPageDoors = 41, kPageDocuments = 45, kPageDocSearch = 48,
    kPageDocResults = 49, kPageDocHistory = 50,
};

// The restart: off at once, on again part-way down the ramp, idle at its end.
enum : int32_t { kSequenceIdle, kSequenceRestart, kSequenceOff, kSequenceOn };
constexpr int32_t kRestartFrames = 90;
constexpr int32_t kRestartOnBelow = 50;
constexpr int32_t kRampHold = 54;   // held while off; the fade-in runs while the count is below it
constexpr double kFadeStep = 0.1;
constexpr double kFadeEnd = 1.0 - 1e-9;   // ten steps of 0.1 sum to a hair below 1
constexpr double kPanStepRest = 5.0;
constexpr double kPanStepDecay = 0.5;

constexpr int32_t kChartsAll = 5;
constexpr int32_t kChartsPerPage = 10;
constexpr double kMapReachNm = 5.0;
constexpr double kFitRange = 2.0;

// Manager-block request word set when a page's edits are handed over.
constexpr int32_t kHandedOver = 2;

// The edits a page made are the manager program's to take up: one request word of the block set. Only that
// word is written; a copy of the whole block and back would lose what the manager wrote in between, and the
// manager exchange refreshes the module's image from the view before it reads it.
void hand_over_word(size_t offset) {
    if (!g_manager_view) return;
    const int32_t v = kHandedOver;
    std::memcpy(g_manager_view + offset, &v, sizeof v);
}

// Takes a copy of the manager block for the page to work on; skipped when either side is not
// there.
void manager_snapshot(EfbUnit& u) {
    if (u.manager_copy_ptr && g_manager_view) std::memcpy(u.manager_copy_ptr, g_manager_view, kEfbManagerCopySize);
}

// Stops at -1, so a count of 0 is seen during one update and anything negative means idle.
void countdown(int32_t& count) {
    if (count >= 0) --count;
}

// Decrements the count; true when it passed from 1 to 0 in this call.
bool countdown_ended(int32_t& count) {
    bool ending = count == 1;
    countdown(count);
    return ending;
}

// The index stored in the unit is checked because it selects an element of the aircraft's power
// array.
bool unit_powered(const EfbUnit& u) {
    return u.unit_index >= 0 && u.unit_index < kEfbUnitCount && g_efb_aircraft.power[u.unit_index];
}

// A last page of 0 means the application has not been opened since the record was cleared, so its
// first page is used.
void open_last_or(EfbUnit& u, int32_t app, int32_t page) { u.page_id = u.app_last_page[app] ? u.app_last_page[app] : page; }

// The old text and results go before the page opens, so the search starts empty.
void open_search(EfbUnit& u, int32_t page) {
    u.search_text[0] = '\0';
    std::memset(u.search_results, 0, sizeof u.search_results);
    u.search_count = 0;
    u.page_id = page;
}

// The map placed for a fresh look at its airport: north-up unless the aircraft is on the ground near it.
void map_position(EfbUnit& u) {
    const int32_t side = u.unit_index == 1 ? 1 : 0;
    // The aircraft must be on the ground, have a valid position and be within 5 nm of the airport
    // for the heading-up map.
    if (g_efb_aircraft.on_ground[side] && latlon_valid(&g_efb_aircraft.position))
        u.map_north_up = gc_distance_nm(&u.map_airport_centre, &g_efb_aircraft.position) > kMapReachNm;
    else
        u.map_north_up = 1;
    // The orientation has to be settled first: the fit projects the runways with map_north_up, and
    // the centre is chosen by it.
    u.map_range = efb_map_fit_zoom(&u);
    efb_map_centre(&u);
}

void map_from_search(EfbUnit& u) {
    u.map_rings_shown = 0;
    u.map_menu_hidden = 0;
    u.page_id = kEfbPageMap;
    // A searched airport is shown north-up wherever the aircraft is, which also makes
    // efb_map_centre take the airport as the centre.
    u.map_north_up = 1;
    u.map_range = efb_map_fit_zoom(&u);
    efb_map_centre(&u);
}

// A search page's CANCEL: back to the page it was opened from.
void cancel_search(EfbUnit& u) {
    switch (u.page_id) {
    case kEfbPagePerfSearch: u.page_id = kPagePerformance; break;
    case kEfbPageChartSearch: u.page_id = kPageCharts; break;
    case kEfbPageChartSearch2: u.page_id = kEfbPageChartList; break;
    // From a page that is not one of these searches nothing changes, entry_field included.
    default: return;
    }
    u.entry_field = 0;
}

void read_map_database_name(EfbUnit& u) {
    char path[kPathSize + 32];
    std::snprintf(path, sizeof path, "%s\\navdata\\MAP\\Config.ini", navdata_root());
    IniNode* doc = ini_doc_load(path);
    char value[256];
    ini_doc_get("General", "Data", value, "", doc);
    ini_doc_close(path, doc, 0);
    // The text is cut to 64 characters and to the size of the field, whichever is shorter.
    std::snprintf(u.map_db_name, sizeof u.map_db_name, "%.64s", value);
}

// The chart slot takes the airport's first runway record of the navigation database.
void chart_slot_airport(EfbUnit& u, int32_t slot, const char* ident) {
    EfbChartAirport& a = u.chart_airports[slot];
    a.entry[0] = '\0';
    if (!ident[0]) return;
    for (int32_t i = 0; i < g_runway_count && i < kRunwayCapacity; ++i) {
        const RunwayRecord& r = g_runways[i];
        // The compare is bounded by the record's field, which may be filled to its last character
        // with no terminator.
        if (std::strncmp(r.airport_ident, ident, sizeof r.airport_ident) != 0) continue;
        // The length is bounded by both the record's field and the slot's, leaving room for the
        // terminator written below.
        const size_t n = strnlen(r.airport_ident, std::min(sizeof r.airport_ident, sizeof a.ident - 1));
        std::memcpy(a.ident, r.airport_ident, n);
        a.ident[n] = '\0';
        // The airport's position is taken from the threshold of the first matching runway, so it
        // depends on the order of the table.
        a.position = r.threshold;
        return;
    }
}

// Walks the lists of all the chart slots, not just the chosen one; the visitor gets the record
// itself and may change it.
template <class Visit>
void for_each_chart(EfbUnit& u, Visit visit) {
    for (ChartRecord* head : u.chart_lists)
        for (ChartRecord* c = head; c; c = c->next) visit(*c);
}

void commit_clip_edit(EfbUnit& u) {
    u.chart_list_page = 1;
    u.chart_clip_edit = 0;
    for_each_chart(u, [](ChartRecord& c) {
        // A chart newly put in the clip loses its old view. The -1 marks it as not fitted, and the
        // zoom keys ignore it until it has a positive zoom. Charts that were already in the clip
        // keep their zoom and pan.
        if (!c.in_clip && c.clip_mark) {
            c.zoom = c.fit_zoom = -1.0;
            c.pan_x = c.pan_y = 0.0;
        }
        // Must follow the test above, which needs the old in_clip to see that the chart is new.
        c.in_clip = c.clip_mark;
    });
}

void open_chart_list(EfbUnit& u) {
    u.page_id = kEfbPageChartList;
    u.chart_clip_edit = 0;
    u.chart_list_filtered = 0;
    u.chart_list_page = 1;
    u.chart_slot = 0;
    // The first slot with an airport is chosen; with none filled, slot 0 stays.
    for (int32_t s = 0; s < kEfbChartSlots; ++s)
        if (u.chart_airports[s].ident[0]) {
            u.chart_slot = s;
            break;
        }
}

void choose_chart_type(EfbUnit& u, int32_t type) {
    // Choosing the same type again keeps the page the user is on; a new type goes back to page 1
    // of the list being shown.
    if (u.chart_type == type) return;
    u.chart_type = type;
    if (u.chart_clip_edit || u.chart_list_filtered)
        u.chart_type_page = 1;
    else
        u.chart_list_page = 1;
}

void open_doc_search(EfbUnit& u) {
    u.doc_menu_open = 0;
    u.doc_search_text[0] = '\0';
    u.doc_scope_pages = std::max(u.doc_count / 4 + 1, 1);
    u.doc_scope_page = 1;
    u.page_id = kPageDocSearch;
    // Marks from an earlier search would otherwise still limit or tick documents in the new one.
    for (EfbDocument* d = u.doc_list; d; d = d->next) d->search_mark[0] = d->search_mark[1] = 0;
    doc_free_hits(u.unit_index);   // a running search keeps its hits until it ends
}

void toggle_doc_panel(EfbUnit& u, int32_t which) {
    // At most one panel is open: the chosen one flips and the others close. With panel 1 open,
    // choosing 0 gives 1, 0, 0, 0, and choosing 1 closes it.
    for (int32_t k = 0; k < kEfbDocToggles; ++k) u.doc_toggles[k] = k == which ? !u.doc_toggles[k] : 0;
}

void open_refuel(EfbUnit& u) {
    u.page_id = kPageRefuel;
    u.refuel_changed = 0;
    u.refuel_done_count = kEfbIdle;
    u.refuel_sub_page = 1;
    // The page starts from a copy of the tanks as they are now; refuel_changed is cleared to
    // match.
    std::memcpy(u.refuel_block, g_refuel_tanks, sizeof u.refuel_block);
}

void clear_refuel_entries(EfbUnit& u) {
    std::memset(u.refuel_text, 0, sizeof u.refuel_text);
    for (double& v : u.refuel_value) v = 0.0;
    u.refuel_changed = 0;
    u.page_id = kPageSimMenu;
}

// The charts shown on the list page: the chosen type (or all) while editing or filtering, else the clip.
int32_t listed_charts(const EfbUnit& u, bool by_type) {
    int32_t n = 0;
    // Indexes by chart_slot without a check, so the caller must have tested its range.
    for (const ChartRecord* c = u.chart_lists[u.chart_slot]; c; c = c->next) {
        bool listed = by_type ? u.chart_type == kChartsAll || c->category == u.chart_type : c->in_clip != 0;
        n += listed;
    }
    return n;
}

void chart_list_paging(EfbUnit& u) {
    if (u.page_id != kEfbPageChartList || u.chart_slot < 0 || u.chart_slot >= kEfbChartSlots) return;
    const bool by_type = u.chart_clip_edit || u.chart_list_filtered;
    int32_t pages = 1;
    if (u.chart_lists[u.chart_slot]) {
        int32_t n = listed_charts(u, by_type);
        // Rounds up to whole pages of ten: 10 charts give 1, 11 give (11 - 11) / 10 + 2 = 2, 20
        // still give 2, and 21 give 3. An empty list counts as one page.
        pages = n <= kChartsPerPage ? 1 : (n - kChartsPerPage - 1) / kChartsPerPage + 2;
    }
    (by_type ? u.chart_type_pages : u.chart_list_pages) = pages;
}

void hand_over(EfbUnit& u) {
    // The count stands on the left of the test so that it runs down on other pages too. If the
    // page has been left when it ends, the request is not sent.
    if (countdown_ended(u.set_done_count) && u.page_id == kPageFailureDetail)
        hand_over_word(kMgrFailuresChanged);
    countdown(u.random_done_count);
    countdown(u.clear_done_count);
    // Both counts were just lowered, and 0 lasts for one update, so the word is written once; if
    // both end together, one request serves for both.
    if ((u.random_done_count == 0 || u.clear_done_count == 0) && u.page_id == kPageFailureCategories)
        hand_over_word(kMgrFailuresChanged);
    if (countdown_ended(u.options_send_count) && u.page_id >= kPagePanelStyleFirst && u.page_id <= kPagePanelStyleLast)
        hand_over_word(kMgrOptionsChanged);
    if (countdown_ended(u.ground_done_count) && u.page_id == kPageGroundSupport)
        hand_over_word(kMgrGroundStatus);
    // The refuel count just runs down; no request word is written for it here.
    countdown(u.refuel_done_count);
}

void brightness_ramp(EfbUnit& u) {
    const bool awake = u.power_on && !u.screen_off;
    // Held back during a restart, because the same count is then the restart's timer and must keep
    // falling.
    if (u.power_sequence == kSequenceIdle && !awake) {
        // Refreshed on each update while dark. On the first awake update the countdown, which runs
        // before this, brings it to 53 and so opens the fade-in.
        u.power_ramp_count = kRampHold;
        if (u.brightness != 0.0) {
            u.brightness = 0.0;
            efb_unit_set_colours(&u);
        }
    } else if (awake && u.power_ramp_count >= 0 && u.power_ramp_count < kRampHold && u.brightness < 1.0) {
        const double b = u.brightness + kFadeStep;
        u.brightness = b > kFadeEnd ? 1.0 : b;
        efb_unit_set_colours(&u);
    }
}

void restart_sequence(EfbUnit& u) {
    switch (u.power_sequence) {
    case kSequenceRestart:
        // A unit that is already off or has no aircraft power skips the shutdown but still goes
        // through the timing below.
        if (u.power_on && unit_powered(u)) {
            u.power_on = 0;
            u.screen_off = 0;
            u.page_id = kEfbPageOff;
            efb_unit_reset(&u);
        }
        u.power_sequence = kSequenceOff;
        // Counted down later in the same update, so the unit sees 89 at the next one and reaches
        // 49, below kRestartOnBelow, 41 updates after the restart began.
        u.power_ramp_count = kRestartFrames;
        u.brightness = 0.0;
        efb_unit_set_colours(&u);
        break;
    case kSequenceOff:
        if (u.power_ramp_count < kRestartOnBelow) {
            // The toggle would switch off a unit that was turned on by its key in the meantime, so
            // power_on is tested first.
            if (!u.power_on) efb_power_toggle(&u);
            u.power_sequence = kSequenceOn;
        }
        break;
    case kSequenceOn:
        // Back to idle at the end of the count, which lets brightness_ramp hold the dark state
        // again.
        if (u.power_ramp_count < 1) u.power_sequence = kSequenceIdle;
        break;
    default: break;
    }
}

void bezel_keys(EfbUnit& u) {
    for (int32_t k = 0; k < kEfbKeyCount; ++k) {
        // A count of 2 goes to 1, 0 and -1 on three updates, and on the fourth the key springs
        // back. The rocker's rest is 1, its middle position.
        if (u.key_anim_count[k] < 0)
            u.key_pressed[k] = k == kEfbKeyBrt ? 1 : 0;
        else
            --u.key_anim_count[k];
    }
}

void power_loss(EfbUnit& u) {
    // The latch makes the reset happen once per outage instead of on each update without power.
    // When power returns it is merely cleared; the unit is not switched on here.
    if (u.power_lost_latch) {
        if (unit_powered(u)) u.power_lost_latch = 0;
    } else if (!unit_powered(u)) {
        u.page_id = kEfbPageOff;
        efb_unit_reset(&u);
        u.power_lost_latch = 1;
    }
}

bool waits_for_map(const EfbUnit& u, int32_t button) {
    // These three buttons place the map, and their work needs the map data to be complete.
    return u.map_loading.load() && button == u.pressed_button && (button == 1 || button == 12 || button == 13);
}

void delayed_buttons(EfbUnit& u) {
    for (int32_t i = 0; i < kEfbButtonCount; ++i) {
        if (u.press_count[i] < 0) continue;
        // The action runs when the count is 0 and this is still the last button pressed; a later
        // press of another button takes its place, and the older count runs out with no effect.
        if (u.press_count[i] == 0 && i == u.pressed_button) {
            efb_button_action(&u, i);
            u.pressed_button = 0;
        }
        // Holds the count at 1 while the map loads. Once loaded it drops to 0, and the action
        // follows on the next update.
        if (u.press_count[i] == 1 && waits_for_map(u, i)) continue;
        --u.press_count[i];
    }
}

void heading_up_map(EfbUnit& u) {
    // Goes by the last page of the map application, so a heading-up map keeps following the
    // aircraft while another application is open.
    if (u.app_last_page[kAppMap] != kEfbPageMap || u.map_north_up) return;
    efb_map_centre(&u);
    // A negative heading is taken as no heading, and the map is turned to 0.
    u.map_heading = g_efb_aircraft.irs_heading >= 0.0 ? g_efb_aircraft.irs_heading : 0.0;
}

void sync_unit_selectors(EfbUnit& u) {
    if (u.settings.sync_units != 1) return;
    EfbSettings& s = u.settings;
    const uint8_t v = g_efb_aircraft.unit_option;
    // Written on each update while the setting is 1, so a unit chosen by hand for one quantity
    // does not last.
    s.weight_unit = s.temp_unit = s.wind_speed_unit = s.distance_unit = s.height_unit = v;
    s.obstacle_distance_ref = s.obstacle_height_ref = v;
}

void dimming(EfbUnit& u) {
    const bool open = u.unit_index >= 0 && u.unit_index < kEfbUnitCount && g_efb_window_open[u.unit_index];
    // dimmed should be the opposite of open; being equal means the window has just changed, and
    // the colours are worked out then and not on each update.
    if (u.dimmed == open) {
        u.dimmed = !open;
        efb_unit_set_colours(&u);
    }
}

}  // namespace

// The page numbers of an application form one block, so ranges are enough: page 13 is a chart
// page, page 28 a system page. A page outside the blocks gives kAppNone, which leaves the
// remembered pages alone.
int32_t efb_page_application(int32_t page) {
    if (page >= 2 && page <= 4) return kAppMap;
    if (page >= 5 && page <= 8) return kAppPerformance;
    if (page >= 9 && page <= 16) return kAppCharts;
    if (page >= 17 && page <= 18) return kAppIdent;
    if (page >= 19 && page <= 42) return kAppSystem;
    if (page >= 43 && page <= 44) return kAppVideo;
    if (page >= 45 && page <= kEfbPageLast) return kAppDocuments;
    return kAppNone;
}

void efb_main_update(int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    // Noted before the steps below can change the page, so a page opened in this update is
    // recorded in the next.
    if (int32_t app = efb_page_application(u.page_id); app != kAppNone) u.app_last_page[app] = u.page_id;
    restart_sequence(u);
    countdown(u.plan_saved_count);
    countdown(u.panel_saved_count);
    countdown(u.plan_load_count);
    countdown(u.panel_load_count);
    // The arrow keys' step falls back to rest: from its largest value of 15 it takes 20 updates
    // without a press to reach 5.
    if (u.pan_step_x > kPanStepRest) u.pan_step_x = std::max(u.pan_step_x - kPanStepDecay, kPanStepRest);
    if (u.pan_step_y > kPanStepRest) u.pan_step_y = std::max(u.pan_step_y - kPanStepDecay, kPanStepRest);
    // Must come after restart_sequence, which sets or tests the count, and before brightness_ramp,
    // which reads the lowered value.
    countdown(u.power_ramp_count);
    hand_over(u);
    brightness_ramp(u);
    countdown(u.wb_confirm_count[0]);
    countdown(u.wb_confirm_count[1]);
    if (int32_t v = u.vc_visible_count.load(); v >= 0) u.vc_visible_count.store(v - 1);
    bezel_keys(u);
    power_loss(u);
    chart_list_paging(u);
    const int32_t last_chart_page = u.app_last_page[kAppCharts];
    if (last_chart_page != kEfbPageChartView || !(u.chart_clip_edit || u.chart_list_filtered)) u.chart_current = nullptr;
    // While the charts application is on another page the redraw stays requested, so the view is
    // drawn afresh when it opens.
    if (last_chart_page != kEfbPageChartView) u.chart_redraw = 1;
    delayed_buttons(u);
    heading_up_map(u);
    // Catches a change of brightness from any source, be it the rocker, the fade or a restart; the
    // video pictures are redrawn because of it.
    if (u.brightness != u.applied_brightness) {
        if (u.page_id == kEfbPageVideo) efb_draw_video_pictures(&u);
        u.applied_brightness = u.brightness;
    }
    sync_unit_selectors(u);
    // Closing the document menu closes its panels too, whichever way it was closed.
    if (!u.doc_menu_open) std::memset(u.doc_toggles, 0, sizeof u.doc_toggles);
    dimming(u);
}

void efb_button_action(EfbUnit* unit, int32_t button) {
    if (!unit) return;
    EfbUnit& u = *unit;
    switch (button) {
    case 1:
        // Returns to where the user left the map; a fresh map is placed when there is no such
        // page.
        if (u.app_last_page[kAppMap]) {
            u.page_id = u.app_last_page[kAppMap];
        } else if (u.page_id != kEfbPageMapSearch) {
            u.map_rings_shown = 0;
            u.map_menu_hidden = 0;
            u.page_id = kEfbPageMap;
            u.overlay_id = 0;
            map_position(u);
        }
        return;
    case 2:
        if (u.app_last_page[kAppPerformance]) {
            u.page_id = u.app_last_page[kAppPerformance];
            return;
        }
        u.keyboard_flag = 0;
        u.overlay_id = 0;
        u.perf_view = 0;
        u.perf_side = 0;
        u.entry_field = 0;
        u.page_id = kPagePerformance;
        return;
    case 3:
        if (u.app_last_page[kAppCharts]) u.page_id = u.app_last_page[kAppCharts];
        return;
    case 4: u.chart_state = 0; return;
    case 5:
        if (u.app_last_page[kAppIdent]) {
            u.page_id = u.app_last_page[kAppIdent];
            return;
        }
        read_map_database_name(u);
        u.page_id = kPageIdent;
        return;
    case 6: open_last_or(u, kAppSystem, kPageSystem); return;
    case 7:
        open_last_or(u, kAppVideo, kEfbPageVideo);
        // The page is set first and the pictures are then drawn at once, without waiting for a
        // brightness change.
        efb_draw_video_pictures(&u);
        return;
    case 8:
        // Unlike most other applications, the documents open at the first library page and do not
        // go back to the last one.
        u.doc_menu_open = 0;
        u.doc_pages = u.doc_library_page = 1;
        doc_list_manuals(&u, 0, "");
        u.page_id = kPageDocuments;
        return;
    case 9:
        efb_unit_free(&u);
        u.page_id = kEfbPageMainMenu;
        u.initialize_flag = !u.initialize_flag;
        return;
    case 12:
    case 13: map_position(u); return;
    case 15: u.chart_extra_flag = 1; return;
    case 17: open_search(u, kEfbPageMapSearch); return;
    // On the map search page, 67 goes back to the map as it was, while 68 to 71 place it anew
    // north-up through map_from_search.
    case 67:
        if (u.page_id == kEfbPageMapSearch)
            u.page_id = kEfbPageMap;
        else
            cancel_search(u);
        return;
    case 68: case 69: case 70: case 71:
        if (u.page_id == kEfbPageMapSearch)
            map_from_search(u);
        else
            cancel_search(u);
        return;
    case 74: case 78: case 80: case 150: case 152: case 153: case 157: case 158: case 159: case 160: case 161:
    case 184: case 185: case 188: case 189: case 190: case 195: case 201: case 202: case 203: case 204:
    case 228: case 232: case 233: case 234: case 235: case 236:
        efb_perf_action(&u, button);
        return;
    case 82: open_search(u, kEfbPagePerfSearch); return;
    case 243:
        // Slot 0 takes the origin and slot 1 the destination; the other slots are left as they
        // are.
        chart_slot_airport(u, 0, g_efb_aircraft.origin);
        chart_slot_airport(u, 1, g_efb_aircraft.destination);
        return;
    case 244: u.chart_page_mode = u.chart_page_mode == 1 ? 2 : 1; return;
    case 245: case 304: case 305: open_chart_list(u); return;
    case 252:
        // The edit works on clip_mark, a copy of in_clip. Button 273 writes it back, and 272
        // leaves the edit with in_clip untouched.
        for_each_chart(u, [](ChartRecord& c) { c.clip_mark = c.in_clip; });
        u.chart_type_page = 1;
        u.chart_clip_edit = 1;
        u.chart_type = kChartsAll;
        return;
    case 263: open_search(u, kEfbPageChartSearch2); return;
    case 264:
        u.page_id = kPageCharts;
        u.chart_page_mode = 1;
        return;
    case 265: u.page_id = kPageNearest; return;
    case 272:
        u.chart_list_page = 1;
        u.chart_clip_edit = 0;
        return;
    case 273: commit_clip_edit(u); return;
    case 296: case 300: case 307: u.page_id = kEfbPageChartList; return;
    case 302:
        u.page_id = kEfbPageChartList;
        u.chart_list_filtered = 1;
        // Keeps the chart on view, so that button 303 or BACKSPACE can return to it from the
        // filtered list.
        u.chart_kept_number = u.chart_view_number;
        u.chart_kept_slot = u.chart_view_slot;
        u.chart_type = kChartsAll;
        return;
    case 303:
        u.page_id = kEfbPageChartView;
        u.chart_view_number = u.chart_kept_number;
        u.chart_view_slot = u.chart_kept_slot;
        u.chart_list_filtered = 0;
        return;
    case 306:
        u.chart_extra_flag = 1;
        u.page_id = kPageChartExtra;
        return;
    case 310:
        // The preferences page edits a copy: 313 takes it over into the settings, and 314 leaves
        // without doing so.
        u.settings_edit = u.settings;
        u.keyboard_flag = 0;
        u.page_id = kPagePreferences;
        return;
    case 311: case 748: u.page_id = kPageSimMenu; return;
    // This is a request; restart_sequence acts on it at the start of the next update.
    case 312: u.power_sequence = kSequenceRestart; return;
    case 313:
        u.settings = u.settings_edit;
        u.page_id = kPageSystem;
        return;
    case 314: u.page_id = kPageSystem; return;
    case 334: u.page_id = kPageFailureCategories; return;
    case 335:
        u.page_id = kPageSaveLoad;
        // The files are listed before the page is filled, for both routes and panels.
        efb_list_route_files();
        efb_fill_route_list_page(&u);
        efb_list_panel_files();
        efb_fill_panel_list_page(&u);
        return;
    case 336: case 687: u.page_id = kPagePanelStyle; return;
    case 337:
        u.page_id = kPagePushback;
        efb_options_snapshot(&u);
        return;
    case 338:
        u.page_id = kPageGroundSupport;
        efb_ground_snapshot(&u);
        return;
    case 339: open_refuel(u); return;
    case 340:
        u.page_id = kPageDoors;
        manager_snapshot(u);
        return;
    case 341: u.page_id = kPageFailureList; return;
    case 470: u.failure_option = 1; return;
    case 473: u.page_id = kPageFailureGroup; return;
    case 755: clear_refuel_entries(u); return;
    case 885: u.page_id = kPageDocResults; return;
    case 886: case 919:
        u.doc_menu_open = 0;
        u.page_id = kPageDocuments;
        return;
    case 907: u.page_id = kPageDocHistory; return;
    case 908: toggle_doc_panel(u, 0); return;
    case 911: toggle_doc_panel(u, 1); return;
    case 914: toggle_doc_panel(u, 2); return;
    case 920: toggle_doc_panel(u, 3); return;
    case 909: open_doc_search(u); return;
    case 910:
        u.doc_menu_open = 0;
        std::memset(u.doc_toggles, 0, sizeof u.doc_toggles);
        u.doc_scope_page = 1;
        u.page_id = kPageDocResults;
        return;
    default: break;
    }
    if (button >= 246 && button <= 251) {
        // Buttons 246 to 251 stand for slots 0 to 5.
        u.chart_slot = button - 246;
    } else if (button >= 266 && button <= 271) {
        // Buttons 266 to 271 give types 0 to 5, the last being kChartsAll.
        choose_chart_type(u, button - 266);
    } else if (button >= 344 && button <= 357) {
        u.page_id = kPageFailureGroup;
        // Categories count from 1: button 344 is category 1 and 357 is category 14.
        u.failure_category = button - 343;
    } else if (button >= 358 && button <= 469) {
        u.page_id = kPageFailureDetail;
        // Failures count from 0: button 358 is failure 0 and 469 is failure 111.
        u.failure_selected = button - 358;
        u.failure_option = 0;
        u.failure_minutes = kEfbIdle;
        // Stops a count still running for the failure chosen before, which would otherwise send
        // its request from this page.
        u.set_done_count = kEfbIdle;
    } else if (button >= 501 && button <= 510) {
        // The pages follow the buttons in order: 501 opens page 28 and 510 page 37, the same range
        // hand_over tests before it sends the options.
        u.page_id = button - 473;
        efb_options_snapshot(&u);
    }
}

// Finds the range at which the airport's runways fill the screen. It projects both ends of each
// runway near the airport at a trial range of 2.0, takes the box around them and scales the trial
// range by the share of the screen the box covers. Without a runway the closest range is returned.
double efb_map_fit_zoom(EfbUnit* unit) {
    if (!unit) return kEfbMapRangeMin;
    EfbUnit& u = *unit;
    bool any = false;
    LatLon about{};
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (const MapRunway* r = u.map_data.runway_list; r; r = r->next) {
        const LatLon centre{r->lat, r->lon};
        // Written as a negated test so that a runway whose distance comes out as NaN is skipped
        // too.
        if (!(gc_distance_nm(&centre, &u.map_airport_centre) <= kMapReachNm)) continue;
        // The first accepted runway's centre is the reference for all the projections, so the
        // points share one frame.
        if (!any) about = centre;
        // The length is in metres: 3704 m is 2 nm, so each end lies 1 nm from the centre, along
        // the heading and opposite to it.
        const double half_nm = r->length / kMetresPerNm / 2.0;
        const LatLon ends[2] = {gc_destination(&centre, r->heading, half_nm),
                                gc_destination(&centre, r->heading + 180.0, half_nm)};
        for (const LatLon& e : ends) {
            EfbPoint p;
            efb_map_project(&p, &about, kFitRange, u.map_north_up, &e);
            // The first point starts the box; starting from zeros would stretch it to the screen's
            // origin.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    if (!any) return kEfbMapRangeMin;
    // The tighter of the two directions decides: a box half the screen wide and a quarter high
    // gives 2.0 * 0.5 = 1.0.
    const double range = kFitRange * std::max((x1 - x0) / kEfbScreenWidth, (y1 - y0) / kEfbScreenHeight);
    // A runway record with no length or a bad position gives no span (or NaN): the closest range serves.
    if (!(range >= kEfbMapRangeMin)) return kEfbMapRangeMin;
    return std::min(range, kEfbMapRangeMax);
}

void efb_map_centre(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // A heading-up map follows the aircraft when its position is valid; a north-up map, or one
    // without a valid position, stays on the airport.
    u.map_centre = latlon_valid(&g_efb_aircraft.position) && !u.map_north_up ? g_efb_aircraft.position
                                                                             : u.map_airport_centre;
}
