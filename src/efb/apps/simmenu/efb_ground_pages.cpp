// SAVE AND LOAD (the two name boxes and the two file lists), REFUEL (each tank's quantity, maximum, desired
// quantity and valve) and DOORS (the thirteen doors and exits in two pages); PUSHBACK and GROUND SUPPORT are
// drawn by their own file.
#include "efb/apps/simmenu/efb_ground_pages.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>

#include "efb/apps/simmenu/efb_option_widgets.h"
#include "efb/apps/simmenu/efb_pushback_pages.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_page_homes.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/doors.h"
#include "systems/exterior_items.h"
#include "systems/refuel.h"

namespace gfx = plat::gfx;

namespace {

// These are the page_id values that efb_draw_sim_menu_ground switches on; a new ground page needs
// its number here and a case there.
enum : int32_t { kPageSaveLoad = 26, kPagePushback = 38, kPageGroundSupport = 39, kPageRefuel = 40, kPageDoors = 41 };
// Three of these are the first of a run with one id per tank: the desired quantity boxes take 749
// to 751, the "Valve OFF" rows 756 to 758 and the "Valve ON" rows 761 to 763. The ids inside those
// runs must stay free of other buttons.
enum : int32_t {
    kPlanBox = 475, kSavePlan = 476, kPanelBox = 477, kSavePanel = 478, kPlanLoad = 489, kPanelLoad = 500,
    kDesiredFirst = 749, kRefuelSet = 754, kRefuelCancel = 755, kValveOff = 756, kValveOn = 761,
};
// Indexes into the unit's entry_text, compared with entry_field to find the one being typed. The
// refuel boxes use 61, 62 and 63, the first plus the tank's row.
constexpr int32_t kFieldPlanName = 45, kFieldPanelName = 46, kFieldRefuelFirst = 61;
constexpr int32_t kKeyboardTop = 380;
constexpr float kTitleX = 223.5f, kTitleY = 10, kSubtitleY = 30, kCounterX = 437;
constexpr float kLineLeft = 5, kLineRight = 442;
constexpr double kKgPerPound = 0.45359237, kThousand = 1000.0;
// Byte offset in the manager image. The doors page offers its buttons while this byte is 0.
constexpr size_t kGroundInhibited = 429349;
constexpr int kAirstairTruck = 7;

// The edges count as inside on both sides, so two boxes that share an edge both match there, and
// the one tested later keeps hot_button_draw.
bool pointer_in(const EfbUnit& u, float x, float y, float w, float h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

// A frame's label cuts the frame line behind it.
void gap_label(const EfbSimMenuTools& k, const char* text, float x, float y) {
    // y is the height of the frame line itself. The patch reaches half the text's height above and
    // below it, so the frame must be drawn first, or its line would run through the label.
    const gfx::SizeF s = gfx::measure_string(k.t.g, text, k.small);
    gfx::fill_rectangle(k.t.g, k.t.background, x, y - s.height / 2, s.width, s.height);
    efb_text(k.t, text, k.small, x, y, kEfbLeft, k.t.white);
}

// A typed name with the blinking cursor while its field is the one being typed.
void entry_text(const EfbSimMenuTools& k, const EfbUnit& u, int32_t field, float x, float y, int32_t align) {
    // Room for the longest result: kEfbEntryTextSize - 1 characters, the cursor and the terminator
    // make kEfbEntryTextSize + 1 bytes.
    char text[kEfbEntryTextSize + 2];
    const bool typing = u.entry_field == field;
    // The precision bounds how much of the entry is read. The cursor is appended only to
    // left-aligned text; right-aligned text would jump sideways at each blink, so refuel draws its
    // own cursor beside the number.
    std::snprintf(text, sizeof text, "%.*s%s", int(kEfbEntryTextSize - 1), u.entry_text[field],
                  typing && efb_entry_cursor_shown() && align == kEfbLeft ? "|" : "");
    efb_text(k.t, text, k.small, x, y, align, k.t.white);
}

// Draws one SAVE row of 30 units at y and marks its name box and save button usable. The button's
// words depend on timer, but its state does not, so a name can be saved again while the message
// still shows.
void name_row(const EfbSimMenuTools& k, EfbUnit& u, float y, int32_t field, int32_t box, int32_t save,
              int32_t timer, const char* label) {
    const EfbDrawTools& t = k.t;
    efb_text(t, "File Name:", k.small, 10, y + 15, kEfbLeft, t.white);
    gfx::draw_rectangle(t.g, k.mid_grey_pen, 100, y, 140, 30);
    entry_text(k, u, field, 102, y + 15, kEfbLeft);
    gfx::fill_rectangle(t.g, t.grey, 273.5f, y, 150, 30);
    // A negative timer means that no message is due; 0 still shows "Saved Successfully".
    efb_text(t, timer >= 0 ? "Saved Successfully" : label, k.small, 348.5f, y + 15, kEfbCentre, t.white);
    u.button_state[box] = u.button_state[save] = kStateUsable;
}

// What file_list needs to draw either list. save_and_load fills it by position, so the members'
// order matters. For the flight plans the thumb is 479, above it 480, below it 481, the arrows 482
// and 483, and the rows start at 484, which leaves five ids before the load button 489.
struct FileList {
    int32_t thumb, up, first_row;   // the thumb's above and below follow it; the down arrow follows up
    float top;                      // the list frame's top
    int32_t page, pages;
    // Borrowed from the unit for the length of the call, as is selected; nothing here copies or
    // frees the names.
    const char (*rows)[64];
    int32_t row_count;
    const char* selected;
};

// The direction comes from the two heights: a tip above the base points up, one below it points
// down. With a list top of 195 the up arrow has its tip at 195 and base at 225, the down arrow its
// tip at 365 and base at 335. An unusable arrow is an outline and its button is disabled.
void arrow(const EfbSimMenuTools& k, EfbUnit& u, int32_t id, float box_y, float tip_y, float base_y, bool usable) {
    const EfbDrawTools& t = k.t;
    const gfx::PointF tri[] = {{305, tip_y}, {320, base_y}, {290, base_y}};
    if (!usable) {
        gfx::draw_rectangle(t.g, t.cyan_pen, 290, box_y, 31, 30);
        gfx::draw_polygon(t.g, t.cyan_pen, tri, 3);
        u.button_state[id] = kStateDisabled;
        return;
    }
    // Both conditions are needed: the button must be the one last pressed and its press count must
    // still be above zero, otherwise the arrow returns to its normal grey.
    const bool pressed = u.pressed_button == id && u.press_count[id] > 0;
    gfx::fill_rectangle(t.g, pressed ? t.dark_green : t.grey, 290, box_y, 31, 30);
    gfx::fill_polygon(t.g, t.background, tri, 3);
    u.button_state[id] = kStateUsable;
}

// Draws a list frame with its page counter, scroll bar, arrows and name rows, and finds the part
// under the pointer. Pages count from 1. The scroll bar and arrows work from two pages up; the
// rows stay usable with one page.
void file_list(const EfbSimMenuTools& k, EfbUnit& u, const FileList& l) {
    const EfbDrawTools& t = k.t;
    constexpr float kTrackX = 290, kTrackW = 30, kTrackH = 110, kThumbH = 55, kRowStep = 33.6f, kRowH = 31.6f;
    char counter[32];
    std::snprintf(counter, sizeof counter, "PG: %d/%d", int(l.page), int(l.pages));
    efb_text(t, counter, k.small, 300, l.top - 15, kEfbRight, t.white);
    gfx::draw_rectangle(t.g, k.mid_grey_pen, 20, l.top, 270, 170);
    const float track = l.top + 30;
    const bool paged = l.pages >= 2;
    if (!paged) {
        gfx::draw_rectangle(t.g, t.cyan_pen, kTrackX, track, kTrackW, kTrackH);
        u.button_state[l.thumb] = kStateDisabled;
    } else {
        gfx::fill_rectangle(t.g, t.grey, kTrackX, track, kTrackW, kTrackH);
        // This branch has at least two pages, so the divisor is never 0. Page 1 puts the thumb at
        // the track's top and the last page 55 units lower, where its 55 units end with the
        // track's 110. Page 2 of 3 gives 1 / 2 * 55 = 27.5 units down.
        const float thumb = track + float(l.page - 1) / float(l.pages - 1) * kThumbH;
        gfx::fill_rectangle(t.g, k.mid_grey, kTrackX, thumb, kTrackW, kThumbH);
        u.button_state[l.thumb] = u.button_state[l.thumb + 1] = u.button_state[l.thumb + 2] = kStateUsable;
        if (u.pointer_x >= 292 && u.pointer_x <= 320 && u.pointer_y >= track && u.pointer_y <= track + kTrackH) {
            gfx::draw_rectangle(t.g, t.white_pen, kTrackX, track, kTrackW, kTrackH);
            // The thumb splits the track into three buttons: the part above it is thumb + 1, the
            // thumb itself is thumb, and the part below it is thumb + 2.
            u.hot_button_draw = u.pointer_y < thumb            ? l.thumb + 1
                                : u.pointer_y < thumb + kThumbH ? l.thumb
                                                                : l.thumb + 2;
        }
    }
    arrow(k, u, l.up, l.top, l.top, l.top + 30, paged);
    arrow(k, u, l.up + 1, l.top + 140, l.top + 170, l.top + 140, paged);
    // The count is held between 0 and kEfbListRows, so neither the row array nor the button ids
    // after first_row are overrun by a bad count.
    const int32_t rows = l.row_count < 0 ? 0 : l.row_count > kEfbListRows ? kEfbListRows : l.row_count;
    for (int32_t j = 0; j < rows; ++j) {
        // Rows are 31.6 high in steps of 33.6, which leaves a gap of 2. The fifth starts at 136.4
        // below the top and ends at 168, inside the frame's 170.
        const float y = l.top + 2 + kRowStep * float(j);
        // The choice is matched by name and not by row number, so it stays marked when its page is
        // left and shown again. The limit of 64 keeps the comparison inside a name that fills its
        // array without a terminator.
        const bool chosen = std::strncmp(l.rows[j], l.selected, 64) == 0;
        gfx::fill_rectangle(t.g, chosen ? t.dark_green : t.grey, 22, y, 265, kRowH);
        char name[64];
        std::snprintf(name, sizeof name, "%.*s", 63, l.rows[j]);
        efb_text(t, name, k.small, 30, y + kRowH / 2, kEfbLeft, t.white);
        u.button_state[l.first_row + j] = kStateUsable;
        if (u.pointer_x >= 22 && u.pointer_x <= 287 && u.pointer_y >= y && u.pointer_y <= y + kRowH) {
            gfx::draw_rectangle(t.g, t.white_pen, 22, y, 265, kRowH);
            u.hot_button_draw = l.first_row + j;
        }
    }
}

// Draws the two save rows and below them the two file lists. While the keyboard is shown it takes
// the place of the lower list, so that list is neither drawn nor given button states.
void save_and_load(const EfbSimMenuTools& k, EfbUnit& u) {
    const EfbDrawTools& t = k.t;
    efb_text(t, "SAVE AND LOAD", k.small, kTitleX, kTitleY, kEfbCentre, t.white);
    gfx::draw_rectangle(t.g, t.cyan_pen, 5, 30, 437, 86);
    gap_label(k, "SAVE", 10, 30);
    name_row(k, u, 40, kFieldPlanName, kPlanBox, kSavePlan, u.plan_saved_count, "Save FlightPlan");
    name_row(k, u, 78, kFieldPanelName, kPanelBox, kSavePanel, u.panel_saved_count, "Save Panel Status");
    const bool keyboard = u.keyboard_flag != 0;
    // With the keyboard the frame ends at 160 + 215 = 375, just above the keyboard's top at 380.
    // Without it the frame runs to 590 and the line at 375 divides the two lists.
    gfx::draw_rectangle(t.g, t.cyan_pen, 5, 160, 437, keyboard ? 215 : 430);
    if (!keyboard) gfx::draw_line(t.g, t.cyan_pen, 5, 375, 442, 375);
    gap_label(k, "LOAD", 10, 160);
    efb_text(t, "FlightPlan:", k.small, 10, 180, kEfbLeft, t.white);
    file_list(k, u, {479, 482, 484, 195, u.route_list_page, u.route_list_pages, u.route_rows, u.route_row_count,
                     u.route_selected});
    u.button_state[kPlanLoad] = kStateUsable;
    if (keyboard) {
        u.keyboard_top = kKeyboardTop;
        efb_draw_keyboard(t.g, u.unit_index, kKeyboardTop);
        return;
    }
    efb_text(t, "Panel Status:", k.small, 10, 395, kEfbLeft, t.white);
    file_list(k, u, {490, 493, 495, 410, u.panel_list_page, u.panel_list_pages, u.panel_rows, u.panel_row_count,
                     u.panel_selected});
    u.button_state[kPanelLoad] = kStateUsable;
}

// Takes and returns thousands: with unit 1, 3.869 becomes 3.869 / 0.45359237 = 8.53 thousand
// pounds; with another unit it is returned unchanged.
double shown_weight(double kg_thousands, uint8_t weight_unit) {
    return weight_unit == 1 ? kg_thousands / kKgPerPound : kg_thousands;
}

// Draws a block of 100 units for each tank: the quantity held, the maximum, the desired quantity
// and the valve's two rows. The arrays inside are indexed by the row on screen, while
// g_fuel_weight_kg needs the order in kMirror.
void refuel(const EfbSimMenuTools& k, EfbUnit& u) {
    const EfbDrawTools& t = k.t;
    static constexpr const char* kNames[] = {"No.1 Tank", "No.2 Tank", "Center Tank"};
    static constexpr double kMaxKgThousands[] = {3.869, 3.869, 12.99};
    static constexpr int kMirror[] = {1, 2, 0};   // the simulator's tank order is centre, left, right
    const uint8_t unit = u.settings.weight_unit;
    efb_text(t, "REFUEL", t.font18, kTitleX, kSubtitleY, kEfbCentre, t.white);
    char text[48];
    std::snprintf(text, sizeof text, "PG %d/%d", 1, 1);
    efb_text(t, text, k.small, kCounterX, kSubtitleY, kEfbRight, t.white);
    efb_text(t, unit == 1 ? "(lbs x 1000)" : "(kgs x 1000)", k.small, kTitleX, 50, kEfbCentre, t.white);
    for (int32_t i = 0; i < kRefuelTanks; ++i) {
        const float y = 65 + 100 * float(i);
        gfx::draw_line(t.g, t.cyan_pen, kLineLeft, y, kLineRight, y);
        efb_text(t, kNames[i], t.font18, 20, y + 15, kEfbLeft, t.white);
        efb_text(t, "Fuel Qty:", k.small, 218.5f, y + 15, kEfbRight, t.white);
        // The held quantity is truncated to hundredths, whereas the maximum below is rounded by
        // its format: 3.869 is shown as 3.87.
        efb_refuel_quantity_text(g_fuel_weight_kg[kMirror[i]], unit, text, sizeof text);
        efb_text(t, text, k.small, 268.5f, y + 15, kEfbRight, t.white);
        std::snprintf(text, sizeof text, "(Max: %.2f)", shown_weight(kMaxKgThousands[i], unit));
        efb_text(t, text, k.small, 283.5f, y + 15, kEfbLeft, t.white);
        efb_text(t, "Fuel Desired:", k.small, 218.5f, y + 40, kEfbRight, t.white);
        const int32_t id = kDesiredFirst + i, field = kFieldRefuelFirst + i;
        gfx::draw_rectangle(t.g, k.mid_grey_pen, 223.5f, y + 29, 47, 21);
        // What the box shows is picked in this order: the entry being typed, a typed entry that
        // was left, then the target stored for the unit. A negative target means none, and the box
        // stays empty.
        if (u.entry_field == field) {
            entry_text(k, u, field, 268.5f, y + 40, kEfbRight);
            // Drawn as a text of its own to the right of the number, so the digits keep their
            // place while the cursor blinks.
            if (efb_entry_cursor_shown()) efb_text(t, "|", k.small, 273.5f, y + 40, kEfbRight, t.white);
        } else if (u.entry_text[field][0] != '\0') {
            entry_text(k, u, field, 268.5f, y + 40, kEfbRight);
        } else if (u.refuel_target[i] >= 0) {
            // The target is held in kilograms: 2500 is shown as 2.50, or as 5.51 with pounds.
            std::snprintf(text, sizeof text, "%.2f", shown_weight(u.refuel_target[i] / kThousand, unit));
            efb_text(t, text, k.small, 268.5f, y + 40, kEfbRight, t.white);
        }
        u.button_state[id] = kStateUsable;
        if (pointer_in(u, 223.5f, y + 29, 47, 21)) {
            gfx::draw_rectangle(t.g, t.white_pen, 223.5f, y + 29, 47, 21);
            u.hot_button_draw = id;
        }
        // A state set in the module takes precedence over the unit's own choice, which counts only
        // while the module's is 0. The value 2 marks "Valve OFF" and 1 marks "Valve ON"; 0 in both
        // leaves neither marked.
        const int32_t module_valve = static_cast<int32_t>(g_refuel_tanks[i].auto_state);
        const int32_t valve = module_valve != 0 ? module_valve : u.refuel_valve[i];
        efb_draw_option_value_editor(t.g, u.unit_index, kValveOff + i, "Valve OFF", 12, y + 60, valve, 2, 0, 1);
        efb_draw_option_value_editor(t.g, u.unit_index, kValveOn + i, "Valve ON", 235.5f, y + 60, valve, 1, 0, 1);
    }
    // The keyboard is drawn over the lower part of the page, so the states of the set and cancel
    // buttons are not written while it is shown.
    if (u.keyboard_flag) {
        u.keyboard_top = kKeyboardTop;
        efb_draw_keyboard(t.g, u.unit_index, kKeyboardTop);
        return;
    }
    u.button_state[kRefuelSet] = u.refuel_changed == 1 ? kStateUsable : kStateDisabled;
    u.button_state[kRefuelCancel] = kStateUsable;
}

// Which condition enables a row's two buttons. Even kAlways rows depend on the ground-inhibited
// byte; the other two add a condition of their own.
enum DoorRule : uint8_t { kAlways, kMiddle, kStair };
// One door's block. Its open button is close_id + 1, so ids go in pairs such as 766 and 767, and
// door is the index into g_doors.
struct DoorRow {
    float y;
    const char* name;
    int32_t door, close_id;
    DoorRule rule;
    const char* close_label;
    const char* open_label;
};
// Rows are in screen order, 73 units apart, which is not the door order: in g_doors the left side
// has 0 to 4 from front to back apart from the middle exit at 3, and the right side has 5 to 9
// likewise.
constexpr DoorRow kDoorsPage1[] = {
    {45, "Left Forward Entry", 0, 766, kAlways, "Close", "Open"},
    {118, "Right Forward Service", 5, 768, kAlways, "Close", "Open"},
    {191, "Left Forward Overwing Exit", 1, 770, kAlways, "Close", "Open"},
    {264, "Right Forward Overwing Exit", 6, 772, kAlways, "Close", "Open"},
    {337, "Left Aft Overwing Exit", 2, 774, kAlways, "Close", "Open"},
    {410, "Right Aft Overwing Exit", 7, 776, kAlways, "Close", "Open"},
    {483, "Left Middle Exit (737-8200 only)", 3, 778, kMiddle, "Close", "Open"},
};
constexpr DoorRow kDoorsPage2[] = {
    {45, "Right Middle Exit (737-8200 only)", 8, 780, kMiddle, "Close", "Open"},
    {118, "Left Aft Entry", 4, 782, kAlways, "Close", "Open"},
    {191, "Right Aft Service", 9, 784, kAlways, "Close", "Open"},
    {264, "Forward Cargo Door", 10, 786, kAlways, "Close", "Open"},
    {337, "Aft Cargo Door", 11, 788, kAlways, "Close", "Open"},
    {410, "Airstair", kAirstairDoor, 790, kStair, "Retract", "Extend"},
};

// Works out the three enabling conditions once, then draws the rows of the current page with the
// one that each rule asks for. A row that is not enabled is still drawn, as an outline.
void doors(const EfbSimMenuTools& k, EfbUnit& u) {
    constexpr int32_t kVariantMiddleExits = 2;
    const EfbDrawTools& t = k.t;
    efb_text(t, "DOORS", t.font18, kTitleX, kSubtitleY, kEfbCentre, t.white);
    const int32_t page = u.page_values[kEfbDoorsPage];
    char counter[32];
    std::snprintf(counter, sizeof counter, "PG: %d/%d", int(page), int(u.page_values[kEfbDoorsPageCount]));
    efb_text(t, counter, k.small, kCounterX, kSubtitleY, kEfbRight, t.white);
    const uint8_t* image = efb_manager_image();
    // Without an image nothing is known of the block, so every door's buttons are drawn disabled.
    const bool serviceable = image && image[kGroundInhibited] == 0;
    // The airstair needs the AirStair option in the unit's copy and must not have exterior item 7
    // present. The copy's pointer is tested before the option is read through it.
    const bool stair = serviceable && u.manager_copy_ptr &&
                       u.manager_copy_ptr[kMgrOptions + offsetof(Options, AirStair)] != 0 &&
                       !g_exterior_items[kAirstairTruck].present;
    const bool middle = serviceable && g_variant == kVariantMiddleExits;
    // Page 1 picks the first table; whatever else the page value holds picks the second.
    for (const DoorRow& r : page == 1 ? std::span<const DoorRow>(kDoorsPage1) : std::span<const DoorRow>(kDoorsPage2)) {
        gfx::draw_line(t.g, t.cyan_pen, kLineLeft, r.y, kLineRight, r.y);
        efb_text(t, r.name, k.small, kTitleX, r.y + 15, kEfbCentre, t.white);
        const uint8_t enabled = r.rule == kMiddle ? middle : r.rule == kStair ? stair : serviceable;
        // 0 marks the close or retract button and 1 the open or extend button; another value marks
        // neither.
        const int32_t open = g_doors[r.door].open;
        efb_draw_option_value_editor(t.g, u.unit_index, r.close_id, r.close_label, 12, r.y + 30, open, 0, 0, enabled);
        efb_draw_option_value_editor(t.g, u.unit_index, r.close_id + 1, r.open_label, 235.5f, r.y + 30, open, 1, 0,
                                     enabled);
    }
    if (!u.keyboard_flag) return;
    u.keyboard_top = kKeyboardTop;
    efb_draw_keyboard(t.g, u.unit_index, kKeyboardTop);
}

}  // namespace

void efb_refuel_quantity_text(double kg, uint8_t weight_unit, char* out, int32_t size) {
    if (!out || size <= 0) return;
    // Written as a negated comparison so that a NaN, which fails kg >= 0, also gives dashes. The
    // upper limit keeps absurd readings from being printed.
    if (!(kg >= 0) || kg > 1e9) {
        std::snprintf(out, size_t(size), "--.--");
        return;
    }
    // Whole tens of kilograms first, so that 3,870 kg is never 3.86 through the division's binary form.
    constexpr double kKgPerHundredth = 10.0, kHundredthsPerThousand = 100.0;
    // 3870 kg gives 387 tens and then 3.87; 3869 kg gives 386.9, truncated to 386, and then 3.86.
    // The cut is made in kilograms, before a conversion to pounds, whose result the format then
    // rounds: 3.87 becomes 8.53.
    const double hundredths = std::trunc(kg / kKgPerHundredth) / kHundredthsPerThousand;
    std::snprintf(out, size_t(size), "%.2f", shown_weight(hundredths, weight_unit));
}

// Picks the drawing function by the unit's current page and calls it with tools built for this
// graphics target. An unknown unit or a page of another menu draws nothing, so it can be called
// whatever page is shown.
void efb_draw_sim_menu_ground(gfx::Graphics g, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    EfbUnit& u = g_efb_units[unit];
    void (*page)(const EfbSimMenuTools&, EfbUnit&) = nullptr;
    switch (u.page_id) {
    case kPageSaveLoad: page = save_and_load; break;
    case kPagePushback: page = efb_draw_pushback; break;
    case kPageGroundSupport: page = efb_draw_ground_support; break;
    case kPageRefuel: page = refuel; break;
    case kPageDoors: page = doors; break;
    default: return;
    }
    const EfbSimMenuTools k(g, u);
    page(k, u);
}
