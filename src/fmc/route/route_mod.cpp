/*
 * Keeps separate active and MOD copies of route and performance data, so that edits stay apart
 * until they are executed or erased. A begin function copies active to MOD and sets a pending
 * flag; the matching end function with mode 1 copies MOD back to active, and in either mode resets
 * MOD values and drops the flag. In the two-element pairs index 0 is active and 1 is MOD. EXEC
 * steps that compare old with new must run before the copies. Groups 1 to 3 share one MOD cruise
 * altitude, and groups 2 to 4 share one MOD RTA target.
 */
#include "fmc/route/route_mod.h"
#include "controls/panel_steps.h"
#include "base/load_values.h"

#include <cstring>

#include "autoflight/autoflight.h"
#include "autoflight/autoflight_entries.h"
#include "fmc/core/crew_entry_records.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/core/vnav_entries.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_legs.h"
#include "navdb/procedures.h"
#include "sim/sim_mirror.h"
#include "state/options.h"
#include "systems/air_ground.h"
#include "systems/system_entries.h"

uint32_t g_route_exec_count;

namespace {

constexpr int32_t kSubpageLateralOffset = 9;
// Stride of g_selected_procedures: each route owns ten consecutive kinds, so kind 3 of route 2
// sits at index 1 * 10 + 3 = 13.
constexpr int32_t kRouteKinds = 10;

// Zero cannot mean "not set" for a course or an elevation, since both are valid there, so these
// fields get -1 and -1000 instead. All remaining fields are zeroed by the braces.
RunwayRecord empty_runway() {
    RunwayRecord r{};
    r.threshold = kUnsetPosition;
    r.ils_course = r.ils2_course = -1;
    r.elevation_ft = -1000;
    return r;
}

void reset_runway_data(RouteRunwayData& d) {
    d.airport_lat = d.airport_lon = kUnsetCoord;
    d.runway = empty_runway();
    d.kind = kRunwayByList;
}


// A leg whose shown name or ident is the text.
bool list_has_name(int32_t list, const char* text) {
    for (const FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
        if (std::strcmp(leg->name1, text) == 0 || std::strcmp(leg->name, text) == 0) return true;
    return false;
}

// The weather and extra marks are arrays and need memset. EXEC calls this on the freshly copied
// active list, so that the executed legs no longer show as modified.
void clear_mod_marks(FlightPlanLeg* leg) {
    for (; leg; leg = leg->next) {
        leg->mod_inserted = leg->mod_speed = leg->mod_alt = leg->mod_wind = 0;
        std::memset(leg->mod_weather, 0, sizeof leg->mod_weather);
        std::memset(leg->mod_extra, 0, sizeof leg->mod_extra);
    }
}

void post_both(int32_t message_class, const char* text) {
    scratchpad_message_add(0, message_class, text);
    scratchpad_message_add(1, message_class, text);
}

bool on_ground() { return g_tok_on_ground.value.n != 0.0; }

// Finds an offset that loses its start fix through the modification. Both slots must hold a
// nonzero offset and a start name, otherwise there is nothing to compare. It reads the old active
// list, so it has to run before EXEC overwrites that list.
void offset_check(int32_t active, int32_t mod, int32_t sa, int32_t sm) {
    if (g_route_offset[sa] == 0.0 || g_route_offset[sm] == 0.0 || !g_offset_start[sa][0] || !g_offset_start[sm][0])
        return;
    // The message is due only when the start fix is still in the active list but gone from the MOD
    // list. A fix that was already missing from the active list gives no new message.
    if (!list_has_name(active, g_offset_start[sa]) || list_has_name(mod, g_offset_start[sm])) return;
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_page_group[cdu] == kCduGroupInitRef && g_cdu_subpage[cdu][kCduGroupInitRef] == kSubpageLateralOffset)
            scratchpad_message_add(cdu, 2, "OFFSET DELETED");
}

// Disarms the cutback when EXEC on the ground changes the transition of the route's first
// procedure kind. It compares pair elements 0 and 1, so it must run before copy_selections makes
// them equal.
void cutback_check(int32_t route) {
    const ProcedureLeg* active = g_selected_procedures[(route - 1) * kRouteKinds][0];
    const ProcedureLeg* mod = g_selected_procedures[(route - 1) * kRouteKinds][1];
    // Both states need a selected procedure, because the strcmp below dereferences both. The shown
    // flag limits the message to one posting for as long as it stays set.
    if (!on_ground() || !g_cutback_armed || !active || !mod || g_cutback_msg_shown) return;
    if (std::strcmp(active->transition, mod->transition) == 0) return;
    g_cutback_armed = 0;
    post_both(0, "CUTBACK DISARMED");
    g_cutback_msg_shown = 1;
}

// The route's procedure choices and runway-only arrival values, and the route-less pairs, from one state to
// the other (0 active, 1 MOD).
void copy_selections(int32_t route, int32_t from, int32_t to) {
    int32_t r = route - 1;
    for (int32_t k = 0; k < kRouteKinds; ++k)
        g_selected_procedures[r * kRouteKinds + k][to] = g_selected_procedures[r * kRouteKinds + k][from];
    for (int32_t end = 0; end < 2; ++end) {
        g_vfr_runway_index[r][end][to] = g_vfr_runway_index[r][end][from];
        g_vfr_rwy_ext[r][end][to] = g_vfr_rwy_ext[r][end][from];
        g_vfr_fpa[r][end][to] = g_vfr_fpa[r][end][from];
    }
    g_approach_gs[to] = g_approach_gs[from];
    g_hold_exit_armed[to] = g_hold_exit_armed[from];
}

// Puts the MOD side back to "nothing chosen": null procedures, runway index -1, since 0 would be a
// real index, and -1.0 for the two runway values. The last two pairs are not held per route, so
// ending a MOD on either route resets them.
void reset_mod_selections(int32_t route) {
    int32_t r = route - 1;
    for (int32_t k = 0; k < kRouteKinds; ++k) g_selected_procedures[r * kRouteKinds + k][1] = nullptr;
    for (int32_t end = 0; end < 2; ++end) {
        g_vfr_runway_index[r][end][1] = -1;
        g_vfr_rwy_ext[r][end][1] = -1.0;
        g_vfr_fpa[r][end][1] = -1.0;
    }
    g_approach_gs[1] = 1;
    g_hold_exit_armed[1] = 0;
}

// The walk that carries a cruise wind down the cruise legs; a leg with its own entered wind passes it on.
void carry_cruise_wind(FlightPlanLeg* leg, int32_t dir, int32_t speed) {
    for (; leg; leg = leg->next) {
        if (leg->flt_phase != LegPhase::kCruise) continue;
        // Example: starting with 270/50 over cruise legs A, B and C, where B was entered by hand
        // as 290/80, A is written 270/50, B keeps its 290/80, and C is written 290/80. Legs of
        // other phases are skipped without losing the carried wind. Only the first weather entry
        // of a leg takes part.
        LegWeather& w = leg->weather[0];
        if (w.manual) {
            dir = w.wind_dir;
            speed = w.wind_speed;
        } else {
            w.wind_dir = static_cast<int16_t>(dir);
            w.wind_speed = static_cast<int16_t>(speed);
        }
    }
}

// EXEC steps that groups 1 to 3 share, before their copies.
void common_exec_steps() {
    // This compares the MOD cruise altitude with the active one, so it works only while the caller
    // has not copied them yet. The value is passed on only with both on-ground flags set and the
    // option on; zero and the negative unset values are held back.
    if (g_cruise_alt_mod != g_cruise_alt && g_cruise_alt_mod > 0 && g_on_ground[0] && g_on_ground[1] &&
        g_options.AutoFlightLandingAltitude) {
        flt_alt_cruise_set(g_cruise_alt_mod);
    }
    // A requested return to cruise acts only from a phase after Cruise, and it also withdraws any
    // descend-now state, which would contradict the new phase. The callers clear g_phase_to_cruise
    // afterwards in both modes, so a request lasts for one EXEC or ERASE.
    if (g_phase_to_cruise && g_flight_phase > FlightPhase::Cruise) {
        flight_phase_set(FlightPhase::Cruise);
        g_descend_now_request = 0;
        vnav_descend_now_end();
    }
}

// Drops the active RTA target. An empty first character is enough to unset a fix name, so the rest
// of the buffer may keep old text.
void rta_names_clear() {
    g_rta_fix[0][0] = g_rta_fix2[0][0] = '\0';
    g_rta_time[0] = 0;
    g_rta_kind[0] = -1;
}

void rta_to_mod() {
    std::memcpy(g_rta_fix[1], g_rta_fix[0], sizeof g_rta_fix[0]);
    std::memcpy(g_rta_fix2[1], g_rta_fix2[0], sizeof g_rta_fix2[0]);
    g_rta_time[1] = g_rta_time[0];
    g_rta_kind[1] = g_rta_kind[0];
}

void rta_to_active() {
    std::memcpy(g_rta_fix[0], g_rta_fix[1], sizeof g_rta_fix[0]);
    std::memcpy(g_rta_fix2[0], g_rta_fix2[1], sizeof g_rta_fix2[0]);
    g_rta_time[0] = g_rta_time[1];
    g_rta_kind[0] = g_rta_kind[1];
}

void rta_reset_mod() {
    g_rta_fix[1][0] = g_rta_fix2[1][0] = '\0';
    g_rta_time[1] = g_rta_kind[1] = -1;
}

void forecast_marks_clear(DesForecast& f) { f.altitude_modified = f.wind_dir_modified = f.wind_speed_modified = 0; }

// Taking a reference to an array of exactly two elements makes the compiler reject pointers and
// arrays of another size, so only true active/MOD pairs can be passed.
template <typename T>
void to_mod(T (&pair)[2]) {
    pair[1] = pair[0];
}
template <typename T>
void to_active(T (&pair)[2]) {
    pair[0] = pair[1];
}

}  // namespace

