/*
 * Draws an option row or a slider for one unit and, in the same pass, records which buttons are
 * usable and which one lies under the pointer. A row gets its size from its id, then its label,
 * its mark, a value box if the box table lists the item, and a note beside the two brake items. A
 * value box shows what is being typed or, failing that, the number read from the unit's manager
 * copy in the unit's chosen measure. Later steps overwrite hot_button_draw, so the box must come
 * after its row, or pointing at the box would pick the row.
 */
#include "efb/apps/simmenu/efb_option_widgets.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "efb/apps/common/efb_word_wrap.h"
#include "efb/apps/simmenu/efb_sim_menu_tools.h"
#include "efb/efb_buttons.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "state/options.h"

namespace gfx = plat::gfx;

namespace {

constexpr float kRowHeight = 32, kBoxHeight = 19;
constexpr double kFeetPerMetre = 3.2808399, kInchesPerCm = 0.3937008, kKgPerLb = 0.453592;

// How stored_text reads the option's raw bytes: one byte, a 32-bit integer or a double. It must
// match the field's type in Options, or neighbouring bytes would be read as part of the number.
enum ValueKind : uint8_t { kByte, kInt, kReal };
// How the number is converted for display. The stored measure differs: seat lengths are in inches,
// the filter length in feet, the RAAS lengths in metres and the fuel weight in kilograms.
enum Display : uint8_t { kPlainNumber, kSeatLength, kFilterLength, kRaasLength, kFuelWeight };

// A value box: its item, box button, entry field, stored option, place, look and words.
struct ValueBox {
    // The ids of the row and of its box, and the index into the unit's entry_text. In the table
    // below, box is item + 1 throughout.
    int32_t item, box, field;
    size_t option;
    ValueKind kind;
    Display display;
    float dx, width;
    bool ticked_state;                  // the box is usable only while its item is marked
    const char* metric_word;            // metres, kilograms or the one word
    const char* us_word;                // nullptr: one word
    float word_dx;
    float metric_word_dy, us_word_dy;   // off the line centre
    bool word_always_white;
    const char* prompt[2];              // a lone first line is centred on the row
};

#define OPT(field) (kMgrOptions + offsetof(Options, field))
// A row whose id is listed here gets its box wherever it is drawn, so these ids must agree with
// those in the option pages' tables. The entries are filled by position, and option already
// includes kMgrOptions.
constexpr ValueBox kBoxes[] = {
    {525, 526, 47, OPT(CaptainSeatForwardPos), kByte, kSeatLength, 350, 25, true, "cm", "inch", 28, 1, 1, false,
     {"Forward stop at", nullptr}},
    {527, 528, 48, OPT(FOSeatForwardPos), kByte, kSeatLength, 350, 25, true, "cm", "inch", 28, 1, 1, false,
     {"Forward stop at", nullptr}},
    {574, 575, 49, OPT(ND_AirportFilterDistance), kInt, kFilterLength, 219.5f, 47, false, "m", "ft", 50, 0, 1, false,
     {nullptr, nullptr}},
    {626, 627, 50, OPT(RAAS_InsufficientRwyLengthTakeoff), kReal, kRaasLength, 350, 40, true, "m", "ft", 43, 1, 1,
     true, {"Length to trigger", "the Callout:"}},
    {628, 629, 51, OPT(RAAS_ExtendedHoldingOnRwyTime), kInt, kPlainNumber, 350, 40, true, "sec", nullptr, 43, 1, 1,
     true, {"Time to trigger", "the Callout:"}},
    {633, 634, 52, OPT(RAAS_InsufficientRwyLengthApproach), kReal, kRaasLength, 350, 40, true, "m", "ft", 43, 1, 1,
     true, {"Min Runway Length", "to landing:"}},
    {635, 636, 53, OPT(RAAS_ApproachingShortRwyLength), kReal, kRaasLength, 350, 40, true, "m", "ft", 43, 1, 1, true,
     {"Length to trigger", "the Alert:"}},
    {637, 638, 54, OPT(RAAS_DistanceRemainingLength), kReal, kRaasLength, 350, 40, true, "m", "ft", 43, 1, 1, true,
     {"Length to trigger", "the Callout:"}},
    {657, 658, 56, OPT(PauseBeforeFuelLow_Kg), kInt, kFuelWeight, 219.5f, 47, false, "kgs", "lbs", 50, 0, 1, false,
     {nullptr, nullptr}},
    {659, 660, 57, OPT(PauseBeforeTD_Distance), kByte, kPlainNumber, 110, 25, false, "nm before T/D", nullptr, 30, 0, 0,
     false, {nullptr, nullptr}},
    {663, 664, 55, OPT(IRS_Second), kInt, kPlainNumber, 130, 25, false, "sec", nullptr, 28, 1, 1, false,
     {nullptr, nullptr}},
    {674, 675, 58, OPT(CabinLightManualSet), kByte, kPlainNumber, 140, 32, false, "%", nullptr, 35, 0, 0, true,
     {nullptr, nullptr}},
};
#undef OPT
// This item's box keeps its live colours and takes the pointer even while its row is drawn
// disabled.
constexpr int32_t kCabinLightItem = 674;

// Gives nullptr for a row without a value box, which is the normal case for most ids.
const ValueBox* box_of(int32_t item) {
    for (const ValueBox& b : kBoxes)
        if (b.item == item) return &b;
    return nullptr;
}

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The drawn width, the width that takes the pointer, and the wrap limit that the label starts
// with.
struct RowShape {
    float width, hover_width;
    int32_t wrap;
};

// The row's size depends on its id, so renumbering an item can change its width. The widths make
// the columns end together at 435: 12 + 423 for a full row, 235.5 + 199.5 in two columns and 302 +
// 133 in three.
RowShape row_shape(int32_t id, float x) {
    // These rows hold a value box after their label and need more room: 574 and 657 become 299.5
    // wide and 659 becomes 249.5.
    const float extra = id == 574 || id == 657 ? 100 : id == 659 ? 50 : 0;
    const ValueBox* b = box_of(id);
    // Rows whose box depends on their mark run across the page. At x = 12 the width is 447 - 24 =
    // 423, which leaves the same 12 on both sides of a 447-wide page.
    if (b && b->ticked_state) return {447 - 2 * x, 447 - 2 * x, 21};
    if (id == 574 || id == 657 || id == 659) return {199.5f + extra, 199.5f + extra, 25};
    if (in(id, 599, 611) || in(id, 677, 679) || in(id, 681, 683) || in(id, 726, 739)) return {133, 133, 12};
    if (in(id, 870, 874)) return {252, 252, 28};
    if (in(id, 875, 878)) return {128, 126, 12};
    return {199.5f, 199.5f, 21};
}

bool pointer_within(const EfbUnit& u, float x, float y, float w, float h) {
    return u.pointer_x >= x && u.pointer_x <= x + w && u.pointer_y >= y && u.pointer_y <= y + h;
}

// The label in one to three lines: wrapped wider and in the small font as long as it does not fit.
void draw_label(const EfbSimMenuTools& k, const char* label, float x, float cy, int32_t wrap, gfx::Brush brush) {
    char lines[kEfbWrapLines][kEfbWrapSlot];
    // A null label is treated as an empty one.
    int32_t n = efb_word_wrap(label ? label : "", lines, wrap);
    // A single line sits on the row's centre; two lines sit 7 above and 7 below it.
    if (n <= 2) {
        for (int32_t i = 0; i < n; ++i)
            efb_text(k.t, lines[i], k.small, x, n == 1 ? cy : cy - 7 + 14 * float(i), kEfbLeft, brush);
        return;
    }
    n = efb_word_wrap(label, lines, wrap + 2);
    if (n <= 2) {
        for (int32_t i = 0; i < n; ++i)
            efb_text(k.t, lines[i], k.tiny, x, n == 1 ? cy : cy - 6 + 12 * float(i), kEfbLeft, brush);
        return;
    }
    n = efb_word_wrap(label, lines, wrap + 5);
    // The last attempt draws at most three lines, at 11 above, on and 11 below the centre; further
    // lines are dropped so that they do not leave the row.
    for (int32_t i = 0; i < n && i < 3; ++i) efb_text(k.t, lines[i], k.tiny, x, cy - 11 + 11 * float(i), kEfbLeft, brush);
}

// A check box is a square with a tick, a choice is a diamond within a diamond. A disabled row
// still shows its mark, in cyan, so the stored setting stays readable.
void draw_mark(const EfbSimMenuTools& k, float x, float cy, bool checkbox, bool marked, bool enabled) {
    const EfbDrawTools& t = k.t;
    const gfx::Brush mark = enabled ? t.green : t.cyan;
    if (checkbox) {
        // The square covers x + 4 to x + 26 and is centred on the row, which keeps it clear of the
        // label at x + 30.
        const float sx = x + 4, sy = cy - 11;
        if (enabled) gfx::fill_rectangle(t.g, t.background, sx, sy, 22, 22);
        else gfx::draw_rectangle(t.g, t.cyan_pen, sx, sy, 22, 22);
        if (!marked) return;
        // The tick's outline measured from the square's top left corner, with each point inside
        // its 22 units; the loop below moves it into place.
        static constexpr gfx::PointF kTick[] = {{2.7f, 10.8f}, {5.4f, 10.8f}, {8.1f, 16.2f}, {20.7f, 1.8f},
                                                {21.6f, 2.7f}, {8.1f, 21.6f}, {1.8f, 12.6f}};
        gfx::PointF p[std::size(kTick)];
        for (size_t i = 0; i < std::size(kTick); ++i) p[i] = {sx + kTick[i].x, sy + kTick[i].y};
        gfx::fill_polygon(t.g, mark, p, int32_t(std::size(p)));
        return;
    }
    const gfx::PointF outer[] = {{x + 4, cy}, {x + 15, cy - 11}, {x + 26, cy}, {x + 15, cy + 11}};
    if (enabled) gfx::fill_polygon(t.g, t.background, outer, 4);
    else gfx::draw_polygon(t.g, t.cyan_pen, outer, 4);
    if (!marked) return;
    const gfx::PointF inner[] = {{x + 6, cy}, {x + 15, cy - 9}, {x + 24, cy}, {x + 15, cy + 9}};
    gfx::fill_polygon(t.g, mark, inner, 4);
}

// The stored number as the box shows it; false when the option holds no value (or none that is a number).
bool stored_text(const EfbUnit& u, const ValueBox& b, char* out, size_t size) {
    // Nothing is written to out on failure, so the caller must hand in a buffer that already holds
    // an empty string.
    if (!u.manager_copy_ptr) return false;
    const uint8_t* at = u.manager_copy_ptr + b.option;
    double v = 0;
    if (b.kind == kByte) {
        v = *at;
    } else if (b.kind == kInt) {
        int32_t i;
        // Copied bytewise, since a place inside a byte block need not be aligned for the type.
        std::memcpy(&i, at, sizeof i);
        v = i;
    } else {
        std::memcpy(&v, at, sizeof v);
    }
    // Negative numbers stand for no value. NaN and infinities are refused too, as they could not
    // be converted to an integer below.
    if (!std::isfinite(v) || v < 0) return false;
    const bool feet = u.settings.distance_unit == 1, kilograms = u.settings.weight_unit == 0;
    switch (b.display) {
    case kSeatLength:
        // Stored in inches: 10 is shown as 10, or as 10 / 0.3937008 = 25 cm.
        if (feet) std::snprintf(out, size, "%d", int(v));
        else std::snprintf(out, size, "%.0f", v / kInchesPerCm);
        return true;
    case kFilterLength:
        // Stored in feet: 5000 is shown as 5000, or as 1524 m; the added 0.5 rounds to the nearest
        // metre before the cast cuts off the fraction.
        std::snprintf(out, size, "%d", feet ? int(v) : int(v / kFeetPerMetre + 0.5));
        return true;
    // Stored in metres: 1000 is shown as 1000, or as 3281 ft.
    case kRaasLength: std::snprintf(out, size, "%.0f", feet ? v * kFeetPerMetre : v); return true;
    case kFuelWeight:
        // Stored in kilograms: 1000 is shown as 1000, or as 2205 lbs.
        if (kilograms) std::snprintf(out, size, "%d", int(v));
        else std::snprintf(out, size, "%.0f", v / kKgPerLb);
        return true;
    default: std::snprintf(out, size, "%d", int(v)); return true;
    }
}

// Draws the box with its text, its unit word and its prompt, then sets the box button's state and
// tests the pointer. The place is counted from the row's left edge by dx.
void draw_value_box(const EfbSimMenuTools& k, EfbUnit& u, const ValueBox& b, float x, float y, float cy, bool marked,
                    bool enabled) {
    const EfbDrawTools& t = k.t;
    const bool live = enabled || b.item == kCabinLightItem;
    const float bx = x + b.dx, by = y + 5;
    if (live) {
        gfx::fill_rectangle(t.g, t.background, bx, by, b.width, kBoxHeight);
        gfx::draw_rectangle(t.g, k.mid_grey_pen, bx, by, b.width, kBoxHeight);
    } else {
        gfx::draw_rectangle(t.g, t.cyan_pen, bx, by, b.width, kBoxHeight + 1);
    }
    const gfx::Brush text = live ? t.white : t.cyan;
    // While the field is being typed its entry is shown even if empty, so a cleared box does not
    // fall back to the stored number. A typed text left behind comes next, and the stored number
    // last.
    const char* typed = u.entry_text[b.field];
    char shown[48] = "";
    if (u.entry_field == b.field)
        std::snprintf(shown, sizeof shown, "%.15s%s", typed, enabled && efb_entry_cursor_shown() ? "|" : "");
    else if (typed[0] != '\0')
        std::snprintf(shown, sizeof shown, "%.15s", typed);
    else
        stored_text(u, b, shown, sizeof shown);
    efb_text(t, shown, k.small, bx + 2, cy + 1, kEfbLeft, text);

    const bool us = b.display == kFuelWeight ? u.settings.weight_unit != 0 : u.settings.distance_unit == 1;
    const char* word = b.us_word && us ? b.us_word : b.metric_word;
    const float word_dy = b.us_word && us ? b.us_word_dy : b.metric_word_dy;
    efb_text(t, word, k.small, bx + b.word_dx, cy + word_dy, kEfbLeft, b.word_always_white || enabled ? t.white : t.cyan);
    if (b.prompt[0] && !b.prompt[1]) {
        efb_text(t, b.prompt[0], k.small, bx - 3, cy + 1, kEfbRight, text);
    } else if (b.prompt[0]) {
        efb_text(t, b.prompt[0], k.small, bx - 3, cy + 1 - 7, kEfbRight, enabled ? t.white : t.cyan);
        efb_text(t, b.prompt[1], k.small, bx - 3, cy + 1 + 7, kEfbRight, enabled ? t.white : t.cyan);
    }

    uint8_t& state = u.button_state[b.box];
    // A box with ticked_state follows its row's mark: without the tick on the seat item 525, box
    // 526 is disabled. The other boxes are usable whether marked or not.
    state = !b.ticked_state || marked ? kStateUsable : kStateDisabled;
    // Runs after the row's own pointer test and replaces its hot button, so a click in the box
    // goes to the entry and not to the option.
    if (live && state == kStateUsable && pointer_within(u, bx, by, b.width, kBoxHeight)) {
        u.hot_button_draw = b.box;
        gfx::draw_rectangle(t.g, t.white_pen, bx, by, b.width, kBoxHeight);
    }
}

// Notes for two items, drawn at x + 202.5, which is 3 units past the end of their 199.5-wide rows.
// The space to their right must therefore stay empty on the page.
void draw_note(const EfbSimMenuTools& k, int32_t id, float x, float cy, bool enabled) {
    constexpr int32_t kSimpleBrake = 672, kRealisticBrake = 673;
    const gfx::Brush b = enabled ? k.t.white : k.t.cyan;
    if (id == kSimpleBrake) efb_text(k.t, "(Set and release PRK BRK directly)", k.tiny, x + 202.5f, cy, kEfbLeft, b);
    if (id != kRealisticBrake) return;
    efb_text(k.t, "(Set/release PRK BRK with Brake", k.tiny, x + 202.5f, cy - 7, kEfbLeft, b);
    efb_text(k.t, "Pedals, requires hardware pedals)", k.tiny, x + 202.5f, cy + 7, kEfbLeft, b);
}

}  // namespace

