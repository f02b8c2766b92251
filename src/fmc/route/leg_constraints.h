// The RTE LEGS page's right column: each leg's speed and altitude constraint copied into the scratchpad,
// entered (checked against the limits and the cruise altitude) or deleted; the HOLD page's 1R sets the hold
// leg's the same way.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

enum ConstraintResult : int32_t {
    kConstraintInvalid = 0,    // "INVALID ENTRY"
    kConstraintWritten = 1,
    kConstraintNothing = 2,    // copied into the scratchpad, or "ALT CONSTRAINT" posted
    kConstraintDeleted = 3,
    kConstraintOnDiscontinuity = 4,
};

// Keys 1R..4R (line 0..3). A MOD copy made for an entry that fails stays for the caller to discard.
int32_t legs_lsk_right(int32_t cdu, int32_t line);
// The scratchpad entry into the leg of the list (RouteList 0..3).
int32_t leg_set_constraint(int32_t cdu, int32_t list, FlightPlanLeg* leg);