void route_slot_ends_copy(int32_t to, int32_t from) {
    // Equal slots must return here, because memcpy on overlapping memory is undefined. An index
    // out of range leaves both slots untouched.
    if (to < 0 || to >= kRouteSlots || from < 0 || from >= kRouteSlots || to == from) return;
    std::memcpy(g_origin_runways[to], g_origin_runways[from], sizeof g_origin_runways[to]);
    std::memcpy(g_dest_runways[to], g_dest_runways[from], sizeof g_dest_runways[to]);
    std::memcpy(g_origin_idents[to], g_origin_idents[from], sizeof g_origin_idents[to]);
    std::memcpy(g_dest_idents[to], g_dest_idents[from], sizeof g_dest_idents[to]);
    std::memcpy(g_dep_runway[to], g_dep_runway[from], sizeof g_dep_runway[to]);
    g_origin_runway_data[to] = g_origin_runway_data[from];
    g_dest_runway_data[to] = g_dest_runway_data[from];
}

void route_propagate_cruise_wind(int32_t list) {
    if (list < 0 || list >= kRouteLists) return;
    // The walk starts from the active performance wind, not from its MOD copy, so mod_end_group1
    // calls this after its own copies.
    carry_cruise_wind(g_route_heads[list], g_perf_cruise_wind_dir, g_perf_cruise_wind_speed);
}

