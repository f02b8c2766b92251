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
#include "fmc/route/holds.h"
#include "fmc/route/route_checks.h"
#include "fmc/route/leg_constraints.h"
#include "fmc/route/legs_edits.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "fmc/route/rte_edits.h"
#include "fmc/route/route_page_entries.h"
#include "perf/airspeed.h"
#include "perf/wind_components.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

constexpr double kMinLegTas = 150.0;

// The hold a key edits: the HOLD page's hold in the list edits go to, and whether this key began that
// list's modification.
struct Edit {
    int32_t route;
    int32_t list;
    bool began;
    FlightPlanLeg* leg;
    HoldRecord* hold;
};

char* pad(uint32_t cdu) { return g_scratchpad[cdu]; }

Edit prepare(uint32_t cdu) {
    Edit e{};
    e.route = g_rte_shows_rte1[cdu] ? 1 : 2;
    bool was_pending = route_mod_pending(e.route);
    e.list = rte_edit_list(static_cast<int32_t>(cdu));
    e.began = !was_pending && route_mod_pending(e.route);
    int32_t count = 0;
    for (FlightPlanLeg* leg = g_route_heads[e.list]; leg; leg = leg->next) {
        if (leg->type == LegType::kHold && ++count == g_hold_page[cdu]) {
            e.leg = leg;
            e.hold = leg->hold;
            break;
        }
    }
    return e;
}

void undo(const Edit& e) {
    if (e.began) route_execute_mod(e.route, 0);
}

// A refused entry: its message, and the modification the key began erased.
void reject(uint32_t cdu, const Edit& e, const char* text = nullptr) {
    const char* p = pad(cdu);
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
    size_t whole = dot ? static_cast<size_t>(dot - s) : n;
    if (whole < 1 || whole > (two_digits ? 2u : 1u) || !digits(s, whole)) return false;
    if (dot && (n != whole + 2 || !is_digit_char(s[whole + 1]))) return false;
    *value = number(s, whole) + (dot ? (s[whole + 1] - '0') / 10.0 : 0.0);
    return true;
}

const char* quadrant_of(double radial) {
    if (radial > 337.5 || radial <= 22.5) return "N";
    if (radial <= 67.5) return "NE";
    if (radial <= 112.5) return "E";
    if (radial <= 157.5) return "SE";
    if (radial <= 202.5) return "S";
    if (radial <= 247.5) return "SW";
    if (radial <= 292.5) return "W";
    return "NW";
}

