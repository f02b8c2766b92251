/*
 * Moves a VOR receiver between hand and automatic tuning by writing that side's shared flags.
 */
#include "fmc/core/nav_tuning_entries.h"

#include "fmc/core/fmc_values.h"
#include "fmc/core/radio_autotune.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"

void fmc_nav_tune_from_cdu(int32_t side, int32_t bcd) {
    // Set before the event goes out, so that fmc_nav_tuned_by_hand can tell it is the FMC's own.
    g_nav_tuning_echo[side] = 1;
    trigger_key_event(side == 0 ? key_event::kNav1Set : key_event::kNav2Set, static_cast<uint32_t>(bcd));
    g_nav_autotune_state[side] = NavTuneMode::kManual;
    g_nav_tuning_changed[side] = 1;
}

void fmc_nav_tuning_to_fmc(int32_t side) {
    g_nav_autotune_state[side] = NavTuneMode::kAuto;
    g_nav_retune_request[side] = 1;
    g_nav_tuning_changed[side] = 0;
}
