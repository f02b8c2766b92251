// Warning system controls: FIRE WARN and MASTER CAUTION lights, the annunciator recall, the Mach/airspeed
// and stall warning test switches, the glideslope inhibit buttons, the warning panels' press-to-test lights,
// the guarded GPWS inhibit switches, the GPWS system test and the aural warning module test switch.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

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

void ctl_fire_warn_press();
void ctl_fire_warn_light_press(uint8_t play, int32_t side, int32_t value);
void ctl_master_caution_press(uint8_t play, int32_t side, int32_t value);
void ctl_annunciator_recall_press(uint8_t play, int32_t side, int32_t value);
void ctl_mach_airspeed_test_1_press(uint8_t play, int32_t value);
void ctl_mach_airspeed_test_2_press(uint8_t play, int32_t value);
void ctl_stall_test_1_press(uint8_t play, int32_t value);
void ctl_stall_test_2_press(uint8_t play, int32_t value);
void ctl_fdr_off_light_press(uint8_t play, int32_t value);
void ctl_maint_light_press(uint8_t play, int32_t value);
void ctl_takeoff_config_light_press(uint8_t play, int32_t side, int32_t value);
void ctl_cabin_altitude_light_press(uint8_t play, int32_t side, int32_t value);
void ctl_gpws_inop_light_press(uint8_t play, int32_t value);
void ctl_runway_inop_light_press(uint8_t play, int32_t value);
void ctl_gs_inhibit_press(uint8_t play, int32_t side, int32_t value2);
void ctl_gpws_flap_inhibit_toggle(uint8_t play);
void ctl_gpws_flap_inhibit_set(uint8_t play, int32_t position, int32_t override_guard);
void ctl_gpws_gear_inhibit_toggle(uint8_t play);
void ctl_gpws_gear_inhibit_set(uint8_t play, int32_t position, int32_t override_guard);
void ctl_gpws_terr_inhibit_toggle(uint8_t play);
void ctl_gpws_terr_inhibit_set(uint8_t play, int32_t position, int32_t override_guard);
void ctl_gpws_runway_inhibit_toggle(uint8_t play);
void ctl_gpws_runway_inhibit_set(uint8_t play, int32_t position, int32_t override_guard);
void ctl_gpws_test_press(uint8_t play, int32_t value);
void ctl_awm_test_pos0(uint8_t play, int32_t value);
void ctl_awm_test_pos2(uint8_t play, int32_t value);

// The owning steps' shares: the alerts step (lights, recall, test switches, aural warning module test) and
// the GPWS step (glideslope inhibit buttons, its lights, the inhibit guards, the SYS TEST release).
void alerts_panel_step();
void gpws_panel_step();
