#include "systems/panel_lighting.h"

int32_t g_gauge_lighting_mode = 0;
int32_t g_sdk_panel_lighting = 0;
