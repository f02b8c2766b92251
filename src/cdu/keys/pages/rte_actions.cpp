// ORIGIN starts the shown route afresh; DEST and RUNWAY change an active route only through its modification,
// which a refused entry never leaves behind. The airports' transition altitude and level come from the
// supplement files.
#include "cdu/keys/pages/rte_actions.h"
#include "cdu/keys/cdu_selections.h"

#include <cstring>

#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/pages/airport_supp.h"
#include "cdu/keys/pages/page_action_common.h"
#include "cdu/pages/page_entries.h"
#include "fmc/core/fmc_phase.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/route/airport_runways.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_copy.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/rte_airport_entries.h"
#include "fmc/route/rte_edits.h"
#include "fmc/core/takeoff_entries.h"
#include "fmc/route/exec_entries.h"
#include "fmc/route/route_key_entries.h"
#include "cdu/co_route.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"
#include "state/state_files.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/irs_model.h"

namespace {

constexpr size_t kIdentMost = 4;
constexpr size_t kCoRouteMost = 12;
constexpr size_t kFlightNumberMost = 10;
constexpr size_t kViaMost = 6;
constexpr int32_t kSubPerfInit = 5, kSubTakeoff = 7, kSubOffset = 9;

// A snapshot taken before an edit. The fields do not follow later changes, which lets row_edit
// compare the state before and after its attempt.
struct Shown {
    int32_t route;     // 1 or 2
    bool active;
    bool pending;
    int32_t own_slot;  // the route itself
    int32_t slot;      // what the pages show: the MOD slot of an active route with its modification
};


Shown shown(uint32_t cdu) {
    Shown s;
    s.route = g_rte_shows_rte1[cdu] ? 1 : 2;
    s.active = g_active_route == s.route;
    s.pending = route_mod_pending(s.route);
    s.own_slot = (s.route - 1) * 2;
    // For route 2, own_slot is 2, and slot becomes 3 once that route is active with a modification
    // pending. An inactive route is shown from its own slot.
    s.slot = s.own_slot + (s.active && s.pending ? 1 : 0);
    return s;
}

// The slot a DEST or RUNWAY entry edits: an active route's modification, begun when there is none.
int32_t editing_slot(uint32_t cdu, const Shown& s) {
    // An inactive route is edited in place. For an active one this call can open a modification as
    // a side effect, so callers finish their checks before they make it.
    if (!s.active) return s.own_slot;
    if (!route_mod_pending(s.route)) route_mod_begin(static_cast<int32_t>(cdu), s.route);
    return s.own_slot + 1;
}

// A single flight-level rule: the files' altitudes replace it only for the route that is flown, or while
// none is.
bool transition_values_follow(int32_t route) { return g_active_route == 0 || g_active_route == route; }

// "NOT IN DATA BASE" for a four-character ident, else "INVALID ENTRY".
const AirportRecord* airport_entry(uint32_t cdu) {
    const char* entry = pad_of(cdu);
    size_t n = std::strlen(entry);
    // The checks run before the lookup, and each failure has already raised its message when null
    // is returned, so callers just leave.
    if (n > kIdentMost || !letters_and_digits(entry)) {
        invalid_entry(cdu);
        return nullptr;
    }
    const AirportRecord* a = airport_find(entry);
    if (!a) entry_error(cdu, n == kIdentMost ? "NOT IN DATA BASE" : "INVALID ENTRY");
    return a;
}

void origin(uint32_t cdu) {
    const Shown s = shown(cdu);
    if (pad_is_delete(cdu)) {
        // DELETE clears the whole shown route, not the origin alone. If that route was active, the
        // flight phase and elapsed times are reset as well and no route stays active.
        route_clear(s.route);
        if (s.active) {
            flight_phase_set(FlightPhase::Preflight);
            elapsed_times_reset();
            route_active_clear();
        }
        g_co_route_name[s.route - 1][0] = '\0';
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) {
        if (g_origin_idents[s.slot][0]) pad_copy(cdu, g_origin_idents[s.slot]);
        return;
    }
    // Looked up before anything is cleared, so a mistyped ident costs neither the route nor the
    // flight in progress.
    const AirportRecord* a = airport_entry(cdu);
    if (!a) return;
    // A new origin on the flown route ends that flight; the other route's flight keeps its times.
    if (s.active) {
        route_active_clear();
        flight_phase_set(FlightPhase::Preflight);
        elapsed_times_reset();
    }
    route_clear(s.route);
    // The route is no longer active here, so the origin goes into its own slot and not into a
    // modification.
    fmc_enter_origin(s.own_slot, pad_of(cdu), *a);
    g_co_route_name[s.route - 1][0] = '\0';
    pad_clear(cdu);
    // The supplement lookup uses the stored ident, because the pad has been cleared by now.
    if (transition_values_follow(s.route)) supp_apply_transition_altitude(g_origin_idents[s.own_slot]);
}

void destination(uint32_t cdu) {
    const Shown s = shown(cdu);
    if (pad_is_delete(cdu)) {
        // Deleting the destination of an active route also goes through its modification, which is
        // begun here if none is pending.
        fmc_clear_destination(editing_slot(cdu, s));
        pad_clear(cdu);
        return;
    }
    if (pad_empty(cdu)) {
        if (g_dest_idents[s.slot][0]) pad_copy(cdu, g_dest_idents[s.slot]);
        return;
    }
    const AirportRecord* a = airport_entry(cdu);
    if (!a) return;
    // Taken after the airport has been found, so a refused ident opens no modification. The slot
    // may differ from s.slot when this call begins one, so the steps below use the new value.
    const int32_t slot = editing_slot(cdu, s);
    fmc_enter_destination(slot, pad_of(cdu), *a);
    pad_clear(cdu);
    if (transition_values_follow(s.route)) supp_apply_transition_level(g_dest_idents[slot]);
}

// 1 to 12 letters or digits: the name becomes part of a file path.
bool co_route_name_ok(const char* name) {
    size_t n = std::strlen(name);
    return n >= 1 && n <= kCoRouteMost && letters_and_digits(name);
}

void co_route(uint32_t cdu) {
    if (pad_empty(cdu)) return;
    const Shown s = shown(cdu);
    const char* entry = pad_of(cdu);
    // Must come before the load: limiting the name to letters and digits keeps separators and dots
    // out of the path built from it.
    if (!co_route_name_ok(entry)) return invalid_entry(cdu);
    if (g_tok_on_ground.value.n == 0.0 && (g_on_ground[0] || g_on_ground[1] || s.active)) return invalid_entry(cdu);
    // The route is deactivated and the phase reset after a successful load; a name that is not
    // found leaves the active flag, phase and stored name as they were.
    if (!load_state_file(entry, s.route)) return entry_error(cdu, "NOT IN DATA BASE");
    if (s.active) route_active_clear();
    flight_phase_set(FlightPhase::Preflight);
    std::snprintf(g_co_route_name[s.route - 1], sizeof g_co_route_name[s.route - 1], "%s", entry);
    crz_alt_changed_message(static_cast<int32_t>(cdu));
    pad_clear(cdu);
}

// The number belongs to the route the CDU shows, so each route keeps its own. Length is the one
// thing tested; any characters are accepted.
void flight_number(uint32_t cdu) {
    char* number = g_flt_no[shown(cdu).route - 1];
    if (pad_is_delete(cdu)) {
        number[0] = '\0';
    } else {
        if (std::strlen(pad_of(cdu)) > kFlightNumberMost) return invalid_entry(cdu);
        std::snprintf(number, sizeof g_flt_no[0], "%s", pad_of(cdu));
    }
    pad_clear(cdu);
}

// Two digits up to 36 and an optional C, L, R or T, with or without "RW"; the designator without it.
bool runway_entry(const char* entry, char (&designator)[5]) {
    // Skipping the prefix makes "RW16C" and "16C" the same entry, and the stored designator is
    // "16C" for both.
    if (entry[0] == 'R' && entry[1] == 'W') entry += 2;
    size_t n = std::strlen(entry);
    // Both digits are required, so runway 9 has to be entered as "09". The upper length limit also
    // means the designator fits its five-character buffer.
    if (n < 2 || n > 3 || entry[0] < '0' || entry[0] > '9' || entry[1] < '0' || entry[1] > '9') return false;
    if ((entry[0] - '0') * 10 + (entry[1] - '0') > 36) return false;
    if (n == 3 && !std::strchr("CLRT", entry[2])) return false;
    std::snprintf(designator, sizeof designator, "%s", entry);
    return true;
}

// Both fields must match, since the same designator exists at many airports.
bool runway_in_database(const char* airport, const char* designator) {
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (std::strcmp(g_runways[i].airport_ident, airport) == 0 && std::strcmp(g_runways[i].designator, designator) == 0)
            return true;
    return false;
}

void runway(uint32_t cdu) {
    const Shown s = shown(cdu);
    if (pad_is_delete(cdu)) return entry_error(cdu, "INVALID DELETE");
    if (pad_empty(cdu)) {
        if (!g_dep_runway[s.slot][0]) return;
        char text[8];
        std::snprintf(text, sizeof text, "RW%s", static_cast<const char*>(g_dep_runway[s.slot]));
        pad_copy(cdu, text);
        return;
    }
    char designator[5];
    if (!runway_entry(pad_of(cdu), designator)) return invalid_entry(cdu);
    // Checked against the origin of the shown slot, so a pending modification's origin counts, not
    // the one being flown.
    if (!runway_in_database(g_origin_idents[s.slot], designator)) return entry_error(cdu, "NOT IN DATA BASE");
    // The takeoff speeds are shared, so a runway on the inactive route leaves them alone while the
    // other route is active. The reset waits until the runway has been accepted.
    if (s.active || g_active_route == 0) takeoff_speeds_reset(static_cast<int32_t>(cdu));
    const int32_t slot = editing_slot(cdu, s);
    fmc_enter_departure_runway(slot, designator, g_tok_on_ground.value.n != 0.0);
    pad_clear(cdu);
}

void row_edit(uint32_t cdu, int32_t key) {
    const Shown s = shown(cdu);
    const bool left = key <= kLsk5L;
    // Both columns map to rows 0 to 4. Keys 6L and 6R do not reach this point, because
    // rte_line_select handles them first.
    const int32_t row = left ? key - kLsk1L : key - kLsk1R;
    int32_t result;
    if (left) {
        // Left entries are limited to six characters before the edit is tried, so this refusal
        // cannot have opened a modification.
        if (std::strlen(pad_of(cdu)) > kViaMost) return invalid_entry(cdu);
        result = rte_lsk_left(static_cast<int32_t>(cdu), row);
    } else {
        if (pad_is_delete(cdu)) return entry_error(cdu, "INVALID DELETE");
        result = rte_lsk_right(static_cast<int32_t>(cdu), row);
    }
    // Success returns at once and keeps the modification. The other results go on to the check at
    // the end, which discards one opened by this attempt but spares one that was pending
    // beforehand.
    switch (result) {
    case kRteDone: pad_clear(cdu); return;
    case kRteInvalidEntry: invalid_entry(cdu); break;
    case kRteNotInDatabase: entry_error(cdu, "NOT IN DATA BASE"); break;
    case kRteInvalidDelete: entry_error(cdu, "INVALID DELETE"); break;
    default: break;
    }
    // Whatever modification the attempt opened goes again.
    if (!s.pending && route_mod_pending(s.route)) route_execute_mod(s.route, 0);
}

void route_switch_or_erase(uint32_t cdu, int32_t subpage) {
    // The prompt drawn in row 12 decides between switching routes and erasing; with neither there,
    // the key does nothing.
    if (row_begins(cdu, 12, "<RTE ")) {
        g_rte_shows_rte1[cdu] = g_rte_shows_rte1[cdu] ? 0 : 1;
        if (subpage == 1) {
            // The other route may have fewer pages, so the count is renewed before the page number
            // is compared with it. A page beyond the end goes to 2; with a count of 3, page 5
            // becomes 2.
            rte_page_count(static_cast<int32_t>(cdu));
            if (g_rte_page_count[cdu] < g_rte_page[cdu]) g_rte_page[cdu] = 2;
        }
    } else if (row_begins(cdu, 12, "<ER")) {
        // The 0 discards the modification, as in row_edit.
        route_execute_mod(shown(cdu).route, 0);
    }
}

void show_init_ref(uint32_t cdu, int32_t subpage) {
    g_cdu_page_group[cdu] = kCduGroupInitRef;
    g_cdu_subpage[cdu][kCduGroupInitRef] = subpage;
}

void right_prompt(uint32_t cdu) {
    if (!row_ends(cdu, 12, ">")) return;
    // Prompts are told apart by their last three characters. The endings differ, so the order of
    // the tests does not matter, but rewording a prompt on the page would disconnect its key.
    if (row_ends(cdu, 12, "TE>")) {
        const Shown s = shown(cdu);
        fmc_route_activate(s.route);
        // Activation is marked per route and once overall, and the EXEC light is lit for the CDU
        // that asked.
        g_rte_activate_pending[s.route - 1] = 1;
        g_activate_exec_pending = 1;
        fmc_exec_light_on(static_cast<int32_t>(cdu));
        predictions_request();
        route_markers_clear();
    } else if (row_ends(cdu, 12, "FF>")) {
        show_init_ref(cdu, kSubTakeoff);
    } else if (row_ends(cdu, 12, "IT>")) {
        show_init_ref(cdu, kSubPerfInit);
    } else if (row_ends(cdu, 12, "ET>")) {
        show_init_ref(cdu, kSubOffset);
    }
}

void page_one(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L: origin(cdu); break;
    case kLsk2L: co_route(cdu); break;
    case kLsk3L: runway(cdu); break;
    case kLsk1R: destination(cdu); break;
    case kLsk2R: flight_number(cdu); break;
    case kLsk5R:
        // The copy runs only while its prompt is drawn in row 10, so the key is dead on a page
        // without it.
        if (row_ends(cdu, 10, "PY>")) {
            route_activate_copy(shown(cdu).route == 1 ? 1 : 2);
            g_rte_copy_done[cdu] = 1;
        }
        break;
    default: break;
    }
}

}  // namespace

void rte_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    const int32_t subpage = g_cdu_subpage[cdu][kCduGroupRte];
    // The two bottom keys act the same on every sub-page, so they are taken out before the
    // sub-page is looked at. On sub-pages other than 0 and 1 the remaining keys do nothing.
    if (key == kLsk6L) return route_switch_or_erase(cdu, subpage);
    if (key == kLsk6R) return right_prompt(cdu);
    if (subpage == 0) page_one(cdu, key);
    else if (subpage == 1) row_edit(cdu, key);
}
