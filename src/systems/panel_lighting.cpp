#include "systems/panel_lighting.h"

int32_t g_panel_lighting = 0;
int32_t g_sdk_panel_lighting = 0;
int32_t g_lights_test_timer = 0;
