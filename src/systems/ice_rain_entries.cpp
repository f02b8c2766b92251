/*
 * Puts the anti-ice valves straight at an end position, without gradual travel; engine numbers
 * other than 0 and 1 are ignored.
 */
#include "systems/ice_rain_entries.h"

#include "systems/ice_rain.h"

void wing_anti_ice_valves_place(bool open) { g_wing_ai_valve_pos[0] = g_wing_ai_valve_pos[1] = open ? 100 : 0; }

void eng_anti_ice_valve_place(int32_t engine, bool open) {
    if (engine == 0 || engine == 1) g_eng_anti_ice_valve_pos[engine] = open ? 100 : 0;
}
