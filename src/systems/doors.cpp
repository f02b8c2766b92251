#include "systems/doors.h"
#include "systems/door_control.h"
#include "base/load_values.h"

DoorState g_doors[kDoorCount];
uint8_t g_door_lamps[kDoorLampCount];

LOAD_VALUES(g_door_lamps, g_doors)

uint8_t door_toggle(int32_t door, bool on_ground) {
    uint8_t& open = g_doors[door].open;
    open = on_ground ? !open : 0;
    return open;
}
