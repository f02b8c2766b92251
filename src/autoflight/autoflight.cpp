#include "autoflight/autoflight.h"

int32_t g_mcp_speed_copy = 100;

void update_alert_annunciators() {}
void autoflight_update() {}
