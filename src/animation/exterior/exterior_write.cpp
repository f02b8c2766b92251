/*
 * Sends a channel's value to the model under its name, either unconditionally or when changed,
 * below the id floor or outside kStep, and remembers what was sent.
 */
#include "animation/exterior/exterior_write.h"

bool ext_write(VcChannel& channel, const char* name, AnimationPass pass, int32_t id_floor) {
    const bool due = !(channel.current == channel.last_written) || channel.id < id_floor || pass != AnimationPass::kStep;
    if (!name || !due) return false;
    ext_write_every(channel, name);
    return true;
}

void ext_write_every(VcChannel& channel, const char* name) {
    channel.id = vc_check_named(name);
    channel.last_written = channel.current;
    vc_set_named(channel.id, channel.current);
}
