// The simulator menu's renderer: SIM MENU, the failure menus, a category's failures and SET FAILURE; the
// PANEL STYLE pages come from their own file, the ground pages from theirs.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "efb/apps/simmenu/efb_failure_names.h"
#include "efb/apps/simmenu/efb_panel_style_pages.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"

namespace gfx = plat::gfx;

namespace {

// efb_draw_sim_menu compares these as ranges, so their order matters: 21 to 25 are drawn here, 27
// to 37 are the panel style pages, and 26 and 38 to 41 are ground pages.
enum : int32_t {
    kPageSimMenu = 21, kPageFailureMenu = 22, kPageAddClear = 23, kPageCategory = 24, kPageSetFailure = 25,
    kPageSaveLoad = 26, kPagePanelStyle = 27, kPagePanelStyleLast = 37, kPagePushback = 38, kPageDoors = 41,
};
// These ids must match the rows of the button table. The First and Last pairs must stay
// contiguous, because show enables each id between them.
enum : int32_t {
    kSimMenuFirst = 334, kSimMenuLast = 340, kFailureMenuFirst = 341, kFailureMenuLast = 343,
    kCategoryFirst = 344, kCategoryLast = 357, kOptionNow = 470, kOptionDelay = 471, kSet = 472, kBack = 473,
    kKeyboardToggle = 474,
};
constexpr int32_t kFieldFailureMinutes = 44;
constexpr int32_t kOptionNone = 0, kChooseNow = 1, kChooseDelay = 2;
constexpr int32_t kKeyboardTop = 380;
constexpr int32_t kLeftRows = 8;
constexpr int32_t kSecondsPerMinute = 60;
constexpr float kTitleX = 223.5f, kTitleY = 10, kSubtitleY = 30, kPageCountX = 427;

// Both ends of the slot range are inclusive, so AIR SYSTEMS with 0 to 13 has 14 failures.
struct Category {
    const char* name;
    int32_t first, last;   // failure slots
};
// Listed in the order of buttons 344 to 357 and looked up by failure_category minus one. The
// ranges follow each other without gaps from 0 to 111. A category can hold 16 failures at most: a
// seventeenth would land on the first place of the right column again.
constexpr Category kCategories[] = {
    {"AIR SYSTEMS", 0, 13},
    {"ANTI-ICE, RAIN", 14, 22},
    {"AUTOFLIGHT", 23, 25},
    {"COMMUNICATIONS", 26, 33},
    {"ELECTRICAL POWER", 34, 44},
    {"ENGINES, APU", 45, 59},
    {"FIRE PROTECTION", 60, 64},
    {"FLIGHT CONTROLS", 65, 66},
    {"FLIGHT INSTRUMENTS, DISPLAYS", 67, 76},
    {"FLIGHT MANAGEMENT, NAVIGATION", 77, 88},
    {"FUEL", 89, 97},
    {"HYDRAULIC POWER", 98, 107},
    {"LANDING GEAR", 108, 109},
    {"WARNING SYSTEMS", 110, 111},
};

void show(EfbUnit& u, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) u.button_state[id] = kStateUsable;
}

void title(const EfbSimMenuTools& k, const char* text) {
    efb_text(k.t, text, k.small, kTitleX, kTitleY, kEfbCentre, k.t.white);
}

// The category is numbered from 1. Any other value leaves the title empty and draws the headings
// alone, without enabling a failure button.
void draw_category(const EfbSimMenuTools& k, EfbUnit& u) {
    const int32_t c = u.failure_category;
    const bool known = c >= 1 && c <= int32_t(std::size(kCategories));
    title(k, known ? kCategories[c - 1].name : "");
    efb_text(k.t, "FAILURE", k.small, kTitleX, kSubtitleY, kEfbCentre, k.t.white);
    efb_text(k.t, "1/1", k.small, kPageCountX, kSubtitleY, kEfbRight, k.t.white);
    if (!known) return;
    const Category& cat = kCategories[c - 1];
    for (int32_t s = cat.first; s <= cat.last; ++s) {
        // Failures fill eight rows on the left, then the right column. Slot 54 in ENGINES, APU has
        // n = 9, so it goes to row 1 on the right.
        const int32_t id = kEfbFailureFirstButton + s, n = s - cat.first;
        u.button_state[id] = kStateUsable;
        efb_draw_failure_names(k.t.g, u.unit_index, id, s, n % kLeftRows, n >= kLeftRows);
    }
}