// Unlike the group begins, this does not test the pending flag: a second call overwrites the MOD
// slot and choices with the active ones again. A cdu other than 0 or 1 starts the MOD without
// lighting an EXEC light.
void route_mod_begin(int32_t cdu, int32_t route) {
    if (!route_number_valid(route)) return;
    int32_t active = route_list_of(route, 0), mod = route_list_of(route, 1);
    int32_t sa = route_slot_of(active), sm = route_slot_of(mod);
    leg_list_copy(mod, active);
    route_mod_pending(route) = 1;
    if (cdu >= 0 && cdu <= 1) g_cdu_exec_lit[cdu] = 1;
    route_slot_ends_copy(sm, sa);
    copy_selections(route, 0, 1);
    g_route_offset[sm] = g_route_offset[sa];
    std::memcpy(g_offset_start[sm], g_offset_start[sa], sizeof g_offset_start[sa]);
    std::memcpy(g_offset_end[sm], g_offset_end[sa], sizeof g_offset_end[sa]);
}

// Works in pairs of steps: copy a MOD item to active when executing, then reset the MOD item in
// both modes. Swapping a pair would copy the reset values into the active route. The pending flag
// is not tested, so for EXEC the caller must have filled the MOD side first.
void route_execute_mod(int32_t route, int32_t mode) {
    if (!route_number_valid(route)) return;
    bool exec = mode == 1;
    int32_t active = route_list_of(route, 0), mod = route_list_of(route, 1);
    int32_t sa = route_slot_of(active), sm = route_slot_of(mod);
    if (exec) {
        ++g_route_exec_count;
        // Needs both leg lists as they were before the EXEC, hence its place ahead of the list
        // copy.
        offset_check(active, mod, sa, sm);
        leg_list_copy(active, mod);
        clear_mod_marks(g_route_heads[active]);
    }
    leg_list_free(mod);
    route_mod_pending(route) = 0;
    for (int32_t i = 0; i < kRouteRunwayListSize; ++i) {
        if (exec) {
            g_origin_runways[sa][i] = g_origin_runways[sm][i];
            g_dest_runways[sa][i] = g_dest_runways[sm][i];
        }
        g_origin_runways[sm][i] = empty_runway();
        g_dest_runways[sm][i] = empty_runway();
    }
    if (exec) {
        // A new origin or destination restarts the destination weather timer. The test has to come
        // before the copies below, after which the idents would always match.
        if (std::strcmp(g_origin_idents[sm], g_origin_idents[sa]) != 0 ||
            std::strcmp(g_dest_idents[sm], g_dest_idents[sa]) != 0)
            g_dest_weather_timer = 0;
        std::memcpy(g_origin_idents[sa], g_origin_idents[sm], sizeof g_origin_idents[sa]);
        std::memcpy(g_dep_runway[sa], g_dep_runway[sm], sizeof g_dep_runway[sa]);
        std::memcpy(g_dest_idents[sa], g_dest_idents[sm], sizeof g_dest_idents[sa]);
    }
    g_origin_idents[sm][0] = g_dep_runway[sm][0] = g_dest_idents[sm][0] = '\0';
    if (exec) {
        g_origin_runway_data[sa] = g_origin_runway_data[sm];
        g_dest_runway_data[sa] = g_dest_runway_data[sm];
    }
    reset_runway_data(g_origin_runway_data[sm]);
    reset_runway_data(g_dest_runway_data[sm]);
    if (exec) {
        // Must come before copy_selections, which replaces the active procedure it compares
        // against.
        cutback_check(route);
        copy_selections(route, 1, 0);
        g_route_offset[sa] = g_route_offset[sm];
        std::memcpy(g_offset_start[sa], g_offset_start[sm], sizeof g_offset_start[sa]);
        std::memcpy(g_offset_end[sa], g_offset_end[sm], sizeof g_offset_end[sa]);
        // Only an EXEC on route 1 gives this notice; route 2 and ERASE do not.
        if (route == 1) crz_alt_changed_message(-1);
    }
    reset_mod_selections(route);
    g_route_offset[sm] = 0.0;
    g_offset_start[sm][0] = g_offset_end[sm][0] = '\0';
    // From here on the steps run for ERASE as well: the RTA check timer restarts at 90, and the
    // requests and per-route flags tied to the edit are dropped.
    g_rta_check_timer = 90;
    g_from_refresh_request = g_from_ppos_request = 0;
    g_intercept_pending[route - 1] = 0;
    g_rte_copy_flag[route - 1] = 0;
}

