// RTE HOLD keys: the shown hold's quadrant and radial, inbound course and turn, leg time or distance, the fix's
// constraint and the EFC time, edited through the MOD copy of an active route; ERASE, NEXT HOLD and the exit
// from the hold. A key that began the modification for an entry it then refuses erases it again.
#include "cdu/keys/pages/hold_actions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/entry_formats.h"
#include "base/numeric.h"
#include "base/units.h"
#include "cdu/keys/line_select.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/scratchpad_messages.h"
#include "fmc/route/active_route.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/hold_entries.h"
#include "fmc/route/holds.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/leg_constraints.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/route_page_entries.h"
#include "fmc/route/route_key_entries.h"
#include "perf/airspeed.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

using Edit = HoldEdit;

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }

Edit prepare(uint32_t cdu) { return hold_edit_begin(static_cast<int32_t>(cdu)); }

void undo(const Edit& e) {
    // Only a modification this very key began is erased. One that was already pending holds
    // earlier edits, and a mistyped entry must not lose them.
    if (e.began) route_execute_mod(e.route, 0);
}

// A refused entry: its message, and the modification the key began erased.
void reject(uint32_t cdu, const Edit& e, const char* text = nullptr) {
    const char* p = pad(cdu);
    // With no text given, the message follows the scratchpad: DELETE on a line that cannot be
    // deleted gets its own wording. The scratchpad itself is not cleared here.
    if (text == nullptr) text = std::strcmp(p, "DELETE") == 0 ? "INVALID DELETE" : "INVALID ENTRY";
    scratchpad_message_add(static_cast<int32_t>(cdu), 1, text);
    undo(e);
}

bool digits(const char* s, size_t n) { return entry_all_digits(s, n); }
int32_t number(const char* s, size_t n) { return entry_digits_value(s, n); }

// "d", "d.d", and with two_digits also "dd", "dd.d".
bool tenths_entry(const char* s, bool two_digits, double* value) {
    size_t n = std::strlen(s);
    const char* dot = std::strchr(s, '.');
    // With two digits allowed, "12.5" has its point at 2, so two whole digits, and gives 12 + 5 /
    // 10 = 12.5. ".5" has no whole digit and fails.
    size_t whole = dot ? static_cast<size_t>(dot - s) : n;
    if (whole < 1 || whole > (two_digits ? 2u : 1u) || !digits(s, whole)) return false;
    // A point must be followed by exactly one digit, so "12." and "12.55" are refused. The value
    // is written only on success, which leaves the caller's 0 untouched otherwise.
    if (dot && (n != whole + 2 || !is_digit_char(s[whole + 1]))) return false;
    *value = number(s, whole) + (dot ? (s[whole + 1] - '0') / 10.0 : 0.0);
    return true;
}

