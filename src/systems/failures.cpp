/*
 * Holds the storage of the failure slots and of some of the effect flags. Nothing is computed
 * here: the fire steps read the fire flags and clear them through set_failure_active.
 */
#include "systems/failures.h"
#include "base/load_values.h"

// Static storage starts as zeros, and mode 0 is a clear request, not idle; failure_slots_reset
// gives the idle -1 and the indices.
FailureSlot g_failures[kFailureSlotCount];
uint8_t g_fail_equip_cooling_supply, g_fail_equip_cooling_exhaust, g_fail_press_auto_ch1;
uint8_t g_fail_fcc_1, g_fail_fcc_2, g_fail_autothrottle;
uint8_t g_fail_apu_fault;
uint8_t g_fail_eng_fire_1, g_fail_eng_fire_2, g_fail_apu_fire, g_fail_cargo_fire_fwd, g_fail_cargo_fire_aft;
uint8_t g_fail_auto_speedbrake, g_fail_yaw_damper;
uint8_t g_fail_autobrake, g_fail_pseu, g_fail_tcas, g_fail_gpws;

LOAD_VALUES(g_fail_apu_fault, g_fail_apu_fire, g_fail_auto_speedbrake, g_fail_autobrake, g_fail_autothrottle,
            g_fail_cargo_fire_aft, g_fail_cargo_fire_fwd, g_fail_eng_fire_1, g_fail_eng_fire_2,
            g_fail_equip_cooling_exhaust, g_fail_equip_cooling_supply, g_fail_fcc_1, g_fail_fcc_2, g_fail_gpws,
            g_fail_press_auto_ch1, g_fail_pseu, g_fail_tcas, g_fail_yaw_damper, g_failures)
