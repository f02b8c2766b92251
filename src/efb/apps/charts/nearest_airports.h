// The nearest airports: the ten nearest airports of the runway table that meet the unit's criteria (runway
// length, an ILS), nearest first, each through its first qualifying runway, measured from the aircraft.
#pragma once
#include <cstdint>

struct EfbUnit;

// Rebuilds the unit's list from the aircraft's position; its page count with it.
void find_nearest_airports(EfbUnit* unit);
// The runway record qualifies under the criteria in force and its airport is not listed yet.
bool nearest_airport_filter(const EfbUnit* unit, int32_t runway);
