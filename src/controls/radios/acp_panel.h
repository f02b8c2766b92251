// Audio control panels 1..3 (panel index 0..2): transmitter selection, sixteen receivers with their volumes,
// push-to-talk, filter, ALT/NORM and SAT buttons; with the incoming-call flags, the ATTEND and GRD CALL call
// buttons and the service interphone switch beside them.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/radios/acp_panel_records.h"
#include "controls/panel_steps.h"

void ctl_acp_alt_norm_toggle(uint8_t play, int32_t panel);
void ctl_acp_alt_norm_set(uint8_t play, int32_t panel, int32_t value);
void ctl_acp_ptt_dec(uint8_t play, int32_t panel);
void ctl_acp_ptt_inc(uint8_t play, int32_t panel);
void ctl_acp_ptt_set(uint8_t play, int32_t panel, int32_t value);
void ctl_acp_filter_dec(uint8_t play, int32_t panel);
void ctl_acp_filter_inc(uint8_t play, int32_t panel);
void ctl_acp_filter_set(uint8_t play, int32_t panel, int32_t value);
// The microphone selector key of a transmitter (ctl_acp_mic_select_vhf1 .. _sat2 by index).
void ctl_acp_mic_select(uint8_t play, int32_t panel, int32_t transmitter);
// A receiver's switch (ctl_acp_receiver_vhf1_toggle .. _spkr_toggle by index), its set and its volume.
void ctl_acp_receiver_toggle(uint8_t play, int32_t panel, int32_t receiver);
void ctl_acp_receiver_set(uint8_t play, int32_t panel, int32_t receiver, int32_t value);
void ctl_acp_receiver_volume_step(int32_t panel, int32_t receiver, int dir);
void ctl_acp_receiver_volume_set(int32_t panel, int32_t receiver, int32_t value);
void ctl_acp_sat1_press(uint8_t play, int32_t panel, int32_t value);
void ctl_acp_sat2_press(uint8_t play, int32_t panel, int32_t value);
void ctl_acp_attend_call_press(uint8_t play, int32_t value);
void ctl_ground_call_press(uint8_t play, int32_t value);
void ctl_service_interphone_toggle(uint8_t play);
void ctl_service_interphone_set(uint8_t play, int32_t value);

