/*
 * Draws one frame of an EFB unit. efb_draw_screen scales the graphics to the design frame, makes
 * the tools, clears the unit's button states and runs either a dialog or the draw function that
 * the page table gives for page_id. While drawing, a page writes into button_state which buttons
 * it offers; button_pass then walks the button tables, draws those and notes the one under the
 * pointer. The page therefore has to run before the pass, and the clearing before both. The title
 * and parent lookups read the same page table, so a page's drawing, title and way back sit in one
 * row.
 */
#include "efb/efb_screen.h"
#include "efb/efb_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstring>

#include "base/load_values.h"
#include "base/numeric.h"
#include "efb/apps/common/efb_message_box.h"
#include "efb/apps/map/efb_map.h"
#include "efb/apps/perf/efb_perf_buttons.h"
#include "efb/apps/simmenu/efb_sim_menu_buttons.h"
#include "efb/apps/video/efb_video.h"
#include "efb/efb_buttons.h"
#include "efb/efb.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/paths.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace gfx = plat::gfx;

namespace {

constexpr const char* kEfbFontName = "Jexa_font_EFB";
constexpr float kTitleX = 223.5f, kTitleY = 10.0f;

enum : int32_t { kPageIdent = 17, kPagePerformance = 5, kPerfKeyboardTop = 380 };
enum : int32_t { kChartConnecting = 2, kChartConnectedState = 3 };
// Each button is usable while power_ramp_count is below its limit. At 20 the map alone has passed,
// at 10 performance, video and documents have too, and charts need a count under 5.
constexpr int32_t kMenuMapBelow = 22, kMenuPerfBelow = 15, kMenuChartsBelow = 5;

// ---- The page table ----------------------------------------------------------------------------------------

using PageDraw = void (*)(const EfbDrawTools&, EfbUnit&);

// One row can cover a run of ids that share title, parent and draw function.
struct PageRow {
    int32_t first, last;   // page ids the row covers
    const char* title;
    int32_t parent;        // BACKSPACE's page, 0 none (or the unit's own choice)
    PageDraw draw;
};

// Declared ahead because the page table below takes their addresses before they are defined.
void draw_main_menu(const EfbDrawTools& t, EfbUnit& u);
void draw_ident(const EfbDrawTools& t, EfbUnit& u);

// Adapts a draw function that takes graphics and unit index to the PageDraw signature. The target
// is a template argument, so each use is a plain function pointer and the table can stay
// constexpr.
template <void (*Draw)(gfx::Graphics, int32_t)>
void outside(const EfbDrawTools& t, EfbUnit& u) {
    Draw(t.g, u.unit_index);
}

void draw_map(const EfbDrawTools& t, EfbUnit& u) {
    efb_draw_map_header(t.g, u.unit_index);
    efb_draw_airport_map(t.g, u.unit_index);
}
void draw_search(const EfbDrawTools& t, EfbUnit& u) {
    efb_draw_airport_search(t.g, u.unit_index);
}
// The keyboard is drawn after the page so that it lies on top. keyboard_top is written only while
// the keyboard shows; otherwise it keeps its former value.
void draw_performance(const EfbDrawTools& t, EfbUnit& u) {
    efb_draw_performance(t.g, u.unit_index);
    if (!u.keyboard_flag) return;
    u.keyboard_top = kPerfKeyboardTop;
    efb_draw_keyboard(t.g, u.unit_index, kPerfKeyboardTop);
}

// Ids without a row, such as 4, 8 or 16, draw nothing and have an empty title and parent 0. The
// airport search has four rows because its parent differs: page 3 goes back to 1, 6 to 5, 10 to 9
// and 12 to 11.
constexpr PageRow kPages[] = {
    {1, 1, "MAIN MENU", 0, draw_main_menu},
    {2, 2, "AIRPORT MAP", 1, draw_map},
    {3, 3, "AIRPORT SEARCH", 1, draw_search},
    {5, 5, "PERFORMANCE", 1, draw_performance},
    {6, 6, "AIRPORT SEARCH", 5, draw_search},
    {7, 7, "Non-Normal Configuration", 0, outside<efb_draw_nonnormal_config>},
    {9, 9, "TERMINAL CHARTS", 1, outside<efb_draw_charts>},
    {10, 10, "AIRPORT SEARCH", 9, draw_search},
    {11, 11, "TERMINAL CHARTS", 0, outside<efb_draw_charts>},
    {12, 12, "AIRPORT SEARCH", 11, draw_search},
    {13, 13, "CHART", 11, outside<efb_draw_charts>},
    {14, 14, "TERMINAL CHARTS", 11, outside<efb_draw_charts>},
    {15, 15, "TERMINAL CHARTS", 14, outside<efb_draw_charts>},
    {17, 17, "IDENT", 1, draw_ident},
    {19, 19, "SYSTEM", 1, outside<efb_draw_system_pages>},
    {20, 20, "APPLICATION PREFERENCES", 19, outside<efb_draw_system_pages>},
    {21, 21, "SIM MENU", 19, outside<efb_draw_sim_menu>},
    {22, 22, "FAILURE MENU", 21, outside<efb_draw_sim_menu>},
    {23, 23, "ADD/CLEAR FAILURE", 22, outside<efb_draw_sim_menu>},
    {24, 24, "FAILURE", 23, outside<efb_draw_sim_menu>},
    {25, 25, "SET FAILURE", 24, outside<efb_draw_sim_menu>},
    {26, 26, "SAVE AND LOAD", 21, outside<efb_draw_sim_menu>},
    {27, 27, "PANEL STYLE", 21, outside<efb_draw_sim_menu>},
    {28, 37, "PANEL STYLE", 27, outside<efb_draw_sim_menu>},
    {38, 38, "PUSHBACK", 21, outside<efb_draw_sim_menu>},
    {39, 39, "GROUND SUPPORT", 21, outside<efb_draw_sim_menu>},
    {40, 40, "REFUEL", 21, outside<efb_draw_sim_menu>},
    {41, 41, "DOORS", 21, outside<efb_draw_sim_menu>},
    {43, 43, "VIDEO SURVEILLANCE", 1, outside<efb_draw_video>},
    {45, 45, "DOCUMENTS:DOCUMENT LIBRARY", 1, outside<efb_draw_documents>},
    {46, 46, "DOCUMENTS:TABLE OF CONTENTS", 45, outside<efb_draw_documents>},
    {47, 47, "DOCUMENTS: VIEW CONTENTS", 0, outside<efb_draw_documents>},
    {48, 48, "", 45, outside<efb_draw_documents>},
    {49, 49, "", 48, outside<efb_draw_documents>},
    {50, 50, "DOCUMENTS: VIEW CONTENTS", 49, outside<efb_draw_documents>},
    {51, 51, "DOCUMENTS: VIEW CONTENTS", 0, outside<efb_draw_documents>},
    {52, 52, "DOCUMENTS:TABLE OF CONTENTS", 0, outside<efb_draw_documents>},
    {53, 53, "DOCUMENTS: VIEW CONTENTS", 52, outside<efb_draw_documents>},
};

// The first row whose range holds the page wins, so ranges must not overlap. Page 30 falls in the
// 28 to 37 row and gets parent 27; an id in no range gives null, which callers must test.
const PageRow* page_row(int32_t page) {
    for (const PageRow& r : kPages)
        if (page >= r.first && page <= r.last) return &r;
    return nullptr;
}

// ---- The button pass -------------------------------------------------------------------------------------

using ButtonRow = EfbButtonRow;

// Only slot 0 has a changing text. Null for another slot makes draw_button leave it blank.
const char* flight_label(const EfbUnit& u, int label) {
    if (label != 0) return nullptr;
    return u.initialize_flag ? "CLOSE" : "INITIALIZE";
}

// In the pass's fixed order: where buttons overlap, the later one wins.
constexpr ButtonRow kButtons[] = {
    {1, 2, 43, 170, 57, 0, 0, {{"AIRPORT MAP", 7, 72, kEfbLeft}}, kLookIdleOutline, nullptr, nullptr},
    {2, 2, 113, 170, 57, 0, 0, {{"PERFORMANCE", 7, 142, kEfbLeft}}, kLookIdleOutline, nullptr, nullptr},
    {3, 2, 183, 170, 57, 0, 0, {{"TERMINAL CHARTS", 7, 212, kEfbLeft}}, kLookIdleOutline | kLookDisabledFill,
     nullptr, nullptr},
    {4, 173.5f, 345.5f, 100, 40, 0, 0, {{"CANCEL", 223.5f, 365.5f, kEfbCentre}}, 0, nullptr, nullptr},
    {5, 2, 463, 170, 57, 0, 0, {{"IDENT PAGE", 7, 492, kEfbLeft}}, kLookIdleOutline, nullptr, nullptr},
    {6, 2, 533, 170, 57, 0, 0, {{"SYSTEM PAGE", 7, 562, kEfbLeft}}, kLookIdleOutline, nullptr, nullptr},
    {7, 275, 43, 170, 57, 440, 100, {{"VIDEO", 440, 72, kEfbRight}}, kLookIdleOutline, nullptr, nullptr},
    {8, 275, 113, 170, 57, 440, 170, {{"DOCUMENTS", 440, 142, kEfbRight}}, kLookIdleOutline, nullptr, nullptr},
    {9, 275, 533, 170, 57, 440, 590, {{nullptr, 440, 553, kEfbRight}, {"FLIGHT", 440, 572, kEfbRight}}, 0, nullptr,
     flight_label},
    {236, 178.5f, 421, 90, 40, 0, 0, {{"OK", 223.5f, 441, kEfbCentre}}, 0, nullptr, nullptr},
};

// The edges count as inside. A positive hover_right or hover_bottom is an absolute coordinate that
// replaces the box's own edge: button 7 is drawn from 275 to 445 but reacts only up to 440, so a
// pointer at x 442 misses it.
bool pointer_in(const EfbUnit& u, const ButtonRow& b) {
    const double right = b.hover_right > 0 ? b.hover_right : b.x + b.w;
    const double bottom = b.hover_bottom > 0 ? b.hover_bottom : b.y + b.h;
    return u.pointer_x >= b.x && u.pointer_x <= right && u.pointer_y >= b.y && u.pointer_y <= bottom;
}

void draw_button(const EfbDrawTools& t, EfbUnit& u, const ButtonRow& b, uint8_t state) {
    // Such a button has no picture of its own; it can only claim the pointer.
    if (b.looks & kLookHitOnly) {
        if (state == kStateUsable && pointer_in(u, b) && (!b.hover_allowed || b.hover_allowed(u))) u.hot_button_draw = b.id;
        return;
    }
    // The pressed button shows the dark green face for as long as its press count is above zero.
    const bool flashing = u.pressed_button == b.id && u.press_count[b.id] > 0;
    gfx::Brush label = t.white;
    if (b.looks & kLookHitBox) {
        // The page drew the box and its content.
    } else if (b.looks & kLookListItem) {
        if (state != kStateUsable) return;   // an item shares its id with another page's control
        gfx::fill_rectangle(t.g, flashing ? t.dark_green : t.grey, b.x, b.y, b.w, b.h);
        gfx::draw_rectangle(t.g, t.background_pen, b.x, b.y, b.w, b.h);
    } else if (state == kStateUsable) {
        // The conditional applies to the whole or-expression: either flashing or the dark-face
        // look gives dark green, anything else grey.
        gfx::fill_rectangle(t.g, flashing || (b.looks & kLookDarkFace) ? t.dark_green : t.grey, b.x, b.y, b.w, b.h);
        if ((b.looks & kLookGreenLabel) && !flashing) label = t.green;
    } else if (state == kStateDisabled) {
        if (b.looks & kLookDisabledFill) gfx::fill_rectangle(t.g, t.background, b.x, b.y, b.w, b.h);
        gfx::draw_rectangle(t.g, t.cyan_pen, b.x, b.y, b.w, b.h);
        label = t.cyan;
    } else {
        // Reached by the remaining states, such as kStateSelected: a dark green face with a white
        // label.
        gfx::fill_rectangle(t.g, t.dark_green, b.x, b.y, b.w, b.h);
    }
    for (int i = 0; i < 3 && !(b.looks & kLookHitBox); ++i) {
        const EfbButtonLabel& l = b.labels[i];
        // A slot with neither text nor place is unused; the label function fills every placed slot.
        const bool placed = l.x != 0 || l.y != 0;
        // A fixed text takes precedence, and the label function is asked only for a slot that has
        // a position. Button 9 uses this for its first line, while its second is the fixed FLIGHT.
        const char* text = l.text ? l.text : (placed && b.label_text ? b.label_text(u, i) : nullptr);
        const gfx::Font font = (b.looks & kLookListItem) ? t.font15 : (b.looks & kLookFont17) ? t.font17 : t.font18;
        if (text) efb_text(t, text, font, l.x, l.y, l.align, label);
    }
    // Disabled and selected buttons end here, so they neither become the hot button nor get the
    // white hover frame.
    if (state != kStateUsable) return;
    if (pointer_in(u, b) && (!b.hover_allowed || b.hover_allowed(u))) {
        // Overwrites what an earlier button stored, which is how the later of two overlapping
        // buttons wins.
        u.hot_button_draw = b.id;
        gfx::draw_rectangle(t.g, t.white_pen, b.x, b.y, b.w, b.h);
    } else if (b.looks & kLookIdleOutline) {
        gfx::draw_rectangle(t.g, t.background_pen, b.x, b.y, b.w, b.h);
    }
}

constexpr EfbButtonTable kScreenButtons{kButtons};
// Addresses, not copies: another file's table need not be initialised when this one is.
const EfbButtonTable* const kTables[] = {&kScreenButtons,   &kEfbMapButtons,     &kEfbPerformanceButtons,
                                         &kEfbChartButtons, &kEfbSimMenuButtons, &kEfbDocumentButtons};

// Table order, then row order within a table, decides both what is painted on top and which button
// takes the pointer.
void button_pass(const EfbDrawTools& t, EfbUnit& u) {
    for (const EfbButtonTable* table : kTables)
        for (const ButtonRow& b : *table) {
            // The id indexes button_state here and press_count in draw_button, so an id out of
            // range has to be dropped before either is read.
            if (b.id < 0 || b.id >= kEfbButtonCount) continue;
            const uint8_t state = u.button_state[b.id];
            if (state != kStateAbsent && (!b.shown || b.shown(u))) draw_button(t, u, b, state);
        }
}

// ---- MAIN MENU and IDENT --------------------------------------------------------------------------------

void draw_main_menu(const EfbDrawTools& t, EfbUnit& u) {
    efb_text(t, "MAIN MENU", t.font15, kTitleX, kTitleY, kEfbCentre, t.white);
    const int32_t cd = u.power_ramp_count;
    uint8_t* s = u.button_state;
    s[1] = cd < kMenuMapBelow ? kStateUsable : kStateDisabled;
    s[2] = cd < kMenuPerfBelow ? kStateUsable : kStateDisabled;
    if (cd < kMenuChartsBelow && g_chart_client.init) {
        // A chart_state outside 0 to 3 matches neither branch and leaves s[3] at the zero that
        // efb_draw_screen wrote.
        if (u.chart_state >= 0 && u.chart_state <= kChartConnectedState && u.chart_state != kChartConnecting) {
            s[3] = kStateUsable;
        } else if (u.chart_state == kChartConnecting) {
            // While connecting, the charts button shows as selected and cannot be hovered; button
            // 4, CANCEL, is offered in the middle of the screen instead.
            s[3] = kStateSelected;
            efb_text(t, "Connecting to navigraph server.", t.font18, kTitleX, 285.5f, kEfbCentre, t.white);
            efb_text(t, "Please wait.........", t.font18, kTitleX, 305.5f, kEfbCentre, t.white);
            s[4] = kStateUsable;
        }
    } else {
        s[3] = kStateDisabled;
    }
    s[5] = kStateUsable;
    s[6] = kStateUsable;
    s[7] = cd < kMenuPerfBelow ? kStateUsable : kStateDisabled;
    // The document library is offered like its neighbours; without it the documents could not be reached.
    s[8] = cd < kMenuPerfBelow ? kStateUsable : kStateDisabled;
    // unit_index is clamped because it indexes on_ground on the next line.
    const int32_t side = std::clamp(u.unit_index, 0, kEfbUnitCount - 1);
    // The comparison and the or bind before the conditional. With initialize_flag at 1 the button
    // is usable only when on_ground is set for this unit; with another value it is always usable.
    s[9] = u.initialize_flag != 1 || g_efb_aircraft.on_ground[side] ? kStateUsable : kStateDisabled;
}

constexpr const char* kModels[] = {"A/C MODEL: 737-VIZ7", "A/C MODEL: 737-VIZ8", "A/C MODEL: 737-VIZ8200",
                                   "A/C MODEL: 737-VIZ9", "A/C MODEL: 737-VIZ10"};

// A simulator value as a finite number for the date and time lines.
double finite_token(int32_t token) {
    // NaN and infinity become 0, so the conversions and formats in draw_ident get a printable
    // number.
    const double v = tok(token);
    return std::isfinite(v) ? v : 0.0;
}

void draw_ident(const EfbDrawTools& t, EfbUnit& u) {
    efb_text(t, "IDENT", t.font17, kTitleX, kTitleY, kEfbCentre, t.white);
    const int32_t variant = g_efb_aircraft.variant;
    // A variant without an entry in kModels leaves the model line out.
    if (variant >= 0 && variant < int32_t(std::size(kModels)))
        efb_text(t, kModels[variant], t.font17, 10, 100, kEfbLeft, t.white);
    // The fraction is cut first, then the value is saturated, since converting a double that does
    // not fit an int32_t directly is undefined.
    const int32_t year = saturate_to_i32(std::trunc(finite_token(kTokZuluYear)));
    int32_t month = 0, day = 0;
    efb_month_and_day(year, saturate_to_i32(finite_token(kTokZuluDayOfYear)), &month, &day);
    char line[160];
    // Year 2024 with day 60 prints DATE: FEB29/24. A year below 100 is printed as it stands, and a
    // day that yields month 0 leaves the month name empty.
    std::snprintf(line, sizeof line, "DATE: %s%02.0f/%02d", efb_month_name(month), double(day),
                  year >= 100 ? year % 100 : year);
    efb_text(t, line, t.font17, 10, 130, kEfbLeft, t.white);
    // The precision limits the tail id to 31 characters, and reading stops there even if no
    // terminator came earlier.
    std::snprintf(line, sizeof line, "TAIL ID: %.31s", g_efb_aircraft.tail_id);
    efb_text(t, line, t.font17, 300, 100, kEfbLeft, t.white);
    std::snprintf(line, sizeof line, "TIME: %02.0f:%02.0fZ", std::trunc(finite_token(kTokZuluHour)),
                  std::trunc(finite_token(kTokZuluMinute)));
    efb_text(t, line, t.font17, 300, 130, kEfbLeft, t.white);
    efb_text(t, "EFB EFFECTIVITY CONFIGURATION", t.font17, kTitleX, 220, kEfbCentre, t.white);
    efb_draw_map_database(t, u);
}

// ---- One draw ---------------------------------------------------------------------------------------------

void make_tools(EfbDrawTools& t, const EfbUnit& u) {
    // Colours are looked up in the unit's own palette on each draw, so a palette change shows on
    // the next frame.
    auto colour = [&](int32_t slot) { return efb_colour_argb(u, slot); };
    t.white_pen = gfx::pen_create(colour(kEfbWhite), 2);
    t.cyan_pen = gfx::pen_create(colour(kEfbCyan), 2);
    t.background_pen = gfx::pen_create(colour(kEfbBackground), 2);
    t.white = gfx::brush_solid(colour(kEfbWhite));
    t.grey = gfx::brush_solid(colour(kEfbDarkGrey));
    t.cyan = gfx::brush_solid(colour(kEfbCyan));
    t.green = gfx::brush_solid(colour(kEfbGreen));
    t.dark_green = gfx::brush_solid(colour(kEfbDarkGreen));
    t.background = gfx::brush_solid(colour(kEfbBackground));
    // The family is borrowed from efb_text_family, and the three fonts are made from it.
    t.family = efb_text_family();
    t.font15 = gfx::font_create(t.family, 15);
    t.font17 = gfx::font_create(t.family, 17);
    t.font18 = gfx::font_create(t.family, 18);
}

// Deletes what make_tools created and must run once for each make_tools. t.family is left alone
// because efb_text_family hands out a shared one.
void release_tools(EfbDrawTools& t) {
    for (gfx::Font f : {t.font15, t.font17, t.font18}) gfx::font_delete(f);
    for (gfx::Brush b : {t.white, t.grey, t.cyan, t.green, t.dark_green, t.background}) gfx::brush_delete(b);
    for (gfx::Pen p : {t.white_pen, t.cyan_pen, t.background_pen}) gfx::pen_delete(p);
}

// A message comes before an overlay, and an overlay before the page. The page beneath does not run
// in that case and marks no buttons, so its controls cannot be hovered behind the dialog.
void draw_body(const EfbDrawTools& t, EfbUnit& u) {
    if (u.message_id != 0) {
        efb_draw_message_box(t.g, u.unit_index);
    } else if (u.overlay_id != 0) {
        efb_draw_contamination_dialog(t.g, u.unit_index);
    } else if (const PageRow* r = page_row(u.page_id)) {
        r->draw(t, u);
    }
}

}  // namespace

