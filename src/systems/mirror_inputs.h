// Failure effects and system states that the variable mirror applies to the simulator's raw values; the
// systems' steps write them.
#pragma once
#include <cstdint>

struct MirrorInputs {
    uint8_t pitot_blocked[2];
    uint8_t nav_failed[2];              // the side's first NAV failure
    uint8_t vor_receiver_failed[2];
    uint8_t ils_receiver_failed[2][2];
    uint8_t gs_receiver_failed[2];
    uint8_t gs_failed[2];
    uint8_t adf_failed;
    uint8_t adf_unavailable[2];
    uint8_t needle_damping;
    uint8_t radio_altitude_valid[2];
    double n1_failure_factor[2];        // 0 normal, 1 no N1
    double engine_failure_blend[2];     // 0 normal, 1 failed
    uint8_t engine_turning[2];
    uint8_t gear_leg_hold[3];           // the gear step holds the leg's position
    uint8_t gear_uplock_released[3];
    uint8_t gear_manual_extension;
    double steering_input;
    int32_t nav_test_countdown[2];      // NAV TEST, 756 at the press
};
extern MirrorInputs g_mirror_inputs;
