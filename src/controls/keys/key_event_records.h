// What the key-event units keep for their readers: the echo flags of the events the module answers with,
// and the pilot's last axis values.
#pragma once
#include <cstdint>

extern uint8_t g_ap_master_echo;       // autopilot master off
extern int32_t g_pilot_roll_input;     // kind of the last aileron-type event while an autopilot is engaged
extern int32_t g_pilot_pitch_input;
extern int32_t g_ap_aileron_axis;      // magnitude of the last axis values
extern int32_t g_ap_elevator_axis;

extern int32_t g_rudder_axis;            // the pilot's rudder axis value
extern uint8_t g_rudder_centre_flag;     // a rudder held at its limit is to be centred
extern uint8_t g_yaw_damper_echo;        // yaw damper set

extern uint8_t g_steer_echo;        // steering set, also set by the tiller
extern uint8_t g_gear_set_echo;            // gear set
extern uint8_t g_parking_brake_echo;
extern uint8_t g_takeoff_hold;            // cleared by a throttle event other than the module's own lever

struct LightKeyEchoes {
    uint8_t landing;          // landing lights on, off, set
    uint8_t taxi;
    uint8_t logo;
    uint8_t anti_collision;
    uint8_t wing;
    uint8_t navigation;       // navigation lights toggle
    uint8_t strobe;           // strobes on, off, set
};
extern LightKeyEchoes g_light_key_echo;

extern uint8_t g_throttle_echo[2];     // throttle 1 and 2 set, also set by the thrust levers
extern double g_lever_fraction[2];     // per engine, the lever's recorded fraction of its range
