// Warning system controls: FIRE WARN and MASTER CAUTION lights, the annunciator recall, the Mach/airspeed
// and stall warning test switches, the glideslope inhibit buttons, the warning panels' press-to-test lights,
// the guarded GPWS inhibit switches, the GPWS system test and the aural warning module test switch.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"

// Lit buttons: the light state 0..2 that its step keeps in the pressed byte, plus 3 while pressed.
extern PushButton g_fire_warn_light[2], g_master_caution_light[2], g_gs_inhibit_button[2];

struct RecallButton {
    uint8_t state;   // 0 out, 1 pressed, 2 pressed and released
    uint8_t play;
    int32_t timer = kTimerIdle;
};
extern RecallButton g_recall_button[2];
extern int32_t g_recall_display_timer;   // 14 from a recall

struct TestSwitch {
    PushButton button;
    int32_t start_timer = kTimerIdle;   // the stall tests' start
};
extern TestSwitch g_mach_airspeed_test[2], g_stall_test[2];

enum WarningLight { kLightFdrOff, kLightMaint, kLightTakeoffConfigL, kLightTakeoffConfigR, kLightCabinAltL,
                    kLightCabinAltR, kLightGpwsInop, kLightRunwayInop, kWarningLightCount };
extern PushButton g_warning_lights[kWarningLightCount];

// 0 guard closed, 1 INHIBIT, 2 NORM; the lever keeps its position under the closed guard.
struct GpwsInhibitSwitch {
    uint8_t state;
    uint8_t lever = 2;
    uint8_t play;
    int32_t timer = kTimerIdle;
};
enum GpwsInhibit { kInhibitFlap, kInhibitGear, kInhibitTerr, kInhibitRunway, kGpwsInhibitCount };
extern GpwsInhibitSwitch g_gpws_inhibit[kGpwsInhibitCount];
extern uint8_t g_gpws_test_button;
extern uint8_t g_gpws_test_play;
extern int32_t g_gpws_test_timer;        // 18 from a press
extern uint8_t g_awm_test_switch;        // 0, 1 at rest, 2
extern uint8_t g_awm_return_click;
extern int32_t g_awm_return_timer;
