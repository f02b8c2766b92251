#include "controls/warning_panel.h"

// The fire bell has nothing to silence until the warning panel's acknowledgement exists.
void ctl_fire_warn_press() {}
