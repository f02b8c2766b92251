/*
 * Carries out the key presses held back earlier, then works out power, the MENU page, the lamps
 * and the window state for both CDUs, and ends with the delayed release clicks. The key actions
 * write the press state, timers and queues; the functions here count them down and act when they
 * run out. Deferred keys run before the power is refreshed, while the lamps read the availability
 * flags set shortly before them. cdu_keys_step is the one entry point, and the countdowns are
 * measured in its calls.
 */
#include "cdu/keys/cdu_key_step.h"
#include "base/load_values.h"
#include "cdu/keys/cdu_selections.h"

#include "cdu/cdu_lamps.h"
#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_key_state.h"
#include "cdu/keys/nav_data_entry.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_queue.h"
#include "fmc/core/fmc_source.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_cdu.h"
#include "fmc/core/fmc_power.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/exec_entries.h"
#include "sim/gauge_api.h"
#include "sim/module_context.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"

uint8_t g_cdu_key_down[2][kCduKeys];
// Starts at 0, not -1: the first step takes it to -1, which is past the test for 0, so no release
// click sounds at load.
int32_t g_cdu_key_timer[2][kCduKeys];
int32_t g_cdu_clr_repeat[2];
int32_t g_cdu_clr_seen[2];
int32_t g_cdu_clr_still[2];
int32_t g_cdu_brt_timer[2] = {-1, -1};
uint8_t g_cdu_brt_play[2];
uint8_t g_cdu_window_visible[2];
uint8_t g_cdu_window_was_visible[2];
int32_t g_cdu_last_page[2];
int32_t g_cdu_last_subpage[2];
uint8_t g_cdu_menu_return[2];

namespace {

// Before this frame a failed FMC does not force the MENU page.
constexpr int32_t kMenuFirstFrame = 11;
constexpr int32_t kClrReleaseFrames = 15;
constexpr int32_t kExecId = 1166;          // CDU 1's EXEC; the queue holds nothing below it that runs
constexpr int32_t kLastActionId = 1220;    // LSK 6R
constexpr uint32_t kCduWindow[2] = {10185, 10205};
constexpr int32_t kCduBreaker[2] = {kBrkCdu1, kBrkCdu2};

uint8_t key_play(int32_t cdu, int32_t key) { return g_cdu_key_play[cdu][key]; }

bool window_visible(uint32_t ident) {
    plat::GaugeApi* api = g_panels;
    // Without the panel interface, or with one that lacks this call, the window counts as hidden.
    return api && api->is_panel_window_visible_ident && api->is_panel_window_visible_ident(ident) != 0;
}

// EXEC and the entry and line-select keys run from the queue; the page keys and BRT act at once.
void drain_queue(int32_t cdu) {
    // Takes CDU 2's ids back to CDU 1's range so that one pair of limits serves both; the base is
    // added again for the call.
    int32_t base = cdu * kCduKeyIdStride;
    int32_t count = g_cdu_key_count[cdu];
    for (int32_t i = 0; i < count && i < kCduKeyQueueSize; ++i) {
        int32_t id = g_cdu_key_queue[cdu][i] - base;
        g_cdu_key_queue[cdu][i] = 0;
        // An entry marked fresh starts the CLR count anew, so its run deletes one character. A
        // repeat from a held CLR carries the count on towards emptying the entry.
        if (g_cdu_key_queue_fresh[cdu][i]) g_cdu_clr_repeat[cdu] = 0;
        g_cdu_key_queue_fresh[cdu][i] = 0;
        if (id >= kExecId && id <= kLastActionId) cdu_key_run_queued(cdu, id + base);
    }
    // The delay is 0 while the loop runs, so cdu_key_queue_for_style lets the keys act instead of
    // adding them to the queue being emptied.
    g_cdu_key_count[cdu] = 0;
}

void queues_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_exec_pending[cdu]) {
            // A pending EXEC of either CDU runs ahead of both queues, so keys still waiting act on
            // the result of the EXEC.
            cdu_key_run_exec(cdu, g_cdu_exec_play[cdu]);
            g_cdu_exec_pending[cdu] = 0;
        }
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_blank_timer[cdu] >= 0) --g_cdu_blank_timer[cdu];
        // A negative delay is idle. A press sets 9, the ninth step reaches 0 and drains the queue,
        // and the step after that goes on to -1.
        if (g_cdu_key_delay[cdu] < 0) continue;
        if (--g_cdu_key_delay[cdu] == 0) drain_queue(cdu);
    }
}

// A CDU shares its FMC's bus and has its own breaker.
void availability_step() {
    for (int32_t i = 0; i < 2; ++i) {
        bool bus = g_bus_powered[kFmcBus[i]] != 0;
        // Available needs both the powered bus and a nonzero breaker value; losing either sets the
        // flag to 1.
        g_cdu_unavailable[i] = bus && g_circuit_breakers[kCduBreaker[i]] != 0 ? 0 : 1;
    }
}

void menu_step() {
    bool failed = g_fmc_failed[cdu_serving_fmc()] != 0;
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        // Forcing MENU ahead of the bookkeeping below keeps the page shown before the failure as
        // the one to return to.
        if (g_frame_count >= kMenuFirstFrame && failed) {
            g_cdu_page_group[cdu] = kCduGroupMenu;
            g_cdu_subpage[cdu][kCduGroupMenu] = 0;
        }
        if (g_cdu_page_group[cdu] != kCduGroupMenu) {
            g_cdu_last_page[cdu] = g_cdu_page_group[cdu];
            int32_t group = g_cdu_page_group[cdu];
            // A group outside the table is remembered with sub-page 0, so the sub-page array is
            // not read out of range.
            g_cdu_last_subpage[cdu] = group >= 0 && group < kCduPageGroups ? g_cdu_subpage[cdu][group] : 0;
            g_cdu_menu_return[cdu] = 0;
        } else if (g_cdu_subpage[cdu][kCduGroupMenu] == 1 || g_cdu_subpage[cdu][kCduGroupMenu] == 2) {
            // Set on MENU sub-pages 1 and 2 and kept when MENU goes back to sub-page 0; leaving
            // the group clears it.
            g_cdu_menu_return[cdu] = 1;
        }
    }
}

