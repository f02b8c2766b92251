// The ground proximity computer's call-outs, self-test, panel lamps and guarded-switch covers. Each step runs
// at its place inside the modes' update (gpws_modes_step), which reads what they keep.
#pragma once

#include "surveillance/gpws_callout_records.h"

// SYS TEST pressed: the hold before a test starts, when none runs.
void gpws_test_hold_start();

// The panel's share, before the self-test: BELOW G/S spring-back, the covers closing, the SYS TEST release
// that starts a test, and the call-outs' lock-outs counted down.
void gpws_panel_and_test_start(bool on_ground);
// One step of a running self-test: each state's aural after a pause, the next once it has ended.
void gpws_test_step();
// The displays' test cursor, and V1 spoken as the airspeed rises through it on the ground.
void gpws_test_cursor_and_v1(bool on_ground);
// The radio-altitude, minimums and 2500 call-outs; called with a valid radio altitude (current and previous).
void gpws_callouts(double ra, double ra_prev);
// GPWS INOP, RUNWAY INOP and BELOW G/S, after the alert's confirmation.
void gpws_lights_step(bool airspeed_valid, double airspeed);
