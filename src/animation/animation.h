// Virtual cockpit and exterior animation.
#pragma once
#include <cstdint>

#include "systems/exterior_items.h"   // the vehicles the exterior shows

// The cabin's tray tables, 0 stowed, 1 open: 36 seat tables and 12 in first class.
constexpr int kSeatTableCount = 36, kFirstClassTableCount = 12;
extern uint8_t g_seat_tables[kSeatTableCount];
extern uint8_t g_first_class_tables[kFirstClassTableCount];

// The nose-gear towing lever that the exterior model moves; 5 and above is engaged for towing.
extern double g_towing_lever_pos;

// The module's gear positions, 0 up, 100 down and locked, above 100 the strut compressing (to 200): the
// simulator's, except while a leg falls free in a manual extension.
extern double g_gear_pos_nose, g_gear_pos_left, g_gear_pos_right;
extern double g_rudder_anim;   // 0..100, 50 centred
// Surface positions as the exterior shows them: ailerons and elevator 0..100 with 50 neutral, flight spoilers
// in degrees (38 at full travel).
extern double g_aileron_pos_l, g_aileron_pos_r, g_elevator_pos;
extern double g_flt_spoiler_pos_l, g_flt_spoiler_pos_r;

extern uint8_t g_chocks_set;   // while set the chocks hold the brakes and the wheels count as held

extern double g_spoiler_panel_pos[12];   // spoiler panels 1..12, 0 stowed

// The flap lever's detent value "VC_FLAP_Lever_Detent_VAL": 0 in a detent, toward 10 while lifted; -1 unset.
extern double g_flap_lever_detent_anim;
