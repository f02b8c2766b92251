/*
 * Small writes to shared FMC state that start countdowns, clear flags or set values. The
 * countdowns are only loaded here, not run down.
 */
#include "fmc/core/autoflight_targets.h"

#include "fmc/core/cdu_messages.h"
#include "fmc/core/cruise_rta.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/trajectory.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"

void fmc_leg_settle_start() {
    g_path_capture_flag = 1;
    g_fmc_settle_countdown = kSettleFrames;
    g_vnav_dev_settle = kSettleFrames;
}

void fmc_phase_reset_start() { g_phase_reset_timer = kPhaseResetFrames; }

bool fmc_departure_cruise_altitude(int32_t feet) {
    const bool changed = feet != g_cruise_alt;
    if (changed) g_cruise_alt = feet;
    // The MOD copy is written even when the active altitude already matched, and the result does
    // not report it.
    if (g_mod_pending || g_rte1_mod_pending || g_rte2_mod_pending) g_cruise_alt_mod = feet;
    return changed;
}

void fmc_recompute_drop_second() { g_fmc_recompute[1] = 0; }

void fmc_approach_passed() { g_on_approach = 0; }

void fmc_offset_end(int32_t list, bool mod) {
    // Each list has two neighbouring entries, active then MOD: list 1 uses 2 and 3.
    g_route_offset[list * 2] = 0;
    if (mod) g_route_offset[list * 2 + 1] = 0;
}

void fmc_descend_now_cancel() { g_descend_now_request = 0; }

void fmc_alert_light_steady(int32_t side) { g_cdu_msg_lamp[side] = 2; }

void fmc_alert_light_steady_off(int32_t side) {
    // A lamp value other than 2 is left as it is.
    if (g_cdu_msg_lamp[side] == 2) g_cdu_msg_lamp[side] = 0;
}
