// What the key-event units keep for their readers: the echo flags of the events the module answers with,
// and the pilot's last axis values.
#pragma once
#include <cstdint>

extern uint8_t g_ap_master_echo;       // autopilot master off
extern int32_t g_ap_aileron_axis;      // magnitude of the last axis values
extern int32_t g_ap_elevator_axis;

extern int32_t g_rudder_axis;            // the pilot's rudder axis value
extern uint8_t g_rudder_centre_flag;     // a rudder held at its limit is to be centred
extern uint8_t g_takeoff_hold;            // cleared by a throttle event other than the module's own lever
