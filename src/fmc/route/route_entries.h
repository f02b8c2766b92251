// Route values the CDU's pages enter: the lateral offset of a route slot with its start and end waypoints, and
// the transition altitude and level an airport supplement gives. The pages check the entries first.
#pragma once
#include <cstdint>

// The offset (NM, positive right of track); DELETE removes it with its start and end.
void fmc_enter_offset(int32_t slot, double nm);
void fmc_delete_offset(int32_t slot);
// The waypoints the offset starts and ends at, by name; nullptr deletes.
void fmc_enter_offset_start(int32_t slot, const char* name);
void fmc_enter_offset_end(int32_t slot, const char* name);

void fmc_set_transition_altitude(int32_t feet);
void fmc_set_transition_level(int32_t feet);
