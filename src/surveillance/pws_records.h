// Predictive windshear and the radar self-test, as the displays read them. Records and types only.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// The radar self-test's states: the aurals one after the other, done (the displays show its pattern) and
// ending after the weather display was deselected or the radar switched on.
enum class WxrTestState : int32_t {
    kNone = 0,
    kStage1 = 1,
    kStage2 = 2,
    kStage3 = 3,
    kStage4 = 4,
    kWxrShown = 5,
    kEnding = 6,
};

constexpr uint8_t kPwsNone = 0, kPwsCaution = 1, kPwsWarning = 2;

extern uint8_t g_pws_state;          // kPwsNone, kPwsCaution, kPwsWarning
extern LatLon g_pws_position;        // the windshear; -200, -200 when none
extern double g_pws_range;           // its extent, metres; 0 when none
extern uint8_t g_pws_approach;       // 0 take-off phase, 1 approach phase
extern WxrTestState g_pws_test_state;
extern int32_t g_pws_test_timer;     // frames; -1 idle
extern uint8_t g_pws_test_shown;     // the self-test pattern is shown
