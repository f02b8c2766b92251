#include "fmc/core/fmc.h"
#include "base/load_values.h"

#include <cmath>

#include "base/numeric.h"
#include "cdu/cdu_lamps.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/screen/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "controls/cdu_key_commands.h"
#include "controls/fmc_source_switch.h"
#include "controls/systems_panels/lights_panel.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_steps.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/speed_schedule_values.h"
#include "fmc/core/fmc_work_reset.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_derived.h"
#include "fmc/route/route_tidy.h"
#include "sim/module_context.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "systems/flight_controls_step.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"
#include "systems/failures.h"
#include "perf/perf_steps.h"
#include "sim/aircraft_config.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "state/state_files.h"

namespace {

constexpr uint32_t kEventElevatorTrimSet = key_event::kElevatorTrimSet;
constexpr int32_t kMenuFirstFrame = 11;
constexpr int32_t kClrReleaseFrames = 15;
constexpr int32_t kExecId = 1166;
constexpr int32_t kLastActionId = 1220;   // LSK 6R
constexpr uint32_t kCduWindow[2] = {10185, 10205};
constexpr int32_t kFmcBus[2] = {kBusAcStandby, kBusXfer2Section867};
constexpr int32_t kFmcBreaker[2] = {kBrkFmc1, kBrkFmc2};
constexpr int32_t kCduBreaker[2] = {kBrkCdu1, kBrkCdu2};
constexpr const char* kReleaseClick = "CDUKeyRelease";

uint8_t key_play(int32_t cdu, int32_t key) { return g_cdu_key_play[cdu][key]; }

bool window_visible(uint32_t ident) {
    plat::GaugeApi* api = g_panels;
    return api && api->is_panel_window_visible_ident && api->is_panel_window_visible_ident(ident) != 0;
}

// EXEC and the entry and line-select keys run from the queue; the page keys and BRT act at once.
void drain_queue(int32_t cdu) {
    int32_t base = cdu * kCduKeyIdStride;
    int32_t count = g_cdu_key_count[cdu];
    for (int32_t i = 0; i < count && i < kCduKeyQueueSize; ++i) {
        int32_t id = g_cdu_key_queue[cdu][i] - base;
        g_cdu_key_queue[cdu][i] = 0;
        if (g_cdu_key_queue_fresh[cdu][i]) g_cdu_clr_repeat[cdu] = 0;
        g_cdu_key_queue_fresh[cdu][i] = 0;
        if (id >= kExecId && id <= kLastActionId) cdu_key_run_queued(cdu, id + base);
    }
    g_cdu_key_count[cdu] = 0;
}

void cdu_keys_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_exec_pending[cdu]) {
            cdu_key_run_exec(cdu, g_cdu_exec_play[cdu]);
            g_cdu_exec_pending[cdu] = 0;
        }
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_blank_timer[cdu] >= 0) --g_cdu_blank_timer[cdu];
        if (g_cdu_key_delay[cdu] < 0) continue;
        if (--g_cdu_key_delay[cdu] == 0) drain_queue(cdu);
    }
}

void power_step() {
    for (int32_t i = 0; i < 2; ++i) {
        bool bus = g_bus_powered[kFmcBus[i]] != 0;
        bool powered = bus && g_circuit_breakers[kFmcBreaker[i]] != 0;
        uint8_t failure = i == 0 ? g_fail_fmc_l : g_fail_fmc_r;
        g_fmc_powered[i] = powered ? 1 : 0;
        g_fmc_failed[i] = powered ? (failure ? 1 : 0) : 1;
        g_cdu_unavailable[i] = bus && g_circuit_breakers[kCduBreaker[i]] != 0 ? 0 : 1;
    }
}

void menu_step() {
    bool failed = g_fmc_failed[cdu_serving_fmc()] != 0;
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_frame_count >= kMenuFirstFrame && failed) {
            g_cdu_page_group[cdu] = kCduGroupMenu;
            g_cdu_subpage[cdu][kCduGroupMenu] = 0;
        }
        if (g_cdu_page_group[cdu] != kCduGroupMenu) {
            g_cdu_last_page[cdu] = g_cdu_page_group[cdu];
            int32_t group = g_cdu_page_group[cdu];
            g_cdu_last_subpage[cdu] = group >= 0 && group < kCduPageGroups ? g_cdu_subpage[cdu][group] : 0;
            g_cdu_menu_return[cdu] = 0;
        } else if (g_cdu_subpage[cdu][kCduGroupMenu] == 1 || g_cdu_subpage[cdu][kCduGroupMenu] == 2) {
            g_cdu_menu_return[cdu] = 1;
        }
    }
}

