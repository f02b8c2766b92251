// RTE LEGS and RTE DATA keys. The left keys edit the route leg by leg and place a HOLD AT fix, the right keys
// set constraints (LEGS) or cruise winds (RTE DATA); the bottom prompts are recognised by the text the CDU
// shows. A key that began the shown route's modification for an entry it then refuses erases it again.
#include "cdu/keys/pages/legs_actions.h"
#include "cdu/keys/cdu_selections.h"

#include <cstdio>
#include <cstring>

#include "base/entry_formats.h"
#include "base/geodesy.h"
#include "cdu/keys/cdu_page_state.h"
#include "cdu/keys/line_select.h"
#include "cdu/keys/nav_options.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "cdu/plan_step.h"
#include "displays/map_geometry.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/predictions.h"
#include "fmc/core/wind_uplinks.h"
#include "fmc/route/abeam_points.h"
#include "fmc/route/holds.h"
#include "fmc/route/leg_constraints.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_key_entries.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/route_copy.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_path.h"
#include "fmc/route/route_records.h"
#include "fmc/route/route_derived.h"
#include "fmc/route/route_tidy.h"
#include "fmc/route/route_winds.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/exec_entries.h"
#include "fmc/route/route_page_entries.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "systems/irs_model.h"

namespace {

constexpr int32_t kCruiseWinds = 0;   // the wind uplink kind
// About 1.85 m, so the PPOS fix lies just ahead of the aircraft along its true heading instead of
// exactly on the present position.
constexpr double kPposHoldOffsetNm = 0.001;

int32_t shown_route(uint32_t cdu) { return g_rte_shows_rte1[cdu] ? 1 : 2; }
char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
void invalid(uint32_t cdu, const char* text = "INVALID ENTRY") { scratchpad_message_add(static_cast<int32_t>(cdu), 1, text); }

// The text the CDU showed at that row from the column.
bool shows(uint32_t cdu, int32_t row, int32_t column, const char* text) {
    // Compares only as many characters as the text has, so "<ERA" matches any longer prompt that
    // begins with it. The caller keeps column plus length inside the row.
    return std::memcmp(&g_cdu_text[cdu][row][column], text, std::strlen(text)) == 0;
}
// Column 23 is the last of the row. A word such as "STEP" from column 19 fills columns 19 to 22,
// and the '>' must follow it directly.
bool prompt_right(uint32_t cdu, int32_t row, int32_t column, const char* word) {
    return g_cdu_text[cdu][row][23] == '>' && shows(cdu, row, column, word);
}

// The key's modification of the shown route, begun by this key alone, erased again.
void undo(int32_t route, bool was_pending) {
    // The caller reads was_pending before its edit. A modification that was already pending holds
    // earlier edits of the crew and must survive a refused key.
    if (!was_pending && route_mod_pending(route)) route_execute_mod(route, 0);
}

// Works on both routes and a pending direct-to, whichever route this CDU shows.
void erase(uint32_t) {
    if (g_rte1_mod_pending) route_execute_mod(1, 0);
    if (g_rte2_mod_pending) route_execute_mod(2, 0);
    if (g_direct_to_pending) fmc_direct_to_cancel();
}

void switch_route(uint32_t cdu) {
    g_rte_shows_rte1[cdu] = g_rte_shows_rte1[cdu] ? 0 : 1;
    // The count is refreshed after the flip, since the other route may have fewer pages. A page
    // number beyond its end falls back to page 1.
    legs_page_count(static_cast<int32_t>(cdu));
    if (g_legs_page[cdu] > g_legs_page_count[cdu]) fmc_show_legs_page(static_cast<int32_t>(cdu), 1);
}

// The HOLD AT fix is known and its text waits in the scratchpad.
bool hold_at_waiting(uint32_t cdu) {
    // All of these must hold, and the scratchpad must still equal the fix's text exactly. Once the
    // crew changes that text, a left key is an ordinary leg entry again.
    if (!g_hold_at_pending[cdu] || g_hold_ident[cdu][0] == '\0' || !latlon_valid(&g_hold_position[cdu]))
        return false;
    char text[kScratchpadSize];
    hold_at_text(static_cast<int32_t>(cdu), text, kScratchpadSize);
    return std::strcmp(pad(cdu), text) == 0;
}

void show_hold_page(uint32_t cdu) {
    g_cdu_subpage[cdu][kCduGroupHold] = 0;
    g_cdu_page_group[cdu] = kCduGroupHold;
}

// A waiting HOLD AT fix takes the key first. Otherwise legs_lsk_left does the edit, and its result
// decides the message, whether the scratchpad is cleared and whether a modification begun here is
// kept.
void left_leg_key(uint32_t cdu, int32_t line) {
    int32_t c = static_cast<int32_t>(cdu);
    int32_t route = shown_route(cdu);
    if (hold_at_waiting(cdu)) {
        int32_t list = rte_edit_list(c);
        FlightPlanLeg* leg = legs_shown_leg(list, (g_legs_page[cdu] - 1) * kLegsPerPage + line);
        hold_insert(c, list, leg, g_hold_ident[cdu], g_hold_position[cdu]);
        pad(cdu)[0] = '\0';
        show_hold_page(cdu);
        return;
    }
    // Must be read before legs_lsk_left, which can begin the modification itself; afterwards undo
    // could not tell who began it.
    bool was_pending = route_mod_pending(route);
    switch (legs_lsk_left(c, line)) {
    case kLegsInvalidEntry:
        invalid(cdu);
        undo(route, was_pending);
        break;
    case kLegsNotInDatabase:
        invalid(cdu, "NOT IN DATA BASE");
        undo(route, was_pending);
        break;
    case kLegsDone:
        // Only a completed edit is tidied, and only here does the modification stay without a call
        // to undo.
        route_tidy(rte_shown_list(c));
        pad(cdu)[0] = '\0';
        break;
    case kLegsClearScratchpad:
        pad(cdu)[0] = '\0';
        undo(route, was_pending);
        break;
    case kLegsInvalidDelete:
        invalid(cdu, "INVALID DELETE");
        undo(route, was_pending);
        break;
    default: undo(route, was_pending); break;   // nothing done, or the leg copied
    }
    // Runs after every result except the hold insertion, which has returned. The shown list is
    // asked for again because undo may just have erased the modification.
    route_propagate_cruise_wind(rte_shown_list(c));
}

// d, d.d, d.dd, dd, dd.d or dd.dd.
bool rnp_entry(const char* s, double* value) {
    size_t n = std::strlen(s);
    const char* dot = std::strchr(s, '.');
    // With a dot, whole is also the index of the dot; without one it equals the length, and the
    // fraction loop below does not run.
    size_t whole = dot ? static_cast<size_t>(dot - s) : n;
    size_t frac = dot ? n - whole - 1 : 0;
    // Refuses ".5" for its missing whole part and "5." for its missing decimals.
    if (whole < 1 || whole > 2 || (dot && (frac < 1 || frac > 2))) return false;
    // Only the first dot is skipped, so a second one fails the digit test.
    for (size_t i = 0; i < n; ++i)
        if (i != whole && !is_digit_char(s[i])) return false;
    double v = 0.0, scale = 1.0;
    for (size_t i = 0; i < whole; ++i) v = v * 10.0 + (s[i] - '0');
    // The scale shrinks before each use: "0.15" adds 1 x 0.1 and then 5 x 0.01.
    for (size_t i = whole + 1; i < n; ++i) v += (s[i] - '0') * (scale /= 10.0);
    *value = v;
    // Zero has a valid form but is refused, so "0.0" ends as INVALID ENTRY.
    return v > 0.0;
}

void rnp_key(uint32_t cdu) {
    char* p = pad(cdu);
    double value = 0.0;
    if (std::strcmp(p, "DELETE") == 0) {
        fmc_delete_rnp();
    } else if (rnp_entry(p, &value)) {
        fmc_enter_rnp(value);
    } else {
        // A refused text stays in the scratchpad for correction; an empty scratchpad gives no
        // message.
        if (p[0]) invalid(cdu);
        return;
    }
    p[0] = '\0';
}

void hold_at_key(uint32_t cdu) {
    if (pad(cdu)[0] == '\0') return;
    switch (hold_at_entry(static_cast<int32_t>(cdu), pad(cdu))) {
    case kHoldAtInvalid: invalid(cdu); break;
    case kHoldAtNotInDatabase: invalid(cdu, "NOT IN DATA BASE"); break;
    // The scratchpad is not cleared here, unlike for kHoldAtSelect: hold_at_waiting knows the fix
    // by its text there, and the next left key places it.
    case kHoldAtDone: legs_copied_line_clear(static_cast<int32_t>(cdu)); break;
    case kHoldAtSelect: pad(cdu)[0] = '\0'; break;
    default: break;
    }
}

void legs_6l(uint32_t cdu) {
    // The prompts in row 12 go before the HOLD AT flag, so a key on a shown ERASE or RTE prompt
    // never reads the scratchpad as a hold fix.
    if (shows(cdu, 12, 0, "<ERA")) erase(cdu);
    else if (shows(cdu, 12, 0, "<RTE ")) switch_route(cdu);
    else if (g_legs_hold_at_prompt[cdu]) hold_at_key(cdu);
}

void right_leg_key(uint32_t cdu, int32_t line) {
    int32_t c = static_cast<int32_t>(cdu);
    int32_t route = shown_route(cdu);
    if (line == 3 && shows(cdu, 8, 21, "PY>")) {
        route_activate_copy(route);
        g_rte_copy_done[cdu] = 1;
        return;
    }
    bool was_pending = route_mod_pending(route);
    switch (legs_lsk_right(c, line)) {
    case kConstraintInvalid:
        invalid(cdu);
        undo(route, was_pending);
        break;
    case kConstraintWritten:
    case kConstraintDeleted: pad(cdu)[0] = '\0'; break;
    case kConstraintNothing: undo(route, was_pending); break;
    // Any other result leaves both the scratchpad and the modification as they are.
    default: break;
    }
}

void plan_step(uint32_t cdu) {
    int32_t list = rte_shown_list(static_cast<int32_t>(cdu));
    // The leg after the current step, counted from 0 through the list: page 1 with step 0 looks
    // for leg 1.
    int32_t n = (g_legs_page[cdu] - 1) * kLegsPerPage + g_plan_step[cdu] + 1;
    if (legs_shown_leg(list, n)) {
        // Stepping past the last line goes to the first line of the next page, which has a leg
        // because the test above just found it.
        if (++g_plan_step[cdu] >= kLegsPerPage) {
            g_plan_step[cdu] = 0;
            fmc_show_legs_page(static_cast<int32_t>(cdu), g_legs_page[cdu] + 1);
        }
    } else if (legs_shown_leg(list, 0)) {
        // After the last leg the step wraps to the first leg of page 1. An empty list fails both
        // tests and nothing changes.
        g_plan_step[cdu] = 0;
        fmc_show_legs_page(static_cast<int32_t>(cdu), 1);
    }
}

void activate(uint32_t cdu) {
    int32_t route = shown_route(cdu);
    fmc_route_activate(route);
    // Routes are numbered 1 and 2, the array from 0. The two pending flags and the EXEC light
    // leave the activation waiting for EXEC.
    g_rte_activate_pending[route - 1] = 1;
    g_activate_exec_pending = 1;
    fmc_exec_light_on(static_cast<int32_t>(cdu));
    predictions_request_rebuild();
    fmc_show_legs_page(static_cast<int32_t>(cdu), 1);
    route_markers_clear();
}

// 1 to 3 digits, at most 360; empty confirms the course shown.
void intercept_course(uint32_t cdu) {
    char* p = pad(cdu);
    size_t n = std::strlen(p);
    bool ok = n <= 3 && entry_all_digits(p, n);
    // Digits are converted only after the length and form are accepted, so at most 999 reaches the
    // range test.
    int32_t value = ok ? entry_digits_value(p, n) : 0;
    if (!ok || value > 360) {
        invalid(cdu);
        return;
    }
    // The null pointer tells an empty scratchpad from a typed "0", which is a course of its own.
    // If the entry is not taken, the text stays.
    if (!fmc_enter_intercept_course(rte_shown_list(static_cast<int32_t>(cdu)), n ? &value : nullptr)) return;
    p[0] = '\0';
}

// A hold at the present position, in the route the HOLD AT entry works on.
void ppos_hold(uint32_t cdu) {
    if (!latlon_valid(&g_position)) return;
    int32_t c = static_cast<int32_t>(cdu);
    // With an active route the hold goes into that one, even when this CDU shows the other.
    int32_t route = route_active() ? g_active_route : shown_route(cdu);
    // The active route is changed only through its modification, so one is begun if none is
    // pending. An inactive route is edited directly, and the list chosen next follows the same
    // test.
    if (g_active_route == route && !route_mod_pending(route)) route_mod_begin(c, route);
    int32_t list = route_list_of(route, g_active_route == route ? 1 : 0);
    LatLon fix = gc_destination(&g_position, tok(kTokTrueHeading), kPposHoldOffsetNm);
    hold_insert(c, list, nullptr, "PPOS", fix);
    show_hold_page(cdu);
}

void legs_6r(uint32_t cdu) {
    // 6R has several meanings and the first matching text wins. The course prompt is recognised by
    // its label in row 11, the others by row 12.
    if (prompt_right(cdu, 12, 19, "STEP")) plan_step(cdu);
    else if (prompt_right(cdu, 12, 19, "VATE")) activate(cdu);
    else if (shows(cdu, 11, 20, " CRS")) intercept_course(cdu);
    else if (prompt_right(cdu, 12, 18, " DATA")) {
        g_legs_data_page[cdu] = 1;
        g_cdu_subpage[cdu][kCduGroupLegs] = 1;
    } else if (prompt_right(cdu, 12, 19, "PPOS")) ppos_hold(cdu);
}

void legs_page(uint32_t cdu, int32_t key) {
    switch (key) {
    case kLsk1L:
    case kLsk2L:
    case kLsk3L:
    case kLsk4L: left_leg_key(cdu, key - kLsk1L); break;
    case kLsk5L: rnp_key(cdu); break;
    case kLsk6L: legs_6l(cdu); break;
    case kLsk1R:
    case kLsk2R:
    case kLsk3R:
    case kLsk4R: right_leg_key(cdu, key - kLsk1R); break;
    case kLsk5R:
        if (shows(cdu, 10, 21, "TS>")) {
            mod_intercept_build(static_cast<int32_t>(cdu));
            g_abeam_pts_done[cdu] = 1;
        }
        break;
    case kLsk6R: legs_6r(cdu); break;
    default: break;
    }
}

void rte_data_page(uint32_t cdu, int32_t key) {
    if (key == kLsk6L && g_cdu_text[cdu][12][0] == '<') {
        if (shows(cdu, 12, 0, "<LE")) g_cdu_subpage[cdu][kCduGroupLegs] = 0;
        else if (shows(cdu, 12, 0, "<ERA")) erase(cdu);
        else if (shows(cdu, 12, 0, "<RTE ")) switch_route(cdu);
        else if (shows(cdu, 12, 0, "<LO")) wind_uplink_load(static_cast<int32_t>(cdu), kCruiseWinds);
    } else if (key >= kLsk1R && key <= kLsk5R) {
        int32_t line = key - kLsk1R;
        // 1R to 5R belong to rows 2, 4, 6, 8 and 10. A blank last column means the line shows no
        // wind field, and the key is ignored.
        if (pad(cdu)[0] && g_cdu_text[cdu][2 + 2 * line][23] != ' ')
            leg_wind_entry(static_cast<int32_t>(cdu), line);
    } else if (key == kLsk6R && prompt_right(cdu, 12, 20, "EGS")) {
        fmc_show_legs_page(static_cast<int32_t>(cdu), 1);
        g_cdu_subpage[cdu][kCduGroupLegs] = 0;
    } else if (key == kLsk6R && prompt_right(cdu, 12, 19, "UEST")) {
        wind_uplink_request(static_cast<int32_t>(cdu), kCruiseWinds);
    }
}

}  // namespace

void legs_line_select(uint32_t cdu, int32_t key) {
    // The number indexes the per-CDU arrays in every helper without another check, so it is tested
    // here once.
    if (cdu > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupLegs]) {
    case 0: legs_page(cdu, key); break;
    case 1: rte_data_page(cdu, key); break;
    default: break;
    }
}
