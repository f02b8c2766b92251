// The echo flags of the answers the module sends the simulator for its own switches and levers: the key-event
// units answer the crew's events and the systems' steps bring the simulator back to the aircraft's state, and
// either answer comes back as an event the key-event units must ignore. Both senders and the taker go
// through these operations; the answer rule itself is the inline pair below, which the other echo flags use.
#pragma once
#include <cstdint>

#include "sim/gauge_api.h"

// Sends an event whose value is a signed number.
inline void send_key_value(uint32_t id, int32_t value) { trigger_key_event(id, static_cast<uint32_t>(value)); }

// Sends an answer with its echo flag set first.
inline void answer_key_event(uint8_t& echo, uint32_t id, int32_t value) {
    echo = 1;
    send_key_value(id, value);
}

// An event that comes back with its echo flag set only clears the flag.
inline bool take_key_echo(uint8_t& echo) {
    if (!echo) return false;
    echo = 0;
    return true;
}

extern uint8_t g_yaw_damper_echo;     // yaw damper set
extern uint8_t g_steer_echo;          // steering set, from the pedals, the tiller or a steering key
extern uint8_t g_gear_set_echo;       // gear set
extern uint8_t g_parking_brake_echo;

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

enum class KeyEcho : uint8_t {
    kYawDamper,
    kSteering,
    kGearSet,
    kParkingBrake,
    kLandingLights,
    kTaxiLights,
    kLogoLights,
    kAntiCollisionLights,
    kWingLights,
    kNavLights,
    kStrobes,
};

// Sends an answer with its echo flag set first.
void key_echo_answer(KeyEcho echo, uint32_t id, int32_t value);
// An event that comes back with its echo flag set only clears the flag.
bool key_echo_take(KeyEcho echo);
