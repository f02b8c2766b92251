/*
 * Loads one side's test timers; side must be a valid index, and 756 counts over 42 seconds are 18
 * per second.
 */
#include "systems/radio_tests.h"

#include "systems/nav_radios.h"

void adf_test_start(int32_t side) { g_adf_test_timer[side] = 756; }

void nav_mmr_test_start(int32_t side, bool with_dme) {
    g_mmr_test_timer[side] = 612;
    if (with_dme) g_dme_test_timer[side] = 756;
}

void nav_vor_test_start(int32_t side) {
    g_vor_test_timer[side] = 756;
    g_dme_test_timer[side] = 756;
}
