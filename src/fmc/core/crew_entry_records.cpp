/*
 * Storage for the crew's entries, started in their not-entered state: -1000 for the step
 * altitudes, kUnsetPosition for positions and zeroed text for idents.
 */
#include "fmc/core/crew_entry_records.h"

#include "base/load_values.h"

int32_t g_step_altitude[2] = {-1000, -1000};
double g_approach_gross_weight;
// Starts set, so the approach weight counts as following until an entry clears the flag.
uint8_t g_approach_gw_follow = 1;
uint8_t g_takeoff_heights_entered[3];
char g_ref_airport[5];
char g_ref_airport_pos_text[25];
LatLon g_ref_airport_pos = kUnsetPosition;
char g_gate[6];
char g_gate_pos_text[25];
LatLon g_gate_pos = kUnsetPosition;
char g_nav_inhibit_idents[4][6];
LatLon g_nav_inhibit_position[4] = {kUnsetPosition, kUnsetPosition, kUnsetPosition, kUnsetPosition};

LOAD_VALUES(g_approach_gross_weight, g_approach_gw_follow, g_gate, g_gate_pos, g_gate_pos_text, g_nav_inhibit_idents,
            g_nav_inhibit_position, g_ref_airport, g_ref_airport_pos, g_ref_airport_pos_text, g_step_altitude,
            g_takeoff_heights_entered)
