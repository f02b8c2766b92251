// The electrical system's per-frame step and its start-up defaults.
#pragma once

void electrical_update();
// Start-up: every bus powered and every breaker closed until the first electrical step.
void electrical_power_defaults();
// Every bus dead: the module runs nothing while the simulator link is not the one it speaks.
void electrical_power_off();
