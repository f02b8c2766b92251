/*
 * Links the cockpit panels to the simulator's named variables. A panel takes its action code from
 * a trigger variable, then moves or sets its channels and writes those that are due. All traffic
 * passes through the three named-variable calls, which do nothing, or return -1 or 0, when the
 * gauge table lacks the function.
 */
#include "animation/vc/vc_channel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sim/gauge_api.h"

int32_t vc_check_named(const char* name) {
    if (!g_panels || !g_panels->check_named_variable) return -1;
    return g_panels->check_named_variable(name);
}

double vc_get_named(int32_t id) {
    if (!g_panels || !g_panels->get_named_variable_value) return 0.0;
    return g_panels->get_named_variable_value(id);
}

void vc_set_named(int32_t id, double value) {
    if (g_panels && g_panels->set_named_variable_value) g_panels->set_named_variable_value(id, value);
}

// Without the gauge table the value reads as 0, so no code is ever reported.
int32_t vc_take_trigger(const char* name, VcTrigger& trigger, int32_t code_count) {
    trigger.id = vc_check_named(name);
    const double value = vc_get_named(trigger.id);
    // The model's value is outside input: only a whole number in 32 bits is a code.
    const bool in_32_bits = std::isfinite(value) && value > -2147483649.0 && value < 2147483648.0;
    // Truncation makes 0.7 a 0, which is left in the variable; -1 marks an unusable value, so that
    // it passes the zero test and gets cleared.
    trigger.code = in_32_bits ? std::trunc(value) : -1.0;
    if (trigger.code == 0.0) return 0;
    const int32_t code = trigger.code >= 1.0 && trigger.code <= code_count ? static_cast<int32_t>(trigger.code) : 0;
    trigger.code = 0.0;
    // Reset before the caller acts, so one click is not taken again on the next update.
    vc_set_named(trigger.id, 0.0);
    return code;
}

void vc_channel_step(VcChannel& channel, double target, double rate_up, double rate_down) {
    if (!std::isfinite(target)) return;
    double& c = channel.current;
    if (c > target)
        c = std::max(target, c - rate_down);
    else if (c < target)
        c = std::min(target, c + rate_up);
}

namespace {

bool due(const VcChannel& channel, AnimationPass pass) {
    // A current value that is not a number never equals itself and would be due on every call.
    return !(channel.current == channel.last_written) || pass != AnimationPass::kStep;
}

}  // namespace

bool vc_channel_write(VcChannel& channel, const char* name, AnimationPass pass) {
    if (!name || !due(channel, pass)) return false;
    channel.id = vc_check_named(name);
    channel.last_written = channel.current;
    vc_set_named(channel.id, channel.current);
    return true;
}

bool vc_channel_set(VcChannel& channel, double value, const char* name, AnimationPass pass) {
    if (std::isfinite(value)) channel.current = value;
    return vc_channel_write(channel, name, pass);
}

bool vc_channel_write(VcChannel& channel, VcNameBuffer& buffer, const char* pattern, int32_t index, AnimationPass pass) {
    // Testing due first spares the formatting for unchanged channels.
    return due(channel, pass) && vc_channel_write(channel, vc_indexed_name(buffer, pattern, index), pass);
}

bool vc_channel_set(VcChannel& channel, double value, VcNameBuffer& buffer, const char* pattern, int32_t index,
                    AnimationPass pass) {
    if (std::isfinite(value)) channel.current = value;
    return vc_channel_write(channel, buffer, pattern, index, pass);
}

double vc_light_curve(double brightness) {
    if (!std::isfinite(brightness)) brightness = 0.0;
    const double b = std::clamp(brightness, 0.0, 1.0) * 100.0;
    // Two straight pieces meeting at 20: brightness 0.25 gives 10, 0.75 gives 47.5.
    return b < 50.0 ? b / 50.0 * 20.0 : (b - 50.0) / 50.0 * 55.0 + 20.0;
}

const char* vc_indexed_name(VcNameBuffer& buffer, const char* pattern, int32_t index) {
    if (!pattern || index < 0) return nullptr;
    // A pattern without a mark is returned itself, leaving the buffer untouched.
    const char* mark = std::strstr(pattern, "%");
    if (!mark) return pattern;
    char insert[16];
    if (mark[1] == 'd') {
        std::snprintf(insert, sizeof insert, "%d", index + 1);
    } else if (mark[1] == 's') {
        if (index > 1) return nullptr;
        std::snprintf(insert, sizeof insert, "%s", index == 0 ? "CAPT" : "FO");
    } else {
        return nullptr;
    }
    const int head = static_cast<int>(mark - pattern);
    // Only the first mark is replaced: "A_%d_B" with index 2 gives "A_3_B". Longer results are cut
    // to fit.
    std::snprintf(buffer.text, kVcNameLimit, "%.*s%s%s", head, pattern, insert, mark + 2);
    return buffer.text;
}
