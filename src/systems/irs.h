// The inertial reference step: power, alignment, drift, the GPS/radio/inertial blend into the FMC position,
// heading and track, validity flags, ANP, the flight path angle, the ADIRU fault monitor, and the mode
// select unit's lights, ground call horn and display unit. Its records: systems/irs_model.h.
#pragma once

#include "base/geodesy.h"

// One update of both IRSs (the frame's IRS step).
void irs_update();
// The self-test phases and the fault messages; does nothing before frame 10.
void adiru_fault_monitor();
// A heading entered on the CDU: the attitude heading and its offset from the simulator's, and on an IRS that
// waits for a heading the entry's hold.
void irs_heading_entry(double heading);
// A position entered on the CDU into an aligning IRS: the IRS's position and its drift from the aircraft's,
// and the alignment's next stage. An entry a degree or more off the aircraft is an align fault, and a second
// one in a row fails the IRS.
void irs_position_entry(int irs, const LatLon& entry);
// The IRS and display unit self-tests' timers, each running while its test is asked for, and the stages the
// displays show.
void irs_tests_step(const bool (&irs_test)[2], const bool (&display_test)[2]);
