// What the flight control keys ask of the flight control and speed brake steps.
#pragma once

// The STAB TRIM override answered a trim key against the column with the held trim.
void stab_trim_override_hold();
// A spoiler-disarm event that is the speed brake step's own, coming back: true once, and the echo is cleared.
bool speedbrake_own_disarm_returned();
