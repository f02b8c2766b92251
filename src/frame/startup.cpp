/*
 * Brings the module up in one fixed sequence: window and paths, hooks and shared memory, simulator
 * links, working records, navigation data, timers and finally the displays and the EFB. The
 * sequence runs straight through, and a failed database load is reported without stopping it. Much
 * of what is acquired here is given back by module_shutdown, so a new hook, timer or link needs
 * its counterpart there.
 */
#include "fmc/route/route_copy.h"
#include "frame/startup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "animation/animation_step.h"
#include "fmc/core/scratchpad_messages.h"
#include "systems/elec_metering_step.h"
#include "systems/electrical_step.h"
#include "systems/failure_scheduler.h"
#include "controls/ground_items.h"
#include "controls/state_sections/state_sections.h"
#include "displays/du_terrain_picture.h"
#include "efb/efb.h"
#include "frame/gauge_table.h"
#include "state/ini_doc.h"
#include "sim/ipc_link.h"
#include "gauges/keyboard_hook.h"
#include "links/manager_exchange.h"
#include "links/message_hook.h"
#include "links/sdk_export.h"
#include "links/shared_blocks.h"
#include "controls/keys/sim_key_events.h"
#include "sim/ground_run_counts.h"
#include "sim/module_context_ops.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "navdb/database_load.h"
#include "navdb/loaders.h"
#include "surveillance/surveillance.h"
#include "state/options.h"
#include "state/option_files.h"
#include "autoflight/autoflight_entries.h"
#include "cdu/screen/cdu_compose.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/core/approach_tune_check.h"
#include "controls/mcp/mcp_modes.h"
#include "systems/system_steps.h"



namespace {





// Clears the effects of failures first, then the exterior, ground items, doors and GPWS records.
// The ground items are told whether the startup option equals 1, so the options must hold their
// values by now.
void startup_working_state_reset() {
    failure_effects_clear();
    exterior_items_reset();
    ground_items_startup_reset(g_options.StartupState == 1);
    doors_reset();
    gpws_reset_working_record();
}

void startup_further_resets() {
    elec_metering_reset();
    alerts_reset_working_records();
    flight_controls_reset_working_values();
}

}  // namespace

void module_startup() {
    // Comes first because the timers below are set on this window's handle.
    sim_window_find();
    module_paths_format();
    plat::crt_srand(plat::time_seconds());
    install_message_hook();
    manager_block_attach();
    sdk_block_attach();
    shared_block_open(kBlockSdkP3dv5);
    shared_block_open(kBlockSdkQv);
    shared_block_open(kBlockSdkMulticrew);
    // Both the panel table and its entry may be null. Shutdown unregisters with the same handler
    // and null context, so the two calls must stay matched.
    if (g_panels && g_panels->register_key_event_handler) g_panels->register_key_event_handler(handle_sim_key_event, nullptr);
    install_keyboard_hook();
    ipc_link_open();
    simconnect_open_link();
    wxr_link_start();
    startup_working_state_reset();
    state_sections_startup();
    // A failed load posts the message for index 0 and for index 1, and start-up goes on without
    // the database.
    if (!load_navigation_database()) {
        post_database_invalid(0);
        post_database_invalid(1);
    }
    electrical_power_defaults();
    startup_further_resets();
    cdu_lsk_texts_reset();
    reset_fmc_work_records();
    dep_arr_startup();
    mcp_set_app_armed_hook(approach_tune_check);
    options_connect({publish_options, manager_published_options, request_normal_sim_rate});
    // Shutdown kills these timers by the same window and the ids 502 and 501. They fire once a
    // second and four times a second.
    plat::set_timer(sim_window_handle(), 502, 1000, tcas_timer_tick);
    plat::set_timer(sim_window_handle(), 501, 250, sdk_timer_tick);
    dem_open_tiles();
    du_terrain_map_view_connect();
    module_note_start_position();
    efb_start();
    exterior_slots_reset();
}
