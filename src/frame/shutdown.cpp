/*
 * Takes the module down in two ways. The full shutdown stops the threads, releases sound, links,
 * hooks and timers, and then saves the autosave and the livery's options; the reset stops the
 * threads and puts the load values back without saving. Both join the threads before they release
 * anything, so no worker is left running on state that is being torn down. The join gives up the
 * state lock for a while, so the caller must hold it on entry.
 */
#include "systems/morse_ident.h"
#include "systems/nd_nearby.h"
#include "frame/shutdown.h"
#include "fmc/core/dest_weather.h"
#include "fmc/core/wind_uplinks.h"

#include <cstdio>
#include <cstring>

#include "efb/efb.h"
#include "efb/efb_docs.h"
#include "frame/first_update.h"
#include "frame/gauge_table.h"
#include "base/state_lock.h"
#include "frame/graphics.h"
#include "state/ini_doc.h"
#include "navdb/procedure_reader.h"
#include "sim/ipc_link.h"
#include "gauges/keyboard_hook.h"
#include "links/manager_exchange.h"
#include "links/message_hook.h"
#include "links/sdk_export.h"
#include "links/shared_blocks.h"
#include "controls/keys/sim_key_events.h"
#include "sim/simconnect_link.h"
#include "frame/startup.h"
#include "sim/module_entry.h"
#include "base/load_values.h"
#include "platform/paths.h"
#include "sound/sound_start.h"
#include "surveillance/vsd_profile.h"
#include "surveillance/map_pictures.h"
#include "surveillance/raas.h"
#include "state/option_files.h"
#include "state/state_files.h"
#include "surveillance/surveillance.h"
#include "systems/failure_scheduler.h"

namespace {

constexpr const char* kLiveryConfigNames[5] = {"Jexa_737_7_%d", "Jexa_737_8_%d", "Jexa_737_8200_%d",
                                               "Jexa_737_9_%d", "Jexa_737_10_%d"};

// The livery's option file, named in aircraft.cfg the first time the livery flies.
void save_livery_options() {
    char cfg_path[kPathSize];
    aircraft_cfg_path(g_variant, cfg_path, sizeof cfg_path);
    // Without a config path or an aircraft title there is no section to look for, so nothing is
    // saved.
    if (!cfg_path[0] || !g_sim_title[0]) return;
    IniNode* cfg = ini_doc_load(cfg_path);
    int32_t n = find_livery_section(cfg, g_sim_title);
    char section[32], name[kIniFieldSize], path[kPathSize];
    std::snprintf(section, sizeof section, "fltsim.%d", n);
    if (n >= 0) ini_doc_get(section, "MyConfig", name, "", cfg);
    // The document is closed before the test on n, so the path with no matching section releases
    // it too.
    ini_doc_close(cfg_path, cfg, 0);
    if (n < 0) return;
    // An existing option file named by the livery is written again under that name. An absent
    // entry or a missing file falls through to a generated name.
    if (myconfig_path(name, path, sizeof path) && plat::file_exists(path)) {
        save_myconfig(path);
        return;
    }
    // Variant 1 in section 3 gives "Jexa_737_8_3", which is stored under "fltsim.3" so that the
    // next save finds it.
    std::snprintf(name, sizeof name, kLiveryConfigNames[g_variant], n);
    plat::write_private_profile_string(section, "MyConfig", name, cfg_path);
    if (myconfig_path(name, path, sizeof path)) save_myconfig(path);
}

}  // namespace

void module_threads_join() {
    manager_exchange_join_loader();
    // The procedure loaders publish their lists under the state lock, so they are joined with it released.
    g_state_mutex.unlock();
    procedure_loaders_join();
    terrain_samplers_join();
    g_state_mutex.lock();
    graphics_join_threads();
    efb_threads_join();
    remove_message_hook();
    sound_start_join();
    nd_airport_filter_join();
    airport_map_join_loader();
    wind_uplinks_shutdown();
    dest_weather_shutdown();
    if (g_map_count_thread) {
        join_releasing_state_lock(g_map_count_thread);
        // Cleared so that a later call does not join the same handle twice.
        g_map_count_thread = nullptr;
    }
    morse_ident_stop_all();
    vsd_profiles_join();
}

void module_shutdown() {
    module_threads_join();
    sound_shutdown();
    efb_stop();
    efb_units_destroy();
    manager_block_detach();
    failure_slots_reset();
    failure_effects_clear();
    sdk_blocks_detach();
    if (g_panels && g_panels->unregister_key_event_handler)
        g_panels->unregister_key_event_handler(handle_sim_key_event, nullptr);
    remove_keyboard_hook();
    ipc_link_close();
    simconnect_close_link();
    plat::kill_timer(sim_window_handle(), 502);
    plat::kill_timer(sim_window_handle(), 501);
    // The range test protects the index into the autosave names, and the loaded flag keeps a state
    // that was never loaded from replacing the autosave.
    if (g_state_loaded && g_variant >= 0 && g_variant <= 4) save_state_file(kAutosaveNames[g_variant], 0);
    if (g_state_loaded) save_livery_options();
    dem_close_tiles();
    wxr_link_stop();
}

void module_reset() {
    ModuleEntry entry;
    module_threads_join();
    sound_shutdown();
    load_values_restore();
}
