#include "controls/panel_commands.h"

// The generator drive disconnect handlers are not built yet: their ids reach the panel and do nothing.
void gen_drive_panel_command(int32_t, double, double, double) {}
