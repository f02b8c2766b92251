// The exterior model's write rule, shared by every exterior variable.
#pragma once
#include <cstdint>

#include "animation/vc/vc_channel.h"

// By change: written when the value differs from the one last written (a NaN on either side differs), while
// the stored id is below id_floor (the variable not yet seen by the model), or in the forced pass.
bool ext_write(VcChannel& channel, const char* name, AnimationPass pass, int32_t id_floor = 0);
// Every update: looked up and written on every call.
void ext_write_every(VcChannel& channel, const char* name);
inline void ext_set_every(VcChannel& channel, double value, const char* name) {
    channel.current = value;
    ext_write_every(channel, name);
}
inline bool ext_set(VcChannel& channel, double value, const char* name, AnimationPass pass) {
    channel.current = value;
    return ext_write(channel, name, pass);
}
