#include "controls/panel_commands.h"

// The flight control panel handlers are not built yet: their ids reach the panel and do nothing.
void flight_control_panel_command(int32_t, double, double, double) {}
