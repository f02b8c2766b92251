#include "systems/doors.h"

DoorState g_doors[kDoorCount];
uint8_t g_door_lamps[kDoorLampCount];
