// Doors and ground items: the thirteen doors (four of them the simulator's exits), the probe and engine
// covers, the service and access doors, the wheel chocks and the gear pins.
// Records and types only: the layers below the controls read them.
#pragma once
#include <cstdint>

constexpr int kGroundEquipmentCount = 11;  // COVER_L_PITOT .. COVER_APU
constexpr int kServiceDoorCount = 16;
constexpr int kChockCount = 10;   // 0..3 left main, 4..7 right main, 8..9 nose
constexpr int kGearPinCount = 3;  // left, nose, right

struct ServiceDoor {
    uint8_t open;          // the two open requests: the door toggle's and the exterior model's
    uint8_t open_request;
    double position;       // 0..100, moved by the door step
};
struct GroundCover {
    uint8_t placed;
    uint8_t changed;
    uint8_t reserved[6];
    double timer;  // animation timer
};
struct GearPin {
    uint8_t fitted;
    uint8_t shown;
    uint8_t reserved[6];
    double timer;
};

extern int32_t g_ground_equipment[kGroundEquipmentCount];  // 0 removed, 1 fitted
extern GroundCover g_ground_covers[kChockCount];
extern GearPin g_gear_pins[kGearPinCount];
constexpr int kSafetyConeCount = 5;   // engine 1, engine 2, left wing, right wing, tail
extern uint8_t g_safety_cones[kSafetyConeCount];
extern uint8_t g_radome_open;
extern double g_radome_position;   // 0..100
