#include "frame/scheduler.h"

#include <cmath>
#include <cstring>

#include "animation/animation_step.h"
#include "autoflight/autoflight_step.h"
#include "systems/electrical_step.h"
#include "systems/failure_scheduler.h"
#include "controls/panel_switches.h"
#include "controls/transponder_panel.h"
#include "efb/efb.h"
#include "fmc/core/fmc.h"
#include "frame/first_update.h"
#include "frame/gauge_table.h"
#include "sim/ipc_link.h"
#include "links/manager_exchange.h"
#include "links/sdk_export.h"
#include "links/shared_blocks.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "frame/startup.h"
#include "hud/hgs.h"
#include "perf/perf_steps.h"
#include "platform/diag.h"
#include "platform/win.h"
#include "sound/sound_start.h"
#include "state/options.h"
#include "state/state_files.h"
#include "surveillance/surveillance.h"
#include "systems/air_ground_step.h"
#include "systems/electrical.h"
#include "systems/system_steps.h"

int32_t g_vc_refresh_countdown = 54;
uint8_t g_vc_refresh_armed = 1;
uint32_t g_frame_tick_ms = 0;
int64_t g_active_updates = 0;
void (*g_chain_observer)(const char* step) = nullptr;

namespace {

constexpr uint32_t kEvent66721 = 66721;

bool paused_or_slewing() { return g_sim_paused != 0 || g_slew_active != 0; }

void frame_staging(int32_t n) {
    if (n >= 1 && n <= 10) {
        send_takeoff_trim();
        if (!paused_or_slewing() && tok(991) != 0.0) trigger_key_event(kEvent66721, 0);
        g_airport_map_holdoff = 10;
    }
    if (n == 10) {
        transponder_startup_mode();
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

void count_frame() {
    if (g_sim_stalled || g_tok_tick18.value.n == g_tok_tick18.previous.n || g_sim_paused != 0 || g_slew_active != 0)
        return;
    frame_staging(++g_frame_count);
}

void report_missing_views() {
    if (g_update_count >= 100) return;
    if (++g_update_count != 30) return;
    if (sdk_views_complete()) return;
    plat::message_box(g_sim_hwnd, "Can't load Jexa737VIZ.dll.", "JExa737VIZ ERROR", plat::kMbIconError);
}

// Tests observe the chain's order through this hook; one predictable branch per step otherwise.
#define CHAIN_STEP(call)                                    \
    do {                                                    \
        if (g_chain_observer) g_chain_observer(#call);      \
        call;                                               \
    } while (0)

void vc_refresh() {
    bool by_countdown = g_vc_refresh_countdown > 0 && g_vc_refresh_countdown % 6 == 0;
    bool by_view = g_view_mode != g_view_mode_prev && g_vc_refresh_armed && g_view_mode == 2;
    if (!by_countdown && !by_view) return;
    CHAIN_STEP(vc_update(1));
    CHAIN_STEP(exterior_animation_update(1));
    if (by_view) {
        g_vc_refresh_countdown = 54;
        g_vc_refresh_armed = 0;
    }
}

void run_chain() {
    CHAIN_STEP(manager_exchange());
    CHAIN_STEP(g_frame_tick_ms = plat::get_tick_count());
    CHAIN_STEP(electrical_update());
    CHAIN_STEP(ground_vehicles_update());
    CHAIN_STEP(update_air_conditioning());
    CHAIN_STEP(update_pressurisation());
    CHAIN_STEP(update_equipment_cooling());
    CHAIN_STEP(update_fuel_system());
    CHAIN_STEP(update_fuel_tanks());
    CHAIN_STEP(update_engine_start());
    CHAIN_STEP(update_engine_thrust());
    CHAIN_STEP(update_engine_state());
    CHAIN_STEP(update_apu());
    CHAIN_STEP(update_hydraulics());
    CHAIN_STEP(update_gear_and_brake_temps());
    CHAIN_STEP(update_autobrake());
    CHAIN_STEP(update_parking_brake());
    CHAIN_STEP(update_flight_controls());
    CHAIN_STEP(update_flaps());
    CHAIN_STEP(update_speedbrake());
    CHAIN_STEP(update_rudder_trim_indicator());
    CHAIN_STEP(update_ice_rain());
    CHAIN_STEP(update_passenger_signs());
    CHAIN_STEP(update_lights());
    CHAIN_STEP(update_doors());
    CHAIN_STEP(update_comm_radios());
    CHAIN_STEP(update_fire_protection());
    CHAIN_STEP(update_nav_radios());
    CHAIN_STEP(update_irs());
    CHAIN_STEP(update_wind_components());
    CHAIN_STEP(update_alert_annunciators());
    CHAIN_STEP(autoflight_update());
    CHAIN_STEP(update_fmc());
    CHAIN_STEP(update_adf_panel_display());
    CHAIN_STEP(update_nav_freq_types());
    CHAIN_STEP(update_transponder_tcas());
    CHAIN_STEP(update_panel_aural_timers());
    CHAIN_STEP(update_nav_autotune());
    CHAIN_STEP(update_nd_nearby_airports());
    CHAIN_STEP(update_engine_indication_timers());
    CHAIN_STEP(update_fire_panel());
    CHAIN_STEP(alerts_update());
    CHAIN_STEP(tcas_frame_update());
    CHAIN_STEP(gpws_update());
    CHAIN_STEP(airport_map_update());
    CHAIN_STEP(exterior_animation_update(0));
    CHAIN_STEP(terrain_frame_update());
    CHAIN_STEP(vc_update(0));
    CHAIN_STEP(wxr_update());
    CHAIN_STEP(isfd_update());
    CHAIN_STEP(hgs_compute_data());
    CHAIN_STEP(hgs_mode_select());
    CHAIN_STEP(hgs_flags_update());
    CHAIN_STEP(update_failure_scheduler());
    CHAIN_STEP(efb_sync_with_aircraft());
    CHAIN_STEP(sdk_export_state());
}

}  // namespace

void module_frame_update() {
    if (g_simconnect_version != 5) {
        std::memset(g_bus_powered, 0, sizeof g_bus_powered);
        return;
    }
    ++g_active_updates;
    if (!g_state_loaded && g_title_known == 1) first_update_setup();
    if (!g_sound_started && g_title_known == 1) {
        g_sound_started = 1;
        g_sound_start_thread = plat::thread_start(sound_start_thread, nullptr);
    }
    sound_start_poll();
    air_ground_remember();
    read_sim_variables();
    fmc_fuel_quantity_check();
    ipc_frame_exchange();
    if (g_vc_refresh_countdown >= 0) --g_vc_refresh_countdown;
    count_frame();
    report_missing_views();
    vc_refresh();
    if (g_slew_active) air_ground_slew_transitions();
    run_chain();
    plat::publish_counter("active_updates", g_active_updates);
    plat::publish_counter("frame_count", g_frame_count);
}
