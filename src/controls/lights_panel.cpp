#include "controls/panel_commands.h"

// The lights and signs handlers are not built yet: their ids reach the panel and do nothing.
void lights_panel_command(int32_t, double, double, double) {}
