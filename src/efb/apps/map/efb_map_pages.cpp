// The AIRPORT MAP page's header and buttons, and the AIRPORT SEARCH pages.
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_screen.h"
#include "efb/efb_units.h"
#include "sim/sim_mirror.h"
#include "systems/map_display_records.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kTitleX = 223.5f, kTitleY = 10.0f;
// Row r of a page shows result search_page * kSearchRows + r and carries button id kFirstRow + r,
// so this count sets the page size as well as the rows drawn.
constexpr int32_t kSearchRows = 4;
constexpr int32_t kFirstRow = kEfbMapFirstRow;
// A row is 50.75 high on a pitch of 51.75, which leaves a gap of 1 between rows: row 0 starts at
// 43.5 and row 1 at 95.25.
constexpr float kRowPitch = 51.75f, kRowTop = 43.5f, kRowMiddle = 44.0f;
constexpr float kRowX = 93.0f, kRowW = 350.0f, kRowH = 50.75f;
constexpr float kRowHoverX0 = 95.0f, kRowHoverX1 = 441.0f, kRowHoverTop = 2.0f, kRowHoverBottom = 48.75f;
constexpr int32_t kKeyboardTop = 330;
// Must stay a power of two, because the cursor blink masks the tick with kCursorPeriod - 1.
constexpr int32_t kCursorPeriod = 16;
constexpr size_t kSearchMinimum = 2;
enum : int32_t {
    kHdgUp = kEfbMapHdgUp, kNorthUp = kEfbMapNorthUp, kOrigin = kEfbMapOrigin, kDestination = kEfbMapDestination,
    kRing = kEfbMapRing, kMenu = kEfbMapMenu, kCentre = kEfbMapCentreAircraft, kSearch = kEfbMapSearch,
    kField = 64, kSearchIdent = 65, kSearchAll = 66, kCancel = 67, kPrevious = 72, kNext = 73,
};

// Ties the drawing tools to a scope: made in the constructor, given back in the destructor, so a
// page may return early without leaking them. Copying is deleted because two owners would release
// the same tools twice.
struct PageTools {
    EfbDrawTools t{};
    PageTools(gfx::Graphics g, const EfbUnit& u) {
        t.g = g;
        efb_draw_tools_make(t, u);
    }
    ~PageTools() { efb_draw_tools_release(t); }
    PageTools(const PageTools&) = delete;
    PageTools& operator=(const PageTools&) = delete;
};

// False for an empty route ident, so an airport that isn't set never gets a button with a blank
// label.
bool differs_from_map(const char* route_ident, const EfbUnit& u) {
    return route_ident[0] && std::strncmp(route_ident, u.map_airport_ident, sizeof u.map_airport_ident) != 0;
}

const char* origin_label(const EfbUnit&, int) { return g_efb_aircraft.origin; }
const char* destination_label(const EfbUnit&, int) { return g_efb_aircraft.destination; }
const char* ring_label(const EfbUnit& u, int) { return u.map_rings_shown ? "HIDE RNG" : "SHOW RNG"; }
const char* menu_label(const EfbUnit& u, int) { return u.map_menu_hidden ? "SHOW MENU" : "HIDE MENU"; }
// The text is kept per thread because the caller gets a bare pointer; the next call on the same
// thread overwrites it. From 100 up the space is dropped to save width: 99 gives "99 FOUND", 120
// gives "120FOUND".
const char* found_label(const EfbUnit& u, int) {
    thread_local char text[24];
    std::snprintf(text, sizeof text, u.search_count > 99 ? "%dFOUND" : "%d FOUND", u.search_count);
    return text;
}

