#include "systems/failures.h"

#include <cstring>

FailureSlot g_failures[kFailureSlotCount];

namespace {

// Seconds to frames; a count beyond the int32 range saturates instead of wrapping.
int32_t seconds_to_frames(int32_t seconds) {
    int64_t frames = static_cast<int64_t>(seconds) * 18;
    if (frames > INT32_MAX) return INT32_MAX;
    if (frames < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(frames);
}

}  // namespace

void failure_slots_reset() {
    std::memset(g_failures, 0, sizeof g_failures);
    for (int32_t i = 0; i < kFailureSlotCount; ++i) {
        g_failures[i].index = i;
        g_failures[i].mode = -1;
        g_failures[i].timer = -1;
    }
}

void failure_effects_clear() {}
void update_failure_scheduler() {}

void set_failure_active(int32_t index, uint8_t on) {
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(kFailureSlotCount)) return;
    g_failures[index].active = on;
    g_failures[index].mode = -1;
}

void apply_failure_message(const FailureMessage& m) {
    if (static_cast<uint32_t>(m.index) >= static_cast<uint32_t>(kFailureSlotCount)) return;
    FailureSlot& slot = g_failures[m.index];
    slot.mode = m.mode;
    slot.timer = seconds_to_frames(m.timer);
    slot.kind = m.kind;
    slot.value = m.value;
    slot.offset = m.offset;
    slot.condition = m.condition;
    slot.condition_value = m.condition_value;
    slot.relative_value = m.relative_value;
    if (slot.active == 0 && m.active == 1 && m.timer < 0)
        set_failure_active(m.index, 1);
    else if (m.active == 0)
        set_failure_active(m.index, 0);
}
