// The shapes the panels' channels share: a lever or pointer stepped toward its target and written, and the
// off / on pair that runs a switch's toggle only when the switch is not already where the code wants it.
#pragma once
#include <cstdint>

#include "animation/vc/vc_channel.h"

constexpr double kVcLeverRate = 2.5;

inline void vc_lever(VcChannel& ch, double target, const char* name, AnimationPass pass, double rate = kVcLeverRate) {
    vc_channel_step(ch, target, rate);
    vc_channel_write(ch, name, pass);
}
inline void vc_lever(VcChannel& ch, double target, VcNameBuffer& buffer, const char* pattern, int32_t index,
                     AnimationPass pass, double rate = kVcLeverRate) {
    vc_channel_step(ch, target, rate);
    vc_channel_write(ch, buffer, pattern, index, pass);
}

inline void vc_set_toggle(uint8_t state, bool wanted, void (*toggle)(uint8_t)) {
    if ((state != 0) != wanted) toggle(1);
}
inline void vc_set_toggle(uint8_t state, bool wanted, void (*toggle)(uint8_t, int32_t), int32_t index) {
    if ((state != 0) != wanted) toggle(1, index);
}
