// The pilot's stored NAV DATA entries, kept among the supplemental entries of the navigation tables, and the
// deletion of the supplemental data. The callers hold the state lock and check the tables' room.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// An airport with its one runway "00"; the ident keeps at most 5 characters.
void navdb_store_pilot_airport(const char* ident, const LatLon& position, int32_t elevation_ft);
// A VOR/DME; the frequency keeps at most 7 characters.
void navdb_store_pilot_navaid(const char* ident, const LatLon& position, const char* frequency);
void navdb_store_pilot_fix(const char* ident, const LatLon& position);
// A name entered on a route that the database does not know, kept as a pilot fix; unlike the stored NAV DATA
// entries it does not count among the supplemental ones.
void navdb_keep_entered_fix(const char* ident, const LatLon& position);
// The supplemental navaids, airports (with their runways) and fixes removed, the pilot's own kept; how many
// went.
int32_t navdb_delete_supplemental();
