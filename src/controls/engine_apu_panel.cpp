#include "controls/panel_commands.h"

// The engine and APU handlers are not built yet: their ids reach the panel and do nothing.
void engine_apu_panel_command(int32_t, double, double, double) {}