void route_clear(int32_t route) {
    // Predictions are stopped ahead of the route number check, so even a call with an invalid
    // route cancels a running or requested prediction.
    g_pred_request = g_pred_in_progress = g_pred_hold_request = 0;
    g_pred_frame_counter = 0;
    g_pred_countdown = -1;
    if (!route_number_valid(route)) return;
    int32_t r = route - 1;
    for (int32_t state = 0; state < 2; ++state) {
        // Slots lie in pairs by route, active first: for route 2 they are 1 * 2 + 0 = 2 and 1 * 2
        // + 1 = 3.
        int32_t slot = r * 2 + state;
        for (int32_t i = 0; i < kRouteRunwayListSize; ++i) {
            g_origin_runways[slot][i] = empty_runway();
            g_dest_runways[slot][i] = empty_runway();
        }
        g_origin_idents[slot][0] = g_dep_runway[slot][0] = g_dest_idents[slot][0] = '\0';
        reset_runway_data(g_origin_runway_data[slot]);
        reset_runway_data(g_dest_runway_data[slot]);
    }
    for (int32_t end = 0; end < 2; ++end) {
        g_vfr_rwy_ext[r][end][1] = g_vfr_fpa[r][end][1] = -1.0;
        g_vfr_runway_index[r][end][0] = g_vfr_runway_index[r][end][1] = -1;
    }
    for (int32_t k = 0; k < kRouteKinds; ++k)
        g_selected_procedures[r * kRouteKinds + k][0] = g_selected_procedures[r * kRouteKinds + k][1] = nullptr;
    // This pair is not held per route, so clearing either route sets it back to 1 in both states.
    g_approach_gs[0] = g_approach_gs[1] = 1;
    leg_list_free(route_list_of(route, 0));
    leg_list_free(route_list_of(route, 1));
    route_mod_pending(route) = 0;
    // The route's selected procedure pointers were nulled above, before its procedure lists are
    // freed here.
    for (int32_t k = 0; k < kRouteKinds; ++k) procedure_list_free_kind(r * kRouteKinds + k);
    g_route_offset[r * 2] = g_route_offset[r * 2 + 1] = 0.0;
    if (g_active_route == route) prediction_markers_reset();
}

