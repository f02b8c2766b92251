// What the radio panels' TEST keys start in the receivers.
#pragma once
#include <cstdint>

// The ADF test of `side`: the needle swings for 42 seconds.
void adf_test_start(int32_t side);
// A tuned navigation receiver tests as an MMR; `with_dme` where it is no GLS channel, its DME tests along.
void nav_mmr_test_start(int32_t side, bool with_dme);
// A receiver with no valid frequency tests its VOR and DME.
void nav_vor_test_start(int32_t side);
