// The air data monitor's state and the flight-phase latches that the PFD reads, with their resting values:
// air data status 0, data valid, no latch set.
#pragma once
#include <cstdint>

extern int32_t g_air_data_status[2];  // 0..3: 3 freezes the shown speed at 137 kt and the altitude at 10000 ft
extern uint8_t g_aoa_failed[2];       // angle-of-attack data failed
extern uint8_t g_stall_warn_valid[2]; // stall warning data valid
extern uint8_t g_flaps_up_latch;      // the flaps have been up in flight since the takeoff
extern uint8_t g_takeoff_latch;       // from takeoff thrust until the flaps are first up
extern uint8_t g_prestart_latch;      // on the ground before the takeoff roll
extern uint8_t g_baro_transition_alert[2];   // per EFIS side: the baro setting is due at the transition
extern int32_t g_vref_flap;           // the landing flap of the selected VREF; negative none