// ---- MOD group 1

void mod_begin_group1(int32_t cdu) {
    // While a MOD is pending a further call must do nothing, or it would replace the values
    // already edited with the active ones. The other group begins keep the same rule with their
    // own flags.
    if (g_mod_pending) return;
    g_mod_gross_weight = g_gross_weight;
    g_cruise_alt_mod = g_cruise_alt;
    g_mod_fuel = g_fmc_fuel;
    g_fuel_auto_mod = g_fuel_auto;
    g_fuel_aux_mod = g_fuel_aux;
    g_cost_index_mod = g_cost_index;
    g_perf_cruise_wind_dir_mod = g_perf_cruise_wind_dir;
    g_perf_cruise_wind_speed_mod = g_perf_cruise_wind_speed;
    g_mod_zfw = g_zfw;
    g_transition_altitude_mod = g_transition_altitude;
    g_isa_dev_mod = g_isa_dev;
    g_cruise_cg_mod = g_cruise_cg;
    g_cruise_cg_default_mod = g_cruise_cg_default;
    g_rta_tolerance_mod = g_rta_tolerance;
    g_rta_tolerance_mark_mod = g_rta_tolerance_mark;
    g_perf_limits_speeds_mod = g_perf_limits_speeds;
    g_fuel_reserves_mod = g_fuel_reserves;
    g_mod_tc_oat = g_tc_oat;
    g_mod_pending = 1;
    if (cdu >= 0 && cdu <= 1) g_cdu_exec_lit[cdu] = 1;
    // The value 2 marks a completed PERF INIT with a modification open. mod_end_group1 turns it
    // back to 1 on EXEC and ERASE alike, while a value of 0 passes through both functions
    // unchanged.
    if (g_perf_init_complete == 1) g_perf_init_complete = 2;
}

// The copies to active need both mode 1 and a pending MOD, so an EXEC with nothing pending only
// resets the MOD side. This keeps the unset values, such as a weight of -1.0, out of the active
// data.
int32_t mod_end_group1(int32_t mode) {
    if (mode == 1 && g_mod_pending) {
        common_exec_steps();
        g_gross_weight = g_mod_gross_weight;
        g_cruise_alt = g_cruise_alt_mod;
        g_fmc_fuel = g_mod_fuel;
        g_fuel_auto = g_fuel_auto_mod;
        g_fuel_aux = g_fuel_aux_mod;
        g_cost_index = g_cost_index_mod;
        g_perf_cruise_wind_dir = g_perf_cruise_wind_dir_mod;
        g_perf_cruise_wind_speed = g_perf_cruise_wind_speed_mod;
        g_zfw = g_mod_zfw;
        g_transition_altitude = g_transition_altitude_mod;
        g_isa_dev = g_isa_dev_mod;
        g_cruise_cg = g_cruise_cg_mod;
        g_cruise_cg_default = g_cruise_cg_default_mod;
        g_rta_tolerance = g_rta_tolerance_mod;
        g_rta_tolerance_mark = g_rta_tolerance_mark_mod;
        g_perf_limits_speeds = g_perf_limits_speeds_mod;
        g_fuel_reserves = g_fuel_reserves_mod;
        g_tc_oat = g_mod_tc_oat;
        for (int32_t route = 1; route <= 2; ++route) {
            // When the active route has a MOD open, the new wind goes into its MOD list and
            // reaches the active legs only through that route's own EXEC. Otherwise the active
            // list is written. With route 1 active and under modification, route 1 gets the wind
            // in its MOD list and route 2 in its active list.
            bool into_mod = g_active_route == route && route_mod_pending(route);
            route_propagate_cruise_wind(route_list_of(route, into_mod ? 1 : 0));
        }
    }
    g_mod_gross_weight = -1.0;
    g_mod_fuel = -1.0;
    g_fuel_auto_mod = 1;
    g_fuel_aux_mod = 0.0;
    g_cost_index_mod = -1;
    g_perf_cruise_wind_dir_mod = g_perf_cruise_wind_speed_mod = -1;
    g_mod_zfw = -1.0;
    g_isa_dev_mod = -1000.0;
    g_rta_tolerance_mod = 30;
    g_rta_tolerance_mark_mod = 1;
    for (int32_t i = 0; i < 3; ++i) {
        g_perf_limits_speeds_mod.min_cas[i] = 100.0;
        g_perf_limits_speeds_mod.min_mach[i] = 0.4;
        g_perf_limits_speeds_mod.max_cas[i] = 340.0;
        g_perf_limits_speeds_mod.max_mach[i] = 0.82;
        g_perf_limits_speeds_mod.min_cas_mark[i] = g_perf_limits_speeds_mod.min_mach_mark[i] = 1;
        g_perf_limits_speeds_mod.max_cas_mark[i] = g_perf_limits_speeds_mod.max_mach_mark[i] = 1;
    }
    g_fuel_reserves_mod = -1.0;
    g_mod_tc_oat = -1000.0;
    g_phase_to_cruise = 0;
    g_mod_pending = 0;
    if (g_perf_init_complete == 2) g_perf_init_complete = 1;
    return g_perf_init_complete;
}

