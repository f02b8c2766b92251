/*
 * Carries out the line-select keys of the PROGRESS pages: the sub-page the CDU shows picks the
 * handler, which reads the scratchpad and writes RNP, RTA or fuel-source values, or jumps to an
 * INIT/REF page. The entry handlers check the text first and clear the scratchpad when they accept
 * it; a refused entry stays there, with a message in most cases. RTA changes also need an active
 * route, and open the modification group of the current flight phase before they are stored.
 * Vertical RNP and the fuel source are set directly, without such a group.
 */
#include "cdu/keys/pages/progress_actions.h"
#include "cdu/keys/cdu_selections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cdu/keys/line_select.h"
#include "cdu/keys/nav_options.h"
#include "cdu/pages/init_ref_subpages.h"
#include "cdu/pages/progress_pages.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/route/active_route.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/core/fmc_fuel.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_derived.h"
#include "fmc/core/rta_entries.h"

namespace {

enum ProgressPage : int32_t { kProgress1 = 0, kRtaProgress = 2, kRnpProgress = 3, kFuelProgress = 4 };
constexpr double kDefaultVertRnp = 400.0;

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }
bool is_delete(uint32_t cdu) { return std::strcmp(pad(cdu), "DELETE") == 0; }
void invalid_entry(uint32_t cdu) { scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY"); }
bool digit(char c) { return c >= '0' && c <= '9'; }

// D, DD, D.D, DD.D, D.DD or DD.DD.
bool rnp_form(const char* s) {
    // Each scan stops at the terminating zero, which is not a digit, so neither runs past the
    // text. "12.34" gives n = 2 and m = 2; "123" and "1." are refused.
    size_t n = 0;
    while (digit(s[n])) ++n;
    if (n < 1 || n > 2) return false;
    if (s[n] == '\0') return true;
    if (s[n] != '.') return false;
    size_t m = 0;
    while (digit(s[n + 1 + m])) ++m;
    return m >= 1 && m <= 2 && s[n + 1 + m] == '\0';
}

void rnp_entry(uint32_t cdu) {
    if (!pad(cdu)[0]) return;
    if (is_delete(cdu)) {
        fmc_delete_rnp();
    } else {
        // An RNP of zero is no navigation performance at all.
        double value = rnp_form(pad(cdu)) ? std::atof(pad(cdu)) : 0.0;
        // Malformed text was turned into 0.0 above, so this one test refuses both it and a typed
        // zero such as "0.00".
        if (value <= 0.0) {
            invalid_entry(cdu);
            return;
        }
        fmc_enter_rnp(value);
    }
    pad(cdu)[0] = '\0';
}

// DD, DDD, DD/ or DDD/ feet, at least 10.
void vert_rnp_entry(uint32_t cdu) {
    const char* s = pad(cdu);
    if (!s[0]) return;
    if (is_delete(cdu)) {
        // DELETE does not leave the value blank: the default returns and the manual flag drops.
        g_vert_rnp_ft = kDefaultVertRnp;
        g_vert_rnp_manual = 0;
    } else {
        size_t n = 0;
        while (digit(s[n])) ++n;
        // The slash may follow the digits but nothing may follow the slash: "400/" passes, "400/5"
        // does not.
        bool form = n >= 2 && n <= 3 && (s[n] == '\0' || (s[n] == '/' && s[n + 1] == '\0'));
        int value = form ? std::atoi(s) : 0;
        // Catches short values that have the right form, such as "05", as well as refused forms,
        // which arrive as 0.
        if (value < 10) {
            invalid_entry(cdu);
            return;
        }
        g_vert_rnp_ft = value;
        g_vert_rnp_manual = 1;
    }
    pad(cdu)[0] = '\0';
}

// ---- RTA PROGRESS

// The MOD group of the present flight phase, opened unless it already is.
void open_phase_group(uint32_t cdu) {
    const int32_t c = static_cast<int32_t>(cdu);
    // In a phase not listed here no group is opened, yet the callers still go on to store their
    // entry.
    switch (g_flight_phase) {
    case FlightPhase::Preflight:
    case FlightPhase::Climb: mod_begin_group2(c); break;
    case FlightPhase::Cruise: mod_begin_group3(c); break;
    case FlightPhase::Descent:
    case FlightPhase::Approach: mod_begin_group4(c); break;
    default: break;
    }
}

// The active route's list (its MOD copy while that is pending); null without an active route.
const FlightPlanLeg* active_route_head(bool* found) {
    *found = route_active();
    if (!*found) return nullptr;
    const bool pending = route_mod_pending(g_active_route);
    return g_route_heads[route_list_of(g_active_route, pending ? 1 : 0)];
}

// The first match from the head wins, so an ident that occurs twice in the route resolves to the
// earlier leg. An empty ident matches nothing, which covers an RTA fix that is not set.
const FlightPlanLeg* leg_by_ident(const FlightPlanLeg* leg, const char* ident) {
    if (!ident[0]) return nullptr;
    for (; leg; leg = leg->next)
        if (leg->name[0] && std::strcmp(leg->name, ident) == 0) return leg;
    return nullptr;
}

// The RTA at the leg: now plus its predicted time to go, unset while it has no prediction.
int32_t rta_at(const FlightPlanLeg* leg) { return leg->pred_time >= 0 ? progress_time_of_day() + leg->pred_time : -1; }

void rta_waypoint_entry(uint32_t cdu) {
    bool active = false;
    const FlightPlanLeg* head = active_route_head(&active);
    if (!pad(cdu)[0] || !active) return;
    if (is_delete(cdu)) {
        open_phase_group(cdu);
        fmc_delete_rta_waypoint();
    } else {
        // The leg is looked up before the group is opened, so an ident that is not in the route
        // leaves no modification behind.
        const FlightPlanLeg* leg = leg_by_ident(head, pad(cdu));
        if (!leg) {
            scratchpad_message_add(static_cast<int32_t>(cdu), 1, "NOT IN FLIGHT PLAN");
            return;
        }
        open_phase_group(cdu);
        fmc_enter_rta_waypoint(progress_rta_shown_set(), leg->name, leg->name1, rta_at(leg));
    }
    pad(cdu)[0] = '\0';
}

// HHMMSS, HHMM.T or HHMM, each optionally followed by A (mode 1) or B (mode 2); false for any other text or
// a clock value out of range.
bool rta_time_form(const char* s, int32_t* seconds, int32_t* mode) {
    size_t n = std::strlen(s);
    *mode = 0;
    // The suffix is dropped by shortening n; the text itself is not changed. The later length
    // tests therefore see 6 for "143045B" just as for "143045".
    if (n && (s[n - 1] == 'A' || s[n - 1] == 'B')) {
        *mode = s[n - 1] == 'A' ? 1 : 2;
        --n;
    }
    for (size_t i = 0; i < 4; ++i)
        if (i >= n || !digit(s[i])) return false;
    int32_t sec = 0;
    // The fifth character separates the two six-character forms. "143045B" gives 45 seconds and
    // mode 2; "1430.5A" gives 5 * 6 = 30 seconds and mode 1, for 50400 + 1800 + 30 = 52230 in all.
    if (n == 6 && digit(s[4]) && digit(s[5])) sec = (s[4] - '0') * 10 + (s[5] - '0');
    else if (n == 6 && s[4] == '.' && digit(s[5])) sec = (s[5] - '0') * 6;
    else if (n != 4) return false;
    const int32_t h = (s[0] - '0') * 10 + (s[1] - '0'), m = (s[2] - '0') * 10 + (s[3] - '0');
    // The clock's own ranges, as the other time entries check them.
    if (h > 23 || m > 59 || sec > 59) return false;
    *seconds = h * 3600 + m * 60 + sec;
    return true;
}

void rta_time_entry(uint32_t cdu) {
    bool active = false;
    const FlightPlanLeg* head = active_route_head(&active);
    if (!pad(cdu)[0] || !active) return;
    if (is_delete(cdu)) {
        open_phase_group(cdu);
        const int32_t set = progress_rta_shown_set();
        const FlightPlanLeg* leg = leg_by_ident(head, g_rta_fix[set]);
        // Deleting the time falls back to the predicted arrival at the RTA fix with mode 0, or to
        // -1 when the fix is not in the route or has no prediction.
        fmc_enter_rta_time(set, leg ? rta_at(leg) : -1, 0);
    } else {
        // A time needs a fix to belong to; without one the key does nothing and the scratchpad
        // keeps its text.
        if (!g_rta_fix[progress_rta_shown_set()][0]) return;
        int32_t seconds = 0, mode = 0;
        if (!rta_time_form(pad(cdu), &seconds, &mode)) {
            invalid_entry(cdu);
            return;
        }
        open_phase_group(cdu);
        fmc_enter_rta_time(progress_rta_shown_set(), seconds, mode);
    }
    pad(cdu)[0] = '\0';
}

bool row_ends_with(uint32_t cdu, int32_t row, const char* text) {
    // Compares the last n columns of the row, so the text must sit flush right and be no longer
    // than the row.
    size_t n = std::strlen(text);
    return std::memcmp(&g_cdu_text[cdu][row][kCduColumns - n], text, n) == 0;
}

}  // namespace

void progress_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    switch (g_cdu_subpage[cdu][kCduGroupProgress]) {
    case kProgress1:
        if (key == kLsk6R && row_ends_with(cdu, 12, "US>")) {
            g_cdu_page_group[cdu] = kCduGroupInitRef;
            g_cdu_subpage[cdu][kCduGroupInitRef] = kPageNavStatus;
        }
        break;
    case kRtaProgress:
        if (key == kLsk1L) rta_waypoint_entry(cdu);
        if (key == kLsk1R) rta_time_entry(cdu);
        if (key == kLsk6L) {
            g_cdu_page_group[cdu] = kCduGroupInitRef;
            g_cdu_subpage[cdu][kCduGroupInitRef] = kPagePerfLimits;
        }
        break;
    case kRnpProgress:
        if (key == kLsk2L) rnp_entry(cdu);
        if (key == kLsk2R) vert_rnp_entry(cdu);
        break;
    case kFuelProgress:
        if (key == kLsk6L) g_fuel_source_sensed = 1;
        if (key == kLsk6R) g_fuel_source_sensed = 0;
        break;
    default: break;
    }
}