void efb_draw_option_value_editor(gfx::Graphics g, int32_t unit, int32_t id, const char* label, float x, float y,
                                  int32_t current, int32_t value, uint8_t checkbox, uint8_t enabled) {
    // unit indexes g_efb_units and id indexes button_state, so both are tested before anything is
    // drawn or written.
    if (unit < 0 || unit >= kEfbUnitCount || id < 0 || id >= kEfbButtonCount) return;
    EfbUnit& u = g_efb_units[unit];
    const EfbSimMenuTools k(g, u);
    const EfbDrawTools& t = k.t;
    const RowShape shape = row_shape(id, x);
    const float cy = y + 15;
    if (enabled) gfx::fill_rectangle(g, t.grey, x, y - 1, shape.width, kRowHeight);
    else gfx::draw_rectangle(g, t.cyan_pen, x, y - 1, shape.width, kRowHeight);
    draw_label(k, label, x + 30, cy, shape.wrap, enabled ? t.white : t.cyan);
    // Choices of one group get the same current and differ in value, so at most one of them is
    // marked when their values differ. A check box passes the value that counts as ticked.
    const bool marked = current == value;
    draw_mark(k, x, cy, checkbox != 0, marked, enabled != 0);
    // A disabled row neither writes its button's state nor takes the pointer; it is just drawn.
    if (enabled) {
        u.button_state[id] = kStateUsable;
        if (pointer_within(u, x, y - 1, shape.hover_width, kRowHeight)) {
            u.hot_button_draw = id;
            gfx::draw_rectangle(g, t.white_pen, x, y - 1, shape.hover_width, kRowHeight);
        }
    }
    if (const ValueBox* b = box_of(id)) draw_value_box(k, u, *b, x, y, cy, marked, enabled != 0);
    draw_note(k, id, x, cy, enabled != 0);
}

