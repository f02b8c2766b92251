#include "navdb/loaders.h"

// Until the navigation database exists every load fails, as with a missing data folder.
bool load_wpnav_fixes(uint8_t) { return false; }
bool load_wpnav_runways(uint8_t) { return false; }
bool load_airports_list(uint8_t) { return false; }
bool load_wpnav_navaids(uint8_t) { return false; }
bool load_wpnav_airways(uint8_t) { return false; }
bool load_wpnav_gls(uint8_t) { return false; }
void load_egpws_obstacles() {}
void clear_runway_table() {}
void load_magvar_grid() {}
