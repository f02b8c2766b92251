// The simulator's exterior light key events on the light switches: each switch takes the position opposite
// to the simulator's light before the event.
#pragma once
#include <cstdint>

struct SimKeyEvent;

struct LightKeyEchoes {
    uint8_t landing;          // landing lights on, off, set
    uint8_t taxi;
    uint8_t logo;
    uint8_t anti_collision;
    uint8_t wing;
    uint8_t position;         // navigation lights toggle, strobes on, off, set
};
extern LightKeyEchoes g_light_key_echo;

void light_key_event(const SimKeyEvent& e);
