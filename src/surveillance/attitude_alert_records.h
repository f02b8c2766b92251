// The alert states the PFD's attitude and vertical speed scales show: the bank-angle upset and the
// TCAS resolution advisory's vertical speed limits.
#pragma once
#include <cstdint>

constexpr double kNoVsLimit = -10000.0;

extern uint8_t g_bank_upset;             // set at 45 degrees of bank (65 nose low), cleared at 10 or less
// The resolution advisory's limits: own vertical speed below the climb one or above the descend one is
// what the advisory forbids.
extern double g_ra_climb_vs;             // ft/min; kNoVsLimit none
extern double g_ra_descend_vs;           // ft/min; kNoVsLimit none
