// What the GPWS computes for the aircraft systems.
#pragma once
#include <cstdint>

extern uint8_t g_gpws_inop;   // both IRS off or neither yaw damper computer valid
