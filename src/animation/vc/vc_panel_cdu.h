// The two CDUs of the 3-D cockpit, clicked through the Navigation panel's trigger: their key codes, and their
// key, brightness rocker and stowage handle channels, written at the Navigation panel's places in its order.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"

// Runs a CDU code (43..320 and 451..454); any other code does nothing. True when the code is a CDU's.
bool vc_cdu_act(int32_t code);
// The key channels of CDU 1, then CDU 2, then both BRT rockers.
void vc_cdu_keys_write(AnimationPass pass);
// The stowage handles, the Navigation panel's last channels.
void vc_cdu_handles_write(AnimationPass pass);