// A diamond about its left corner (x, y): 20 wide and high.
void diamond(gfx::PointF* p, float x, float y, float inset) {
    // The inset pulls each corner towards the centre, so the middle stays put: with 2, the shape
    // spans x + 2 to x + 18. The caller's array must hold four points.
    constexpr float kHalf = 10;
    p[0] = {x + inset, y};
    p[1] = {x + kHalf, y - kHalf + inset};
    p[2] = {x + 2 * kHalf - inset, y};
    p[3] = {x + kHalf, y + kHalf - inset};
}

// The background diamond is painted first and the smaller green one over it, which leaves a rim
// around a chosen mark.
void option_mark(const EfbSimMenuTools& k, float x, float y, bool chosen) {
    constexpr float kInset = 2;
    gfx::PointF p[4];
    diamond(p, x, y, 0);
    gfx::fill_polygon(k.t.g, k.t.background, p, 4);
    if (!chosen) return;
    diamond(p, x, y, kInset);
    gfx::fill_polygon(k.t.g, k.t.green, p, 4);
}

// Text being typed comes first, with its blinking cursor, then text typed earlier, then the stored
// minutes. With nothing typed and negative minutes the box stays empty.
void minutes_text(const EfbSimMenuTools& k, const EfbUnit& u) {
    const char* typed = u.entry_text[kFieldFailureMinutes];
    char text[32] = "";
    if (u.entry_field == kFieldFailureMinutes)
        std::snprintf(text, sizeof text, "%.15s%s", typed, efb_entry_cursor_shown() ? "|" : "");
    else if (typed[0] != '\0')
        std::snprintf(text, sizeof text, "%.15s", typed);
    else if (u.failure_minutes >= 0)
        std::snprintf(text, sizeof text, "%d", int(u.failure_minutes));
    efb_text(k.t, text, k.small, 309.5f, 263, kEfbLeft, k.t.white);
}

// Relies on draw_set_failure having checked that the image exists and the selected slot is in
// range, since the entry's address is computed from both without another test.
void draw_entry(const EfbSimMenuTools& k, EfbUnit& u, const uint8_t* image) {
    const EfbDrawTools& t = k.t;
    const uint8_t* e = image + kEfbFailureEntries + kEfbFailureStride * size_t(u.failure_selected);
    const bool armed = e[kEfbFailureArmed] != 0;
    int32_t countdown;
    std::memcpy(&countdown, e + kEfbFailureCountdown, sizeof countdown);
    efb_text(t, efb_failure_name(u.failure_selected), t.font18, kTitleX, kSubtitleY, kEfbCentre, t.white);
    efb_text(t, "CURRENT STATUS", k.small, kTitleX, 100, kEfbCentre, t.white);
    char status[64];
    // An active failure outranks its countdown, and a negative countdown means none is running.
    // The division drops the odd seconds and one is added, so 30 seconds reads 1 minute and 150
    // reads 3.
    if (armed)
        std::snprintf(status, sizeof status, "FAILURE HAVE BEEN ACTIVATED.");
    else if (countdown < 0)
        std::snprintf(status, sizeof status, "FAILURE HAVE NOT BEEN ACTIVATED.");
    else
        std::snprintf(status, sizeof status, "FAILURE WILL BE ACTIVATED IN %d MINUTE(S)",
                      int(countdown / kSecondsPerMinute + 1));
    efb_text(t, status, t.font18, kTitleX, 120, kEfbCentre, t.white);
    efb_text(t, "FAILURE OPTION", k.small, kTitleX, 200, kEfbCentre, t.white);

    u.button_state[kOptionNow] = kStateUsable;
    gfx::fill_rectangle(t.g, t.grey, 58.5f, 220, 135, 60);
    // The same button activates a failure or clears one that is active or counting down.
    efb_text(t, armed || countdown > 0 ? "CLEAR" : "ACTIVATE", t.font18, 88.5f, 238, kEfbLeft, t.white);
    efb_text(t, "FAILURE", t.font18, 88.5f, 263, kEfbLeft, t.white);
    option_mark(k, 63.5f, 250, u.failure_option == kChooseNow);

    const gfx::Brush label = armed ? t.cyan : t.white;
    // A delay makes no sense once the failure is active, so the option is disabled and drawn as
    // cyan outlines, without a mark or minutes.
    if (armed) {
        u.button_state[kOptionDelay] = kStateDisabled;
        gfx::draw_rectangle(t.g, t.cyan_pen, 253.5f, 220, 135, 60);
        gfx::PointF p[4];
        diamond(p, 258.5f, 250, 0);
        gfx::draw_polygon(t.g, t.cyan_pen, p, 4);
        gfx::draw_rectangle(t.g, t.cyan_pen, 307.5f, 249, 33, 24);
    } else {
        u.button_state[kOptionDelay] = kStateUsable;
        gfx::fill_rectangle(t.g, t.grey, 253.5f, 220, 135, 60);
        option_mark(k, 258.5f, 250, u.failure_option == kChooseDelay);
        gfx::fill_rectangle(t.g, t.background, 307.5f, 249, 33, 24);
        gfx::draw_rectangle(t.g, k.mid_grey_pen, 307.5f, 249, 33, 24);
    }
    efb_text(t, "SET FAILURE", t.font18, 283.5f, 238, kEfbLeft, label);
    // The gap between the words leaves room for the minutes box, which spans x 307.5 to 340.5.
    efb_text(t, "IN     MINS", t.font18, 283.5f, 263, kEfbLeft, label);
    if (!armed) minutes_text(k, u);
    u.button_state[kKeyboardToggle] = kStateUsable;
}