// A row whose first label is nullptr names a label function in its last member for text that
// changes. HDG-UP and NORTH-UP share one rectangle, as origin and destination do, so the page must
// make only one of each pair usable. kField has no label and no look of its own: the search page
// draws its frame and text.
constexpr EfbButtonRow kRows[] = {
    {kHdgUp, 2, 113, 95, 57, 0, 0, {{"HDG-UP", 7, 133, kEfbLeft}, {"MAP", 7, 152, kEfbLeft}}, kLookIdleOutline, nullptr, nullptr},
    {kNorthUp, 2, 113, 95, 57, 0, 0, {{"NORTH-UP", 7, 133, kEfbLeft}, {"MAP", 7, 152, kEfbLeft}}, kLookIdleOutline, nullptr,
     nullptr},
    {kSearch, 2, 323, 95, 57, 0, 0, {{"ARPT", 7, 343, kEfbLeft}, {"SEARCH", 7, 362, kEfbLeft}}, kLookIdleOutline, nullptr,
     nullptr},
    {kCentre, 350, 253, 95, 57, 440, 310, {{"CENTER", 440, 273, kEfbRight}, {"A/C", 440, 292, kEfbRight}}, kLookIdleOutline,
     nullptr, nullptr},
    // One slot: the page gives a state to the origin's button or else the destination's.
    {kOrigin, 350, 323, 95, 57, 440, 380, {{nullptr, 440, 352, kEfbRight}}, kLookIdleOutline, nullptr, origin_label},
    {kDestination, 350, 323, 95, 57, 440, 380, {{nullptr, 440, 352, kEfbRight}}, kLookIdleOutline, nullptr,
     destination_label},
    {kRing, 350, 393, 95, 57, 440, 450, {{nullptr, 440, 413, kEfbRight}, {"RING", 440, 432, kEfbRight}}, kLookIdleOutline,
     nullptr, ring_label},
    {kMenu, 350, 533, 95, 57, 440, 590, {{nullptr, 440, 562, kEfbRight}}, kLookIdleOutline, nullptr, menu_label},
    {kPrevious, 2, 50, 80, 43, 0, 0, {{"PREVIOUS", 2, 72, kEfbLeft}}, kLookIdleOutline | kLookDisabledFill, nullptr, nullptr},
    {kNext, 2, 120, 80, 43, 0, 0, {{nullptr, 2, 152, kEfbLeft}, {"NEXT", 5, 133, kEfbLeft}},
     kLookIdleOutline | kLookDisabledFill, nullptr, found_label},
    {kSearchIdent, 2, 190, 80, 43, 0, 0, {{"SEARCH", 7, 203, kEfbLeft}, {"IDENT", 7, 222, kEfbLeft}}, kLookIdleOutline,
     nullptr, nullptr},
    {kSearchAll, 2, 260, 80, 43, 0, 0, {{"SEARCH", 7, 273, kEfbLeft}, {"ALL", 7, 292, kEfbLeft}}, kLookIdleOutline, nullptr,
     nullptr},
    {kCancel, 365, 260, 80, 43, 440, 303, {{"CANCEL", 440, 282, kEfbRight}}, kLookIdleOutline, nullptr, nullptr},
    {kField, 2, 306, 443, 23, 445, 329, {}, kLookHitOnly, nullptr, nullptr},
};

bool valid_unit(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount; }

}  // namespace

const EfbButtonTable kEfbMapButtons{kRows};

// True while the origin or destination button is the pressed one and its count is zero or more;
// zero counts here, unlike the row flash on the search page, which needs more than zero. The id is
// tested first, so press_count is only indexed with one of these two ids.
bool efb_map_hidden_by_press(const EfbUnit& u) {
    return (u.pressed_button == kOrigin || u.pressed_button == kDestination) && u.press_count[u.pressed_button] >= 0;
}

void efb_draw_map_header(gfx::Graphics g, int32_t unit) {
    if (!g || !valid_unit(unit)) return;
    EfbUnit& u = g_efb_units[unit];
    const PageTools p(g, u);
    const EfbDrawTools& t = p.t;
    efb_text(t, "AIRPORT MAP", t.font18, kTitleX, kTitleY, kEfbCentre, t.white);
    efb_text(t, u.map_airport_ident, t.font18, 213.5f, 33.0f, kEfbLeft, t.white);
    // Only kStateUsable is written below. A button that isn't offered keeps whatever state it had
    // on entry; nothing here clears it.
    uint8_t* s = u.button_state;
    const bool menu = !u.map_menu_hidden;
    // The button offered is the orientation not in use. North-up is labelled TRU throughout, while
    // heading-up follows g_heading_is_magnetic.
    if (u.map_north_up) {
        efb_text(t, "NORTH-UP", t.font15, 203.5f, 35.0f, kEfbRight, t.white);
        efb_text(t, "TRU", t.font15, 268.5f, 35.0f, kEfbLeft, t.white);
        if (menu) s[kHdgUp] = kStateUsable;
    } else {
        efb_text(t, "HDG-UP", t.font15, 203.5f, 35.0f, kEfbRight, t.white);
        efb_text(t, g_heading_is_magnetic ? "MAG" : "TRU", t.font15, 268.5f, 35.0f, kEfbLeft, t.white);
        if (menu) s[kNorthUp] = kStateUsable;
    }
    if (menu) {
        s[kRing] = kStateUsable;
        // Centring on the aircraft is offered in north-up only.
        if (u.map_north_up) s[kCentre] = kStateUsable;
        s[kSearch] = kStateUsable;
        // The origin goes first, and an airport already on the map is passed over. On a route EHAM
        // to EGLL with EHAM shown, the origin compares equal and the destination is offered; once
        // EGLL is shown, the origin comes back.
        if (differs_from_map(g_efb_aircraft.origin, u)) s[kOrigin] = kStateUsable;
        else if (differs_from_map(g_efb_aircraft.destination, u)) s[kDestination] = kStateUsable;
    }
    // Stays outside the menu test: with the menu hidden, this is the button that brings it back.
    s[kMenu] = kStateUsable;
}

