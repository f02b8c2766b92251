// Trim switches and levers: the electric stabilizer trim steps, the control-wheel trim switches, the flap
// lever, the speed brake lever and the rudder and aileron trim.
#pragma once
#include <cstdint>

#include "controls/control_models.h"
#include "controls/panel_steps.h"

extern SpringReturn g_wheel_trim_return[2];
extern uint8_t g_rudder_trim_knob;  // 0 left, 1 centre, 2 right
extern SpringReturn g_rudder_trim_return;
extern uint8_t g_aileron_trim_switch;
extern SpringReturn g_aileron_trim_return;

// The electric trim steps of the dispatcher's own cases: within the trim range they send the trim event.
void ctl_elec_trim_nose_down();
void ctl_elec_trim_nose_up();
void ctl_stab_trim_nose_down(uint8_t play, int32_t side, uint8_t send, uint8_t count);
void ctl_stab_trim_nose_up(uint8_t play, int32_t side, uint8_t send, uint8_t count);
// A release of a side's control-wheel trim switch.
void ctl_stab_trim_release(int32_t side);
void ctl_flap_lever_up();
void ctl_flap_lever_down();
void ctl_speedbrake_lever_set(int32_t position);
void ctl_rudder_trim_dec(uint8_t play);
void ctl_rudder_trim_inc(uint8_t play);
void ctl_aileron_trim_dec(uint8_t play);
void ctl_aileron_trim_inc(uint8_t play);

