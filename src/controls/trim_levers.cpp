#include "controls/panel_commands.h"

// The trim switch, flap lever and speed brake lever handlers are not built yet: their ids reach the panel and do nothing.
void trim_levers_command(int32_t, double, double, double) {}
