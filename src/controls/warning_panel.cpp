#include "controls/warning_panel.h"

#include "controls/panel_commands.h"

// The fire bell has nothing to silence until the warning panel's acknowledgement exists.
void ctl_fire_warn_press() {}

// The warning system handlers are not built yet: their ids reach the panel and do nothing.
void warning_panel_command(int32_t, double, double, double) {}
