/*
 * Runs one update of the whole aircraft each time module_frame_update is called. Behind a gate on
 * the simulator connection it sends deferred work, finishes one-time setup, reads the simulator's
 * variables and then runs the chain of subsystem steps in a fixed order. Two counts run beside
 * each other: active updates, which go on during a pause, and counted frames, which need the
 * simulator's tick to move and which pace the start-up stages. Cockpit animation gets extra
 * refresh passes ahead of the chain.
 */
#include "frame/scheduler.h"
#include "base/load_values.h"

#include <cstdint>

#include "animation/animation_step.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "autoflight/autoflight_step.h"
#include "autoflight/autoland_alerts.h"
#include "systems/electrical_step.h"
#include "systems/failure_scheduler.h"
#include "controls/panel_switches.h"
#include "displays/pfd/pfd_display_data.h"
#include "efb/efb.h"
#include "fmc/core/fmc.h"
#include "fmc/path/runway_lookup.h"
#include "frame/first_update.h"
#include "frame/gauge_table.h"
#include "sim/ipc_link.h"
#include "links/manager_exchange.h"
#include "links/sdk_export.h"
#include "links/shared_blocks.h"
#include "sim/key_event_ids.h"
#include "sim/ground_run_counts.h"
#include "sim/module_context_ops.h"
#include "sim/sim_mirror.h"
#include "sim/gauge_api.h"
#include "sim/simconnect_link.h"
#include "frame/startup.h"
#include "hud/hgs.h"
#include "perf/perf_steps.h"
#include "perf/wind_components.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "sound/sound_start.h"
#include "state/options.h"
#include "state/state_files.h"
#include "surveillance/surveillance.h"
#include "systems/air_ground.h"
#include "systems/air_ground_step.h"
#include "systems/comm_radios.h"
#include "systems/nav_autotune.h"
#include "systems/pfd_nd_annunciations.h"
#include "systems/system_steps.h"

// Falls by one per active update and rests at -1. From 54 it gives eight refreshes, at 48, 42 and
// so on down to 6; zero gives none.
int32_t g_vc_refresh_countdown = 54;
uint8_t g_vc_refresh_armed = 1;
uint32_t g_frame_tick_ms = 0;
int64_t g_active_updates = 0;
void (*g_chain_observer)(const char* step) = nullptr;

