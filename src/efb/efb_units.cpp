/*
 * Keeps the state of both EFB units and takes it from load through power-on, drawing, power-off
 * and release. A static initialiser resets both units, and switching a unit off resets it again,
 * so switching it on only has to select the main menu. For the picture, the element's DC is
 * attached, efb_present records the element's size, and only then can the surfaces be created;
 * finished frames are copied from the back surface into the element. The atomic words
 * surface_busy, surfaces_ready and frame_ready pass those surfaces between the render thread and
 * the gauge. The aircraft copy is shared by the two units, so clearing one unit also clears the
 * airports the other one sees.
 */
#include "efb/efb_units.h"
#include "base/frame_rate.h"
#include "base/linked_chain.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "displays/display_unit_controls.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_perf.h"

EfbUnit g_efb_units[kEfbUnitCount];
EfbAircraft g_efb_aircraft;
char g_efb_aircraft_cfg_path[1024];
uint8_t g_efb_panel_lighting = 0;
ViewMode g_efb_cockpit_mode = ViewMode::kNone;

namespace {

constexpr double kDimLevel = 0.65;
constexpr int32_t kVideoSourceDefault = 1;
constexpr double kDefaultRunwayLength = 1500.0;
constexpr double kUnsetInput = -100.0;       // wind speed, OAT, QNH, assumed temperature not entered
// One second's worth of frames.
constexpr int32_t kVcVisibleFrames = kFramesPerSecond;
// Sizes in logical screen units (447 by 591), turned into element pixels by scaled().
constexpr int32_t kVideoWidth = 407, kVideoHeight = 305;
constexpr int32_t kCameraWidth = 129, kCameraHeight = 97;

struct Hsl {
    double h, s, l;
};
// Rows follow the order of EfbColourSlot, so a new slot needs its row at the same position; a row
// left out at the end would be all zeros. Components run to 240, not 255 or 360: white is
// lightness 240 without saturation, and green has hue 80, a third of the circle.
constexpr Hsl kEfbColoursHsl[kEfbColourCount] = {
    {160, 0, 14}, {160, 0, 240}, {160, 0, 180}, {25, 240, 150}, {127, 229, 134}, {160, 0, 90},
    {211, 200, 155}, {80, 240, 100}, {80, 240, 60}, {160, 0, 141}, {160, 0, 188},
};

// The images are deleted in a first pass over the intact list, because the handles are lost once
// free_chain has freed the records.
void free_chart_list(ChartRecord*& head) {
    for (ChartRecord* r = head; r; r = r->next) {
        plat::gfx::image_delete(r->day_image);
        plat::gfx::image_delete(r->night_image);
        r->day_image = r->night_image = nullptr;
    }
    free_chain(head);
}

// Forgets the handles without releasing them, so the surface must already have been released or
// never made.
void clear_surface_handles(EfbSurface& s) { s = EfbSurface{}; }

// A surface whose bitmap could not be selected has no previous object, but its context and bitmap still go.
void release_surface(EfbSurface& s) {
    // The old object is selected back first, since a bitmap should not be deleted while a context
    // still has it selected.
    if (s.dc && s.previous) plat::gfx::select_object(s.dc, s.previous);
    if (s.bitmap) plat::gfx::delete_object(s.bitmap);
    if (s.dc) plat::gfx::delete_dc(s.dc);
    s = EfbSurface{};
}

EfbSurface make_surface(plat::gfx::Dc reference, int32_t w, int32_t h) {
    EfbSurface s{};
    s.dc = plat::gfx::create_compatible_dc(reference);
    s.bitmap = plat::gfx::create_compatible_bitmap(reference, w, h);
    s.previous = plat::gfx::select_object(s.dc, s.bitmap);
    return s;
}

// A part of the logical screen in the element's pixels, to the nearest whole pixel.
int32_t scaled(int32_t pixels, double logical, double part) {
    return static_cast<int32_t>(std::lround(pixels / logical * part));
}

// No runway chosen and nothing entered; the takeoff and landing inputs share these fields.
template <typename Inputs>
Inputs unentered() {
    // Zero is a real wind direction, temperature or runway row, so "not entered" needs values
    // outside the usable range: -1 for the runway, direction and weight, -100 for the others.
    // Fields not named here stay zero from the braces.
    Inputs in{};
    in.runway = kEfbIdle;
    in.wind_dir = -1;
    in.wind_speed = in.oat = in.qnh = kUnsetInput;
    in.qnh_unit = 1;
    in.weight = -1;
    return in;
}

// Assumed temperature and length exist only in the takeoff inputs, so they are set after the
// shared part, which overwrites the whole structure.
void takeoff_defaults(EfbTakeoffInputs& t) {
    t = unentered<EfbTakeoffInputs>();
    t.assumed_temp = kUnsetInput;
    t.length = kDefaultRunwayLength;
}

void landing_defaults(EfbLandingInputs& l) {
    l = unentered<EfbLandingInputs>();
    l.wind_correction = -1;
}

// With the ident empty, the next efb_sync_with_aircraft finds the route's airport different and
// looks up its position and name again. Without that, an unchanged ident would leave the cleared
// name and position as they are.
void clear_airport(char* ident, size_t ident_size, char* name, size_t name_size, char* runway, size_t runway_size,
                   LatLon& position) {
    std::memset(ident, 0, ident_size);
    std::memset(name, 0, name_size);
    std::memset(runway, 0, runway_size);
    position = kUnsetPosition;
}

// Both units as the library's load leaves them: reset once, unit 1 numbered first.
bool efb_units_made() {
    // The reset passes unit_index to doc_unit_join, so unit 1 needs its number before the loop.
    // Unit 0 already has its own from zero initialisation.
    g_efb_units[1].unit_index = 1;
    for (EfbUnit& u : g_efb_units) efb_unit_reset(&u);
    return true;
}
// The value itself only serves to run the function during static initialisation. g_efb_units is
// defined above it in the same source, so it is initialised first.
const bool g_efb_units_made = efb_units_made();

}  // namespace

