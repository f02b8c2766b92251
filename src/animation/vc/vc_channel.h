// The 3-D cockpit's shared mechanism: one trigger variable per panel that the model writes an action code
// into, and one channel per animation variable, written only when its value changed or in a forced pass.
#pragma once
#include <cstdint>

#include "animation/animation_step.h"

struct VcTrigger {
    int32_t id = -1;     // looked up again on every call
    double code = 0.0;   // the code taken in this call, 0 once acted on
};

struct VcChannel {
    double current = 0.0;
    double last_written = -1.0;   // so that the first call writes every variable
    int32_t id = -1;
};

// Takes the panel's code: 0 when the variable holds none (any value strictly between -1 and 1 stays in it).
// A whole code 1..code_count is returned once and the variable is set back to 0; any other value (beyond the
// panel's range, not a number, infinite, or past 32 bits) is set back to 0 and gives 0.
int32_t vc_take_trigger(const char* name, VcTrigger& trigger, int32_t code_count);

// Moves current toward target by the rate of its direction, never past it; a target that is not a number or
// infinite leaves it where it is.
void vc_channel_step(VcChannel& channel, double target, double rate_up, double rate_down);
inline void vc_channel_step(VcChannel& channel, double target, double rate) {
    vc_channel_step(channel, target, rate, rate);
}

// Writes current under name when it differs from the value last written, or in a forced pass. True when written.
bool vc_channel_write(VcChannel& channel, const char* name, AnimationPass pass);

// A direct channel: its value is computed afresh every call; one that is not finite keeps the last one.
bool vc_channel_set(VcChannel& channel, double value, const char* name, AnimationPass pass);

// The panel lights' brightness curve: 0 gives 0, 0.5 gives 20, 1 gives 75 (brightness clamped to 0..1).
double vc_light_curve(double brightness);

// Indexed names: "%d" is the item's 1-based number, "%s" the side (index 0 "CAPT", 1 "FO"). Formatted into a
// buffer the panel zeroes on entry, at most kVcNameLimit - 1 characters; an index without a place (a side
// beyond 1, a negative item) gives null, and a write under a null name does nothing.
constexpr int kVcNameBuffer = 256;
constexpr int kVcNameLimit = 128;
struct VcNameBuffer {
    char text[kVcNameBuffer] = {};
};
const char* vc_indexed_name(VcNameBuffer& buffer, const char* pattern, int32_t index);

// The same rules under an indexed name, formatted only when the channel is written.
bool vc_channel_write(VcChannel& channel, VcNameBuffer& buffer, const char* pattern, int32_t index, AnimationPass pass);
bool vc_channel_set(VcChannel& channel, double value, VcNameBuffer& buffer, const char* pattern, int32_t index,
                    AnimationPass pass);

// The simulator's named variables, through the gauge API (nothing without its table).
int32_t vc_check_named(const char* name);
double vc_get_named(int32_t id);
void vc_set_named(int32_t id, double value);
