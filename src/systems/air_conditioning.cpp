#include "systems/air_conditioning.h"

uint8_t g_pack_running[2];
int32_t g_pack_flow[2];