void efb_unit_free(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    EfbAircraft& a = g_efb_aircraft;
    clear_airport(a.origin, sizeof a.origin, a.origin_name, sizeof a.origin_name, a.origin_runway,
                  sizeof a.origin_runway, a.origin_position);
    clear_airport(a.destination, sizeof a.destination, a.destination_name, sizeof a.destination_name,
                  a.destination_runway, sizeof a.destination_runway, a.destination_position);
    // The station rows cleared below include the arms read from aircraft.cfg; an empty path makes
    // the next frame read them again.
    g_efb_aircraft_cfg_path[0] = 0;

    std::fill(std::begin(u.app_last_page), std::end(u.app_last_page), 0);
    std::memset(u.search_text, 0, sizeof u.search_text);
    std::memset(u.entry_text, 0, sizeof u.entry_text);
    std::memset(u.search_results, 0, sizeof u.search_results);
    u.search_count = 0;
    u.message_id = 0;
    std::memset(u.message_text, 0, sizeof u.message_text);

    // The performance pages start in the unit's preferred distance unit, so settings is read here
    // and not cleared.
    u.takeoff_distance_unit = u.settings.distance_unit;
    u.landing_distance_unit = u.settings.distance_unit;
    u.perf_side = 0;
    std::memset(u.takeoff_runways, 0, sizeof u.takeoff_runways);
    std::memset(u.landing_runways, 0, sizeof u.landing_runways);
    u.takeoff_runway_count = u.landing_runway_count = 0;
    takeoff_defaults(u.takeoff);
    landing_defaults(u.landing);

    std::memset(u.station_rows, 0, sizeof u.station_rows);
    std::memset(u.tank_rows, 0, sizeof u.tank_rows);
    u.taxi_fuel = u.trip_fuel = -1;
    u.wb_section = 0;
    u.takeoff_results = EfbPerfResults{};
    u.takeoff_results.length = kDefaultRunwayLength;
    efb_perf_clear(&u);

    // The reference to the list head lets free_chart_list work on the unit's own pointer and not
    // on a copy.
    for (ChartRecord*& list : u.chart_lists) free_chart_list(list);
    std::memset(u.chart_airports, 0, sizeof u.chart_airports);
    u.chart_slot = u.chart_type = 0;
    u.chart_search_slot = 0;
    u.chart_type_page = u.chart_type_pages = u.chart_list_page = u.chart_list_pages = 0;
    u.chart_clip_edit = u.chart_list_filtered = 0;
    // These point into the chart records just freed, and chart_image is one of their images. It is
    // dropped, not deleted, because the list has already deleted it.
    u.chart_current = u.chart_view = nullptr;
    u.chart_image = nullptr;
    u.chart_view_number = u.chart_view_slot = u.chart_kept_number = u.chart_kept_slot = 0;

    u.failure_category = u.failure_selected = 0;
    u.failure_edit = 0;
    // Zero would not mean idle for a countdown; kEfbIdle (-1) does.
    u.failure_minutes = u.failure_send_count = kEfbIdle;
    std::fill(std::begin(u.wb_confirm_count), std::end(u.wb_confirm_count), kEfbIdle);
    u.route_list_page = u.route_list_pages = u.panel_list_page = u.panel_list_pages = 1;
    std::memset(u.route_rows, 0, sizeof u.route_rows);
    std::memset(u.panel_rows, 0, sizeof u.panel_rows);
    u.route_row_count = u.panel_row_count = 0;
    std::memset(u.route_selected, 0, sizeof u.route_selected);
    std::memset(u.panel_selected, 0, sizeof u.panel_selected);
    u.pushback_count = u.ground_done_count = u.refuel_done_count = kEfbIdle;
    std::memset(u.door_flags, 0, sizeof u.door_flags);
    std::memset(u.vehicle_flags, 0, sizeof u.vehicle_flags);
    std::memset(u.refuel_flags, 0, sizeof u.refuel_flags);
    std::memset(u.refuel_text, 0, sizeof u.refuel_text);
    std::fill(std::begin(u.page_values), std::end(u.page_values), 1);
    // The last entry is kEfbDoorsPageCount, so the DOORS list starts at page 1 of 2.
    u.page_values[kEfbPageValues - 1] = 2;
    u.initialize_flag = 0;
    std::fill(std::begin(u.refuel_target), std::end(u.refuel_target), 0);
    std::memset(u.refuel_valve, 0, sizeof u.refuel_valve);
    std::memset(u.ground_opened, 0, sizeof u.ground_opened);
    std::memset(u.options_opened, 0, sizeof u.options_opened);
    u.takeoff_oat_letter = u.landing_oat_letter = 'C';
    u.takeoff_cg = -1.0;
    u.vref_add = 0.0;
    u.takeoff_depth = u.landing_depth = 0.0;
    std::memset(u.takeoff_marks, 0, sizeof u.takeoff_marks);
    std::memset(u.landing_marks, 0, sizeof u.landing_marks);
    std::memset(u.tank_marks, 0, sizeof u.tank_marks);
    u.all_fuel_mark = 0;
}

