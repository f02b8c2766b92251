// The N1 SET / SPD REF lower page's model: the two selections and eight manual values the aircraft reads, the
// boxes' edit flags, the 28 items of the page with their hit ranges, and the knob, SEL, mouse and per-frame
// selection rules. The cursor and the selected item are the display unit half's (`cursor_x`, `cursor_y`,
// `page_item`); the knob and mouse write them on the simulator's thread, the selection update on the render
// thread, each as one store.
// Records and types only.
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
