#include "fmc/core/autoflight_targets.h"

#include "fmc/core/cruise_rta.h"
#include "fmc/core/path_deviation_records.h"
#include "fmc/core/trajectory.h"

void fmc_leg_settle_start() {
    g_path_capture_flag = 1;
    g_fmc_settle_countdown = kSettleFrames;
    g_vnav_dev_settle = kSettleFrames;
}

void fmc_phase_reset_start() { g_phase_reset_timer = kPhaseResetFrames; }
