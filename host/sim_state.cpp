/*
 * Holds the one simulator state that the host's code shares, writes its log lines stamped with the
 * frame number, and builds the text keys of its variable maps.
 */
#include "host/sim_state.h"

#include <cstdarg>

#include "host/text_util.h"

namespace host {

SimState g_sim{};

void sim_log(const char* format, ...) {
    if (!g_sim.log) return;
    std::fprintf(g_sim.log, "frame %lld: ", static_cast<long long>(g_sim.frame));
    va_list args;
    va_start(args, format);
    std::vfprintf(g_sim.log, format, args);
    va_end(args);
    std::fputc('\n', g_sim.log);
}

// Nothing is trimmed, only put in upper case: "Flaps", "feet" and 0 become "FLAPS|FEET|0".
std::string aircraft_var_key(std::string_view name, std::string_view units, int32_t index) {
    return upper(name) + "|" + upper(units) + "|" + std::to_string(index);
}

std::string simvar_key(std::string_view name, std::string_view units) { return upper(name) + "|" + upper(units); }

WindowState* find_window_state(uint32_t ident) {
    for (WindowState& w : g_sim.windows)
        if (w.ident == ident) return &w;
    return nullptr;
}

}  // namespace host