namespace {
// The fallback family is kept: made afresh each draw, the font configuration would be read again each time.
gfx::FontFamily g_generic_family = nullptr;
}  // namespace

void efb_text_family_release() {
    gfx::font_family_delete(g_generic_family);
    // Cleared so that the next efb_text_family call makes a new family instead of returning the
    // deleted one.
    g_generic_family = nullptr;
}

void efb_draw_tools_make(EfbDrawTools& t, const EfbUnit& u) { make_tools(t, u); }
void efb_draw_tools_release(EfbDrawTools& t) { release_tools(t); }

gfx::FontFamily efb_text_family() {
    // A loaded family is used only if it reports the expected name; otherwise text falls back to
    // the generic sans-serif.
    if (g_efb_font_family && gfx::font_family_name(g_efb_font_family) == kEfbFontName) return g_efb_font_family;
    if (!g_generic_family) g_generic_family = gfx::font_family_generic_sans();
    return g_generic_family;
}

void efb_text(const EfbDrawTools& t, const char* text, gfx::Font font, float x, float y, int32_t align,
              gfx::Brush brush) {
    // Indexed by EfbTextAlign, so the entries must stay in its order: left, centre, right.
    static constexpr int32_t kAnchors[] = {gfx::kAlignLeftMiddle, gfx::kAlignCentre, gfx::kAlignRightMiddle};
    // A missing text or font draws nothing, and the range check keeps align within kAnchors.
    if (!text || !font || align < kEfbLeft || align > kEfbRight) return;
    gfx::draw_string(t.g, text, font, x, y, kAnchors[align], brush);
}

