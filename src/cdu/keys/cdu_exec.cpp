// EXEC: every pending modification made active, a pending SUPP NAV DATA entry stored, then the data that
// depend on them brought up to date. The dispatcher only asks for it; the FMC step runs it.
#include <cstdio>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "cdu/keys/cdu_key_common.h"
#include "cdu/keys/cdu_keys.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/cdu_selections.h"
#include "cdu/keys/nav_data_entry.h"
#include "cdu/keys/pending_entry.h"
#include "fmc/core/cdu_messages.h"
#include "cdu/screen/cdu_screen.h"
#include "cdu/keys/cdu_key_queue.h"
#include "fmc/route/active_route.h"
#include "fmc/core/scratchpad_messages.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/route/approach_navaid.h"
#include "fmc/route/route.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/exec_entries.h"
#include "fmc/core/vnav_entries.h"
#include "cdu/keys/panel_requests.h"
#include "sim/sim_mirror.h"
#include "state/options.h"

namespace {

// A g_land_alt equal to this makes EXEC ask for the landing altitude again.
constexpr int32_t kNoLandingElevation = -10000;

void set_predictions() { predictions_request(); }

// DES NOW belongs to the descent group: the descent begins at once.
void des_now() {
    // Does nothing while a descend-now request already stands, so a further EXEC cannot start the
    // descent a second time.
    if (g_des_now_pending[0] != 1 || g_descend_now_request) return;
    fmc_exec_descend_now();
    cdu_vnav_show_descent();
    vnav_descend_now_start();
    set_predictions();
}

// The route counts from 1 here, while its activation flag is indexed from 0. A route with neither
// an activation nor a modification pending is left alone.
void execute_route(int32_t cdu, int32_t route) {
    uint8_t& activate = g_rte_activate_pending[route - 1];
    bool mod = route_mod_pending(route) != 0;
    if (!activate && !mod) return;
    // With a modification pending, the activation and the from-leg update work on the modified
    // list, not on the active one.
    int32_t list = route_list_of(route, mod ? 1 : 0);
    if (activate) {
        activate = 0;
        from_leg_update(list);
    }
    // Also reached without an activation: a list whose from-leg record is still 0 is updated
    // before its modification is executed.
    if (!g_from_legs[list]) from_leg_update(list);
    if (g_direct_to_pending) {
        fmc_direct_to_cancel();
        g_rte_copy_done[cdu] = 0;
        g_abeam_pts_done[cdu] = 0;
    }
    // Comes last, so the from-leg update and the direct-to cancel have run before the modification
    // becomes active.
    if (mod) route_execute_mod(route, 1);
}

void remove_from_both(int32_t message_class, const char* text) { scratchpad_message_remove(0, message_class, text); }

void uplink_messages_clear() {
    for (int32_t c = 0; c < 2; ++c) {
        if (g_crz_wind_status[c] == 6) {
            remove_from_both(0, "CRZ WIND UPLINK READY");
            fmc_cruise_wind_uplink_taken(c);
        }
        if (g_des_fcst_status[c] == 6) {
            remove_from_both(0, "FORECASTS UPLINK READY");
            remove_from_both(0, "DESCENT FORECASTS UPLINK");
            fmc_descent_forecasts_uplink_taken(c);
        }
    }
    // The message carries the cruise altitude, so the text is built again by the function that
    // words it; a message worded with another altitude would differ. It is then removed from each
    // message class in turn.
    char text[kCduMessageText];
    cruise_wind_uplink_message(text, sizeof text, g_cruise_alt);
    for (int32_t c = 0; c < kCduMessageClasses; ++c) remove_from_both(c, text);
}

}  // namespace

void cruise_wind_uplink_message(char* text, size_t size, int32_t cruise_alt) {
    // An altitude or flight level is at most six characters; the message fits the scratchpad's line.
    char altitude[8];
    format_altitude_fl(cruise_alt, altitude, sizeof altitude, 0);
    std::snprintf(text, size, "CRZ WIND %s UPLINK", altitude);
}

// A direct call (queued 0) goes through the press protocol first; a call from the queue has
// already had it. The pending groups are closed before the routes are executed, and the clean-up
// and new predictions follow once the changes are in.
void cdu_key_exec(uint8_t play, int32_t cdu, uint8_t queued) {
    if (!cdu_index_valid(cdu)) return;
    if (!queued) cdu_key_press(cdu, kCduKeyExec, play, 0, 0);
    // With CDUstyle a direct press ends here and the work is done when the drain calls again with
    // queued set.
    if (!cdu_served(cdu) || cdu_key_queue_for_style(cdu, kCduKeyExec)) return;
    // Taken before any work because DES NOW can change the page; the last call compares against it
    // to decide on blanking.
    CduPageShown before = cdu_page_shown(cdu);

    if (g_mod_group2_pending) mod_end_group2(1);
    if (g_mod_group3_pending) mod_end_group3(1);
    if (g_mod_group4_pending) {
        // The group is closed before des_now() acts on the entry it held.
        mod_end_group4(1);
        des_now();
    }
    if (g_mod_pending) mod_end_group1(1);
    // Both routes are executed whichever CDU the key was pressed on.
    execute_route(cdu, 1);
    execute_route(cdu, 2);
    approach_navaid_select();
    if (g_tok_on_ground.value.n != 0.0 || g_land_alt == kNoLandingElevation || g_options.AutoFlightLandingAltitude)
        landing_altitude_for_pressurisation();
    if (g_activate_exec_pending) {
        flight_phase_set(FlightPhase::Preflight);
        g_activate_exec_pending = 0;
    }
    // Only the pressing CDU's entry is stored; the other CDU's stays pending. It is stored before
    // the reset clears it.
    if (g_pending_entry_ready[cdu]) {
        cdu_pending_entry_store(cdu);
        g_pending_entry_ready[cdu] = 0;
        cdu_pending_entry_reset(cdu);
    }
    fmc_exec_light_off(cdu);
    route_propagate_cruise_wind(rte_shown_list(cdu));   // the list the CDU's route pages show
    uplink_messages_clear();
    // Requested even when des_now() has already done so, since the routes and winds may have
    // changed after it.
    set_predictions();
    if (route_active()) route_set_end_leg(route_list_of(g_active_route, 0));
    cdu_copy_state_clear(cdu);
    cdu_page_change_blank(cdu, before);
}