void efb_draw_option_slider(gfx::Graphics g, int32_t unit, int32_t id, const char* label, const char* min_caption,
                            const char* max_caption, float x, float y, double value, double min, double max) {
    if (unit < 0 || unit >= kEfbUnitCount || id < 0 || id >= kEfbButtonCount) return;
    EfbUnit& u = g_efb_units[unit];
    const EfbSimMenuTools k(g, u);
    const EfbDrawTools& t = k.t;
    // The thumb is 10 wide and its left edge travels 215, from the track's left end to 5 units
    // short of its right end.
    constexpr float kHalfTrack = 110, kThumbTravel = 215;
    const bool labelled = label && label[0] != '\0';
    // The centre of the track. A label moves the whole track 50 to the right to make room: it then
    // spans 163.5 to 383.5 instead of 113.5 to 333.5.
    const float a = 223.5f + (labelled ? 50 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%.80s:", label ? label : "");
    efb_text(t, text, k.small, x + 100, y + 8, kEfbRight, t.white);
    efb_text(t, min_caption, k.small, a - 120, y + 8, kEfbRight, t.white);
    efb_text(t, max_caption, k.small, a + 120, y + 8, kEfbLeft, t.white);
    gfx::draw_line(g, k.grey_pen, a - kHalfTrack, y + 10, a + kHalfTrack, y + 10);
    // An empty range would divide by zero, so it counts as the left end.
    double along = max != min ? (value - min) / (max - min) : 0.0;
    // A value from another program far outside the range keeps the thumb near the screen.
    if (!std::isfinite(along)) along = 0.0;
    // Values a little outside the range are drawn outside the track on purpose: -1 on a range of
    // 200 to 1500 gives about -0.155 and puts the thumb some 33 units left of the track.
    along = std::fmax(-2.0, std::fmin(3.0, along));
    gfx::fill_rectangle(g, t.grey, a - kHalfTrack + kThumbTravel * float(along), y, 10, 20);
    u.button_state[id] = kStateUsable;
    // The area that takes the pointer is the whole track, from 5 above y to 30 below it, so the
    // thumb need not be hit exactly. The left end is stored with the hot button because it differs
    // between sliders with and without a label.
    if (pointer_within(u, a - kHalfTrack, y - 5, 2 * kHalfTrack, 35)) {
        u.slider_left = a - kHalfTrack;
        u.hot_button_draw = id;
    }
}
