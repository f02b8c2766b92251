// Holding patterns entered by the pilot: the HOLD AT entry (a fix of the route at once, any other place
// through the "HOLD AT" scratchpad text and a LEGS line), the insertion of the hold legs with their default
// record, and the number of holds in the route.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct FlightPlanLeg;

constexpr int kHoldIdentSize = 20;

extern char g_hold_ident[2][kHoldIdentSize];   // the HOLD AT entry; empty none
extern LatLon g_hold_position[2];              // the resolved hold fix; unset none
extern uint8_t g_hold_at_pending[2];           // "HOLD AT ..." waits in the scratchpad for a LEGS line
extern int32_t g_hold_page[2];                 // the hold the HOLD page shows, from 1 in route order
extern int32_t g_hold_count[2];
// The place-bearing forms' work fields, kept for the SELECT DESIRED choice.
extern int32_t g_pbd_bearing[2];
extern double g_pbd_distance[2];
extern char g_pbpb_ident1[2][8];
extern char g_pbpb_ident2[2][8];
extern int32_t g_pbpb_bearing2[2];
extern LatLon g_pbpb_pos1[2];
extern LatLon g_pbpb_pos2[2];

enum HoldAtResult : int32_t {
    kHoldAtInvalid = 0,        // "INVALID ENTRY"
    kHoldAtNotInDatabase = 1,  // "NOT IN DATA BASE"
    kHoldAtDone = 3,
    kHoldAtSelect = 4,         // SELECT DESIRED opened; the caller clears the scratchpad
};

// The hold route: the active route (its MOD copy while one is pending), else the route the LEGS page shows.
int32_t hold_route_list(int32_t cdu);
// The HOLD AT entry of the LEGS page's 6L.
int32_t hold_at_entry(int32_t cdu, const char* entry);
// The LEGS page with "HOLD AT ..." of g_hold_ident in the scratchpad, waiting for a line.
void hold_at_prompt(int32_t cdu);
// That scratchpad text, cut to the scratchpad's 24 characters as the LEGS lines compare it.
void hold_at_text(int32_t cdu, char* out, int32_t size);
// A hold at the ident (the reference leg's own fix when its name matches, else a new fix at the position in
// front of it; appended with no reference leg).
void hold_insert(int32_t cdu, int32_t list, FlightPlanLeg* reference, const char* ident, LatLon position);
void count_hold_legs(int32_t cdu);