// A complete NAV DATA entry waits for its own CDU's EXEC, like a modification.
bool anything_pending(int32_t cdu) {
    // The entry flag belongs to one CDU; the other flags are shared, so a modification counts as
    // pending on both.
    return g_pending_entry_ready[cdu] || g_mod_pending || g_mod_group2_pending || g_mod_group3_pending || g_mod_group4_pending ||
           g_rte1_mod_pending || g_rte2_mod_pending || g_activate_exec_pending || g_rte_activate_pending[0] ||
           g_rte_activate_pending[1];
}

void lamps_step() {
    uint8_t test = Lights_Test_Status == 0;
    // Lamp values are 0 dark, 1 or 2 lit. Status 0 is the lamp test and gives 2 to every lamp
    // passed through show; status 1 gives 2 to lamps that are on, other values give 1.
    uint8_t lit = Lights_Test_Status == 1 ? 2 : 1;
    auto show = [&](bool on) -> uint8_t { return test ? 2 : (on ? lit : 0); };
    bool fmc_failed = g_fmc_failed[cdu_serving_fmc()] != 0;
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        // An unavailable CDU stays dark even during the lamp test, except for the keyboard lamp,
        // which is set after this branch.
        if (g_cdu_unavailable[cdu]) {
            g_cdu_lamp_msg[cdu] = g_cdu_lamp_exec[cdu] = g_cdu_lamp_upper_left[cdu] = 0;
            g_cdu_lamp_ofst[cdu] = g_cdu_lamp_fail[cdu] = 0;
        } else {
            bool msg = false;
            for (int32_t c = 0; c < kCduMessageClasses; ++c) msg = msg || g_cdu_message_counts[cdu][c] > 0;
            // Must come before g_cdu_exec_lit is read below, or the EXEC lamp would stay lit one
            // frame after the last pending change is gone.
            if (!anything_pending(cdu)) fmc_exec_light_off(cdu);
            bool offset = route_active() && g_route_offset[active_route_slot()] != 0.0;
            g_cdu_lamp_msg[cdu] = show(msg);
            g_cdu_lamp_exec[cdu] = show(g_cdu_exec_lit[cdu] != 0);
            // Has no condition of its own, so it lights in the lamp test alone.
            g_cdu_lamp_upper_left[cdu] = show(false);
            g_cdu_lamp_ofst[cdu] = show(offset);
            g_cdu_lamp_fail[cdu] = show(fmc_failed);
        }
        g_cdu_lamp_kbd[cdu] = show(g_cdu_keyboard_mode[cdu] != CduKeyboardMode::kOff);
    }
}

void window_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        g_cdu_window_was_visible[cdu] = g_cdu_window_visible[cdu];
        g_cdu_window_visible[cdu] = window_visible(kCduWindow[cdu]) ? 1 : 0;
        // Acts on the change from visible to hidden, not on being hidden, so a keyboard mode
        // chosen while the window is closed is left alone.
        if (g_cdu_window_was_visible[cdu] && !g_cdu_window_visible[cdu])
            g_cdu_keyboard_mode[cdu] = CduKeyboardMode::kOff;
    }
}

void release_clicks_step() {
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        // An unchanged nonzero count means no new CLR press has come. The first step after a press
        // only records the new count, and the fifteenth unchanged one after it ends the repeat.
        if (g_cdu_clr_repeat[cdu] != 0 && g_cdu_clr_repeat[cdu] == g_cdu_clr_seen[cdu]) {
            if (++g_cdu_clr_still[cdu] == kClrReleaseFrames) {
                if (g_cdu_key_down[cdu][kCduKeyClr]) {
                    cdu_key_release_click(key_play(cdu, kCduKeyClr));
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
        // A press sets 12, so thirteen steps bring the timer to -1 and the next one recentres the
        // rocker with its click.
        if (g_cdu_brt_timer[cdu] >= 0) {
            --g_cdu_brt_timer[cdu];
        } else if (g_cdu_brt_rocker[cdu] != 1) {
            cdu_key_release_click(g_cdu_brt_play[cdu]);
            g_cdu_brt_rocker[cdu] = 1;
        }
    }
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        for (int32_t key = 0; key < kCduKeys; ++key) {
            if (g_cdu_key_timer[cdu][key] < 0) continue;
            // The down flag keeps a key that was already released, such as CLR by its own release
            // event, from clicking twice.
            if (--g_cdu_key_timer[cdu][key] == 0 && g_cdu_key_down[cdu][key]) {
                cdu_key_release_click(key_play(cdu, key));
                g_cdu_key_down[cdu][key] = 0;
            }
        }
}

}  // namespace

void cdu_keys_step() {
    queues_step();
    fmc_power_update();
    availability_step();
    menu_step();
    lamps_step();
    window_step();
    release_clicks_step();
}

LOAD_VALUES(g_cdu_brt_play, g_cdu_brt_timer, g_cdu_clr_repeat, g_cdu_clr_seen, g_cdu_clr_still, g_cdu_key_down,
            g_cdu_key_timer, g_cdu_last_page, g_cdu_last_subpage, g_cdu_menu_return, g_cdu_window_visible,
            g_cdu_window_was_visible)
