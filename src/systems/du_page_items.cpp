/*
 * Turns pointer, click and knob events on the page into mode selections and manual values. A value
 * box owns two consecutive item numbers with the same hit range, the plain box and the box being
 * edited, and its edit flag decides which one is in force. A click on the plain box raises the
 * flag, the hit test then reports the editing number, and from there the knob or wheel changes the
 * value until a click or leaving the box drops the flag. Selected items, cursors and edit flags
 * are shared between threads, so the selection paths use relaxed atomic accesses, one field at a
 * time.
 */
#include "systems/du_page_items.h"
#include "base/load_values.h"

#include <algorithm>
#include <atomic>

#include "displays/display_unit.h"
#include "fmc/core/fmc_values.h"
#include "perf/vref.h"
#include "platform/gauge.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"

uint8_t g_n1_set_mode = kN1SetAuto;
uint8_t g_spd_ref_mode = kSpdRefAuto;
double g_n1_set_both = -1, g_n1_set_eng1 = -1, g_n1_set_eng2 = -1;
double g_spd_ref_v1 = -1, g_spd_ref_vr = -1, g_spd_ref_wt_kg = -1, g_spd_ref_vref = -1, g_spd_ref_marker = -1;
uint8_t g_n1_both_edit, g_n1_eng1_edit, g_n1_eng2_edit;
uint8_t g_spd_v1_edit, g_spd_vr_edit, g_spd_wt_edit, g_spd_vref_edit, g_spd_marker_edit;

const PageItem kPageItems[kPageItemCount + 1] = {
    {},
    {22, 87, 107, 133, 35, 120},     {22, 87, 153, 179, 35, 166},     {109, 154, 155, 178, 119, 168},
    {109, 154, 155, 178, 119, 168},  {22, 87, 199, 225, 35, 212},     {109, 154, 201, 224, 119, 214},
    {109, 154, 201, 224, 119, 214},  {22, 87, 245, 271, 35, 258},     {109, 154, 247, 270, 119, 260},
    {109, 154, 247, 270, 119, 260},  {22, 87, 291, 317, 35, 304},     {197, 262, 107, 133, 210, 120},
    {197, 262, 153, 179, 210, 166},  {284, 329, 155, 178, 294, 168},  {284, 329, 155, 178, 294, 168},
    {197, 262, 199, 225, 210, 212},  {284, 329, 201, 224, 294, 214},  {284, 329, 201, 224, 294, 214},
    {197, 266, 245, 271, 210, 258},  {275, 329, 247, 270, 285, 260},  {275, 329, 247, 270, 285, 260},
    {197, 262, 291, 317, 210, 304},  {284, 329, 293, 316, 294, 306},  {284, 329, 293, 316, 294, 306},
    {197, 262, 337, 363, 210, 350},  {284, 329, 339, 362, 294, 352},  {284, 329, 339, 362, 294, 352},
    {197, 262, 383, 409, 210, 396},
};