// Puts back everything but the unit's number, its power_on and what the application data keeps,
// such as settings. Surfaces are released before their handles are cleared, and the document
// workers are joined before their lists are freed.
void efb_unit_reset(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    u.power_sequence = 0;
    // Has to come before the handles are cleared below, or the bitmaps and contexts could no
    // longer be released.
    efb_unit_delete_surfaces(&u);
    // A zero size makes the next efb_present see a changed element and store its real size. No
    // surface can be created until that has happened and a DC is attached again.
    u.screen_width = u.screen_height = 0;
    u.screen_dc = nullptr;
    for (EfbSurface* s : {&u.back_surface, &u.chart_surface, &u.document_surface, &u.video_surface})
        clear_surface_handles(*s);
    for (EfbSurface& s : u.camera_surfaces) clear_surface_handles(s);
    u.brightness = u.brightness_companion = 1.0;
    u.dim_level = kDimLevel;
    u.vc_visible_count = kEfbIdle;
    u.power_ramp_count = 0;
    u.surfaces_ready = 0;
    u.frame_ready = 0;
    u.last_tick = 0;
    u.surface_busy = 0;
    u.power_lost_latch = 0;
    u.reserved_word = u.drag_state = 0;
    u.screen_off = 0;
    u.page_id = kEfbPageOff;
    u.dimmed = 0;
    // Runs after brightness and dimmed are set, so the colours come out at full strength, factor
    // 1.0.
    efb_unit_set_colours(&u);
    std::fill(std::begin(u.press_count), std::end(u.press_count), kEfbIdle);
    u.pressed_button = kEfbIdle;
    efb_unit_free(&u);
    u.video_source = kVideoSourceDefault;

    doc_unit_join(u.unit_index);   // the workers use the lists that go now
    free_chain(u.doc_list);
    u.doc_count = 0;
    u.doc_pages = u.doc_library_page = 1;
    u.doc_state = 0;
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);
    u.toc_page = u.toc_pages = 1;
    u.doc_rotation = 0;
    u.doc_page = 0;
    u.doc_view_x = u.doc_view_y = 0;
    u.doc_pan_x = u.doc_pan_y = 0;
    u.doc_fit_page_zoom = u.doc_zoom = -1.0;
    u.doc_menu_open = 0;
    std::fill(std::begin(u.doc_toggles), std::end(u.doc_toggles), 0);
    u.doc_search_mode = 0;
    u.doc_whole_words = 1;
    u.doc_scope_pages = u.doc_scope_page = 1;
    std::memset(u.doc_search_text, 0, sizeof u.doc_search_text);
    free_chain(u.doc_hits);
    u.doc_hit_pages = u.doc_hit_page = 1;
    free_chain(u.doc_visit_list);
    // The cursor pointed into the list just freed, as does doc_toc_history_cursor further down.
    u.doc_visit_current = nullptr;
    u.doc_open_place = u.doc_search_place = u.doc_history_place = u.doc_bookmark_place = DocViewSlot{};
    u.doc_index_request = DocIndexRequest{};
    u.doc_page_request = DocPageRequest{};
    u.doc_index_state = kDocIndexIdle;
    u.doc_page_width = u.doc_page_height = 0;
    free_chain(u.doc_toc_history);
    u.doc_toc_history_cursor = nullptr;
    u.doc_toc_return_page = u.doc_return_page = 0;
    u.doc_search_progress = 0.0;
    u.doc_search_running = 0;
    // The simulator-menu pages reach the copy through this pointer; the snapshots copy nothing
    // while it is null.
    u.manager_copy_ptr = u.manager_copy;
    std::fill(std::begin(u.key_pressed), std::end(u.key_pressed), 0);
    u.key_pressed[kEfbKeyBrt] = 1;
}

