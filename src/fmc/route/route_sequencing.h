// What the LNAV's leg sequencing does to the route lists: the first leg passed becomes the FROM leg, the
// legs with no position left at the head go, a departure runway passed turns the procedures into plain
// fixes; and the hold exit the sequencing takes.
#pragma once
#include <cstdint>

// What the aircraft was at as it passed a leg, kept on the leg.
struct LegPassage {
    int32_t altitude;   // ft, the side in command
    int32_t clock;      // s of the day, Zulu
    double fuel;
};

// The first leg of the list (and of its MOD copy when `mod` and the copy's first leg has the same name)
// becomes the FROM leg with the passage kept on it; past a departure runway the procedures of the route and
// of its copies become plain fixes, and the route's SID and VFR runway selections go. The speed in force at
// the new first leg then becomes its own constraint, unless it holds one or is a takeoff leg. The list must
// have a first leg.
void route_sequence_leg(int32_t list, bool mod, const LegPassage& passage);
// The legs at the head of the list that have no position go, up to a discontinuity.
void route_drop_invalid_head(int32_t list);
// Past the departure runway at the altitude (ft): the list's climb constraints below it are given up (an
// at-or-below or at constraint goes, a window keeps its floor, a climb-to condition falls away); the highest
// altitude the rest ask for, at least 1500 ft.
int32_t route_climb_constraints_passed(int32_t list, double altitude);
// The active route's armed hold exit is taken (or given up).
void route_hold_exit_taken();
