/*
 * Holds the flag raised by a loaded trim and the two start-up cockpit setters, kept as pointers
 * for higher layers to fill; each install replaces both, and a null one does nothing.
 */
#include "state/state_files.h"
#include "base/load_values.h"

uint8_t g_trim_loaded;

void trim_loaded_set() { g_trim_loaded = 1; }

namespace {

void (*g_cold_dark_state)() = nullptr;
void (*g_engines_running_state)() = nullptr;

}  // namespace

void startup_states_install(void (*cold_dark)(), void (*engines_running)()) {
    g_cold_dark_state = cold_dark;
    g_engines_running_state = engines_running;
}

void apply_cold_dark_state() {
    if (g_cold_dark_state) g_cold_dark_state();
}
void apply_engines_running_state() {
    if (g_engines_running_state) g_engines_running_state();
}

LOAD_VALUES(g_trim_loaded, g_cold_dark_state, g_engines_running_state)
