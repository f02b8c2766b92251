// Autopilot engagement, disconnect and TO/GA: the CMD and CWS buttons, flight director switches, disengage
// bar, TO/GA switches, control-wheel A/P and thrust-lever A/T disconnect buttons, the stabilizer out-of-trim
// light test and the autoflight status annunciators' test switches and reset lights.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

extern uint8_t g_ap_disengage_bar;        // 1 up (autopilots may engage), 0 down
extern uint8_t g_afs_test_switch[2];      // 0 TEST 1, 1 centre, 2 TEST 2
extern int32_t g_afs_test_timer[2];
extern uint8_t g_afs_test_play[2];
extern int32_t g_afs_test_countdown;
extern PushButton g_stab_trim_light_test;
extern PushButton g_ap_reset_light[2];
extern PushButton g_at_reset_light[2];
