// What the standby instrument's buttons and knob do to it.
#pragma once
#include <cstdint>

#include "hud/isfd_state.h"

// A button's common part (release 0 is the press, anything else the release): false when it was the release
// or the instrument has failed, and the button does nothing more.
bool isfd_button(IsfdButtonId id, uint8_t play, int32_t release);
// ATT RST: a new alignment from the attitude states that allow one.
void isfd_attitude_reset();
void isfd_baro_unit_toggle();
void isfd_app_mode_next();
void isfd_brightness_set(int32_t step);
// STD: standard pressure set, or the preselected pressure back.
void isfd_std_toggle();
// The BARO knob's detent: the knob turns; unless failed, it sets the pressure, or in STD only preselects.
void isfd_baro_knob(int32_t direction);
