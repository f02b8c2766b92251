// The FMC's steering of a pushback the manager program asked for (links/pushback_records.h).
#pragma once

extern double g_pushback_start_heading;   // degrees, where the tug began its turn
extern double g_pushback_distance;        // metres pushed so far

// A new pushback begins: nothing pushed yet.
void pushback_distance_reset();

// Lead distance (m) before the requested distance at which the tug begins its turn.
double pushback_turn_lead(double requested_m);