namespace {

// With only one of the two flags set, neither ground() nor air() holds, and V1, VR and VREF are
// all unavailable.
bool ground() { return g_on_ground[0] && g_on_ground[1]; }
bool air() { return !g_on_ground[0] && !g_on_ground[1]; }

// A value box: its item (the editing item is one more), the value, its edit flag and the edit's rule.
struct ValueBox {
    int32_t item;
    double* value;
    uint8_t* edit;
    double low, high;
};

// Weights are stored in kilograms, so with pounds selected one step is 1000 lb, or 453.5924 kg.
double weight_step() { return g_options.UNIT ? 453.5924 : 500.0; }

const ValueBox kBoxes[8] = {
    {3, &g_n1_set_both, &g_n1_both_edit, 60, 105},       {6, &g_n1_set_eng1, &g_n1_eng1_edit, 60, 105},
    {9, &g_n1_set_eng2, &g_n1_eng2_edit, 60, 105},       {14, &g_spd_ref_v1, &g_spd_v1_edit, 100, 180},
    {17, &g_spd_ref_vr, &g_spd_vr_edit, 100, 180},       {20, &g_spd_ref_wt_kg, &g_spd_wt_edit, 30000, 90000},
    {23, &g_spd_ref_vref, &g_spd_vref_edit, 100, 180},   {26, &g_spd_ref_marker, &g_spd_marker_edit, 50, 250},
};

// Both numbers of a box lead to it: items 3 and 4 return the same entry. Items without a value
// return null, which callers must test unless they know the item is an editing one.
const ValueBox* box_of(int32_t item) {
    for (const ValueBox& b : kBoxes)
        if (item == b.item || item == b.item + 1) return &b;
    return nullptr;
}
bool is_editing_item(int32_t item) {
    const ValueBox* b = box_of(item);
    return b && item == b->item + 1;
}

double fmc_weight() { return g_gross_weight > 0 ? g_gross_weight : g_gross_weight_kg; }

// The value an unset box starts from at its first edit.
double start_value(int32_t box_item) {
    const double l1 = g_fmc_n1_values[0].selected, l2 = g_fmc_n1_values[1].selected;
    switch (box_item) {
    case 3:
        // With both engines' limits known the common box starts from their mean: 96.0 and 97.0
        // give 96.5. With one known it takes that one, and with none 98.0.
        if (l1 > 0 && l2 > 0) return (l1 + l2) / 2;
        if (l1 > 0) return l1;
        return l2 > 0 ? l2 : 98.0;
    case 6: return l1 > 0 ? l1 : 98.0;
    case 9: return l2 > 0 ? l2 : 98.0;
    case 14: {
        double v = g_v1 > 0 ? g_v1 : 100.0;
        // V1 must not start above VR: with V1 145 and VR 142 the box starts at 142. The VR case
        // below applies the same rule from the other side.
        return g_vr > 0 && g_vr < v ? g_vr : v;
    }
    case 17: {
        double v = g_vr > 0 ? g_vr : 100.0;
        return g_v1 > 0 && g_v1 > v ? g_v1 : v;
    }
    case 20: return fmc_weight();
    case 23: return vref_lookup(fmc_weight(), 40, g_tok_altitude.value.n);
    default: return 100.0;
    }
}

void edit_value(const ValueBox& b, int32_t direction) {
    double& v = *b.value;
    // The first turn on an unset box only fills in the start value, whatever the direction. With a
    // V1 of 140 the first turn shows 140 and the next one up 141.
    if (v <= 0) {
        v = start_value(b.item);
        return;
    }
    // N1 boxes, items 3 to 9, move by 0.1 percent, the weight by its unit's step, and the speeds
    // by one knot.
    double step = b.item == 20 ? weight_step() : b.item <= 9 ? 0.1 : 1.0;
    v = std::clamp(v + direction * step, b.low, b.high);
}

int32_t load_item(const DisplayUnit& du, int32_t half) {
    return std::atomic_ref<const int32_t>(du.page_item[half]).load(std::memory_order_relaxed);
}
void store(int32_t& field, int32_t value) { std::atomic_ref<int32_t>(field).store(value, std::memory_order_relaxed); }

// Format 7 is the lower page, and sub-page 2 is the one these items belong to.
bool lower_page_half(int32_t unit, int32_t half) {
    if (unit < 0 || unit > 3 || half < 0 || half > 1) return false;
    const DisplayUnit& du = g_display_units[unit];
    return du.format[half] == 7 && du.sub_page[half] == 2;
}

void clear_speed_column() { g_spd_ref_v1 = g_spd_ref_vr = g_spd_ref_wt_kg = g_spd_ref_vref = g_spd_ref_marker = -1; }

void click(int32_t item) {
    switch (item) {
    case 1:
        g_n1_set_mode = kN1SetAuto;
        clear_speed_column();
        break;
    case 2: g_n1_set_mode = kN1SetBoth; break;
    case 5: g_n1_set_mode = kN1SetEng1; break;
    case 8: g_n1_set_mode = kN1SetEng2; break;
    case 11:
        g_n1_set_mode = kN1SetManual;
        g_n1_set_both = g_n1_set_eng1 = g_n1_set_eng2 = -1;
        break;
    case 12: g_spd_ref_mode = kSpdRefAuto; break;
    case 13: g_spd_ref_mode = kSpdRefV1; break;
    case 16: g_spd_ref_mode = kSpdRefVr; break;
    case 19: g_spd_ref_mode = kSpdRefWt; break;
    case 22: g_spd_ref_mode = kSpdRefVref; break;
    case 25: g_spd_ref_mode = kSpdRefMarker; break;
    case 28:
        g_spd_ref_mode = kSpdRefManual;
        clear_speed_column();
        break;
    default:
        // Only the flag is set here. The half keeps the plain item number until the next hover
        // result, which adds one because the flag is up.
        if (const ValueBox* b = box_of(item)) *b->edit = 1;   // a box not being edited
        break;
    }
}

}  // namespace

// An editing item needs everything its plain box needs, plus the edit flag. Items 1 and 28 are
// available unconditionally, and the knob's search relies on that to end on a valid item.
bool du_page_item_available(int32_t item) {
    switch (item) {
    case 1: case 2: case 5: case 8: case 11: case 12: case 19: case 25: case 28: return true;
    case 13: case 16: return ground();
    case 22: return air();
    case 3: return g_n1_set_mode == kN1SetBoth;
    case 4: return g_n1_set_mode == kN1SetBoth && g_n1_both_edit;
    case 6: return g_n1_set_mode == kN1SetEng1;
    case 7: return g_n1_set_mode == kN1SetEng1 && g_n1_eng1_edit;
    case 9: return g_n1_set_mode == kN1SetEng2;
    case 10: return g_n1_set_mode == kN1SetEng2 && g_n1_eng2_edit;
    case 14: return g_spd_ref_mode == kSpdRefV1 && ground();
    case 15: return g_spd_ref_mode == kSpdRefV1 && ground() && g_spd_v1_edit;
    case 17: return g_spd_ref_mode == kSpdRefVr && ground();
    case 18: return g_spd_ref_mode == kSpdRefVr && ground() && g_spd_vr_edit;
    case 20: return g_spd_ref_mode == kSpdRefWt;
    case 21: return g_spd_ref_mode == kSpdRefWt && g_spd_wt_edit;
    case 23: return g_spd_ref_mode == kSpdRefVref && air();
    case 24: return g_spd_ref_mode == kSpdRefVref && air() && g_spd_vref_edit;
    case 26: return g_spd_ref_mode == kSpdRefMarker;
    case 27: return g_spd_ref_mode == kSpdRefMarker && g_spd_marker_edit;
    default: return false;
    }
}

