// An airport of the navigation database and its runway list as the route slots and the DEP/ARR other
// airport hold it: at most 30 entries, one per designator, a designator met again giving its entry the
// second landing-system frequency and course.
#pragma once
#include <cstdint>

#include "navdb/nav_tables.h"

// The first airport whose ident is the text (exactly); null when none.
const AirportRecord* airport_find(const char* ident);
// An empty list entry: texts empty, length, heading and courses -1, no threshold, elevation -1000.
RunwayRecord runway_record_empty();
// Empties the 30 entries, then fills them with the airport's runways in table order; sorted by designator
// when asked. Returns the entries filled.
int32_t airport_runway_list_fill(RunwayRecord* list, const char* ident, bool sorted);
