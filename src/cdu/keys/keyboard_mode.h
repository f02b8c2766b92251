// The PC keyboard's entry mode of a CDU, which the strip beside its keys toggles.
#pragma once
#include <cstdint>

// On and off again; an unavailable CDU keeps its mode.
void cdu_keyboard_mode_toggle(int32_t cdu);
