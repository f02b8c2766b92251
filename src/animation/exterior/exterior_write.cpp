#include "animation/exterior/exterior_write.h"

#include <cstdio>

bool exterior_write(VcChannel& channel, double value, const char* name, AnimationPass pass,
                    int32_t forcing_id_below) {
    channel.current = value;
    // A NaN on either side counts as a change.
    const bool changed = !(value == channel.last_written);
    if (!changed && channel.id >= forcing_id_below && pass == AnimationPass::kStep) return false;
    channel.id = vc_check_named(name);
    channel.last_written = value;
    vc_set_named(channel.id, value);
    return true;
}

void exterior_write_always(const char* name, double value) { vc_set_named(vc_check_named(name), value); }

const char* ExteriorNames::format(const char* pattern, int32_t index) {
    std::snprintf(text, sizeof text, pattern, index + 1);
    return text;
}
