// Where the active route's computed path crosses the FIX INFO radials and distances, and passes abeam the
// fix (records in fmc/core/fix_info_records.h).
#pragma once
#include <cstdint>

// Record 0..5; 1 when an abeam point was found and stored.
uint8_t fix_info_abeam_point(int32_t record);
// The crossings and distances to go of every record in use.
void fix_info_update();
