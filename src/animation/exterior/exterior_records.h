// The exterior model's own ground items: the door safety straps, the towing lever's requests and lock pin, and
// the manager exchange's request to write every vehicle variable once. Records only.
#pragma once
#include <cstdint>

constexpr int kDoorStrapCount = 4;   // forward entry, aft entry, forward service, aft service
extern double g_door_straps[kDoorStrapCount];   // 0 or 10

// Inserting moves the lever out first and then the pin in; removing pulls the pin, clears the inserted flag,
// and only then lets the lever come back (g_towing_lever_pos, animation/animation.h).
extern uint8_t g_tow_lever_request, g_tow_pin_request, g_tow_pin_inserted;
extern double g_tow_pin;   // 0..50

extern uint8_t g_ground_vehicle_refresh;   // 1: every vehicle variable is written once, then cleared
