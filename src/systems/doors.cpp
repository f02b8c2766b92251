#include "systems/doors.h"

DoorState g_doors[kDoorCount];