// ---- MOD group 2

void mod_begin_group2(int32_t cdu) {
    if (g_mod_group2_pending) return;
    g_cruise_alt_mod = g_cruise_alt;
    to_mod(g_clb_speed_mode);
    to_mod(g_clb_sel_speed);
    to_mod(g_clb_sel_mach);
    to_mod(g_clb_restr_speed);
    to_mod(g_clb_restr_alt);
    to_mod(g_clb_eo_speed);
    to_mod(g_clb_eo_mach);
    rta_to_mod();
    g_mod_group2_pending = 1;
    if (cdu >= 0 && cdu <= 1) g_cdu_exec_lit[cdu] = 1;
}

// The common steps come first because they compare g_cruise_alt_mod with g_cruise_alt, which the
// next line makes equal.
void mod_end_group2(int32_t mode) {
    if (mode == 1 && g_mod_group2_pending) {
        common_exec_steps();
        g_cruise_alt = g_cruise_alt_mod;
        to_active(g_clb_speed_mode);
        to_active(g_clb_sel_speed);
        to_active(g_clb_sel_mach);
        to_active(g_clb_restr_speed);
        to_active(g_clb_restr_alt);
        to_active(g_clb_eo_speed);
        to_active(g_clb_eo_mach);
        rta_to_active();
        // An RTA target is kept only if the climb mode just executed flies to it; any other mode
        // clears the active target, including the one copied in the line above.
        if (g_clb_speed_mode[0] == SpeedMode::ClimbRta)
            g_rta_check_timer = 90;
        else
            rta_names_clear();
    }
    g_clb_speed_mode[1] = SpeedMode::None;
    g_clb_sel_speed[1] = g_clb_restr_speed[1] = g_clb_restr_alt[1] = g_clb_eo_speed[1] = -1;
    g_clb_sel_mach[1] = g_clb_eo_mach[1] = -1.0;
    rta_reset_mod();
    g_phase_to_cruise = 0;
    g_mod_group2_pending = 0;
    // Tests the active mode, so it gives the right answer after an EXEC as well as after an ERASE:
    // the engine-out side survives only while the active climb mode is an engine-out mode.
    if (!speed_mode_engine_out(g_clb_speed_mode[0])) g_eng_out_side = 0;
}

// ---- MOD group 3

void mod_begin_group3(int32_t cdu) {
    if (g_mod_group3_pending) return;
    g_cruise_alt_mod = g_cruise_alt;
    to_mod(g_crz_step_state);
    to_mod(g_crz_speed_mode);
    to_mod(g_crz_clb_speed_mode);
    to_mod(g_crz_des_speed_mode);
    to_mod(g_crz_sel_speed);
    to_mod(g_crz_sel_mach);
    to_mod(g_crz_eo_speed);
    to_mod(g_crz_eo_mach);
    to_mod(g_step_altitude);
    to_mod(g_clb_restr_speed);
    to_mod(g_clb_restr_alt);
    to_mod(g_speed_restriction);
    to_mod(g_speed_restriction_alt);
    rta_to_mod();
    std::memcpy(g_crz_wind_entries[1], g_crz_wind_entries[0], sizeof g_crz_wind_entries[0]);
    g_mod_group3_pending = 1;
    if (cdu >= 0 && cdu <= 1) g_cdu_exec_lit[cdu] = 1;
}

