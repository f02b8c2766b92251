// Doors and exits.
#pragma once
#include <cstdint>

struct DoorState {
    uint8_t open;        // the door's open flag
    double position;     // 0..100, moved toward the flag by the door step
};
constexpr int kDoorCount = 13;
extern DoorState g_doors[kDoorCount];
