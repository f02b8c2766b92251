// Warning system controls.
#pragma once

// Silences the fire bell.
void ctl_fire_warn_press();