// Besides moving the cruise values, EXEC carries the new cruise speed into the descent. It writes
// the active descent values directly; a pending group 4 keeps its own copies and would put them
// over these on its EXEC.
void mod_end_group3(int32_t mode) {
    if (mode == 1 && g_mod_group3_pending) {
        // Saved for the switch, which needs to know the mode being left. The whole switch runs
        // before to_active overwrites index 0.
        const SpeedMode old_mode = g_crz_speed_mode[0];
        switch (g_crz_speed_mode[1]) {
        case SpeedMode::SelectedCas:
            g_des_sel_speed[0] = g_crz_sel_speed[1];
            g_des_speed_mode[0] = SpeedMode::SelectedCas;
            break;
        case SpeedMode::SelectedMach:
            g_des_sel_mach[0] = g_crz_sel_mach[1];
            g_des_speed_mode[0] = SpeedMode::SelectedMach;
            break;
        case SpeedMode::EngineOutCas:
            // The descent takes over an engine-out speed as an ordinary selected speed: an
            // engine-out CAS of 240 gives a descent in SelectedCas at 240.
            g_des_sel_speed[0] = g_crz_eo_speed[1];
            g_des_speed_mode[0] = SpeedMode::SelectedCas;
            break;
        case SpeedMode::EngineOutMach:
            g_des_sel_mach[0] = g_crz_eo_mach[1];
            g_des_speed_mode[0] = SpeedMode::SelectedMach;
            break;
        case SpeedMode::Econ:
        case SpeedMode::CruiseLrc:
        case SpeedMode::CruiseRta:
        case SpeedMode::EngineOut:
            // Leaving a fixed speed also ends the descent speed derived from it, so the descent
            // returns to Econ. If the old mode was not a fixed speed, the descent mode stays as it
            // is.
            if (old_mode == SpeedMode::SelectedCas || old_mode == SpeedMode::SelectedMach ||
                old_mode == SpeedMode::EngineOutCas || old_mode == SpeedMode::EngineOutMach)
                g_des_speed_mode[0] = SpeedMode::Econ;
            break;
        default: break;
        }
        common_exec_steps();
        // The start altitude is taken only when the step state changes to Climb or Descent. A
        // later EXEC during the same step finds both states equal and leaves the first altitude in
        // place.
        const CruiseStep new_step = g_crz_step_state[1];
        if (new_step != g_crz_step_state[0] && (new_step == CruiseStep::Climb || new_step == CruiseStep::Descent))
            g_crz_step_start_alt = static_cast<int32_t>(g_indicated_altitude[0].value);
        // Recorded before the copies, which remove the difference. The markers themselves are
        // cleared after the copies, when the new altitudes are active.
        bool changed = g_cruise_alt_mod != g_cruise_alt || g_step_altitude[1] != g_step_altitude[0];
        g_cruise_alt = g_cruise_alt_mod;
        to_active(g_crz_step_state);
        to_active(g_crz_speed_mode);
        to_active(g_crz_clb_speed_mode);
        to_active(g_crz_des_speed_mode);
        to_active(g_crz_sel_speed);
        to_active(g_crz_sel_mach);
        to_active(g_crz_eo_speed);
        to_active(g_crz_eo_mach);
        to_active(g_step_altitude);
        to_active(g_clb_restr_speed);
        to_active(g_clb_restr_alt);
        to_active(g_speed_restriction);
        to_active(g_speed_restriction_alt);
        rta_to_active();
        std::memcpy(g_crz_wind_entries[0], g_crz_wind_entries[1], sizeof g_crz_wind_entries[0]);
        if (changed) step_markers_clear();
        const CruiseStep step = g_crz_step_state[0];
        // Each step state has its own speed mode, and only the one belonging to the current state
        // decides whether the RTA target stays. States outside Level to Descent keep it too, so
        // this test depends on the order of the CruiseStep values.
        bool rta = (step == CruiseStep::Level && g_crz_speed_mode[0] == SpeedMode::CruiseRta) ||
                   (step == CruiseStep::Climb && g_crz_clb_speed_mode[0] == SpeedMode::ClimbRta) ||
                   (step == CruiseStep::Descent && g_crz_des_speed_mode[0] == SpeedMode::DescentRta) ||
                   step < CruiseStep::Level || step > CruiseStep::Descent;
        if (rta)
            g_rta_check_timer = 90;
        else
            rta_names_clear();
    }
    g_crz_sel_mach[1] = g_crz_eo_mach[1] = -1.0;
    g_crz_step_state[1] = CruiseStep::None;
    g_crz_speed_mode[1] = g_crz_clb_speed_mode[1] = g_crz_des_speed_mode[1] = SpeedMode::None;
    g_crz_sel_speed[1] = g_crz_eo_speed[1] = -1;
    g_step_altitude[1] = -1000;
    g_clb_restr_speed[1] = g_clb_restr_alt[1] = g_speed_restriction[1] = g_speed_restriction_alt[1] = -1;
    rta_reset_mod();
    for (int32_t& w : g_crz_wind_entries[1]) w = -1;
    g_phase_to_cruise = 0;
    g_mod_group3_pending = 0;
    if (!speed_mode_engine_out(g_crz_speed_mode[0])) g_eng_out_side = 0;
}

