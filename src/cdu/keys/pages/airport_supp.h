// The airport supplement files: per airport "<ICAO>.supp" in the Permanent and the Supplemental Supp folders
// under the navigation data, with the transition altitude (when the airport is an origin), the transition
// level (when it is a destination) and gate positions. A valid Supplemental value wins over a valid
// Permanent one; without either the caller's value stays. The files are only read.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// 3 or 4 capital letters or digits: the only idents that name a supplement file.
bool supp_ident_ok(const char* ident);

// The altitude of the section ("Transition_Altitude" or "Transition_Level", key "Altitude") for the airport:
// true with the value (0..41000 ft) when a file gives a valid one.
bool supp_altitude(const char* airport, const char* section, int32_t* feet);
// g_transition_altitude from the origin's files, g_transition_level from the destination's; unchanged
// without a valid value.
void supp_apply_transition_altitude(const char* origin);
void supp_apply_transition_level(const char* destination);

enum SuppGate : int32_t {
    kSuppGateFound = 0,        // the position is valid
    kSuppGateInvalid = 1,      // the Permanent file holds the gate with an unusable position
    kSuppGateMissing = 2,      // neither file names it
};
// The gate (matched without regard to case) of the airport's section "Gate": "latitude,longitude" in degrees.
SuppGate supp_gate(const char* airport, const char* gate, LatLon* position);
