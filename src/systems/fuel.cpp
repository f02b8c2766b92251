#include "systems/fuel.h"

uint8_t g_crossfeed_failed_closed;
uint8_t g_crossfeed_failed_open;
int32_t g_crossfeed_transit_timer = -1;
