// The inertial reference step: power, alignment, drift, the GPS/radio/inertial blend into the FMC position,
// heading and track, validity flags, ANP, the flight path angle, the ADIRU fault monitor, and the mode
// select unit's lights, ground call horn and display unit. Its records: systems/irs_model.h.
#pragma once

// One update of both IRSs (the frame's IRS step).
void irs_update();
// The self-test phases and the fault messages; does nothing before frame 10.
void adiru_fault_monitor();