int32_t du_page_item_at(int32_t x, int32_t y) {
    for (int32_t i = 1; i <= kPageItemCount; ++i) {
        const PageItem& p = kPageItems[i];
        // Editing items are skipped because they cover the same area as their box. The return
        // below adds one instead: with both engines selected, the point 120, 160 gives item 3, or
        // item 4 while that box is edited.
        if (x < p.x0 || x > p.x1 || y < p.y0 || y > p.y1 || is_editing_item(i) || !du_page_item_available(i))
            continue;
        const ValueBox* b = box_of(i);
        return b && *b->edit ? i + 1 : i;
    }
    return 0;
}

void du_page_cursor_move(int32_t unit, int32_t half, int32_t direction) {
    if (!lower_page_half(unit, half) || (direction != -1 && direction != 1)) return;
    DisplayUnit& du = g_display_units[unit];
    const int32_t s = load_item(du, half);
    if ((direction == 1 && s >= kPageItemCount) || (direction == -1 && s <= 1)) return;
    // While a box is edited the search starts at the item itself, so the knob changes the value
    // instead of moving on. Otherwise it starts at the neighbour and passes over unavailable
    // items: from 2 with N1 in AUTO, turning up skips 3 and 4 and lands on 5.
    int32_t c = is_editing_item(s) ? s : s + direction;
    int32_t result = 0;
    while (c >= 1 && c <= kPageItemCount) {
        if (du_page_item_available(c)) {
            result = is_editing_item(c) && c != 4 ? s : c;
            break;
        }
        c += direction;
    }
    if (result < 1) return;   // cannot happen: both ends are always available
    store(du.page_item[half], result);
    // Each anchor lies inside its item's own hit range, so a hit test at the new cursor position
    // finds the same item again.
    store(du.cursor_x[half], kPageItems[result].anchor_x);
    store(du.cursor_y[half], kPageItems[result].anchor_y);
    if (is_editing_item(result)) edit_value(*box_of(result), direction);
}

// A valid selected item takes the event even if no flag matches. The wheel acts only on a box
// being edited; a left click ends that edit, or on any other item performs its selection.
bool du_page_item_action(int32_t unit, int32_t half, int32_t sub_page, uint32_t mouse_flags) {
    if (unit < 0 || unit > 3 || half < 0 || half > 1 || sub_page != 2) return false;
    DisplayUnit& du = g_display_units[unit];
    const int32_t item = load_item(du, half);
    if (item < 1 || item > kPageItemCount) return false;
    const bool left = mouse_flags & plat::kMouseLeftSingle;
    const bool down = mouse_flags & plat::kMouseWheelDown, up = mouse_flags & plat::kMouseWheelUp;
    if (is_editing_item(item)) {
        const ValueBox& b = *box_of(item);
        if (down || up) {
            edit_value(b, down ? -1 : 1);
        } else if (left) {
            *b.edit = 0;
            // The selection returns to the plain number along with the dropped flag, so a second
            // click before the next frame starts a new edit.
            store(du.page_item[half], b.item);
        }
    } else if (left) {
        click(item);
    }
    return true;
}

void du_page_selection_update(int32_t unit, int32_t half, int32_t hovered_item) {
    if (unit < 0 || unit > 3 || half < 0 || half > 1) return;
    // An item number out of range counts as nothing hovered, which ends every edit.
    if (hovered_item < 0 || hovered_item > kPageItemCount) hovered_item = 0;
    store(g_display_units[unit].page_item[half], hovered_item);
    const ValueBox* hovered = box_of(hovered_item);
    for (const ValueBox& b : kBoxes)
        if (&b != hovered) std::atomic_ref<uint8_t>(*b.edit).store(0, std::memory_order_relaxed);
}

// The two conditions overlap on purpose of the flags: with one main flag on the ground and the
// other off, all three speeds are cleared. The weight and the marker speed are left alone.
void du_page_air_ground_resets() {
    if (!g_on_ground[0] || !g_on_ground[1]) g_spd_ref_v1 = g_spd_ref_vr = -1;
    if (g_on_ground[0] || g_on_ground[1]) g_spd_ref_vref = -1;
}

LOAD_VALUES(g_n1_both_edit, g_n1_eng1_edit, g_n1_eng2_edit, g_n1_set_both, g_n1_set_eng1, g_n1_set_eng2,
            g_n1_set_mode, g_spd_marker_edit, g_spd_ref_marker, g_spd_ref_mode, g_spd_ref_v1, g_spd_ref_vr,
            g_spd_ref_vref, g_spd_ref_wt_kg, g_spd_v1_edit, g_spd_vr_edit, g_spd_vref_edit, g_spd_wt_edit)
