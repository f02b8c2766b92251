#include "controls/panel_commands.h"

// The radio tuning panel handlers are not built yet: their ids reach the panel and do nothing.
void radio_tuning_panel_command(int32_t, double, double, double) {}
