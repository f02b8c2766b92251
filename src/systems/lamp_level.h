// An annunciator's level from its power and whether it is lit (its condition or its press-to-test): the
// lights test brightens every powered lamp, the BRT/DIM switch sets the lit level.
#pragma once
#include <cstdint>

#include "controls/systems_panels/lights_panel_records.h"

inline uint8_t lamp_level(bool power, bool lit) {
    if (!power) return 0;
    switch (Lights_Test_Status) {
    case 0: return 2;
    case 1: return lit ? 2 : 0;
    case 2: return lit ? 1 : 0;
    default: return 0;
    }
}
