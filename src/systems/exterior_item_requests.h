// What the programs outside ask of the ground vehicles, and their reset at start-up.
#pragma once
#include <cstdint>

#include "systems/exterior_items.h"

// The item's state word as the manager program's ground block gives it.
void exterior_item_request(int32_t item, int32_t state);
// A partner program's action: 0 send away, 1 call, 2 toggle (a vehicle present or arriving is sent away).
void exterior_item_action(int32_t item, int32_t action);
void exterior_items_clear();
// A saved connection: the item in place and connected at once, as a completed arrival leaves it.
void exterior_item_place(int32_t item);

// The vehicles' step: requests become presence, position and service line; the first six wait unseen until the
// service door they serve is open. Every vehicle but the tug leaves when the aircraft may not be serviced; the tug
// when tug_stays is false (airborne or above 30 kt), so that it stays through a pushback.
void ground_vehicles_step(bool serviceable, bool tug_stays);