// Without a manager image or a valid selection, the title and the bottom buttons still work but no
// entry is drawn.
void draw_set_failure(const EfbSimMenuTools& k, EfbUnit& u) {
    title(k, "SET FAILURE");
    const uint8_t* image = efb_manager_image();
    const bool entry = image && u.failure_selected >= 0 && u.failure_selected < kEfbFailureSlots;
    if (entry) draw_entry(k, u, image);
    // The keyboard starts at 380 and the SET and BACK row at 533, so this returns before enabling
    // those two.
    if (u.keyboard_flag) {
        u.keyboard_top = kKeyboardTop;
        if (entry) efb_draw_keyboard(k.t.g, u.unit_index, kKeyboardTop);
        return;
    }
    // SET needs a chosen option; BACK does not.
    u.button_state[kSet] = u.failure_option != kOptionNone ? kStateUsable : kStateDisabled;
    u.button_state[kBack] = kStateUsable;
}

}  // namespace

void efb_draw_sim_menu(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    const int32_t page = u.page_id;
    // Pages drawn elsewhere are handed over before the tools are built, so no fonts or pens are
    // created here for them.
    if (page == kPageSaveLoad || (page >= kPagePushback && page <= kPageDoors)) return efb_draw_sim_menu_ground(g, unit);
    if (page >= kPagePanelStyle && page <= kPagePanelStyleLast) return efb_draw_panel_style(g, unit);
    if (page < kPageSimMenu || page > kPageSetFailure) return;
    // Lives until the function returns, so each return below also releases the drawing objects.
    const EfbSimMenuTools k(g, u);
    switch (page) {
    case kPageSimMenu:
        title(k, "SIM MENU");
        show(u, kSimMenuFirst, kSimMenuLast);
        return;
    case kPageFailureMenu:
        title(k, "FAILURE MENU");
        show(u, kFailureMenuFirst, kFailureMenuLast);
        return;
    case kPageAddClear:
        title(k, "ADD/CLEAR FAILURE");
        show(u, kCategoryFirst, kCategoryLast);
        return;
    case kPageCategory: return draw_category(k, u);
    // Only SET FAILURE is left here, as the range test above lets through 21 to 25 alone.
    default: return draw_set_failure(k, u);
    }
}
