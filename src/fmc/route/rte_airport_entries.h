// The RTE page's ORIGIN, DEST and RUNWAY entries, into a route slot (0 RTE 1, 1 RTE 1 MOD, 2 RTE 2, 3 RTE 2
// MOD). The page checks the entry against the navigation database first and chooses the slot: an active
// route's destination and runway change only in its modification.
#pragma once
#include <cstdint>

#include "navdb/nav_tables.h"

// The origin airport, with its runways listed in order.
void fmc_enter_origin(int32_t slot, const char* ident, const AirportRecord& airport);
// The destination forgotten with its runways and the arrival, approach and VFR runway chosen for it.
void fmc_clear_destination(int32_t slot);
// A new destination, with its runways listed in order; what was chosen for the old one is forgotten.
void fmc_enter_destination(int32_t slot, const char* ident, const AirportRecord& airport);
// The departure runway (designator without "RW"). On the ground the FROM leg moves to its threshold, unless it
// was placed elsewhere on purpose; without a threshold the FROM leg is the present position, pointed at the
// first leg.
void fmc_enter_departure_runway(int32_t slot, const char* designator, bool on_ground);

// The DEP/ARR page's other airport: its runways listed as the database gives them.
void fmc_enter_other_airport(const char* ident);