// Serves the airport search and also kEfbPageChartSearch, which gets the result rows, keyboard and
// CANCEL but no text field, and has both search buttons disabled.
void efb_draw_airport_search(gfx::Graphics g, int32_t unit) {
    if (!g || !valid_unit(unit)) return;
    EfbUnit& u = g_efb_units[unit];
    const PageTools p(g, u);
    const EfbDrawTools& t = p.t;
    uint8_t* s = u.button_state;
    efb_text(t, "AIRPORT SEARCH", t.font18, kTitleX, kTitleY, kEfbCentre, t.white);
    // Held within 0 and the size of search_results, since the row loop indexes that array up to
    // this count.
    const int32_t count = u.search_count < 0 ? 0 : u.search_count > kEfbSearchResults ? kEfbSearchResults : u.search_count;
    if (count > kSearchRows) {
        // Rounds up: 8 results make 2 pages, 9 make 3. With four or fewer, PREVIOUS and NEXT are
        // given no state here.
        const int32_t pages = count / kSearchRows + (count % kSearchRows ? 1 : 0);
        s[kPrevious] = u.search_page >= 1 ? kStateUsable : kStateDisabled;
        s[kNext] = u.search_page + 1 < pages ? kStateUsable : kStateDisabled;
    }
    for (int32_t r = 0; r < kSearchRows; ++r) {
        const int32_t i = u.search_page * kSearchRows + r;
        // Skips the empty rows of a last page and a negative search_page: with 9 results, page 2
        // draws index 8 and passes over 9 to 11.
        if (i < 0 || i >= count) continue;
        const float top = r * kRowPitch + kRowTop, middle = (r + 0.5f) * kRowPitch + kRowMiddle;
        const bool flashing = u.pressed_button == kFirstRow + r && u.press_count[kFirstRow + r] > 0;
        gfx::fill_rectangle(g, flashing ? t.dark_green : t.grey, kRowX, top, kRowW, kRowH);
        const EfbSearchResult& e = u.search_results[i];
        efb_text(t, e.ident, t.font18, 440.0f, middle - 9.0f, kEfbRight, t.white);
        efb_text(t, e.name, t.font18, 440.0f, middle + 10.0f, kEfbRight, t.white);
        // The hover area is inset from the row, so the pointer can't hit two at once: row 0 ends
        // at 92.25 and row 1 begins at 97.25.
        if (u.pointer_x >= kRowHoverX0 && u.pointer_x <= kRowHoverX1 && u.pointer_y >= top + kRowHoverTop &&
            u.pointer_y <= top + kRowHoverBottom) {
            u.hot_button_draw = kFirstRow + r;
            u.search_hover = i;
            gfx::draw_rectangle(g, t.white_pen, kRowHoverX0, top + kRowHoverTop, 346.0f, kRowHoverBottom - kRowHoverTop);
        }
    }
    // Frames all four rows even when fewer are filled: 4 * 51.75 is the height of 207.
    gfx::draw_rectangle(g, t.white_pen, 93.0f, 43.0f, 350.0f, 207.0f);
    s[kCancel] = kStateUsable;
    const bool field = u.page_id != kEfbPageChartSearch;
    // Both searches wait for two typed characters.
    const uint8_t search = field && std::strlen(u.search_text) >= kSearchMinimum ? kStateUsable : kStateDisabled;
    s[kSearchIdent] = s[kSearchAll] = search;
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(g, unit, kKeyboardTop);
    if (!field) return;
    gfx::draw_rectangle(g, t.white_pen, 2.0f, 306.0f, 443.0f, 23.0f);
    // The mask gives 0 to 15, also for a negative tick: the bar shows for 0 to 7 and is gone for 8
    // to 15.
    const int32_t tick = saturate_to_i32(g_tok_tick18.value.n) & (kCursorPeriod - 1);
    char text[kEfbSearchTextSize + 2];
    std::snprintf(text, sizeof text, tick < kCursorPeriod / 2 ? "%s|" : "%s", u.search_text);
    efb_text(t, text, t.font18, 2.0f, 318.0f, kEfbLeft, t.white);
    s[kField] = kStateUsable;
}
