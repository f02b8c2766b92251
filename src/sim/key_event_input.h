// A simulator key event as the key-event units take it. Where the aircraft must override the simulator, a unit
// answers with a key event of its own and sets that event's echo flag first, so that the answer is ignored when
// it comes back (the rule and the flags: sim/key_echoes.h).
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "sim/gauge_api.h"
#include "sim/key_echoes.h"
#include "sim/simconnect_link.h"

struct SimKeyEvent {
    uint32_t id;
    int32_t v;   // within the axis range: every value is clamped where it enters

    static constexpr int32_t kAxisMin = -16384;
    static constexpr int32_t kAxisMax = 16383;
    static constexpr double kAxis = 16383.0;

    static SimKeyEvent from(uint32_t id, uint32_t value) {
        return {id, std::clamp(static_cast<int32_t>(value), kAxisMin, kAxisMax)};
    }
    double lever_fraction() const { return (v + kAxis) / 32766.0; }
    double axis_fraction() const { return v / kAxis; }
};

// The play flag handed to the control handlers.
inline uint8_t key_event_play() { return g_sound_enabled != 0 ? 1 : 0; }

template <size_t N>
bool key_event_in(uint32_t id, const uint32_t (&ids)[N]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}
