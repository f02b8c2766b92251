// The rule every annunciator follows: dark without its power; with it, bright in the lights test, otherwise
// lit (its condition or its press-to-test) bright with BRT and dim with DIM.
#pragma once
#include <cstdint>

#include "controls/systems_panels/lights_panel.h"

inline uint8_t lamp_level(bool power, bool lit) {
    if (!power) return 0;
    switch (Lights_Test_Status) {
        case 0: return 2;
        case 1: return lit ? 2 : 0;
        case 2: return lit ? 1 : 0;
        default: return 0;
    }
}