// A complete NAV DATA entry waits for its own CDU's EXEC, like a modification.
bool anything_pending(int32_t cdu) {
    return g_pending_entry_ready[cdu] || g_mod_pending || g_mod_group2_pending || g_mod_group3_pending || g_mod_group4_pending ||
           g_rte1_mod_pending || g_rte2_mod_pending || g_activate_exec_pending || g_rte_activate_pending[0] ||
           g_rte_activate_pending[1];
}

void lamps_step() {
    uint8_t test = Lights_Test_Status == 0;
    uint8_t lit = Lights_Test_Status == 1 ? 2 : 1;
    auto show = [&](bool on) -> uint8_t { return test ? 2 : (on ? lit : 0); };
    bool fmc_failed = g_fmc_failed[cdu_serving_fmc()] != 0;
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_unavailable[cdu]) {
            g_cdu_lamp_msg[cdu] = g_cdu_lamp_exec[cdu] = g_cdu_lamp_upper_left[cdu] = 0;
            g_cdu_lamp_ofst[cdu] = g_cdu_lamp_fail[cdu] = 0;
        } else {
            bool msg = false;
            for (int32_t c = 0; c < kCduMessageClasses; ++c) msg = msg || g_cdu_message_counts[cdu][c] > 0;
            if (!anything_pending(cdu)) g_cdu_exec_lit[cdu] = 0;
            bool offset = (g_active_route == 1 || g_active_route == 2) && g_route_offset[(g_active_route - 1) * 2] != 0.0;
            g_cdu_lamp_msg[cdu] = show(msg);
            g_cdu_lamp_exec[cdu] = show(g_cdu_exec_lit[cdu] != 0);
            g_cdu_lamp_upper_left[cdu] = show(false);
            g_cdu_lamp_ofst[cdu] = show(offset);
            g_cdu_lamp_fail[cdu] = show(fmc_failed);
        }
        g_cdu_lamp_kbd[cdu] = show(g_cdu_keyboard_mode[cdu] != 0);
    }
}

void window_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        g_cdu_window_was_visible[cdu] = g_cdu_window_visible[cdu];
        g_cdu_window_visible[cdu] = window_visible(kCduWindow[cdu]) ? 1 : 0;
        if (g_cdu_window_was_visible[cdu] && !g_cdu_window_visible[cdu]) g_cdu_keyboard_mode[cdu] = 0;
    }
}

void release_clicks_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_clr_repeat[cdu] != 0 && g_cdu_clr_repeat[cdu] == g_cdu_clr_seen[cdu]) {
            if (++g_cdu_clr_still[cdu] == kClrReleaseFrames) {
                if (g_cdu_key_down[cdu][kCduKeyClr]) {
                    sound_play(kReleaseClick, key_play(cdu, kCduKeyClr));
                    g_cdu_key_down[cdu][kCduKeyClr] = 0;
                }
                g_cdu_clr_repeat[cdu] = 0;
            }
        } else {
            g_cdu_clr_still[cdu] = 0;
        }
        g_cdu_clr_seen[cdu] = g_cdu_clr_repeat[cdu];
    }
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_brt_timer[cdu] >= 0) {
            --g_cdu_brt_timer[cdu];
        } else if (g_cdu_brt_rocker[cdu] != 1) {
            sound_play(kReleaseClick, g_cdu_brt_play[cdu]);
            g_cdu_brt_rocker[cdu] = 1;
        }
    }
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        for (int32_t key = 0; key < kCduKeys; ++key) {
            if (g_cdu_key_timer[cdu][key] < 0) continue;
            if (--g_cdu_key_timer[cdu][key] == 0 && g_cdu_key_down[cdu][key]) {
                sound_play(kReleaseClick, key_play(cdu, key));
                g_cdu_key_down[cdu][key] = 0;
            }
        }
}

}  // namespace