void efb_unit_create_surfaces(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    const int32_t w = u.screen_width, h = u.screen_height;
    // Does nothing until both the DC and the size are known. The surfaces_ready test makes
    // repeated calls harmless: a second set would overwrite the first set's handles and leak them.
    if (!u.screen_dc || u.surfaces_ready || w == 0 || h == 0) return;
    u.back_surface = make_surface(u.screen_dc, w, h);
    u.chart_surface = make_surface(u.screen_dc, w, h);
    // A new bitmap holds no picture yet, so the chart layer, like the document layer below, must
    // be drawn again even if its content has not changed.
    u.chart_redraw = 1;
    u.document_surface = make_surface(u.screen_dc, w, h);
    u.document_redraw = 1;
    u.video_surface = make_surface(u.screen_dc, scaled(w, kEfbScreenWidth, kVideoWidth),
                                   scaled(h, kEfbScreenHeight, kVideoHeight));
    for (EfbSurface& s : u.camera_surfaces)
        s = make_surface(u.screen_dc, scaled(w, kEfbScreenWidth, kCameraWidth),
                         scaled(h, kEfbScreenHeight, kCameraHeight));
    // Set last, so that whoever sees the flag finds all the surfaces made.
    u.surfaces_ready = 1;
}

void efb_unit_delete_surfaces(EfbUnit* unit) {
    if (!unit || !unit->surfaces_ready) return;
    EfbUnit& u = *unit;
    // Cleared before the first release, so the flag never announces surfaces that are already
    // going.
    u.surfaces_ready = 0;
    for (EfbSurface* s : {&u.back_surface, &u.chart_surface, &u.document_surface, &u.video_surface})
        release_surface(*s);
    for (EfbSurface& s : u.camera_surfaces) release_surface(s);
    u.chart_redraw = 1;
    u.document_redraw = 1;
    // A frame finished earlier went with the back surface and must not be copied.
    u.frame_ready = 0;
    u.surface_busy = 0;
}

