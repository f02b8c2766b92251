#include "controls/panel_commands.h"

// The fire protection handlers are not built yet: their ids reach the panel and do nothing.
void fire_panel_command(int32_t, double, double, double) {}
