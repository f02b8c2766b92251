// What the module counts of the aircraft on the ground from the mirror's tokens: whether it starts in the
// air, and the engines' runs on the ground with the flight flag they raise.
#pragma once

// Whether the aircraft is in the air as the module starts, from a fresh read of the on-ground token.
void module_note_start_position();
// One counted frame of the engines' ground runs, and the flight flag they raise.
void engine_run_counters_count();