void efb_unit_set_colours(EfbUnit* unit) {
    if (!unit) return;
    // With dim_level 0.65 and brightness 0.8, a dimmed unit gets 0.52. The factor is applied to
    // the constant table and not to the previous colours, so repeated calls do not darken them
    // further; a change of brightness or dimming shows only after this has run.
    const double factor = (unit->dimmed ? unit->dim_level : 1.0) * unit->brightness;
    for (int i = 0; i < kEfbColourCount; ++i) {
        const Hsl& c = kEfbColoursHsl[i];
        Rgb rgb = hsl_to_rgb(c.h, c.s, c.l, factor);
        unit->colours[i] = EfbColour{rgb.r, rgb.g, rgb.b};
    }
}

uint32_t efb_colour_argb(const EfbUnit& unit, int32_t slot) {
    // A slot out of range takes the nearest end: -1 gives the background, 11 the last colour.
    const EfbColour& c = unit.colours[std::clamp(slot, 0, kEfbColourCount - 1)];
    // Red 255, green 128, blue 0 gives 0xffff8000. The masks keep a component above 255 from
    // spilling into its neighbour.
    return 0xff000000u | uint32_t(c.r & 0xff) << 16 | uint32_t(c.g & 0xff) << 8 | uint32_t(c.b & 0xff);
}

namespace {
// A simulator-menu page opens unchanged, not sending, on its first sub-page, and edits the unit's own copy of
// the manager block, taken whole when the page opens.
void snapshot(EfbUnit* u, uint8_t EfbUnit::*changed, int32_t EfbUnit::*send_count, int32_t EfbUnit::*sub_page) {
    if (!u) return;
    u->*changed = 0;
    u->*send_count = kEfbIdle;
    u->*sub_page = 1;
    // Without a manager view the copy keeps its earlier content, though the flag, countdown and
    // sub-page are still reset.
    if (u->manager_copy_ptr && g_manager_view) std::memcpy(u->manager_copy_ptr, g_manager_view, kEfbManagerCopySize);
}
}  // namespace

void efb_options_snapshot(EfbUnit* unit) {
    snapshot(unit, &EfbUnit::options_changed, &EfbUnit::options_send_count, &EfbUnit::options_sub_page);
    // The baseline comes from the unit's copy and not from the live view, so at opening the two
    // are equal and only later edits count as differences.
    if (unit && unit->manager_copy_ptr)
        std::memcpy(unit->options_opened, unit->manager_copy_ptr + kMgrOptions, sizeof unit->options_opened);
}

void efb_ground_snapshot(EfbUnit* unit) {
    snapshot(unit, &EfbUnit::ground_changed, &EfbUnit::ground_done_count, &EfbUnit::ground_sub_page);
    if (unit && unit->manager_copy_ptr)
        std::memcpy(unit->ground_opened, unit->manager_copy_ptr + kMgrGround, sizeof unit->ground_opened);
}

