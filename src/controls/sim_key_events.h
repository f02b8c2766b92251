// The simulator's own key events (throttles, flaps, spoilers, gear, brakes, autopilot, trim) mapped onto the
// aircraft's logic. Where the aircraft must override the simulator, the handler answers with a key event of
// its own and sets that event's echo flag, so that the answer is ignored when it comes back.
#pragma once
#include <cstdint>

struct SimKeyEchoes {
    uint8_t ap_master;       // 65791
    uint8_t gear;            // 65700
    uint8_t brake[2];        // 66387, 66388
    uint8_t parking_brake;   // 65752
    uint8_t yaw_damper;      // 66071
    uint8_t landing_lights;  // 66059, 66060, 66061
    uint8_t taxi_light;      // 66240
    uint8_t logo_light;      // 66376
    uint8_t anti_collision;  // 66239
    uint8_t wing_light;      // 66378
    uint8_t position_lights; // 66379, 66052, 66053, 66054
};
extern SimKeyEchoes g_key_echo;
extern uint8_t g_steering_echo;       // 66818, also set by the tiller
extern uint8_t g_throttle_echo[2];     // 65820, 65821, also set by the thrust levers

extern int32_t g_ap_aileron_input;     // kind of the last aileron-type event while an autopilot is engaged
extern int32_t g_ap_elevator_input;
extern int32_t g_ap_aileron_axis;      // magnitude of the last axis values
extern int32_t g_ap_elevator_axis;
extern int32_t g_rudder_axis;
extern int32_t g_brake_axis[2];
extern double g_lever_fraction[2];     // per engine, the lever's recorded fraction of its range
extern int32_t g_lever_refresh_counter[2];   // the mirror's second lever record refreshes while set
extern int32_t g_lever_hold_counter[2];      // the mirror's third lever record is held while set
extern uint8_t g_rudder_centre_flag;         // a rudder held at its limit is to be centred

void handle_sim_key_event(uint32_t event_id, uint32_t value, void* user_data);

extern uint8_t g_steering_echo;       // 66818, also set by the tiller
extern uint8_t g_throttle_echo[2];     // 65820, 65821, also set by the thrust levers
extern int32_t g_brake_axis[2];   // left, right brake axis values
