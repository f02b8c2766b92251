// The exterior step's write rule: a variable is written when its value changed, when it was never looked up
// (an id still below 0, so a variable the model does not declare is written on every call), or in the forced
// pass. Every write looks the name up again.
#pragma once
#include <climits>
#include <cstdint>

#include "animation/animation_step.h"
#include "animation/vc/vc_channel.h"

// The stored id below which a write is forced: 0 for the exterior's variables, 1 for the sign pairs;
// kExteriorIdNever for a variable written only by change or force.
constexpr int32_t kExteriorIdUnset = 0;
constexpr int32_t kExteriorIdNever = INT32_MIN;

bool exterior_write(VcChannel& channel, double value, const char* name, AnimationPass pass,
                    int32_t forcing_id_below = kExteriorIdUnset);
// Looked up and written on every call.
void exterior_write_always(const char* name, double value);

// The same rule on a channel whose value is already set (the surfaces' and cabin's steps keep theirs in
// `current`), and its every-update form.
inline bool ext_write(VcChannel& channel, const char* name, AnimationPass pass, int32_t id_floor = kExteriorIdUnset) {
    return name && exterior_write(channel, channel.current, name, pass, id_floor);
}
inline void ext_write_every(VcChannel& channel, const char* name) {
    if (name) exterior_write(channel, channel.current, name, AnimationPass::kRefresh);
}
inline bool ext_set(VcChannel& channel, double value, const char* name, AnimationPass pass) {
    channel.current = value;
    return ext_write(channel, name, pass);
}
inline void ext_set_every(VcChannel& channel, double value, const char* name) {
    channel.current = value;
    ext_write_every(channel, name);
}

// "%02d" names: the 1-based index formatted into the call's zeroed buffer.
struct ExteriorNames {
    char text[256] = {};
    const char* format(const char* pattern, int32_t index);
};
