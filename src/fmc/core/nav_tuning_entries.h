// NAV STATUS's tuning of the VOR receivers (side 0 NAV 1, 1 NAV 2): by hand from the CDU, or handed back to
// the FMC's automatic tuning.
#pragma once
#include <cstdint>

// The receiver tuned to the frequency (BCD) through the simulator; the FMC answers its own key event as an
// echo and no longer tunes the receiver itself.
void fmc_nav_tune_from_cdu(int32_t side, int32_t bcd);
// DELETE: the FMC tunes the receiver again, from its next retune.
void fmc_nav_tuning_to_fmc(int32_t side);
