// The DEPARTURES page's choices: a SID or its transition (left keys, line 0-4) and the runway (right keys,
// line 6-10), spliced into the route of the page mode (the MOD copy of an active route).
#pragma once
#include <cstdint>

void departures_lsk_left(int32_t cdu, int32_t line);
void departures_lsk_right(int32_t cdu, int32_t line);
