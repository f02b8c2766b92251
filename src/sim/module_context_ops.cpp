#include "sim/module_context_ops.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

constexpr const char* kAddonName = "Jexa737VIZ";

}  // namespace

void module_handle_set(void* instance) { g_module = instance; }

void module_cockpit_fix(int32_t cockpit_mode, int32_t variant) {
    g_cockpit_mode = cockpit_mode;
    if (variant >= 0) g_variant = variant;
}

void module_mark_started() { g_module_started = 1; }

void module_mark_stopped() { g_module_started = 0; }

void module_mark_state_loaded() { g_state_loaded = 1; }

void module_paths_format() {
    std::string docs = plat::documents_folder();
    std::snprintf(g_addon_dir, kPathSize, "%s\\Prepar3D v5 Add-ons\\%s\\Jexa\\737VIZ", docs.c_str(), kAddonName);
    std::snprintf(g_addon_root, kPathSize, "%s\\Prepar3D v5 Add-ons\\%s", docs.c_str(), kAddonName);
    std::snprintf(g_navdata_root, kPathSize, "%s\\Prepar3D v5 Add-ons\\JexaData", docs.c_str());
    std::u16string wide = plat::documents_folder_w() + u"\\Prepar3D v5 Add-ons\\" +
                          std::u16string(kAddonName, kAddonName + std::strlen(kAddonName)) + u"\\Jexa\\737VIZ";
    size_t n = std::min(wide.size(), static_cast<size_t>(kPathSize - 1));
    std::memcpy(g_addon_dir_w, wide.data(), n * sizeof(char16_t));
    g_addon_dir_w[n] = 0;
}

void module_note_start_position() {
    refresh_token(g_tok_on_ground);
    if (g_tok_on_ground.value.n == 0.0) g_started_airborne = 1;
}

void module_stalled_set(bool stalled) { g_sim_stalled = stalled ? 1 : 0; }

int32_t module_frame_count_advance() { return ++g_frame_count; }

int32_t module_update_count_advance() {
    if (g_update_count >= 100) return g_update_count;
    return ++g_update_count;
}

// The counters run on the ground only and start again at each touchdown: the autothrottle's rules tell an
// engine just started, or a touchdown two seconds ago, from a long run by them, and its landing retard,
// set in the air, would otherwise end in the next frame. The flight flag sees the counts the take-off run
// left, in the first frame in the air.
void engine_run_counters_count() {
    constexpr int32_t kRunningTokens[2] = {kTokEngine1Running, kTokEngine2Running};
    const bool airborne = tok(kTokOnGround) == 0.0;
    if (airborne && g_engine_run_counter[0] > 10 && g_engine_run_counter[1] > 10) g_flight_flag = 1;
    for (int e = 0; e < 2; ++e) {
        int32_t& n = g_engine_run_counter[e];
        n = tok(kRunningTokens[e]) != 0.0 && !airborne ? (n < INT32_MAX ? n + 1 : n) : 0;
    }
}

void flight_flag_clear() { g_flight_flag = 0; }
