// HGS mode selection: whether AIII may be proposed, armed and engaged, its fall-back when the approach is lost,
// the control panel's text and the HGS annunciations of the primary flight display. The chain's step is
// hgs_mode_select() (hud/hgs.h); the parts take the update's tick so that tests can set the time.
#pragma once
#include <cstdint>

#include "hud/hgs_modes_records.h"

// Each check returns whether it passed and keeps the first failing step in its reason (0 when it passed).
bool aiii_conditions_check();
bool aiii_approach_check(uint32_t now);
// which 1 keeps its code in g_aiii_ils_code_1, 0 in g_aiii_ils_code_2.
bool aiii_ils_check(int32_t which);
// Below 500 ft with AIII in use: whether speed, deviations and sink rate still allow the approach.
bool aiii_capability_check();

void hcp_text_update();
void hgs_annunciations_update(uint32_t now);

// The whole step at the tick now.
void hgs_modes_update(uint32_t now);
