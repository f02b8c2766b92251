// The alert states the PFD's attitude, speed and vertical speed scales show: the bank-angle upset, the
// TCAS resolution advisory's vertical speed limits and the speed-limit flag.
#pragma once
#include <cstdint>

constexpr double kNoVsLimit = -10000.0;

extern uint8_t g_bank_upset;             // set at 45 degrees of bank (65 nose low), cleared at 10 or less
extern double g_tcas_ra_vs_limits[2];    // lower, upper, ft/min; kNoVsLimit none
extern double g_spd_lim[2];              // per side; exactly 0 shows the speed-limit flag, -1 none