bool quadrant_name(const char* s) {
    static const char* const kNames[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (const char* name : kNames)
        if (std::strcmp(s, name) == 0) return true;
    return false;
}

void set_radial(HoldRecord& h, double radial) {
    h.radial = radial;
    std::snprintf(h.quad, sizeof h.quad, "%s", quadrant_of(radial));
}

void mark_if(FlightPlanLeg* leg, bool changed) {
    if (changed) leg->mod_extra[0] = 1;
}

void quad_radial(uint32_t cdu) {
    if (std::strlen(pad(cdu)) > 6) {
        scratchpad_message_add(static_cast<int32_t>(cdu), 1, "INVALID ENTRY");
        return;
    }
    Edit e = prepare(cdu);
    if (e.hold == nullptr) return undo(e);
    char quad[kScratchpadSize], radial[kScratchpadSize];
    split_slash_entry(pad(cdu), quad, radial, 0);
    if ((quad[0] && !quadrant_name(quad)) || std::strlen(radial) != 3 || !digits(radial, 3) ||
        number(radial, 3) > 360)
        return reject(cdu, e, "INVALID QUAD");
    int32_t value = number(radial, 3);
    set_radial(*e.hold, value == 360 ? 0 : value);
    double inbound = normalise_angle_360(e.hold->radial + 180.0);
    mark_if(e.leg, inbound != e.hold->inbound_crs);
    e.hold->inbound_crs = inbound;
    pad(cdu)[0] = '\0';
}

void inbound_course(uint32_t cdu) {
    const char* p = pad(cdu);
    size_t n = std::strlen(p);
    bool has_course = n >= 3 && digits(p, 3);
    const char* turn = nullptr;
    if (has_course && n == 3) turn = "";
    else if (has_course && n == 5 && p[3] == '/') turn = p + 4;
    else if (!has_course && n == 2 && p[0] == '/') turn = p + 1;
    else if (!has_course && n == 1) turn = p;
    bool turn_ok = turn && (turn[0] == '\0' ? n == 3 : (std::strcmp(turn, "L") == 0 || std::strcmp(turn, "R") == 0));
    Edit e = prepare(cdu);
    if (e.hold == nullptr) return undo(e);
    if (!turn_ok || (has_course && number(p, 3) > 360)) return reject(cdu, e);
    HoldRecord& h = *e.hold;
    if (has_course) {
        double course = normalise_angle_360(number(p, 3));
        mark_if(e.leg, course != h.inbound_crs);
        h.inbound_crs = course;
        set_radial(h, normalise_angle_360(course + 180.0));
        if (turn[0]) std::snprintf(h.dir, sizeof h.dir, "%s", turn);
    } else {
        mark_if(e.leg, std::strcmp(h.dir, turn) != 0);
        std::snprintf(h.dir, sizeof h.dir, "%s", turn);
    }
    pad(cdu)[0] = '\0';
}

void leg_time(uint32_t cdu) {
    double minutes = 0.0;
    bool ok = tenths_entry(pad(cdu), false, &minutes);
    Edit e = prepare(cdu);
    if (e.hold == nullptr) return undo(e);
    if (!ok) return reject(cdu, e);
    HoldRecord& h = *e.hold;
    mark_if(e.leg, h.leg_time != minutes || h.leg_dist != -1.0);
    h.leg_time = minutes;
    h.leg_dist = -1.0;
    double tas = airspeed_cas_to_tas(tok(kTokAirspeed), tok(kTokAltitude), tok(kTokOutsideAirTemp), 1, 0.0, 0, 0,
                                     g_gross_weight_kg / kKgPerPound);
    tas = std::max(tas, kMinLegTas);
    // Below a minute the leg is the distance of one minute.
    h.hold_speed_dist = (tas + g_wind_along_track) * (minutes < 1.0 ? 1.0 : minutes) / 60.0;
    pad(cdu)[0] = '\0';
}

void leg_distance(uint32_t cdu) {
    double nm = 0.0;
    bool ok = tenths_entry(pad(cdu), true, &nm);
    Edit e = prepare(cdu);
    if (e.hold == nullptr) return undo(e);
    if (!ok) return reject(cdu, e);
    mark_if(e.leg, e.hold->leg_dist != nm || e.hold->leg_time != -1.0);
    e.hold->leg_dist = nm;
    e.hold->leg_time = -1.0;
    pad(cdu)[0] = '\0';
}

void constraint(uint32_t cdu) {
    Edit e = prepare(cdu);
    if (e.leg == nullptr || e.hold == nullptr) return undo(e);
    switch (leg_set_constraint(static_cast<int32_t>(cdu), e.list, e.leg)) {
    case kConstraintInvalid: reject(cdu, e, "INVALID ENTRY"); break;
    case kConstraintWritten:
    case kConstraintDeleted: pad(cdu)[0] = '\0'; break;
    default: break;
    }
}

void efc(uint32_t cdu) {
    const char* p = pad(cdu);
    bool ok = std::strlen(p) == 4 && digits(p, 4) && number(p, 2) <= 23 && number(p + 2, 2) <= 59;
    Edit e = prepare(cdu);
    if (e.hold == nullptr) return undo(e);
    if (!ok) return reject(cdu, e);
    e.hold->efc_time = (number(p, 2) * 60 + number(p + 2, 2)) * 60;
    pad(cdu)[0] = '\0';
}

bool shows(uint32_t cdu, int32_t row, int32_t column, const char* text) {
    return std::memcmp(&g_cdu_text[cdu][row][column], text, std::strlen(text)) == 0;
}

void erase_or_next(uint32_t cdu) {
    if (shows(cdu, 12, 0, "<ERASE")) {
        route_execute_mod(g_rte_shows_rte1[cdu] ? 1 : 2, 0);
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
    bool arm = shows(cdu, 12, 17, "T HOLD>");
    if (!arm && !shows(cdu, 12, 16, "T ARMED>")) return;
    int32_t route = g_active_route;
    if (route_number_valid(route) && !route_mod_pending(route)) route_mod_begin(static_cast<int32_t>(cdu), route);
    g_hold_exit_armed[1] = arm ? 1 : 0;
}

}  // namespace

void hold_line_select(uint32_t cdu, int32_t key) {
    if (cdu > 1) return;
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
