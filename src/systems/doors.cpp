#include "systems/doors.h"
#include "base/load_values.h"

DoorState g_doors[kDoorCount];
uint8_t g_door_lamps[kDoorLampCount];

LOAD_VALUES(g_door_lamps, g_doors)