namespace {

bool paused_or_slewing() { return g_sim_paused != 0 || g_slew_active != 0; }

// Stages the start by counted frame n. Frames 1 to 10 repeat the trim and hold-off work, and 10
// also resets the map and HGS; 11 to 14 only update the touchdown latch; 15 may add ground power;
// from 16 on the air-ground count and engine seed run too.
void frame_staging(int32_t n) {
    if (n >= 1 && n <= 10) {
        send_takeoff_trim();
        if (!paused_or_slewing() && tok(kTokAnswered991) != 0.0) trigger_key_event(key_event::kSimGpwsOff, 0);
        airport_map_hold_off();
    }
    if (n == 10) {
        airport_map_reset_working_records();
        hgs_reset_for_startup();
        return;
    }
    if (n > 15) {
        if (!paused_or_slewing()) air_ground_count_frames();
        engine_start_seed_once();
    }
    if (n == 15 && g_options.StartupState == 1 && g_options.ColdDarkGroundPower == 1) cold_dark_ground_power();
    if (n > 10) touchdown_latch_update(paused_or_slewing());
}

// A frame counts only if the tick differs from its previous value and the simulator is neither
// stalled, paused nor slewing. The stages above therefore wait through a pause instead of running
// out during it.
void count_frame() {
    if (g_sim_stalled || g_tok_tick18.value.n == g_tok_tick18.previous.n || g_sim_paused != 0 || g_slew_active != 0)
        return;
    frame_staging(module_frame_count_advance());
    engine_run_counters_count();
}

void report_missing_views() {
    // Tests for exactly the 30th update, not for 30 or more, so the message does not come back on
    // every later update.
    if (module_update_count_advance() != 30) return;
    if (sdk_views_complete()) return;
    plat::message_box(sim_window_handle(), "Can't load Jexa737VIZ.dll.", "JExa737VIZ ERROR", plat::kMbIconError);
}

// A step of the chain, by name; tests observe the order through g_chain_observer.
struct ChainStep {
    const char* name;
    void (*run)();
};

void run_step(const ChainStep& step) {
    // The observer hears of a step before it runs, so a step that fails to return is still the
    // last one named.
    if (g_chain_observer) g_chain_observer(step.name);
    step.run();
}

void vc_refresh() {
    bool by_countdown = g_vc_refresh_countdown > 0 && g_vc_refresh_countdown % 6 == 0;
    // Fires on the update in which the view changes to the virtual cockpit, and only while armed.
    bool by_view = g_view_mode != g_view_mode_prev && g_vc_refresh_armed && g_view_mode == ViewMode::kVirtualCockpit;
    if (!by_countdown && !by_view) return;
    static constexpr ChainStep kRefresh[] = {
        {"vc_refresh", [] { vc_update(AnimationPass::kRefresh); }},
        {"exterior_animation_refresh", [] { exterior_animation_update(AnimationPass::kRefresh); }},
    };
    // Goes through run_step like the chain, so an observer sees these passes too, ahead of the
    // chain's own steps.
    for (const ChainStep& step : kRefresh) run_step(step);
    if (by_view) {
        // Starts a new series: the next update counts down to 53, and the next refresh comes six
        // updates from now, at 48. Disarming keeps later view changes from restarting it.
        g_vc_refresh_countdown = 54;
        g_vc_refresh_armed = 0;
    }
}

// The chain of every subsystem's step, in the order each depends on the ones before it.
constexpr ChainStep kChain[] = {
    {"manager_exchange", manager_exchange},
    {"frame_tick", [] { g_frame_tick_ms = plat::get_tick_count(); }},
    {"electrical_update", electrical_update},
    {"ground_vehicles_update", ground_vehicles_update},
    {"update_air_conditioning", update_air_conditioning},
    {"update_pressurisation", update_pressurisation},
    {"update_equipment_cooling", update_equipment_cooling},
    {"update_fuel_system", update_fuel_system},
    {"update_fuel_tanks", update_fuel_tanks},
    {"update_engine_start", update_engine_start},
    {"update_engine_thrust", update_engine_thrust},
    {"update_engine_state", update_engine_state},
    {"update_apu", update_apu},
    {"update_hydraulics", update_hydraulics},
    {"update_gear_and_brake_temps", update_gear_and_brake_temps},
    {"update_autobrake", update_autobrake},
    {"update_parking_brake", update_parking_brake},
    {"update_flight_controls", update_flight_controls},
    {"update_flaps", update_flaps},
    {"update_speedbrake", update_speedbrake},
    {"update_rudder_trim_indicator", update_rudder_trim_indicator},
    {"update_ice_rain", update_ice_rain},
    {"update_passenger_signs", update_passenger_signs},
    {"update_lights", update_lights},
    {"update_doors", [] { update_doors(); }},
    {"update_comm_radios", update_comm_radios},
    {"update_fire_protection", update_fire_protection},
    {"update_nav_radios", update_nav_radios},
    {"update_irs", update_irs},
    {"update_wind_components", update_wind_components},
    {"update_alert_annunciators", update_alert_annunciators},
    {"autoflight_update", autoflight_update},
    {"update_fmc", update_fmc},
    {"update_adf_panel_display", update_adf_panel_display},
    {"update_nav_freq_types", update_nav_freq_types},
    {"update_transponder_tcas", update_transponder_tcas},
    {"update_oxygen", update_oxygen},
    // The route's computed approach, which the annunciations' approach sources read next.
    // With the approach lookup the autoland annunciation becomes the displayed one that the PFD and the
    // engage and disengage rules read.
    {"route_runway_lookup",
     [] {
         route_runway_update();
         autoland_fma_show();
     }},
    {"update_nav_autotune", update_nav_autotune},
    {"update_pfd_nd_annunciations", update_pfd_nd_annunciations},
    {"update_pfd_display_data", update_pfd_display_data},
    {"update_nd_nearby_airports", update_nd_nearby_airports},
    {"update_engine_indication_timers", update_engine_indication_timers},
    {"update_fire_panel", update_fire_panel},
    {"alerts_update", alerts_update},
    {"tcas_frame_update", tcas_frame_update},
    {"gpws_update", gpws_update},
    {"airport_map_update", airport_map_update},
    {"exterior_animation_update", [] { exterior_animation_update(AnimationPass::kStep); }},
    {"terrain_frame_update", terrain_frame_update},
    {"vc_update", [] { vc_update(AnimationPass::kStep); }},
    {"wxr_update", wxr_update},
    {"isfd_update", isfd_update},
    {"hgs_compute_data", hgs_compute_data},
    {"hgs_mode_select", hgs_mode_select},
    {"hgs_flags_update", hgs_flags_update},
    {"update_failure_scheduler", update_failure_scheduler},
    {"efb_sync_with_aircraft", efb_sync_with_aircraft},
    {"sdk_export_state", sdk_export_state},
};

void run_chain() {
    for (const ChainStep& step : kChain) run_step(step);
}

}  // namespace

void module_frame_update() {
    // With any other version value the update ends here with electrical power off: no variables
    // are read, no step runs and g_active_updates stands still.
    if (g_simconnect_version != 5) {
        electrical_power_off();
        return;
    }
    ++g_active_updates;
    simconnect_send_deferred();
    key_events_send_deferred();
    // Both one-time starts wait until the aircraft title is known, and their own flags keep them
    // from running again once done.
    if (!g_state_loaded && g_title_known == 1) first_update_setup();
    if (!g_sound_started && g_title_known == 1) sound_start_launch();
    sound_start_poll();
    // Must stay ahead of read_sim_variables, so that the air-ground state is remembered before new
    // values arrive.
    air_ground_remember();
    read_sim_variables();
    fmc_fuel_quantity_check();
    ipc_frame_exchange();
    // Counted down before vc_refresh looks at it, so the starting 54 is itself never tested there.
    if (g_vc_refresh_countdown >= 0) --g_vc_refresh_countdown;
    count_frame();
    report_missing_views();
    vc_refresh();
    if (g_slew_active) air_ground_slew_transitions();
    // Runs during a pause or slew as well; those hold back the frame count, not the chain.
    run_chain();
    plat::publish_counter("active_updates", g_active_updates);
    plat::publish_counter("frame_count", g_frame_count);
}

LOAD_VALUES(g_active_updates, g_chain_observer, g_frame_tick_ms, g_vc_refresh_armed, g_vc_refresh_countdown)