void efb_power_toggle(EfbUnit* unit) {
    if (!unit || unit->unit_index < 0 || unit->unit_index >= kEfbUnitCount) return;
    // Without a power source the key does nothing in either direction.
    if (!g_efb_aircraft.power[unit->unit_index]) return;
    unit->screen_off = 0;
    unit->power_on = !unit->power_on;
    if (unit->power_on) {
        unit->page_id = kEfbPageMainMenu;
    } else {
        unit->page_id = kEfbPageOff;
        // power_on is already 0 here, and the reset leaves it alone.
        efb_unit_reset(unit);
    }
}

namespace {
// The surfaces hold the drawing layer's bitmaps and the lists heap records: both go back before the values do.
void efb_units_release() {
    for (EfbUnit& u : g_efb_units) {
        efb_unit_delete_surfaces(&u);
        for (ChartRecord*& list : u.chart_lists) free_chart_list(list);
        free_chain(u.doc_list);
        free_chain(u.doc_hits);
        free_chain(u.doc_visit_list);
        free_chain(u.doc_toc_history);
    }
}
}  // namespace

// Each call starts the count again at its full value; calls do not add up.
void efb_hold_render(int32_t u) { g_efb_units[u].vc_visible_count = kVcVisibleFrames; }

// Only notes the DC; efb_unit_create_surfaces makes the surfaces that match it.
void efb_element_attach(int32_t u, plat::gfx::Dc element_dc) { g_efb_units[u].screen_dc = element_dc; }

void efb_present(int32_t u, plat::GaugeElement* element) {
    EfbUnit& unit = g_efb_units[u];
    const int32_t w = element->width, h = element->height;
    // The back surface is the render thread's while it holds the busy word; the gauge waits for its next draw.
    uint8_t idle = 0;
    // On failure the exchange writes the current word into idle, which is local, so each call
    // starts from 0 again. The early return leaves kImageDrawing set.
    if (!unit.surface_busy.compare_exchange_strong(idle, 1)) return;
    if (w != unit.screen_width || h != unit.screen_height) {
        unit.screen_width = w;
        unit.screen_height = h;
        // The new size is already stored, so the surfaces made next fit the element. Nothing is
        // copied in this pass.
        efb_unit_delete_surfaces(&unit);
    } else if (unit.frame_ready == 1 && unit.surfaces_ready && element->dc && unit.back_surface.dc) {
        plat::gfx::bit_blt(static_cast<plat::gfx::Dc>(element->dc), 0, 0, w, h, unit.back_surface.dc, 0, 0);
        // Each finished frame is copied once; until the next one is ready, the element keeps its
        // picture.
        unit.frame_ready = 0;
    }
    unit.surface_busy = 0;
    element->image_flags &= ~plat::kImageDrawing;
}

void efb_screen_pointer(int32_t u, int32_t x, int32_t y, bool left_drag, bool move, int32_t flags) {
    EfbUnit& unit = g_efb_units[u];
    // Before the first efb_present, and after a reset, the size is zero and the divisions below
    // would have no valid result.
    if (unit.screen_width == 0 || unit.screen_height == 0) return;
    // On an element 894 pixels wide, x = 447 becomes 447 / 894 * 447 = 223.5. The conversion to
    // double comes first, as an integer division would give 0.
    unit.pointer_x = double(x) / unit.screen_width * kEfbScreenWidth;
    unit.pointer_y = double(y) / unit.screen_height * kEfbScreenHeight;
    // During a drag the press point stays where it was, so its distance from the pointer is the
    // length of the drag.
    if (!left_drag) {
        unit.press_x = unit.pointer_x;
        unit.press_y = unit.pointer_y;
    }
    // The pointer is tracked even with the unit off or its screen dark, but clicks, drags and the
    // wheel are passed on only while it is on and lit.
    if (!move && unit.power_on && !unit.screen_off) efb_handle_click(u, flags, flags);
}

LOAD_VALUES_RELEASE(efb_units_release)
LOAD_VALUES(g_efb_aircraft, g_efb_aircraft_cfg_path, g_efb_cockpit_mode, g_efb_panel_lighting, g_efb_units)
