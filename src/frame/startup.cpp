#include "frame/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "animation/animation.h"
#include "cdu/screen/cdu_messages.h"
#include "controls/ground_items.h"
#include "efb/efb.h"
#include "frame/gauge_table.h"
#include "state/ini_doc.h"
#include "sim/ipc_link.h"
#include "gauges/key_assignments.h"
#include "gauges/keyboard_hook.h"
#include "links/message_hook.h"
#include "links/sdk_export.h"
#include "links/shared_blocks.h"
#include "controls/sim_key_events.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "navdb/loaders.h"
#include "surveillance/surveillance.h"
#include "state/options.h"
#include "systems/elec_metering.h"
#include "systems/electrical.h"
#include "systems/failures.h"
#include "systems/system_steps.h"
#include "platform/diag.h"

plat::Window g_sim_hwnd = nullptr;
char g_addon_dir[kPathSize];
char g_addon_root[kPathSize];
char g_navdata_root[kPathSize];
char16_t g_addon_dir_w[kPathSize];
uint8_t g_module_started = 0;
uint8_t g_started_airborne = 0;

char g_cdu_database_ident[25];
char g_cdu_op_program[25];
char g_cdu_co_data[25];
char g_cdu_supp_data[25];

namespace {

constexpr const char* kAddonName = "Jexa737VIZ";
constexpr const char* kDatabaseInvalid = "DATA BASE INVALID";

void format_paths() {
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

void install_message_hook() {
    if (g_callwndproc_hook_installed) return;
    if (!g_msg_command) g_msg_command = plat::register_window_message("Jexa737VIZ_MSG_GAU");
    if (!g_msg_failure) g_msg_failure = plat::register_window_message("Jexa737VIZ_FAILURE_MSG_SDK");
    if (!g_msg_qv) g_msg_qv = plat::register_window_message("Jexa737VIZ_QV_MSG_GAU");
    if (!g_msg_multicrew) g_msg_multicrew = plat::register_window_message("Jexa737VIZ_MULTICREW_MSG_GAU");
    g_callwndproc_hook = plat::set_windows_hook(plat::kHookCallWndProc, copydata_hook);
    if (g_callwndproc_hook) g_callwndproc_hook_installed = 1;
    failure_slots_reset();
}

void attach_manager_block() {
    shared_block_open(kBlockManager);
    if (!g_manager_view || read_i32(g_manager_image) != 0) return;
    std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
    write_i32(g_manager_image, 1);
    key_assignments_copy_from(g_manager_image + kKeyTableOffset);
    std::memcpy(g_manager_view, g_manager_image, kManagerRecordSize);
}

void attach_sdk_block() {
    shared_block_open(kBlockSdk);
    if (!g_sdk_view) return;
    std::memcpy(g_sdk_local, g_sdk_view, kSdkRecordSize);
    write_i32(g_sdk_state, 1);
    write_i32(g_sdk_local, 1);
    std::memcpy(g_sdk_view, g_sdk_local, kSdkRecordSize);
}

void install_keyboard_hook() {
    if (g_keyboard_hook_installed) return;
    g_keyboard_hook = plat::set_windows_hook(plat::kHookKeyboard, keyboard_hook);
    if (g_keyboard_hook) g_keyboard_hook_installed = 1;
}

void startup_working_state_reset() {
    failure_effects_clear();
    for (ExteriorItem& item : g_exterior_items) item = ExteriorItem{};
    ground_items_startup_reset(g_options.StartupState == 1);
    for (DoorState& d : g_doors) d = DoorState{};
    gpws_reset_working_record();
}

void startup_further_resets() {
    std::memset(g_elec_maint_text, ' ', 26);
    g_elec_maint_text[26] = 0;
    alerts_reset_working_records();
    flight_controls_reset_working_values();
}

using Loader = bool (*)(uint8_t);

// Permanent first; Supplemental only on top of a Permanent file that was read.
bool load_pair(Loader loader) {
    if (!loader(1)) return false;
    loader(0);
    return true;
}

// An ident field holds at most 24 characters; it is empty when the key is absent.
void read_ident(const std::string& path, const char* key, char* field) {
    IniNode* doc = ini_doc_load(path.c_str());
    char value[kIniFieldSize];
    ini_doc_get("Ident", key, value, "", doc);
    ini_doc_close(path.c_str(), doc, 0);
    if (!value[0]) plat::report_bad_file(path.c_str(), (std::string("[Ident] ") + key + " is missing").c_str());
    size_t n = strnlen(value, 24);
    std::memcpy(field, value, n);
    field[n] = 0;
}

void post_database_invalid(int cdu) {
    int32_t& count = g_cdu_msg_count[cdu][0];
    bool present = false;
    for (int i = 0; i < count && i < kCduMessagesPerClass; ++i)
        if (std::strcmp(g_cdu_messages[cdu][0][i], kDatabaseInvalid) == 0) present = true;
    if (count < kCduMessagesPerClass && !present) {
        std::snprintf(g_cdu_messages[cdu][0][count], kCduMessageText, "%s", kDatabaseInvalid);
        ++count;
    }
    g_cdu_msg_lamp[cdu] = 2;
    g_cdu_msg_shown[cdu] = 1;
    plat::report_pilot_message(cdu == 0 ? "CDU1" : "CDU2", kDatabaseInvalid);
}

void load_navigation_database() {
    bool fixes = load_pair(load_wpnav_fixes);
    clear_runway_table();
    bool runways = load_pair(load_wpnav_runways);
    bool airports = load_pair(load_airports_list);
    bool navaids = load_pair(load_wpnav_navaids);
    bool airways = load_pair(load_wpnav_airways);
    load_pair(load_wpnav_gls);
    load_egpws_obstacles();
    if (fixes && runways && airports && navaids && airways) {
        std::string root = g_navdata_root;
        std::string permanent = root + "\\navdata\\Permanent\\fmc_ident.txt";
        read_ident(permanent, "NavData", g_cdu_database_ident);
        read_ident(permanent, "OpProgram", g_cdu_op_program);
        read_ident(permanent, "CoData", g_cdu_co_data);
        read_ident(root + "\\navdata\\Supplemental\\fmc_ident.txt", "SuppData", g_cdu_supp_data);
        return;
    }
    post_database_invalid(0);
    post_database_invalid(1);
}

}  // namespace

void module_startup() {
    if (!g_sim_hwnd) g_sim_hwnd = plat::find_window("FS98MAIN", nullptr);
    format_paths();
    plat::crt_srand(plat::time_seconds());
    install_message_hook();
    attach_manager_block();
    attach_sdk_block();
    shared_block_open(kBlockSdkP3dv5);
    shared_block_open(kBlockSdkQv);
    shared_block_open(kBlockSdkMulticrew);
    if (g_panels && g_panels->register_key_event_handler) g_panels->register_key_event_handler(handle_sim_key_event, nullptr);
    install_keyboard_hook();
    ipc_link_open();
    simconnect_open_link();
    wxr_link_start();
    startup_working_state_reset();
    load_navigation_database();
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
    std::memset(g_circuit_breaker_companion, 0, sizeof g_circuit_breaker_companion);
    startup_further_resets();
    reset_fmc_work_records();
    plat::set_timer(g_sim_hwnd, 502, 1000, tcas_timer_tick);
    plat::set_timer(g_sim_hwnd, 501, 250, sdk_timer_tick);
    dem_open_tiles();
    refresh_token(g_tok_on_ground);
    if (g_tok_on_ground.value.n == 0.0) g_started_airborne = 1;
    efb_start();
    for (ExteriorSlot& s : g_exterior_slots) s = ExteriorSlot{-1, {0, 0}, 0};
    for (ExteriorSlot& s : g_exterior_slots_second) s = ExteriorSlot{-1, {0, 0}, 0};
}
