// The N1 SET / SPD REF lower page's model: the two selections and eight manual values the aircraft reads, the
// boxes' edit flags, the 28 items of the page with their hit ranges, and the knob, SEL, mouse and per-frame
// selection rules. The cursor and the selected item are the display unit half's (`cursor_x`, `cursor_y`,
// `page_item`); the knob and mouse write them on the simulator's thread, the selection update on the render
// thread, each as one store.
#pragma once
#include <cstdint>

enum N1SetMode : uint8_t { kN1SetEng2 = 0, kN1SetEng1 = 1, kN1SetAuto = 2, kN1SetBoth = 3, kN1SetManual = 4 };
enum SpdRefMode : uint8_t {
    kSpdRefAuto = 0, kSpdRefV1 = 1, kSpdRefVr = 2, kSpdRefWt = 3, kSpdRefVref = 4, kSpdRefMarker = 5,
    kSpdRefManual = 6,
};

extern uint8_t g_n1_set_mode;     // N1SetMode, initial AUTO
extern uint8_t g_spd_ref_mode;    // SpdRefMode, initial AUTO
// Manual values; 0 or less not set (-1 initial). Percent, knots, and kilograms whatever the weight unit.
extern double g_n1_set_both, g_n1_set_eng1, g_n1_set_eng2;
extern double g_spd_ref_v1, g_spd_ref_vr, g_spd_ref_wt_kg, g_spd_ref_vref, g_spd_ref_marker;
extern uint8_t g_n1_both_edit, g_n1_eng1_edit, g_n1_eng2_edit;
extern uint8_t g_spd_v1_edit, g_spd_vr_edit, g_spd_wt_edit, g_spd_vref_edit, g_spd_marker_edit;

constexpr int32_t kPageItemCount = 28;

// One item: its hit range (half-local, inclusive) and the point the knob puts the cursor on.
struct PageItem {
    int32_t x0, x1, y0, y1;
    int32_t anchor_x, anchor_y;
};
extern const PageItem kPageItems[kPageItemCount + 1];   // by item number; entry 0 unused

// Whether the page draws the item as available now (selections, edit flags, air/ground).
bool du_page_item_available(int32_t item);
// The item under a half-local point among the available ones, 0 when none.
int32_t du_page_item_at(int32_t x, int32_t y);

// The selector knob: one item toward lower (-1) or higher (+1) numbers, or a value step while a box is edited.
void du_page_cursor_move(int32_t unit, int32_t half, int32_t direction);
// A click, SEL push or wheel turn on the half's selected item; true when the event was taken (sub-page 2 and
// an item selected).
bool du_page_item_action(int32_t unit, int32_t half, int32_t sub_page, uint32_t mouse_flags);
// The end of a drawn frame of the page: the hovered item becomes the selected one, and a box's edit flag lasts
// only while the cursor stays on that box.
void du_page_selection_update(int32_t unit, int32_t half, int32_t hovered_item);
// The air/ground resets of the manual speeds, once per update: V1 and VR live only on the ground, VREF only in
// the air.
void du_page_air_ground_resets();
