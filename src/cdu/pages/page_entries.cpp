#include "cdu/pages/page_entries.h"
#include "base/load_values.h"

char g_flt_no[2][15];
char g_ref_airport[5];
char g_ref_airport_pos_text[25];
char g_gate[6];
char g_gate_pos_text[25];
int32_t g_manual_utc_offset;
char g_nav_inhibit_idents[4][6];
LatLon g_nav_inhibit_position[4] = {kUnsetPosition, kUnsetPosition, kUnsetPosition, kUnsetPosition};
uint8_t g_takeoff_heights_entered[3];
int32_t g_landing_flap = -1;
uint8_t g_wind_corr_entered;

LOAD_VALUES(g_flt_no, g_gate, g_gate_pos_text, g_landing_flap, g_manual_utc_offset, g_nav_inhibit_idents,
            g_nav_inhibit_position, g_ref_airport, g_ref_airport_pos_text, g_takeoff_heights_entered,
            g_wind_corr_entered)
