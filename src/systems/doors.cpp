/*
 * Keeps the state of the doors, service doors and door lamps, and changes it on request. The
 * toggles set only flags; the door step moves the positions afterwards.
 */
#include "systems/doors.h"
#include "systems/door_control.h"
#include "base/load_values.h"

DoorState g_doors[kDoorCount];
uint8_t g_door_lamps[kDoorLampCount];
ServiceDoor g_service_doors[kServiceDoorCount];


void door_restore(int32_t door, uint8_t open) {
    g_doors[door].open = open;
    g_doors[door].position = open ? 99.0 : 1.0;
}

uint8_t door_toggle(int32_t door, bool on_ground) {
    uint8_t& open = g_doors[door].open;
    open = on_ground ? !open : 0;
    return open;
}

// Only the menu's own flag changes, so a door that open_request holds open stays open.
void service_door_toggle(int32_t door, bool ground) {
    g_service_doors[door].open = ground ? !g_service_doors[door].open : 0;
}

void service_door_restore_open(int32_t door) {
    if (door < 0 || door >= kServiceDoorCount) return;
    g_service_doors[door].open_request = 1;
    g_service_doors[door].position = 99.0;
}

void service_doors_startup_reset() {
    for (ServiceDoor& d : g_service_doors) d = ServiceDoor{};
}

LOAD_VALUES(g_door_lamps, g_doors, g_service_doors)