std::atomic<int32_t> g_path_rebuild{0};
uint8_t g_cdu_key_down[2][kCduKeys];
int32_t g_cdu_key_timer[2][kCduKeys];
int32_t g_cdu_clr_repeat[2];
int32_t g_cdu_clr_seen[2];
int32_t g_cdu_clr_still[2];
int32_t g_cdu_brt_timer[2] = {-1, -1};
uint8_t g_cdu_brt_play[2];
uint8_t g_fmc_powered[2];
uint8_t g_fmc_failed[2];
uint8_t g_cdu_window_visible[2];
uint8_t g_cdu_window_was_visible[2];
int32_t g_cdu_last_page[2];
int32_t g_cdu_last_subpage[2];
uint8_t g_cdu_menu_return[2];

int32_t g_to_n1_select = 0;
double g_fmc_fuel_entry[2] = {-1.0, -1.0};
double g_fmc_fuel_on_board = 0.0;

// Truncated to tens, then the sum truncated to hundreds, as the FMC shows fuel on board.
double fmc_fuel_on_board() {
    double sum = 0.0;
    for (double kg : g_fuel_weight_kg) sum += std::trunc(kg / 10.0) * 10.0;
    return std::trunc(sum / 100.0) * 100.0;
}

void fmc_fuel_quantity_check() {
    if (!g_fuel_total_jumped) return;
    g_fmc_fuel_entry[0] = g_fmc_fuel_entry[1] = -1.0;
    g_fmc_fuel_on_board = fmc_fuel_on_board();
}

void update_fmc() {
    if (g_frame_count <= 50) fmc_fuel_seed();
    if (g_path_rebuild.load(std::memory_order_acquire) != 0) return;
    cdu_keys_step();
    power_step();
    menu_step();
    lamps_step();
    window_step();
    if (!g_sim_paused && !g_slew_active) route_marker_timers_count();
    release_clicks_step();
    route_speed_constraint_propagate();
    hold_leg_lengths_update();
    fmc_fuel_weight_update();
    thrust_limits_update();
    cruise_descent_states_update();
    rta_update();
    perf_speeds_update();
    fix_info_upkeep();
    init_ref_names_upkeep();
    takeoff_speeds_update();
    radio_autotune_update();
    if (saturate_to_i64(g_tok_tick18.value.n) % 18 == 0) rnp_update();
    takeoff_page_upkeep();
    approach_weight_upkeep();
    page_selection_upkeep();
    runway_data_update();
    route_markers_update();
    prediction_schedule();
    phase_reset_countdown();
    fmc_departure_countdown();
    for (int32_t list = 0; list < kRouteLists; ++list) route_tidy(list);
    approach_flags_update();
    pushback_steering();
    path_values_update();
    perf_init_completeness();
    g_climb_crossover_alt = static_cast<int32_t>(crossover_altitude_search(0));
    g_descent_crossover_alt = static_cast<int32_t>(crossover_altitude_search(1));
    g_crossover_alt = g_climb_crossover_alt;
    wind_uplink_timers();
    fmc_messages_update();
    approach_tune_check_step();
    g_path_rebuild.store(1, std::memory_order_release);
}

void send_takeoff_trim() {
    if (g_trim_from_state) return;
    double cg_percent = tok(kTokCenterOfGravity) * 100.0;
    double trim = takeoff_stab_trim(g_gross_weight_kg, cg_percent, g_to_n1_select, 0, nullptr, nullptr);
    double value = trim_units_to_sim(trim) / elevator_trim_limit() * -16383.0;
    trigger_key_event(kEventElevatorTrimSet, static_cast<uint32_t>(saturate_to_i32(value)));
}

LOAD_VALUES(g_cdu_brt_play, g_cdu_brt_timer, g_cdu_clr_repeat, g_cdu_clr_seen, g_cdu_clr_still, g_cdu_key_down,
            g_cdu_key_timer, g_cdu_last_page, g_cdu_last_subpage, g_cdu_menu_return, g_cdu_window_visible,
            g_cdu_window_was_visible, g_fmc_failed, g_fmc_fuel_entry, g_fmc_fuel_on_board, g_fmc_powered,
            g_path_rebuild, g_to_n1_select)
