// What the GPWS computes for the aircraft systems and the displays. Records only.
#pragma once
#include <cstdint>

// The aural codes; a lower number wins. 7 is never chosen and has no aural.
enum GpwsAlertCode : int32_t {
    kGpwsWindshear = 0,
    kGpwsSinkRatePullUp = 1,
    kGpwsTerrainPullUp = 2,
    kGpwsLookaheadWarning = 3,
    kGpwsTerrain = 4,
    kGpwsTooLowTerrain = 5,
    kGpwsLookaheadCaution = 6,
    kGpwsUnused = 7,
    kGpwsTooLowGear = 8,
    kGpwsTooLowFlaps = 9,
    kGpwsSinkRate = 10,
    kGpwsDontSink = 11,
    kGpwsGlideslope = 12,
    kGpwsBankAngle = 13,
    kGpwsNone = 14,
};
constexpr int32_t kGpwsCodeCount = 14;   // the codes with a persistence counter, 0..13

extern int32_t g_gpws_alert_code;        // the confirmed code, kGpwsNone when none
extern int32_t g_gpws_prev_alert_code;   // its value one update earlier
extern int32_t g_gpws_alert_persist[kGpwsCodeCount];
extern uint8_t g_gpws_obstacle_alert;    // the look-ahead alert is an obstacle's
extern double g_gpws_sensitivity;        // the option's percentage / 100, at least 0.9

extern uint8_t g_gpws_inop;      // unpowered, failed, or without radio altitude, IRS or flight control computers
extern uint8_t g_gpws_powered;
extern uint8_t g_gpws_fault;     // unpowered or failed

extern int32_t g_gpws_takeoff_timer;    // frames; -1 above 1500 ft
extern uint8_t g_gpws_goaround_armed;
extern double g_gpws_mode3_ref_ra;      // feet; -1 none
extern int32_t g_gpws_mode2_counter;    // frames inside the 2B envelope

extern uint8_t g_gpws_bank_alert;       // the displays' bank-angle flag
extern int32_t g_gpws_bank_timer;
extern uint8_t g_gpws_pitch_latch;      // a steep nose-down attitude widens the bank-angle flag's limit

extern int32_t g_gpws_startup_delay;    // the modes stay off until it has counted down
// Per code: an aural is not repeated while its latch is set; the countdown frees it.
extern uint8_t g_gpws_repeat_latch[kGpwsCodeCount];
extern int32_t g_gpws_repeat_countdown[kGpwsCodeCount];
extern int32_t g_gpws_candidate;        // this update's winning code before confirmation
extern double g_gpws_prev_bank;         // |bank| of the previous update, degrees
extern double g_gpws_prev_vs;           // the selected vertical speed of the previous update, ft/min
