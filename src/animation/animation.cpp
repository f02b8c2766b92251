#include "animation/animation.h"

ExteriorItem g_exterior_items[kExteriorItemCount];
ExteriorSlot g_exterior_slots[36];
ExteriorSlot g_exterior_slots_second[12];
double g_towing_lever_pos = 0.0;
double g_gear_pos_nose, g_gear_pos_left, g_gear_pos_right;
double g_rudder_anim = 50.0;
double g_cockpit_window[2];
uint8_t g_chocks_set;
double g_spoiler_panel_pos[12];
double g_lighting_knobs[4];
double g_flap_lever_detent_anim = -1.0;
