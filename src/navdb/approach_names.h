// The cockpit names of approaches: the procedure file's compact code (type letter, runway, optional runway
// letter and suffix) turned into the form the ARRIVALS page shows, type first: I04L "ILS 04L", R22-Z "RNAVZ 22".
#pragma once
#include <cstdint>

#include "navdb/procedures.h"

constexpr int kApproachNameSize = 30;   // ProcedureLeg::display_name

// Writes the name for the code into display_name (kApproachNameSize bytes with the NUL) and returns its
// length; a code of no known form is copied unchanged. `list` is the approach list read so far (may be null):
// a VOR/DME approach in it makes code S read VOR instead of VORD.
int32_t approach_display_name(const ProcedureLeg* list, const char* code, char* display_name);
