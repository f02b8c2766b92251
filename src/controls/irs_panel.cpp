#include "controls/panel_commands.h"

// The IRS and source selector handlers are not built yet: their ids reach the panel and do nothing.
void irs_panel_command(int32_t, double, double, double) {}
