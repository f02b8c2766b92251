// Doors and exits: the thirteen doors' commanded state and position, and the fourteen door lamps.
#pragma once
#include <cstdint>

#include "controls/ground_items_records.h"

struct DoorState {
    uint8_t open;        // the door's open flag
    double position;     // 0..100, moved toward the flag by the door step
};
constexpr int kDoorCount = 13;
constexpr int kAirstairDoor = 12;
extern DoorState g_doors[kDoorCount];
// The service and access doors: opened from the ground menu, moved and shut again by the door step.
extern ServiceDoor g_service_doors[kServiceDoorCount];

// FWD ENTRY, AIRSTAIR, LEFT FWD OVERWING, LEFT AFT OVERWING, AFT ENTRY, FWD SERVICE, RIGHT FWD OVERWING,
// RIGHT AFT OVERWING, AFT SERVICE, EQUIP, LEFT MID EXIT, RIGHT MID EXIT, FWD CARGO, AFT CARGO.
constexpr int kDoorLampCount = 14;
extern uint8_t g_door_lamps[kDoorLampCount];
