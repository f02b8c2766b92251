/*
 * Turns calls and releases of ground vehicles into presence, position and a service line. The
 * request functions write only an item's state word; ground_vehicles_step later clears vehicles
 * that may not stay, then lets vehicle_step act on the rest. Both work on g_exterior_items, and
 * the coupled vehicles also ask for doors through g_service_doors and wait on their position.
 */
#include "systems/exterior_item_requests.h"

#include "systems/doors.h"

namespace {

constexpr int kTug = 6;
constexpr int kCoupledCount = 6;
// Indexed by item: item 0 waits for door 1, item 1 for door 0, item 4 for door 10.
constexpr int kCoupledDoor[kCoupledCount] = {1, 0, 2, 3, 10, 11};
constexpr double kStands = 100.0, kDoorOpen = 99.0, kLineRate = 4.5;

void vehicle_hide(ExteriorItem& v) {
    v.present = 0;
    v.position = 0.0;
    v.line_requested = 0;
    v.line = 0.0;
    v.in_place = 0;
}

void vehicle_clear(ExteriorItem& v) {
    vehicle_hide(v);
    v.state = 0;
}

void vehicle_stand(ExteriorItem& v) {
    v.present = 1;
    v.position = kStands;
    v.line_requested = 1;
    v.line = kStands;
}

void line_step(ExteriorItem& v) {
    const double target = v.position == kStands && v.line_requested ? kStands : 0.0;
    if (v.line < target)
        v.line = v.line + kLineRate > target ? target : v.line + kLineRate;
    else if (v.line > target)
        v.line = v.line - kLineRate < target ? target : v.line - kLineRate;
    v.in_place = v.position == kStands && v.line == kStands;
}

void vehicle_step(int i) {
    ExteriorItem& v = g_exterior_items[i];
    const bool coupled = i < kCoupledCount;
    // A request lasts one step: it sets the door request and settles to 1 or 0, while a coupled
    // vehicle stays hidden until its door reaches 99.
    if (v.state == 2) {
        v.state = 1;
        if (coupled) g_service_doors[kCoupledDoor[i]].open_request = 1;
    } else if (v.state == 3) {
        v.state = 0;
        if (coupled) g_service_doors[kCoupledDoor[i]].open_request = 0;
    }
    if (v.state == 0) {
        vehicle_hide(v);
    } else if (v.state == 1) {
        if (!coupled || g_service_doors[kCoupledDoor[i]].position >= kDoorOpen)
            vehicle_stand(v);
        else
            vehicle_hide(v);
    } else if (!v.present) {
        vehicle_hide(v);   // a state no caller gives: a hidden vehicle is cleared, a shown one keeps its line
    }
    if (v.present) line_step(v);
}

}  // namespace

void ground_vehicles_step(bool serviceable, bool tug_stays) {
    // Clearing comes before stepping, so a call made while the vehicle may not stay is dropped
    // without asking for its door.
    for (int i = 0; i < kExteriorItemCount; ++i)
        if (i == kTug ? !tug_stays : !serviceable) vehicle_clear(g_exterior_items[i]);
    for (int i = 0; i < kExteriorItemCount; ++i) vehicle_step(i);
}

void exterior_item_request(int32_t item, int32_t state) { g_exterior_items[item].state = state; }

void exterior_item_action(int32_t item, int32_t action) {
    int32_t& state = g_exterior_items[item].state;
    switch (action) {
        case 0: state = 3; break;
        case 1: state = 2; break;
        // A pending release (3) counts as gone, so toggling again calls the vehicle back.
        case 2: state = (state == 1 || state == 2) ? 3 : 2; break;
        default: break;
    }
}

void exterior_items_clear() {
    for (ExteriorItem& item : g_exterior_items) item = ExteriorItem{};
}

// Doors are left alone: a coupled item stays placed only if its door is at 99 or more at the next
// step.
void exterior_item_place(int32_t item) {
    if (item < 0 || item >= kExteriorItemCount) return;
    ExteriorItem& it = g_exterior_items[item];
    it.present = 1;
    it.state = 1;
    it.in_place = 1;
    it.position = 100.0;
    it.line_requested = 1;
    it.line = 100.0;
}
