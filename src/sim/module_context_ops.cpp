/*
 * Changes the module-wide state through small setters, so that the frame sequence has one named
 * call for each transition. Most only store a value; the rest look up the simulator's window, form
 * the folder paths from the documents folder and advance the two counters. The paths are empty
 * until they have been formed once.
 */
#include "sim/module_context_ops.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win.h"

namespace {

constexpr const char* kAddonName = "Jexa737VIZ";

}  // namespace

void module_handle_set(void* instance) { g_module = instance; }

plat::Window sim_window_find() {
    // A handle already found is returned without another search, even if that window has since
    // gone.
    if (!g_sim_hwnd) g_sim_hwnd = plat::find_window("FS98MAIN", nullptr);
    return g_sim_hwnd;
}

plat::Window sim_window_refind() {
    g_sim_hwnd = plat::find_window("FS98MAIN", nullptr);
    return g_sim_hwnd;
}

void module_cockpit_fix(CockpitMode cockpit_mode, int32_t variant) {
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
    // A longer path is cut to 1023 characters, which leaves room for the closing zero.
    size_t n = std::min(wide.size(), static_cast<size_t>(kPathSize - 1));
    std::memcpy(g_addon_dir_w, wide.data(), n * sizeof(char16_t));
    g_addon_dir_w[n] = 0;
}

void module_stalled_set(bool stalled) { g_sim_stalled = stalled ? 1 : 0; }

int32_t module_frame_count_advance() { return ++g_frame_count; }

int32_t module_update_count_advance() {
    if (g_update_count >= 100) return g_update_count;
    return ++g_update_count;
}

void flight_flag_clear() { g_flight_flag = 0; }
