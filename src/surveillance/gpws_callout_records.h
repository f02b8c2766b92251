// What the ground proximity computer keeps for its call-outs, its self-test and its lights. Records only: the
// displays read the test's cursor and long timer to draw their test pictures.
#pragma once
#include <cstdint>

// The self-test's sequence: the test aural, the enabled call-outs from approaching minimums down to 10, the
// second test aural.
extern int32_t g_gpws_test_state;
constexpr int32_t kGpwsTestIdle = -1;
constexpr int32_t kGpwsTestFirst = 1;
constexpr int32_t kGpwsTestLast = 16;
constexpr int32_t kGpwsTestUpdates = 864;     // the long timer: how long the displays show the test
extern int32_t g_gpws_test_step_timer;        // updates before the state's aural plays; -1 while it plays
extern int32_t g_gpws_test_long_timer;        // counts down from kGpwsTestUpdates; -1 idle
extern uint32_t g_gpws_test_cursor;           // the first test aural's play position, bytes; 0 outside the test
extern int32_t g_gpws_test_hold;              // 54 from a press without a test, counted down
extern int32_t g_gpws_test_hold_frames;       // updates SYS TEST is held while no test runs; -1 released
extern uint8_t g_gpws_test_stop_armed[2];     // each test aural is stopped once while the computer is inop

// The call-outs that keep a lock-out, in no particular order.
enum GpwsCallout : int32_t {
    kCallout10, kCallout20, kCallout30, kCallout40, kCallout50, kCallout60, kCallout100, kCallout200, kCallout300,
    kCallout400, kCallout500, kCallout1000, kCalloutApproachMinimums, kCalloutMinimums, kGpwsCalloutCount
};
constexpr int32_t kCalloutLockout = 180;
extern int32_t g_gpws_callout_lockout[kGpwsCalloutCount];
extern uint8_t g_gpws_2500_armed;             // set above 2550 ft, cleared by the 2500 call-out's attempt
extern double g_gpws_baro_prev;               // the barometric altitude of the previous update, feet

// Lights: 0 off, 1 dim, 2 bright; BELOW G/S adds 3 while its button is held in.
extern uint8_t g_gpws_inop_light;
extern uint8_t g_runway_inop_light;
extern uint8_t g_runway_awareness_inop;
extern int32_t g_runway_inhibit_timer;        // updates of RUNWAY INHIBIT above 250 kt before it inhibits
extern uint8_t g_below_gs_active[2];
extern uint8_t g_below_gs_light[2];
// The displays' TERR FAIL: the computer's inop state, copied every update.
extern uint8_t g_terrain_fail;
