#include "controls/panel_commands.h"

// The anti-ice, rain and wiper handlers are not built yet: their ids reach the panel and do nothing.
void anti_ice_panel_command(int32_t, double, double, double) {}
