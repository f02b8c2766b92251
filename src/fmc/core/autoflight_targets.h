// What the autoflight's leg sequencing starts in the FMC: the path capture and deviation settling on a new
// leg, and the phase reset after the departure runway.
#pragma once

// A leg sequenced: the path capture starts again and the deviations settle afresh.
void fmc_leg_settle_start();
// The departure runway sequenced: the flight phase returns to takeoff once the reset countdown runs out.
void fmc_phase_reset_start();