// ---- MOD group 4

void mod_begin_group4(int32_t cdu) {
    // This group holds no cruise altitude, so neither its begin nor its end touches
    // g_cruise_alt_mod, and its EXEC runs without common_exec_steps.
    if (g_mod_group4_pending) return;
    to_mod(g_des_speed_mode);
    to_mod(g_des_sel_speed);
    to_mod(g_des_sel_mach);
    to_mod(g_speed_restriction);
    to_mod(g_speed_restriction_alt);
    rta_to_mod();
    for (int32_t i = 0; i < 3; ++i) {
        g_des_forecasts_mod[i] = g_des_forecasts[i];
        // Marks start empty in the MOD copy, so those set later stand for edits made since this
        // begin. EXEC clears them again in the active forecasts.
        forecast_marks_clear(g_des_forecasts_mod[i]);
    }
    for (auto& tai : g_tai_alt) tai[1] = tai[0];
    g_descent_isa_dev_mod = g_descent_isa_dev;
    to_mod(g_des_now_pending);
    g_mod_group4_pending = 1;
    if (cdu >= 0 && cdu <= 1) g_cdu_exec_lit[cdu] = 1;
}

void mod_end_group4(int32_t mode) {
    if (mode == 1 && g_mod_group4_pending) {
        to_active(g_des_speed_mode);
        to_active(g_des_sel_speed);
        to_active(g_des_sel_mach);
        to_active(g_speed_restriction);
        to_active(g_speed_restriction_alt);
        rta_to_active();
        for (int32_t i = 0; i < 3; ++i) {
            g_des_forecasts[i] = g_des_forecasts_mod[i];
            forecast_marks_clear(g_des_forecasts[i]);
        }
        for (auto& tai : g_tai_alt) tai[0] = tai[1];
        g_descent_isa_dev = g_descent_isa_dev_mod;
        to_active(g_des_now_pending);
        // Here the descent mode decides, as the climb mode does in group 2: without DescentRta the
        // active RTA target is cleared, even if the descent edit did not touch it.
        if (g_des_speed_mode[0] == SpeedMode::DescentRta)
            g_rta_check_timer = 90;
        else
            rta_names_clear();
    }
    g_des_speed_mode[1] = SpeedMode::None;
    g_des_sel_mach[1] = -1.0;
    g_des_sel_speed[1] = g_speed_restriction[1] = g_speed_restriction_alt[1] = -1;
    rta_reset_mod();
    for (DesForecast& f : g_des_forecasts_mod) f = {-1000, -1, -1, 0, 0, 0};
    for (auto& tai : g_tai_alt) tai[1] = -1000;
    // Zero is a valid temperature deviation, so -1000.0 stands for unset, as it does for the
    // anti-ice altitudes above.
    g_descent_isa_dev_mod = -1000.0;
    g_des_now_pending[1] = 0;
    g_mod_group4_pending = 0;
}

LOAD_VALUES(g_route_exec_count)
