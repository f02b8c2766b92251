// Warning system controls: FIRE WARN and MASTER CAUTION lights, the annunciator recall, the Mach/airspeed
// and stall warning test switches, the glideslope inhibit buttons, the warning panels' press-to-test lights,
// the guarded GPWS inhibit switches, the GPWS system test and the aural warning module test switch.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/warning_panel_records.h"
#include "controls/panel_steps.h"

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