bool quadrant_name(const char* s) {
    static const char* const kNames[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (const char* name : kNames)
        if (std::strcmp(s, name) == 0) return true;
    return false;
}

void quad_radial(uint32_t cdu) {
    // Six characters hold the longest valid form, "NW/270". Longer text is refused before
    // hold_edit_begin, so there is no modification to take back.
    if (std::strlen(pad(cdu)) > 6) {
        scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY");
        return;
    }
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    char quad[kScratchpadSize], radial[kScratchpadSize];
    split_slash_entry(pad(cdu), quad, radial, 0);
    // The quadrant may be left out but must be a known name when typed. It is checked only: the
    // radial alone is passed on. Exactly three digits are needed, and 360 is accepted but entered
    // as 0, while 361 is refused.
    if ((quad[0] && !quadrant_name(quad)) || std::strlen(radial) != 3 || !digits(radial, 3) ||
        number(radial, 3) > 360)
        return reject(cdu, e, "INVALID QUAD");
    int32_t value = number(radial, 3);
    hold_enter_radial(e, value == 360 ? 0 : value);
    pad(cdu)[0] = '\0';
}

void inbound_course(uint32_t cdu) {
    const char* p = pad(cdu);
    size_t n = std::strlen(p);
    bool has_course = n >= 3 && digits(p, 3);
    // A null turn means the text fits no form, an empty one a course alone. "180" gives "",
    // "180/R" gives "R", and "/L" or "L" give "L" without a course; "18" matches nothing and stays
    // null.
    const char* turn = nullptr;
    if (has_course && n == 3) turn = "";
    else if (has_course && n == 5 && p[3] == '/') turn = p + 4;
    else if (!has_course && n == 2 && p[0] == '/') turn = p + 1;
    else if (!has_course && n == 1) turn = p;
    bool turn_ok = turn && (turn[0] == '\0' ? n == 3 : (std::strcmp(turn, "L") == 0 || std::strcmp(turn, "R") == 0));
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    // The form was judged above, but the refusal waits until a hold was found, so without one the
    // key ends with no message. A course of 360 is passed on as typed, unlike the radial's.
    if (!turn_ok || (has_course && number(p, 3) > 360)) return reject(cdu, e);
    const int32_t course = has_course ? number(p, 3) : 0;
    // A null course pointer says that only the turn was typed; the 0 standing in for it is never
    // handed over.
    hold_enter_inbound(e, has_course ? &course : nullptr, turn);
    pad(cdu)[0] = '\0';
}

void leg_time(uint32_t cdu) {
    double minutes = 0.0;
    // The time allows a single whole digit, so "1.5" is taken and "12" refused; the distance below
    // allows two.
    bool ok = tenths_entry(pad(cdu), false, &minutes);
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    if (!ok) return reject(cdu, e);
    hold_enter_leg_time(e, minutes);
    pad(cdu)[0] = '\0';
}

void leg_distance(uint32_t cdu) {
    double nm = 0.0;
    bool ok = tenths_entry(pad(cdu), true, &nm);
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    if (!ok) return reject(cdu, e);
    hold_enter_leg_distance(e, nm);
    pad(cdu)[0] = '\0';
}

void constraint(uint32_t cdu) {
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    // The service reads this CDU's entry itself. Only a written or deleted constraint clears the
    // scratchpad; any other result leaves both the scratchpad and the modification as the service
    // left them.
    switch (hold_enter_constraint(static_cast<int32_t>(cdu), e)) {
    case kConstraintInvalid: reject(cdu, e, "INVALID ENTRY"); break;
    case kConstraintWritten:
    case kConstraintDeleted: pad(cdu)[0] = '\0'; break;
    default: break;
    }
}

void efc(uint32_t cdu) {
    const char* p = pad(cdu);
    // Exactly four digits as hours and minutes: "2359" is the last one accepted, "2400" and "1260"
    // fail. The length is tested first, so the digit reads stay inside the text.
    bool ok = std::strlen(p) == 4 && digits(p, 4) && number(p, 2) <= 23 && number(p + 2, 2) <= 59;
    Edit e = prepare(cdu);
    if (!e.found) return undo(e);
    if (!ok) return reject(cdu, e);
    // The time is passed on in seconds of the day: "1430" becomes (14 * 60 + 30) * 60 = 52200.
    hold_enter_efc(e, (number(p, 2) * 60 + number(p + 2, 2)) * 60);
    pad(cdu)[0] = '\0';
}

bool shows(uint32_t cdu, int32_t row, int32_t column, const char* text) {
    return std::memcmp(&g_cdu_text[cdu][row][column], text, std::strlen(text)) == 0;
}

void erase_or_next(uint32_t cdu) {
    if (shows(cdu, 12, 0, "<ERASE")) {
        route_execute_mod(g_rte_shows_rte1[cdu] ? 1 : 2, 0);
        // The holds are counted again after the erase, since it may have taken some away. If the
        // shown page is now past the last hold, the last one is shown instead, and with none left
        // page 1, never page 0.
        count_hold_legs(static_cast<int32_t>(cdu));
        if (g_hold_page[cdu] > g_hold_count[cdu])
            fmc_show_hold_page(static_cast<int32_t>(cdu), std::max(g_hold_count[cdu], 1));
    } else if (shows(cdu, 12, 0, "<NEXT ")) {
        fmc_hold_at_next(static_cast<int32_t>(cdu));
        g_cdu_page_group[cdu] = kCduGroupLegs;
        g_cdu_subpage[cdu][kCduGroupLegs] = 0;
    }
}

void exit_hold(uint32_t cdu) {
    // The prompt's end tells the direction: "T HOLD>" fills columns 17 to 23 and arms the exit, "T
    // ARMED>" fills 16 to 23 and takes the arming back. With neither on the row the key does
    // nothing.
    bool arm = shows(cdu, 12, 17, "T HOLD>");
    if (!arm && !shows(cdu, 12, 16, "T ARMED>")) return;
    int32_t route = g_active_route;
    // The exit concerns the active route, whichever one the page shows. A modification is begun
    // only when none is pending, so edits already made are kept.
    if (route_number_valid(route) && !route_mod_pending(route)) route_mod_begin(static_cast<int32_t>(cdu), route);
    route_hold_exit_arm(arm);
}

}  // namespace

void hold_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
    // The entry keys do nothing on an empty scratchpad, and so begin no modification. 6L and 6R go
    // by their prompts and act without an entry.
    bool entry = pad(cdu)[0] != '\0';
    switch (key) {
    case kLsk2L:
        if (entry) quad_radial(cdu);
        break;
    case kLsk3L:
        if (entry) inbound_course(cdu);
        break;
    case kLsk4L:
        if (entry) leg_time(cdu);
        break;
    case kLsk5L:
        if (entry) leg_distance(cdu);
        break;
    case kLsk6L: erase_or_next(cdu); break;
    case kLsk1R:
        if (entry) constraint(cdu);
        break;
    case kLsk3R:
        if (entry) efc(cdu);
        break;
    case kLsk6R: exit_hold(cdu); break;
    default: break;
    }
}