const char* efb_page_title(int32_t page) {
    const PageRow* r = page_row(page);
    return r ? r->title : "";
}

int32_t efb_page_parent(int32_t page) {
    const PageRow* r = page_row(page);
    return r ? r->parent : 0;
}

const char* efb_month_name(int32_t month) {
    static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "";
}

// Takes month lengths off the day until the rest fits a month. Day 60 of 2023 leaves 29 after
// January and 1 after February, giving March 1; in 2024 the 29 still fits February. A day below 1
// or past the year's end gives month 0 and the day unchanged, so day 366 of 2023 returns 0 and
// 366.
void efb_month_and_day(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    *month = 0;
    *day = day_of_year;
    if (day_of_year < 1) return;
    int32_t left = day_of_year;
    for (int32_t m = 0; m < 12; ++m) {
        const int32_t n = kDays[m] + (m == 1 && leap ? 1 : 0);
        if (left <= n) {
            *month = m + 1;
            *day = left;
            return;
        }
        left -= n;
    }
}

void efb_draw_screen(gfx::Graphics g, int32_t unit) {
    // Nothing has been created or changed yet at this point, so returning here needs no clean-up.
    if (unit < 0 || unit >= kEfbUnitCount || !g) return;
    EfbUnit& u = g_efb_units[unit];
    // All drawing below uses design coordinates. A screen 894 wide over the 447 frame gives a
    // horizontal factor of 2; the two axes scale independently.
    gfx::scale_transform(g, float(u.screen_width / kEfbScreenWidth), float(u.screen_height / kEfbScreenHeight));
    EfbDrawTools t{};
    t.g = g;
    make_tools(t, u);
    // Without this, buttons marked by the previous frame's page would still be drawn and react on
    // the new one.
    std::memset(u.button_state, 0, sizeof u.button_state);
    u.hot_button_draw = 0;
    // When the page is off, the states stay cleared and the hot button becomes 0, so nothing can
    // be hovered.
    if (u.page_id != kEfbPageOff) {
        draw_body(t, u);
        button_pass(t, u);
    }
    gfx::reset_transform(g);
    // The result is handed over only after the pass has ended. Until then hot_button keeps the
    // last frame's value and does not show the zero or an overlapped button found on the way.
    u.hot_button = u.hot_button_draw;
    release_tools(t);
}

LOAD_VALUES_RELEASE(efb_text_family_release)
LOAD_VALUES(g_generic_family)
