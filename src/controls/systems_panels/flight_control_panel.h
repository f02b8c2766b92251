// The flight control panel: the guarded FLT CONTROL, SPOILER, ALTERNATE FLAPS master, STAB TRIM and
// ELEVATOR JAM LANDING ASSIST switches, the ALTERNATE FLAPS position switch, the YAW DAMPER, the panel's
// press-to-test lights and the LE DEVICES TEST button.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/systems_panels/flight_control_panel_records.h"
#include "controls/panel_steps.h"

void ctl_flt_control_a_dec(uint8_t play);
void ctl_flt_control_a_inc(uint8_t play);
void ctl_flt_control_a_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_flt_control_b_dec(uint8_t play);
void ctl_flt_control_b_inc(uint8_t play);
void ctl_flt_control_b_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_spoiler_a_dec(uint8_t play);
void ctl_spoiler_a_inc(uint8_t play);
void ctl_spoiler_a_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_spoiler_b_dec(uint8_t play);
void ctl_spoiler_b_inc(uint8_t play);
void ctl_spoiler_b_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_altn_flap_master_dec(uint8_t play);
void ctl_altn_flap_master_inc(uint8_t play);
void ctl_altn_flap_master_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_altn_flap_dec(uint8_t play);
void ctl_altn_flap_inc(uint8_t play);
void ctl_altn_flap_set(uint8_t play, int32_t value);
void ctl_yaw_damper_toggle(uint8_t play);
void ctl_yaw_damper_set(uint8_t play, int32_t value);
void ctl_stab_trim_pri_toggle(uint8_t play);
void ctl_stab_trim_pri_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_stab_trim_bu_toggle(uint8_t play);
void ctl_stab_trim_bu_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_stab_trim_override_toggle(uint8_t play);
void ctl_stab_trim_override_set(uint8_t play, int32_t position, int32_t skip_guard);
void ctl_le_devices_test_press(uint8_t play, int32_t release);
void ctl_elev_jam_toggle(uint8_t play);
void ctl_elev_jam_set(uint8_t play, int32_t position, int32_t skip_guard);
// A saved guarded switch (in the order of g_flt_guards) as it showed: 0 its cover closed over the normal
// position; an open cover at the normal position closes by itself, silently, after the guard's time.
void ctl_flt_guard_restore(int32_t guard, int32_t shown);
void ctl_flt_ctrl_light_press(uint8_t play, int32_t light, int32_t release);

