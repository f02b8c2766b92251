// The simulator's elevator trim key events on the stabilizer trim: held within the band the flaps select,
// disengaging the autopilot as the control-wheel trim switches do.
#pragma once

struct SimKeyEvent;

void stab_trim_key_event(const SimKeyEvent& e);
