/*
 * Runs the per-side EFIS panel and clock logic in two separate steps. The panel step sets whether
 * each panel works, then lets a new terrain alert bring up the terrain display. The clock step
 * advances the chronographs and elapsed times, whose states are also changed from outside by
 * chrono_select and elapsed_times_reset. Loss of a side's display electronics resets both of its
 * clocks.
 */
#include "systems/efis_clocks.h"
#include "base/load_values.h"

#include "controls/display_controls_records.h"
#include "controls/panel_steps.h"
#include "systems/power_gate.h"
#include "controls/mcp/efis_panel_records.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "surveillance/egpws_records.h"
#include "systems/air_ground.h"
#include "systems/failures.h"
#include "systems/map_display_records.h"
#include "systems/nav_radios.h"

int32_t g_egpws_level_prev;
EtState g_et_state[2];
int32_t g_et_elapsed[2];
int32_t g_et_stop_timer[2] = {540, 540};
ChronoState g_chrono_state[2];
int32_t g_chrono_elapsed[2];
uint8_t g_efis_panel_ok[2];

namespace {

bool terrain_level(int32_t level) { return level == 3 || level == 6; }

uint8_t& nd_range(int side) { return side == 0 ? EFIS_1_ND_Range : EFIS_2_ND_Range; }
uint8_t full_rose(int side) { return side == 0 ? EFIS_1_full_compass_rose : EFIS_2_full_compass_rose; }

// A map mode that can carry terrain: the expanded approach and VOR roses, or MAP.
bool terrain_mode(int side) {
    const NdMode mode = g_nd_mode[side];
    return (mode < NdMode::kMap && !full_rose(side)) || mode == NdMode::kMap;
}

// Acts only on the step where the alert level enters 3 or 6; a change between those two does not
// count as new. If the panel is out or the mode unsuitable on that step, the alert causes no
// pop-up later.
void terrain_pop_up(int side) {
    if (g_efis_terr[side] || !g_efis_panel_ok[side] || terrain_level(g_egpws_level_prev) ||
        !terrain_level(g_egpws_level) || !terrain_mode(side))
        return;
    efis_terr_toggle(side);   // on, on the unit showing the side's map, and WXR off
    single_efis_sync(side);
    nd_range(side) = 4;   // 10 NM
}

// Whole simulated updates at the present rate; nothing while paused or slewing.
int32_t clock_advance() {
    if (g_sim_paused || g_slew_active) return 0;
    return static_cast<int32_t>(g_sim_rate);
}

void chronograph(int side) {
    if (!g_deu_ready[side]) {
        g_chrono_state[side] = ChronoState::kReset;
        g_chrono_elapsed[side] = 0;
        return;
    }
    if (g_chrono_state[side] == ChronoState::kReset) g_chrono_elapsed[side] = 0;
    else if (g_chrono_state[side] == ChronoState::kRunning) g_chrono_elapsed[side] += clock_advance();
}

void elapsed_time(int side) {
    if (!g_deu_ready[side]) {
        g_et_state[side] = EtState::kReset;
        g_et_elapsed[side] = 0;
        return;
    }
    if (g_et_state[side] == EtState::kReset) g_et_elapsed[side] = 0;
    // Only a lift-off starts the clock, and only from reset, so a held time survives the next
    // take-off.
    if (g_et_state[side] == EtState::kReset && !g_on_ground[side] && g_on_ground_prev[side])
        g_et_state[side] = EtState::kRunning;
    if (g_et_state[side] == EtState::kRunning) g_et_elapsed[side] += clock_advance();
    if (!g_on_ground[side]) {
        g_et_stop_timer[side] = 540;
        return;
    }
    // Held 30 s after touchdown, so a bounce does not stop the clock.
    int32_t& stop = g_et_stop_timer[side];
    // Time in the air keeps this at 540. On the ground it drops by one a step, at any simulation
    // rate; the 540th step holds a running clock, and the count then rests at -1.
    if (stop >= 0) {
        if (stop <= 1 && g_et_state[side] == EtState::kRunning) g_et_state[side] = EtState::kHeld;
        --stop;
    }
}

}  // namespace

void efis_panels_step() {
    g_efis_panel_ok[0] = elec_powered(kBrkEfisPanel1, kBusDcStandbySection881) && !g_fail_efis_cp_capt;
    g_efis_panel_ok[1] = elec_powered(kBrkEfisPanel2, kBusDc2Section797) && !g_fail_efis_cp_fo;
    efis_panel_timers();
    for (int side = 0; side < 2; ++side) terrain_pop_up(side);
    // Stored only after both sides have been checked, or the second side would miss the change of
    // level.
    g_egpws_level_prev = g_egpws_level;
}

void clocks_step() {
    if (g_frame_count >= 11) {
        for (int side = 0; side < 2; ++side) {
            chrono_button_step(side);
            chronograph(side);
            elapsed_time(side);
        }
    }
    flight_recorder_guard_step();
}


void chrono_select(int32_t side) {
    if (!g_deu_ready[side]) return;
    ChronoState& s = g_chrono_state[side];
    s = s == ChronoState::kReset ? ChronoState::kRunning
        : s == ChronoState::kRunning ? ChronoState::kStopped
                                     : ChronoState::kReset;
    // Zeroed at once, so the old time is not left standing until the next clock step.
    if (s == ChronoState::kReset) g_chrono_elapsed[side] = 0;
}

// A clock reset in flight stays at zero until the next lift-off.
void elapsed_times_reset() {
    for (int side = 0; side < 2; ++side) {
        g_et_state[side] = EtState::kReset;
        g_et_elapsed[side] = 0;
    }
}

LOAD_VALUES(g_chrono_elapsed, g_chrono_state, g_efis_panel_ok, g_egpws_level_prev, g_et_elapsed, g_et_state,
            g_et_stop_timer)
